/*
 * Covers a scene change with a loading screen that fades in. LoadScene finds or builds the canvas
 * and starts its animation; FadeIn raises the opacity frame by frame and then loads the scene, and
 * the engine's activeSceneChanged event hides everything again. The canvas and the character rig
 * made in Awake are kept across scene changes, and are switched on and off instead of being
 * rebuilt.
 */
#include "core/loading_canvas_controller.h"

#include <algorithm>

#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "skins/character_skin.h"
#include "ui/character_preview_image.h"

engine::Event<const std::string&> LoadingCanvasController::OnSceneChange{"OnSceneChange"};

namespace {
// Parked out of every camera's sight: the loading screen draws it into its own picture.
constexpr engine::Vec2 kPreviewParking{-10000.0f, -10000.0f};
}  // namespace

std::string LoadingCanvasController::Current() { return engine::Engine::Current().activeScene().name(); }

void LoadingCanvasController::LoadScene(const std::string& sceneName) {
  engine::Engine& e = engine::Engine::Current();
  LoadingCanvasController* controller = e.FindObjectOfType<LoadingCanvasController>(true);
  if (!controller) {
    if (engine::GameObject* made = engine::Templates::Instantiate(TEMPLATE_PATH))
      controller = made->GetComponentInChildren<LoadingCanvasController>(true);
  }
  // With no canvas, or an inactive one, the scene loads without a fade, and neither OnSceneChange
  // nor onSceneLoading is raised.
  if (controller && controller->gameObject()->activeInHierarchy()) {
    controller->StartLoadingCanvasAnimation(sceneName);
  } else {
    e.LoadScene(sceneName);
  }
}

void LoadingCanvasController::Awake() {
  if (!canvas) canvas = gameObject()->GetComponent<engine::Canvas>();
  SetCanvasVisible(false);
  // Paired with the Unsubscribe in OnDestroy, so the event does not keep calling a destroyed
  // controller.
  engine::Engine::Current().activeSceneChanged.Subscribe(this, &LoadingCanvasController::OnActiveSceneChanged);
  engine::Engine::Current().DontDestroyOnLoad(gameObject());
  if (characterRenderer) characterRenderer->SetActive(false);
  if (characterRenderTexturePrefab.IsSet()) {
    if (engine::GameObject* rig = characterRenderTexturePrefab.Instantiate(nullptr, kPreviewParking)) {
      characterRenderTexture_ = rig;
      characterSkin_ = rig->GetComponentInChildren<CharacterSkin>(true);
      if (characterRenderer)
        if (auto* preview = characterRenderer->GetComponent<CharacterPreviewImage>()) preview->character = rig;
      // The rig is created without a parent, so keeping the canvas alive does not cover it and it
      // needs its own call.
      engine::Engine::Current().DontDestroyOnLoad(rig);
      rig->SetActive(false);
    }
  }
}

void LoadingCanvasController::OnDestroy() {
  if (engine::Engine* e = engine::Engine::CurrentOrNull())
    e->activeSceneChanged.Unsubscribe(this, &LoadingCanvasController::OnActiveSceneChanged);
}

void LoadingCanvasController::SetCanvasVisible(bool visible) {
  if (engine::Canvas* c = canvas.get()) c->SetEnabled(visible);
}

void LoadingCanvasController::StartLoadingCanvasAnimation(const std::string& scene) {
  if (engine::GameObject* rig = characterRenderTexture_.get()) {
    rig->SetActive(true);
    // Equipped on each showing, because the player may have changed skin since the last one.
    if (characterSkin_) characterSkin_->EquipCurrentSkinSet();
    if (auto* animator = rig->GetComponentInChildren<engine::Animator>(); animator && !animationName.empty())
      animator->Play(animationName);
  }
  if (characterRenderer) characterRenderer->SetActive(true);
  SetCanvasVisible(true);
  sceneName = scene;
  // Stops a fade still under way, so a second request replaces the first: the opacity starts again
  // from 0 and only the later scene is loaded.
  StopCoroutine(fade_);
  fade_ = StartCoroutine(FadeIn());
  onSceneLoading.Raise();
}

engine::Coroutine LoadingCanvasController::FadeIn() {
  engine::CanvasGroup* group = canvasGroup.get();
  float alpha = 0.0f;
  if (group) group->alpha = alpha;
  while (alpha < 1.0f) {
    co_await engine::NextFrame{};
    // At speed 3 and 60 frames per second each step adds 0.05, so the fade takes about 20 frames;
    // the cap keeps a long frame from overshooting 1.
    alpha = std::min(1.0f, alpha + engine::Time::deltaTime() * animationSpeed);
    if (group) group->alpha = alpha;
  }
  if (group) group->alpha = 1.0f;
  // Leaves one frame at full opacity before the load begins.
  co_await engine::NextFrame{};
  OnSceneChange.Raise(sceneName);
  engine::Engine::Current().LoadScene(sceneName);
}

// Runs on each change of active scene, also one that was loaded without a fade; hiding what is
// already hidden does no harm.
void LoadingCanvasController::OnActiveSceneChanged(const std::string&, const std::string&) {
  if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = 0.0f;
  SetCanvasVisible(false);
  if (characterRenderer) characterRenderer->SetActive(false);
  if (engine::GameObject* rig = characterRenderTexture_.get()) rig->SetActive(false);
}
