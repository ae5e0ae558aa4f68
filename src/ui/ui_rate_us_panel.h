#pragma once
// The rate-us panel: the player picks one to five stars and presses rate; only five stars send
// the player to the store page. A thanks page follows; closing instead declines.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class UI_RateUsPanel : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> fadeGroup;
  engine::Ref<engine::GameObject> ratePanel;
  engine::Ref<engine::GameObject> thanksPanel;
  engine::Ref<engine::Button> rateBtn;
  engine::Ref<engine::Text> rateBtnText;
  int _rating = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnRateButtonClicked();
  void OnOkButtonClicked();
  void OnCloseButtonClicked();

 private:
  void OnStarClicked(int rank);
  void SetRateButtonEnabled(bool enabled);
};
