#pragma once
// The panel of a lost stage: the world number, the defeat sound and the falling character, with
// restart (a RestartButton) and skip for a rewarded video. Skip can be pressed only while a
// video is loaded; one request is made however often it is pressed.
//
//   panel->Initialize(worldId, LoseType::HostageDead);   // by the end-panel factory, once
#include "core/lose_type.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine
class UI_LosePanelAnimation;

class UI_LosePanel : public engine::Component {
 public:
  engine::Ref<engine::Button> skipBtn;
  engine::Ref<UI_LosePanelAnimation> PanelAnimator;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::AudioSource> LoseAudio;
  LoseType type = LoseType::TarvekDead;
  int levelId = 0;
  bool requestedAdWatch = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Initialize(int levelId, LoseType type);
  void SkipButtonPressed();
  void OnRewaredAdWatched();
};
