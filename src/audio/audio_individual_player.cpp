#include "audio/audio_individual_player.h"

#include <string>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"

AudioIndividualPlayer* AudioIndividualPlayer::CreateIndividualPlayer(engine::AudioSource* source) {
  if (!source || source->IsBeingDestroyed()) return nullptr;
  const engine::ClipRef& clip = source->clip();
  std::string name = "IndividualAudioSource_" + (clip ? clip->name() : std::string());
  engine::GameObject* object = engine::GameObject::Create(name);
  object->transform()->SetPosition(source->transform()->position());
  engine::Engine::Current().DontDestroyOnLoad(object);

  // Components can't change objects here, so the sound moves as a copy of the source's settings
  // and the original is removed from its owner: it sounds once, from the new object.
  auto* player = object->AddComponent<AudioIndividualPlayer>();
  auto* moved = object->AddComponent<engine::AudioSource>();
  moved->playOnAwake = false;
  moved->SetClip(clip);
  moved->SetVolume(source->volume());
  moved->SetPitch(source->pitch());
  moved->SetOutputAudioMixerGroup(source->outputAudioMixerGroup());
  moved->SetLoop(false);
  source->Stop();
  engine::Destroy(source);
  player->itsAudioSource = moved;

  moved->Play();
  // At a lower pitch the clip takes longer to play out.
  float length = clip ? clip->length() : 0.0f;
  if (moved->pitch() > 0.01f) length /= moved->pitch();
  engine::Destroy(object, length);
  return player;
}
