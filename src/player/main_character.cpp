/*
 * Keeps the first component on its object that implements IAimInput, and finds the character
 * through the current engine, giving null when there is no engine.
 */
#include "player/main_character.h"

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "player/i_aim_input.h"

void MainCharacter::Awake() {
  for (const auto& c : gameObject()->components())
    if (auto* input = dynamic_cast<IAimInput*>(c.get())) {
      input_ = input;
      break;
    }
}

MainCharacter* MainCharacter::Find() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->FindObjectOfType<MainCharacter>() : nullptr;
}
