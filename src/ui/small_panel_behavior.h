#pragma once
// A small pop-in panel over a dimmed background (confirmations, little dialogs) that closes on
// the back key.
//
//   { "type": "SmallPanelBehavior", "closeType": "Disable", "backgroundImage": "Dim", "panelTransform": "Body" }
//   panel->Open();  panel->Close();
//
// Disable panels are kept and reopened; Destroy panels go when closed.
#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "ui/i_back_action.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class SmallPanelBehavior : public engine::Component, public IBackAction {
 public:
  enum class CloseType : int32_t { Destroy = 0, Disable = 1 };

  CloseType closeType = CloseType::Destroy;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Transform> panelTransform;

  void Start() override;
  void OnDestroy() override;

  void Open();
  void Close();
  void OnBackAction() override { Close(); }

 private:
  void SetBackgroundAlpha(float alpha);
  void SetBodyScale(float scale);
  void KillTweens();
};
