/*
 * Looks are shared atlases: one is fetched from the list by enemy kind, look and world, then
 * handed to every live skin element of the NPC. The elements are gathered at waking or, if there
 * were none yet, at the next change of look. Once the list holds something it is never gathered
 * again.
 */
#include "enemies/enemy_skin.h"

#include "enemies/enemy_atlas.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/rig_piece_renderer.h"
#include "skins/skin_element.h"

void EnemySkin::Awake() {
  if (!atlases_ && !atlasesList.empty()) atlases_ = EnemyAtlasesList::Load(atlasesList);
  CollectElements();
}

void EnemySkin::CollectElements() {
  if (!skinElements.empty()) return;
  std::vector<SkinElement*> found;
  gameObject()->GetComponentsInChildren(found);
  if (found.empty()) {
    std::vector<engine::RigPieceRenderer*> pieces;
    gameObject()->GetComponentsInChildren(pieces);
    for (engine::RigPieceRenderer* p : pieces) {
      p->gameObject()->AddComponent<SpriteMeshInstanceSkinElement>();
      found.push_back(p->gameObject()->AddComponent<SkinElement>());
    }
  }
  for (SkinElement* e : found) skinElements.emplace_back(e);
}

void EnemySkin::SetSkin(EnemyAtlasType skinType, int worldId) {
  CollectElements();  // the rig may have been built after this component woke
  // Recorded before the lookup, so currentSkin() returns the look asked for even when no atlas is
  // found and the parts keep what they wore.
  current_ = skinType;
  if (!atlases_) return;
  std::shared_ptr<const SkinAtlas> atlas = atlases_->GetEnemySkinAtlas(enemyType, skinType, worldId);
  if (!atlas) {
    engine::Log::Warning("EnemySkin on '{}': no look {} for enemy kind {} in world {}", gameObject()->name(),
                         static_cast<int>(skinType), static_cast<int>(enemyType), worldId);
    return;
  }
  for (const auto& element : skinElements)
    if (element) element->Set(atlas);
}
