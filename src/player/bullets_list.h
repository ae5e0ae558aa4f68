#pragma once
// The game screen's ammunition strip: shows the level's throws, spends one on each throw and
// announces when the last one is gone.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "player/ui_bullets_list.h"

class BulletsList : public engine::Component {
 public:
  engine::Ref<UI_BulletsList> bulletsList;  // the one on this object when unset
  std::vector<BulletSprites> bulletsSprites;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The pictures of that mode's ammunition; empty names when the mode has none.
  BulletSprites SpritesFor(GameMode mode) const;

 private:
  void OnPlayerShoot(engine::GameObject* character);
};
