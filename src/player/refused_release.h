#pragma once
// What the player sees and hears when a release does nothing (a dash into a wall too close, a
// release while the character cannot act, a throw with no ammunition left): a low click and a
// small puff at the character, and OnReleaseRefused with the reason.
#include <string>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioSource;
}

class RefusedRelease : public engine::Component {
 public:
  static constexpr const char* TOO_CLOSE = "too close";
  static constexpr const char* INPUT_OFF = "input off";
  static constexpr const char* NO_DIRECTION = "no direction";
  static constexpr const char* NO_AMMUNITION = "no ammunition";

  // Authored.
  engine::Ref<engine::AudioSource> refusedAudio;
  engine::TemplateRef refusedParticles;
  engine::Ref<engine::Transform> puffPoint;  // the object itself when unset

  void Refuse(const std::string& reason);
  // The refusal of that character, when it has the piece.
  static void RefuseOn(engine::GameObject* character, const std::string& reason);

  // A release while the game holds input off: refused only when the ammunition is spent and
  // the level still plays (not while an outcome panel is up).
  static void OnReleaseWhileInputOff(engine::GameObject* character);
};
