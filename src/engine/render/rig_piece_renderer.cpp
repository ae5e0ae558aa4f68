#include "engine/render/rig_piece_renderer.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"

namespace engine {

void RigPieceRenderer::SetPiece(std::shared_ptr<const RigAtlas> atlas, const std::string& pieceName) {
  atlas_ = std::move(atlas);
  pieceName_ = pieceName;
  basePieceName_ = pieceName;
  piece_ = atlas_ ? atlas_->Find(pieceName) : nullptr;
  if (atlas_ && !piece_)
    Log::Warning("Rig piece on '{}': atlas '{}' has no piece '{}'", gameObject() ? gameObject()->name() : "",
                 atlas_->name(), pieceName);
}

bool RigPieceRenderer::Dress(const std::shared_ptr<const RigAtlas>& atlas) {
  if (!atlas) return false;
  const RigPiece* found = atlas->Find(pieceName_);
  if (!found && pieceName_ != basePieceName_) {
    // Showing a variant ("HeadBlink") the skin does not draw: take the skin's own base piece,
    // so the part keeps the new look once the animation swaps back.
    found = atlas->Find(basePieceName_);
    if (found) pieceName_ = basePieceName_;
  }
  if (!found) return false;
  atlas_ = atlas;
  piece_ = found;
  return true;
}

bool RigPieceRenderer::SetPieceName(const std::string& pieceName) {
  if (!atlas_) return false;
  const RigPiece* found = atlas_->Find(pieceName);
  if (!found) return false;
  pieceName_ = pieceName;
  piece_ = found;
  return true;
}

void RigPieceRenderer::Render(RenderContext& context) {
  if (!piece_ || color.a <= 0.0f) return;
  context.UseLocalSpace(*transform());
  piece_->Draw(context.painter, color);
}

}  // namespace engine
