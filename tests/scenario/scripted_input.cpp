/*
 * Turns taps and key presses into timed input scripts and hands them to the engine's input system.
 * A tap finds its element by path, takes the centre of the element's screen bounds and writes a
 * press and a release as script text, which Play parses and registers as a new source. The caller
 * then has to step frames for the script to run. The players are kept until this object is
 * destroyed, which must happen before the engine goes.
 */
#include "scripted_input.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/input_script.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace testing_support {

namespace {

// Searches depth first, in child order. An object being destroyed is passed over, though its
// children are still searched; null means that nothing matched.
engine::GameObject* ChildNamed(engine::GameObject* parent, const std::string& name) {
  for (engine::Transform* child : parent->transform()->children()) {
    engine::GameObject* object = child->gameObject();
    if (object->name() == name && !object->IsBeingDestroyed()) return object;
    if (engine::GameObject* deeper = ChildNamed(object, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

// Only the first name is looked up through the engine. Each later one may lie at any depth below
// the one before, so "SkinsListPanel/Close" also reaches a Close inside Body.
engine::GameObject* FindPath(engine::Engine& engine, const std::string& path) {
  size_t start = 0, slash = path.find('/');
  engine::GameObject* object = engine.Find(path.substr(0, slash));
  while (object && slash != std::string::npos) {
    start = slash + 1;
    slash = path.find('/', start);
    object = ChildNamed(object, path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
  }
  return object;
}

ScriptedInput::ScriptedInput(engine::Engine& engine) : engine_(engine) { engine_.GetSystem<engine::InputSystem>(); }

ScriptedInput::~ScriptedInput() {
  // The input system holds plain pointers to the players, so they are removed before the vector
  // frees them.
  if (auto* input = engine_.FindSystem<engine::InputSystem>())
    for (auto& player : players_) input->RemoveSource(player.get());
}

engine::Vec2 ScriptedInput::CentreOf(const std::string& path) const {
  engine::GameObject* object = FindPath(engine_, path);
  EXPECT_NE(object, nullptr) << "no element " << path;
  auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  // This point lies off the screen, so a tap there lands on no element.
  if (!rect) return {-1, -1};
  engine::Canvas::ForceUpdateCanvases();
  const engine::Rect bounds = rect->ScreenBounds();
  return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

void ScriptedInput::Tap(const std::string& path) {
  const engine::Vec2 at = CentreOf(path);
  const double t = engine_.time().time;
  // Script times are absolute engine times: a tap at 2.0 presses at 2.0 and releases at 2.04.
  Play(fmt::format(R"([{{"t": {0}, "press": [{2}, {3}], "screen": true}},
                       {{"t": {1}, "release": [{2}, {3}], "screen": true}}])",
                   t, t + 0.04, at.x, at.y));
}

void ScriptedInput::Key(const std::string& key) {
  Play(fmt::format(R"([{{"t": {}, "key": "{}"}}])", engine_.time().time, key));
}

void ScriptedInput::Play(const std::string& scriptText) {
  app::InputScript script = app::ParseInputScript(scriptText, "test script");
  ASSERT_TRUE(script.ok()) << script.error;
  players_.push_back(std::make_unique<app::ScriptPlayer>(std::move(script.entries)));
  engine_.GetSystem<engine::InputSystem>().AddSource(players_.back().get());
}

}  // namespace testing_support
