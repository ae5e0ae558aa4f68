#pragma once
// The kill counter of the game screen: one skull per enemy announced in the level, filled in
// with a short animation, in order, as enemies die.
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class NPCEntity;

namespace engine {
class Image;
class Transform;
}  // namespace engine

// One icon of the counter.
class IEnemyElement : public engine::Component {
 public:
  virtual void EnableElement() = 0;
  virtual void DisableElement() = 0;
  virtual bool IsEnabled() const = 0;
};

// A skull that pops in with bounces, then gets a cut drawn across it.
class UI_EnemySkull : public IEnemyElement {
 public:
  bool isEnabled = false;
  engine::Ref<engine::Image> activeImage;
  engine::Ref<engine::Image> cutImage;  // a filled image over the skull

  void Awake() override;
  void EnableElement() override;
  void DisableElement() override;
  bool IsEnabled() const override { return isEnabled; }
};

class UI_EnemiesList : public engine::Component {
 public:
  engine::TemplateRef listElementPrefab;           // an object with an IEnemyElement
  engine::Ref<engine::Transform> layoutTransform;  // the container laying the icons out; this object when unset
  std::vector<engine::Ref<IEnemyElement>> spawnedElements;

  void Spawn(int count);
  // One more icon at the end of the row.
  void Add();
  // Fills the first empty icon; nothing when all are filled.
  void EnableNext();

 private:
  IEnemyElement* Create();
  void Rebuild();
};

class EnemiesList : public engine::Component {
 public:
  engine::Ref<UI_EnemiesList> enemiesListView;  // the one on this object when unset

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetEnemiesAmount(int count);

 private:
  void OnEnemySpawned(NPCEntity* npc);
  void OnEnemyDie(NPCEntity* npc);
};
