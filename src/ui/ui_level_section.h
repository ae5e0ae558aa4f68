#pragma once
// One world of the level picker: its name, its number and a row of tile slots, one per level.
// Slots are pooled, so a section re-initialised with another world reuses them.
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "levels/world_data.h"
#include "levels/worlds_visuals.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class GetTranslatedText;
class IGameModeData;
class UI_LevelTileContainer;

class UI_LevelSection : public engine::Component {
 public:
  WorldVisuals worldVisuals;
  IGameModeData* modeData = nullptr;  // owned by the mode list, lives for the run
  WorldData worldData;
  std::vector<engine::Ref<UI_LevelTileContainer>> tilesPool;
  int activeTilesCount = 0;
  engine::TemplateRef slotTemplate;
  engine::Ref<engine::RectTransform> buttonsHolder;
  engine::Ref<GetTranslatedText> sectionName;
  engine::Ref<engine::Text> worldIdText;

  void Initialize(const WorldData& world, IGameModeData* mode);
  int worldId() const { return worldData.worldId; }
  // The section's current height in layout units.
  float height() const;

 private:
  void SizePool(int count);
};
