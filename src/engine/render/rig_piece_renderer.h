#pragma once
// Draws one named piece of a RigAtlas at its bone. Dressing swaps the piece for the one of the
// same name in another atlas; an animation can swap in another piece of the current atlas.
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/rig_atlas.h"

namespace engine {

class RigPieceRenderer : public Renderer {
 public:
  // Renderer::color tints the piece (hit flashes, burned looks).
  const std::string& pieceName() const { return pieceName_; }
  const RigPiece* piece() const { return piece_; }
  const std::shared_ptr<const RigAtlas>& atlas() const { return atlas_; }

  // Shows `pieceName` from `atlas`. A name the atlas lacks shows nothing (logged once).
  void SetPiece(std::shared_ptr<const RigAtlas> atlas, const std::string& pieceName);
  // Dresses from another atlas: takes its piece of the same name (or, while an animation shows
  // a variant the atlas lacks, its base piece); where it has neither, the part keeps what it shows.
  bool Dress(const std::shared_ptr<const RigAtlas>& atlas);
  // Another piece of the current atlas (animation piece swaps). Unknown names keep the current one.
  bool SetPieceName(const std::string& pieceName);

  void Render(RenderContext& context) override;

 private:
  std::shared_ptr<const RigAtlas> atlas_;
  std::string pieceName_;
  std::string basePieceName_;  // the piece the part was given; animation swaps are variants of it
  const RigPiece* piece_ = nullptr;
};

}  // namespace engine
