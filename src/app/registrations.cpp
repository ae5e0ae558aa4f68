/*
 * Calls the registration function of each engine module and then of each game area, in a fixed
 * order and only on the first call. The order matters where a game type uses a value that an
 * engine module registers.
 */
#include "app/registrations.h"

#include "ads/ads_registry.h"
#include "analytics/analytics_registry.h"
#include "audio/audio_registry.h"
#include "core/core_registry.h"
#include "core/flow_registry.h"
#include "core/level_controller_registry.h"
#include "enemies/enemies_registry.h"
#include "engine/assets/engine_registrations.h"
#include "engine/audio/audio_registry.h"
#include "engine/render/animation_registry.h"
#include "engine/render/render_registry.h"
#include "engine/ui/ui_registry.h"
#include "levels/levels_registry.h"
#include "localisation/localisation_registry.h"
#include "player/player_registry.h"
#include "props/props_registry.h"
#include "skins/skins_registry.h"
#include "ui/game_ui_registry.h"
#include "util/util_registry.h"

namespace app {

// The static flag makes later calls return at once, so callers need not know whether it has run.
// It has no lock, so keep the calls on one thread.
void RegisterAllComponents() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a registration that led back here would return at once.
  done = true;
  // Engine modules first: game types build on their values (clips, layers, curves).
  engine::RegisterPhysicsComponents();
  engine::RegisterRenderComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterUiComponents();
  engine::RegisterAudioComponents();
  RegisterCoreComponents();
  RegisterFlowComponents();
  RegisterLevelControllerComponents();
  RegisterLocalisationComponents();
  RegisterUtilComponents();
  RegisterAdsComponents();
  RegisterAnalyticsComponents();
  RegisterLevelComponents();
  RegisterSkinComponents();
  RegisterEnemyComponents();
  RegisterPropComponents();
  RegisterPlayerComponents();
  RegisterGameAudioComponents();  // after the engine's audio, whose "AudioClip" value it uses
  RegisterGameUiComponents();
}

}  // namespace app
