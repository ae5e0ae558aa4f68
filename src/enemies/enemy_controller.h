#pragma once
// Finds the NPC entity on its object, for parts of a template that only need to reach it.
#include "engine/object/component.h"
#include "engine/object/object.h"

class NPCEntity;

class EnemyController : public engine::Component {
 public:
  engine::Ref<NPCEntity> entity;
  void Awake() override;
};
