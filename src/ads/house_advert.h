#pragma once
// One full-screen house advert on the interface: a card for one of the game's modes with a
// countdown. An interstitial may be closed once its countdown ends; a rewarded video may be
// closed at any time, and pays only when its countdown has run to the end.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/platform/local_ad_network.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class HouseAdvert : public engine::Component {
 public:
  engine::Ref<engine::Text> countdownLabel;
  engine::Ref<engine::GameObject> countdownBadge;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> progressBar;  // the video's progress, for rewarded adverts
  engine::Ref<engine::Image> progressFill;
  engine::Ref<engine::GameObject> rewardHint;

  // The network's showing; the advert reports its countdown's end and its closing to it.
  void Begin(engine::AdvertShowing showing);
  void Update() override;
  // The close button.
  void Close();

  bool counting() const { return counting_; }

 private:
  void ShowCountdown();
  engine::AdvertShowing showing_;
  float remaining_ = 0.0f;
  bool counting_ = false;
  bool closed_ = false;
};
