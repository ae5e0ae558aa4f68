#include "app/app.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_controller.h"
#include "app/frame_output.h"
#include "app/input_script.h"
#include "app/registrations.h"
#include "app/run_checks.h"
#include "app/run_loop.h"
#include "app/screen_mapping.h"
#include "app/script_player.h"
#include "core/game_controller.h"
#include "core/game_mode.h"
#include "core/game_scenes.h"
#include "core/gameplay_helper.h"
#include "core/loading_scene_controller.h"
#include "core/scenes.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/object/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"

namespace app {
namespace {

// Headless runs without --seconds stop this long after the script's last entry (so its effects
// play out), or after this long without a script.
constexpr double kScriptTailSeconds = 1.0;
constexpr double kDefaultHeadlessSeconds = 10.0;
// Headless --until-outcome runs without --seconds give up after this much game time.
constexpr double kOutcomeLimitSeconds = 120.0;

engine::EngineConfig ConfigFrom(const CommandLine& o) {
  engine::EngineConfig c;
  c.headless = o.headless;
  c.screenWidth = o.width;
  c.screenHeight = o.height;
  c.dataDir = o.dataDir;
  c.resourcesDir = o.resourcesDir;
  if (o.seed) {
    c.seed = *o.seed;
  } else if (o.headless) {
    c.seed = 0;  // headless runs repeat exactly even without --seed
  } else {
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    c.seed = static_cast<uint32_t>(ticks);
  }
  return c;
}

// A scene with no camera of its own gets the game's portrait view, the same one script points
// are mapped through when no camera exists.
void AddDefaultCamera() {
  if (engine::Camera::main()) return;
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->SetTag("MainCamera");
  object->AddComponent<engine::Camera>()->orthographicSize = kDefaultOrthographicSize;
}

// --mode / --level: that level is the selection, and the run starts in the game room.
bool StartLevel(engine::Engine& engine, const CommandLine& o) {
  GameMode mode = o.mode.empty() ? GameMode::Standard : GameModeFromName(o.mode).value_or(GameMode::Standard);
  int level = o.level.value_or(1);
  if (!engine::Resources::Exists(std::string("Scenes/") + Scenes::GAME_ROOM)) {
    engine::Log::Error("No game room in the resources: --mode and --level have nothing to load");
    return false;
  }
  // The singletons come up and the run is counted as the start-up scene would do it.
  LoadingSceneController::StartServices();
  if (!GameplayHelper::InitializeGameData(mode, level)) {
    engine::Log::Error("{} has no level {}", GameModeName(mode), level);
    return false;
  }
  engine.LoadSceneImmediate(Scenes::GAME_ROOM);
  return true;
}

// Builds the first scene. False when the run cannot go on.
bool BuildFirstScene(engine::Engine& engine, const CommandLine& o) {
  if (!o.templatePath.empty()) {
    const std::string path = o.templatePath;
    // Shared with the builder, which runs again whenever the game reloads this scene.
    auto built = std::make_shared<bool>(false);
    engine.RegisterScene(path, [path, built](engine::Scene&) {
      *built = engine::Templates::Instantiate(path) != nullptr;
      if (*built) AddDefaultCamera();
    });
    engine.LoadSceneImmediate(path);
    if (!*built) engine::Log::Error("The template '{}' could not be loaded", path);
    return *built;
  }
  GameScenes::Register(engine);
  if (!o.mode.empty() || o.level) return StartLevel(engine, o);
  // The game starts in its start-up scene, which goes on to the main menu.
  if (engine::Resources::Exists(std::string("Scenes/") + GameScenes::STARTUP)) {
    engine.LoadSceneImmediate(GameScenes::STARTUP);
    return true;
  }
  engine::Log::Warning("No start-up scene in the resources; running an empty scene");
  engine.RegisterScene("Empty", [](engine::Scene&) { AddDefaultCamera(); });
  engine.LoadSceneImmediate("Empty");
  return true;
}

// The end state of the run in the trace: where every object of the scene came to rest, so two
// runs that should match are compared on the simulation too, not only on what was logged.
void TraceFinalObjects(engine::Engine& engine) {
  if (!engine::Trace::IsOpen()) return;
  for (const auto& object : engine.activeScene().objects()) {
    if (object->IsBeingDestroyed() || !object->activeInHierarchy()) continue;
    engine::Vec2 p = object->transform()->position();
    engine::Trace::Write("object", {{"name", object->name()},
                                    {"x", static_cast<double>(p.x)},
                                    {"y", static_cast<double>(p.y)},
                                    {"rotation", static_cast<double>(object->transform()->rotation())}});
  }
}

}  // namespace

int RunApp(const CommandLine& o) {
  // The script is read before anything runs, so a bad one stops the run at once.
  std::unique_ptr<ScriptPlayer> script;
  if (!o.script.empty()) {
    InputScript parsed = LoadInputScript(o.script);
    if (!parsed.ok()) {
      std::fprintf(stderr, "tarvek: %s\n", parsed.error.c_str());
      return 1;
    }
    script = std::make_unique<ScriptPlayer>(std::move(parsed.entries));
  }
  // Outputs are checked now too, rather than refused at the end of a long run.
  std::vector<std::string> problems = {CheckResourcesFolder(o)};
  if (!o.trace.empty()) problems.push_back(CheckOutputTarget(o.trace, "trace file"));
  if (!o.screenshot.empty()) problems.push_back(CheckOutputTarget(o.screenshot, "screenshot"));
  for (const std::string& problem : problems) {
    if (problem.empty()) continue;
    std::fprintf(stderr, "tarvek: %s\n", problem.c_str());
    return 1;
  }
  if (!o.trace.empty() && !engine::Trace::Open(o.trace)) return 1;
  RegisterAllComponents();
  // The game's ads come from the ad network (the local one on the desktop).
  AdsController::useAdNetwork = true;

  int exitCode = 0;
  {
    engine::Engine engine(ConfigFrom(o));
    // Input first, so every other system and component sees this frame's input.
    auto& input = engine.GetSystem<engine::InputSystem>();
    if (script) input.AddSource(script.get());
    bool wantsPictures = !o.headless || !o.screenshot.empty() || (script && script->HasScreenshots());
    if (wantsPictures) EnableDrawing(engine, /*everyFrame=*/!o.headless);
    engine::Paths::persistentDataPath();  // created now, before anything wants to save

    engine::Log::Info("tarvek {} run, seed {}, screen {}x{}", o.headless ? "headless" : "window", *engine.config().seed,
                      o.width, o.height);
    if (!BuildFirstScene(engine, o)) {
      exitCode = 1;
    } else {
      RunContext run{engine, script.get(), std::nullopt, false};
      if (o.seconds) {
        run.stopAtTime = *o.seconds;
      } else if (o.headless && o.untilOutcome) {
        run.stopAtTime = kOutcomeLimitSeconds;
      } else if (o.headless) {
        run.stopAtTime = script ? script->endTime() + kScriptTailSeconds : kDefaultHeadlessSeconds;
      }
      // --until-outcome: the level controller says when a win or a loss is settled.
      bool outcome = false;
      const auto outcomeKey = engine::CallbackKey::Slot(&outcome, 0);
      if (o.untilOutcome) {
        GameController::OnOutcomeSettled.Subscribe(outcomeKey, [&outcome, &engine] {
          outcome = true;
          engine.Quit();
        });
      }
      if (o.headless) {
        RunHeadless(run);
      } else if (!RunWindow(run, o.width, o.height)) {
        exitCode = 1;
      }
      if (o.untilOutcome) {
        GameController::OnOutcomeSettled.Unsubscribe(outcomeKey);
        if (!outcome && exitCode == 0) {
          engine::Log::Error("The run ended at {:.2f} s with no outcome", engine.time().time);
          exitCode = 1;
        }
      }
      if (run.screenshotFailed) exitCode = 1;
      if (exitCode == 0 && !o.screenshot.empty() && !SaveScreenshot(engine, o.screenshot)) exitCode = 1;
      TraceFinalObjects(engine);
      engine::Log::Info("tarvek run ended at frame {}, {:.2f} s of game time", engine.time().frameCount,
                        engine.time().time);
    }
    if (script) input.RemoveSource(script.get());
  }
  // A trace that could not be written whole fails the run: a comparison on it would mislead.
  if (!engine::Trace::Close()) exitCode = 1;
  return exitCode;
}

}  // namespace app
