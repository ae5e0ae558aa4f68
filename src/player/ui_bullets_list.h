#pragma once
// The row of ammunition icons: built for the level's number of throws, used from the end.
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class HorizontalLayoutGroup;
class Transform;
}  // namespace engine
class UI_Bullet;

// The pictures of one unit of a mode's ammunition (vector sprite names).
struct BulletSprites {
  GameMode mode = GameMode::Non;
  std::string icon;
  std::string backgroundIcon;
};

class UI_BulletsList : public engine::Component {
 public:
  engine::TemplateRef bulletPrefab;  // an object with a UI_Bullet
  engine::Ref<engine::Transform> bulletsListTransform;
  std::vector<engine::Ref<UI_Bullet>> bulletsList;  // icons still available, first to last
  engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
  int unmodifiedNumber = 6;
  float startingSpacing = 20.0f;
  float spacingPerExceed = -15.0f;

  int BulletsLeft() const { return bulletsLeft_; }

  void InitializeBulletSprites(int count, const BulletSprites& sprites);
  // One throw spent: the last available icon fades; nothing when none is left.
  void UseBullet();

 private:
  void DestroyIcons();
  void UpdateSpacing(int count);

  int bulletsLeft_ = 0;
  bool spacingTaken_ = false;
  std::vector<engine::Ref<engine::GameObject>> icons_;  // every icon made, used ones included
};
