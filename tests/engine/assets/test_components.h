/*
 * Components whose state shows what loading, linking and event calls did to them. Lamp and Switch
 * are driven through operations and events, Spinner carries a wide mix of field types, and Factory
 * instantiates a template. Several of them copy their fields in Awake, which lets a test tell a
 * value that was in place before waking from one that arrived later. RegisterTestComponents() has
 * to run before data can refer to them by name.
 */
#pragma once
// Small components used only by these tests, registered by RegisterTestComponents().
#include <list>
#include <string>
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

namespace assets_test {

// The gap before LASER makes its value differ from its position, so mixing up the two shows.
enum class Cause { DEFAULT = 0, SAW = 1, LASER = 4 };

// Each operation leaves a trace in a public member, so a test can check which one ran and with
// what arguments.
class Lamp : public engine::Component {
 public:
  void Disable() {
    ++disableCalls;
    on = false;
  }
  void Set(int value, std::string text) {
    lastValue = value;
    lastText = std::move(text);
  }
  void Toggle(bool value) { on = value; }
  void SetBrightness(float value) { brightness_ = value; }
  float brightness() const { return brightness_; }
  void Blink(int times, float interval) {
    lastValue = times;
    lastInterval = interval;
  }

  // Counts each call, also one with null or with the same lamp again, so a repeated assignment is
  // visible.
  void SetPartner(Lamp* other) {
    partner = other;
    ++partnerSets;
  }
  static void ResetAll(int value) { staticValue = value; }
  // Shared by all lamps and not reset between tests in one process; a test that reads it should
  // set it first.
  static inline int staticValue = 0;

  Lamp* partner = nullptr;
  int partnerSets = 0;
  int disableCalls = 0;
  bool on = true;
  int lastValue = 0;
  float lastInterval = 0.0f;
  std::string lastText;

 private:
  float brightness_ = 1.0f;
};

// A value type with its own authored form: a list of channel letters ["r", "b"] as bits.
struct Channels {
  int bits = 0;
};

// Extends Lamp's table (fields, operations) through its registration.
class FancyLamp : public Lamp {
 public:
  // Letters can only produce bits from 0 to 7, so -1 in channelsAtAwake means Awake has not run.
  void Awake() override { channelsAtAwake = channels.bits; }
  Channels channels;
  int channelsAtAwake = -1;
};

struct CauseEvent {
  Cause cause = Cause::DEFAULT;
  engine::Event<> onCause;
};

// The AtAwake members hold what Awake saw. After Stop(), rotationSpeed is 0 while speedAtAwake
// keeps the earlier speed, and awakeCount shows a second wake.
class Spinner : public engine::Component {
 public:
  void Awake() override {
    speedAtAwake = rotationSpeed;
    bladeAtAwake = static_cast<bool>(blade);
    lampAtAwake = static_cast<bool>(lamp);
    positionAtAwake = transform()->position();
    ++awakeCount;
  }
  void Stop() { rotationSpeed = 0; }

  float rotationSpeed = 90.0f;
  int teeth = 0;
  bool clockwise = false;
  std::string label;
  engine::Vec2 offset;
  engine::Color tint;
  engine::Color glow;
  Cause cause = Cause::DEFAULT;
  Cause fallbackCause = Cause::DEFAULT;
  std::vector<float> speeds;
  std::vector<bool> flags;
  engine::Ref<engine::Transform> blade;
  engine::Ref<engine::GameObject> self;
  engine::Ref<Lamp> lamp;
  std::vector<engine::Ref<engine::GameObject>> targets;
  engine::TemplateRef spawn;

  float speedAtAwake = -1.0f;
  bool bladeAtAwake = false;
  bool lampAtAwake = false;
  engine::Vec2 positionAtAwake;
  int awakeCount = 0;
};

class Switch : public engine::Component {
 public:
  // linkedAction is raised before onPressed, so listeners across the two events hear the press in
  // that order.
  void Press() {
    linkedAction.Raise();
    onPressed.Raise(7, "pressed");
  }
  // Raises every entry with a matching cause in list order, duplicates included; with no match
  // nothing is raised.
  void Hit(Cause c) {
    for (auto& entry : causes)
      if (entry.cause == c) entry.onCause.Raise();
  }
  engine::Event<> linkedAction;
  engine::Event<int, std::string> onPressed;
  std::list<CauseEvent> causes;
};

// Builds its template when it wakes (early) or starts, as the game's spawners and factories do.
class Factory : public engine::Component {
 public:
  // early must be set before waking and then left alone, since Awake and Start each test it and
  // together build the template once.
  void Awake() override {
    if (early) spawn.Instantiate(transform());
  }
  void Start() override {
    if (!early) spawn.Instantiate(transform());
  }
  engine::TemplateRef spawn;
  bool early = false;
};

void RegisterTestComponents();

}  // namespace assets_test
