#pragma once
// Every scene change after start-up goes through here: a loading screen showing the player's
// character in the worn skin fades in, the scene is replaced, and the screen hides as soon as
// the new scene is active.
#include <string>

#include "engine/assets/template_ref.h"
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class CanvasGroup;
class Canvas;
class GameObject;
}  // namespace engine
class CharacterSkin;

class LoadingCanvasController : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_PATH = "LoadingCanvas";

  // Raised with the scene name just before it is loaded.
  static engine::Event<const std::string&> OnSceneChange;

  std::string sceneName;
  engine::Ref<engine::Canvas> canvas;  // its own when unset
  engine::TemplateRef characterRenderTexturePrefab;
  engine::Ref<engine::GameObject> characterRenderer;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  float animationSpeed = 3.0f;  // opacity per second
  std::string animationName;
  engine::Event<> onSceneLoading{"onSceneLoading"};

  // Changes scene behind the loading screen; without a loading canvas, at once.
  static void LoadScene(const std::string& sceneName);
  static std::string Current();
  static bool IsActive(const std::string& sceneName) { return Current() == sceneName; }

  void Awake() override;
  void OnDestroy() override;
  void StartLoadingCanvasAnimation(const std::string& scene);

  engine::GameObject* characterRenderTexture() const { return characterRenderTexture_.get(); }

 private:
  engine::Coroutine FadeIn();
  void OnActiveSceneChanged(const std::string& previous, const std::string& next);
  void SetCanvasVisible(bool visible);

  engine::Ref<engine::GameObject> characterRenderTexture_;
  CharacterSkin* characterSkin_ = nullptr;
  engine::CoroutineId fade_ = 0;
};
