/*
 * Slides the mode list in at Start and subscribes to the mode buttons in its own tree, so that a
 * choice starts that mode. Closing plays both movements backwards, then destroys the panel.
 */
#include "ui/game_mode_panel_controller.h"

#include <vector>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/game_mode_panel_button.h"
#include "ui/mode_starter.h"
#include "ui/screen_reference_width.h"
#include "ui/ui_tweens.h"

void GameModePanelController::Start() {
  screeWidth = ScreenWidthInReferenceUnits(gameObject());
  if (ShadowPanel) {
    ShadowPanel->alpha = 0.0f;
    UiTweens::Alpha(ShadowPanel.get(), 1.0f, 0.4f, this).SetEase(engine::Ease::Linear);
  }
  if (ScalableContent) {
    // Begins one screen width to the right: at 1080 units x runs from 1080 to 0, and closing
    // returns it to 1080.
    ScalableContent->anchoredPosition.x = screeWidth;
    UiTweens::Anchored(ScalableContent.get(), 0, 0.0f, 0.4f, this).SetEase(engine::Ease::OutQuad);
  }
  std::vector<GameModePanelButton*> buttons;
  gameObject()->GetComponentsInChildren(buttons, true);
  for (GameModePanelButton* button : buttons)
    button->onGameModeSelected.Subscribe(this, &GameModePanelController::OnModeSelected);
}

void GameModePanelController::OnModeSelected(GameMode mode) { StartModeAtLastUnlockedLevel(mode, newLevelsSoonAsset); }

void GameModePanelController::OnBackAction() {
  // A second close while sliding out would only schedule the same destruction again.
  if (closing_) return;
  closing_ = true;
  // The fade ends at 0.1 + 0.2 = 0.3 s and the slide at 0.2 s, both before kDestroyDelay (0.32 s).
  // Lengthening either means raising that delay too.
  if (ShadowPanel) UiTweens::Alpha(ShadowPanel.get(), 0.0f, 0.2f, this).SetEase(engine::Ease::Linear).SetDelay(0.1f);
  if (ScalableContent) UiTweens::Anchored(ScalableContent.get(), 0, screeWidth, 0.2f, this).SetEase(engine::Ease::OutQuad);
  engine::Destroy(gameObject(), kDestroyDelay);
}
