#pragma once
// The game as a player starts it, with the local ad network behind the ads facade: the start-up
// scene, the menu, the consent question. Input comes as script entries in screen pixels (origin
// bottom-left of the 540x960 screen), so tests press the real buttons where they are drawn.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/script_player.h"
#include "support/game_fixture.h"

namespace engine {
class LocalAdNetwork;
}

namespace testing_support {

class AdsRunTest : public GameTest {
 protected:
  AdsRunTest();
  ~AdsRunTest() override;

  // An environment setting for the next launch; the old value comes back after the test.
  void SetEnv(const std::string& name, const std::string& value);
  // A new run on the same data folder, from the start-up scene.
  void Launch();
  // Replays entries whose times count from now.
  void Play(const std::string& json);
  // Presses and releases at a screen point, `at` seconds from now.
  void Tap(float x, float y, double at = 0.0);
  void Seconds(double s) { engine_->RunFor(s); }
  double Now() const { return engine_->time().time; }

  template <class T>
  T* Find() const {
    return engine_->FindObjectOfType<T>();
  }
  engine::LocalAdNetwork& Network() const;
  // The lines of an analytics service's file with that event name.
  int CountEvents(const std::string& service, const std::string& event, const std::string& contains = "") const;

 private:
  void DropScript();
  std::unique_ptr<app::ScriptPlayer> script_;
  std::map<std::string, std::optional<std::string>> savedEnv_;
};

}  // namespace testing_support
