/*
 * Answers a release that did nothing with a sound, particles and an event. The static functions
 * look for the component on the character and end in Refuse, where the sound and the puff are each
 * optional but the event is raised on every call.
 */
#include "player/refused_release.h"

#include "core/game_actions.h"
#include "core/game_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"

void RefusedRelease::Refuse(const std::string& reason) {
  if (engine::AudioSource* audio = refusedAudio.get()) audio->Play();
  if (refusedParticles) {
    const engine::Transform* at = puffPoint ? puffPoint.get() : transform();
    // Made without a parent, so the puff does not follow the character; it is destroyed two
    // seconds later.
    if (engine::GameObject* puff = refusedParticles.Instantiate(nullptr, at->position(), 0.0f))
      engine::Destroy(puff, 2.0f);
  }
  GameActions::OnReleaseRefused.Raise(reason);
}

void RefusedRelease::RefuseOn(engine::GameObject* character, const std::string& reason) {
  if (auto* refusal = character->GetComponent<RefusedRelease>()) refusal->Refuse(reason);
}

void RefusedRelease::OnReleaseWhileInputOff(engine::GameObject* character) {
  auto* controller = engine::Engine::Current().FindObjectOfType<GameController>();
  if (!controller || !controller->noAmmunitionLeft || !controller->ActionsAllowed()) return;
  RefuseOn(character, NO_AMMUNITION);
}
