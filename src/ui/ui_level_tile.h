#pragma once
// One level button of the level picker: the level's number through the whole mode, a lock when
// it is closed, and a number colour by its best score.
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
struct WorldVisuals;

class UI_LevelTile : public engine::Component {
 public:
  engine::Ref<engine::Image> NormalTile;
  engine::Ref<engine::Text> LevelNumber;
  engine::Ref<engine::GameObject> LockedTile;
  engine::Ref<engine::Image> LockImage;
  engine::Color UnlockedColor{1, 1, 1, 1};
  engine::Color BasicColor{1, 1, 1, 1};
  engine::Color FullStarColor{1, 1, 1, 1};

  int score = 0;
  bool isLocked = true;
  int absoluteLevelId = 0;
  int levelId = 0;

  void Initialize(int levelId, int absoluteLevelId, int score, bool isLocked, const WorldVisuals& visuals);
  void Draw();
  void OnLevelPressed();
};
