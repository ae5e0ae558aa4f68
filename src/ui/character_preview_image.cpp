/*
 * Draws a world character inside an interface rectangle. Each Draw collects the character's
 * renderers, sorts them and renders them through a matrix that maps the character's position to
 * the middle of the bottom edge. The character may be assigned from outside or made by
 * ShowNewCharacter; only one made here is destroyed with the image.
 */
#include "ui/character_preview_image.h"

#include <algorithm>
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

void CharacterPreviewImage::Draw(engine::Painter& painter, float pixelsPerUnit) {
  engine::GameObject* target = character.get();
  if (!target || !target->activeInHierarchy() || !rectTransform() || unitsPerHeight <= 0) return;
  std::vector<engine::Renderer*> pieces;
  target->GetComponentsInChildren(pieces);
  // Stable, so pieces with equal sortingOrder keep the order in which they were collected.
  std::stable_sort(pieces.begin(), pieces.end(), [](const engine::Renderer* a, const engine::Renderer* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  const engine::Rect& r = rectTransform()->rect();
  // A rectangle 440 high with 2.2 units per height gives a scale of 200, so a point 1.1 units
  // above the feet lands 220 above the bottom edge.
  float scale = r.height / unitsPerHeight;
  engine::Vec2 feet = target->transform()->position();
  // Character world space → this element's space → pixels.
  engine::Mat23 toElement = engine::Mat23::TRS({r.x + r.width * 0.5f, r.y}, 0.0f, {scale, scale}) *
                            engine::Mat23::TRS(-feet, 0.0f, {1, 1});
  engine::RenderContext context{painter, nullptr, painter.transform() * toElement, pixelsPerUnit * scale,
                                engine::Time::timeAsDouble()};
  for (engine::Renderer* piece : pieces) {
    if (!piece->isActiveAndEnabled()) continue;
    // The pieces share one context, so each is put back into world space before it renders.
    context.UseWorldSpace();
    piece->Render(context);
  }
}

engine::GameObject* CharacterPreviewImage::ShowNewCharacter(const engine::TemplateRef& characterTemplate) {
  // Far from the level, so no camera draws it a second time.
  constexpr engine::Vec2 kParking{-10000.0f, 10000.0f};
  engine::GameObject* made = characterTemplate.IsSet() ? characterTemplate.Instantiate(nullptr, kParking) : nullptr;
  character = made;
  // Kept apart from the public character, which can be pointed at something this image does not
  // own.
  owned_ = made;
  return made;
}

void CharacterPreviewImage::OnDestroy() {
  // There may be no engine left when the image goes, and then nothing is destroyed.
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (engine::GameObject* made = owned_.get(); made && e) e->Destroy(made);
}
