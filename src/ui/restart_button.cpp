#include "ui/restart_button.h"

#include "core/game_actions.h"

void RestartButton::OnRestart() {
  // Outside a level run nobody listens, and the press does nothing.
  if (GameActions::OnRestartLevel.Count() > 0) GameActions::OnRestartLevel.Raise();
}
