#pragma once
// Back navigation for panels that do not register themselves.
//
// BackActionListener: while enabled it sits on the back stack; the back key raises
// onBackAction, which the template connects to the panel's own close (e.g.
// "OptionsPanelController.OnBackAction").
// BackActionCaller: an on-screen back button; its CallBackAction acts like the back key.
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "ui/i_back_action.h"

class BackActionListener : public engine::Component, public IBackAction {
 public:
  engine::Event<> onBackAction;

  void OnEnable() override;
  void OnDisable() override;
  void OnBackAction() override { onBackAction.Raise(); }
};

class BackActionCaller : public engine::Component {
 public:
  void CallBackAction();
};
