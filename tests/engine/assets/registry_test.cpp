/*
 * Exercises the component registry through live game objects: finding types by name, reading their
 * field and operation metadata, converting call arguments and running operations after a delay.
 * The tests create components, fetch the matching type or operation, call through it and compare
 * the counters and last values the component recorded. Refused direct calls report through the
 * error string passed to Call, while refused invokes report through the captured log. Delayed
 * invokes need Frames to advance the engine before their effect can be checked.
 */
#include <nlohmann/json.hpp>

#include "assets_fixture.h"
#include "engine/assets/component_registration.h"
#include "engine/object/game_object.h"

namespace assets_test {
namespace {

using engine::ComponentRegistry;
using engine::LogLevel;
using engine::OpArg;

TEST_F(AssetsTest, InvokeByNameCallsTheOperationAfterTheDelay) {
  auto* obj = engine::GameObject::Create("Lamp");
  auto* lamp = obj->AddComponent<Lamp>();
  // The fixture's frame time has to fit this delay: two frames must stay short of 0.1 and seven
  // frames in total must pass it.
  lamp->Invoke("Disable", 0.1f);
  Frames(2);
  EXPECT_EQ(lamp->disableCalls, 0);
  Frames(5);
  EXPECT_EQ(lamp->disableCalls, 1);
  EXPECT_FALSE(lamp->on);
}

TEST_F(AssetsTest, InvokeOfAnUnknownOrParameterisedOperationLogs) {
  auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<Lamp>();
  lamp->Invoke("Explode", 0.0f);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Trying to Invoke method: Lamp.Explode couldn't be called."));
  lamp->Invoke("Toggle", 0.0f);  // needs an argument
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Lamp.Toggle couldn't be called"));
  Frames(2);
  // The refused Toggle left nothing queued, so the lamp is still on after two frames.
  EXPECT_TRUE(lamp->on);
}

TEST_F(AssetsTest, InvokeIsCancelledWhenTheComponentIsDestroyed) {
  auto* obj = engine::GameObject::Create("Lamp");
  auto* lamp = obj->AddComponent<Lamp>();
  lamp->Invoke("Disable", 0.05f);
  engine::Destroy(obj);
  Frames(6);  // must not touch the freed component
  // A pending call whose component is gone is dropped silently, so even an error line would fail
  // this test.
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(AssetsTest, OperationsTakeArgumentsTypedAsText) {
  auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<Lamp>();
  const engine::ComponentType* type = ComponentRegistry::Instance().Find("Lamp");
  ASSERT_NE(type, nullptr);
  const engine::OperationInfo* blink = type->FindOperation("Blink");
  ASSERT_NE(blink, nullptr);
  ASSERT_EQ(blink->params.size(), 2u);
  EXPECT_EQ(blink->params[0].typeName, "int");
  EXPECT_EQ(blink->params[1].name, "interval");

  std::string error;
  OpArg three = OpArg::Text("3");
  EXPECT_TRUE(blink->Call(lamp, {&three, 1}, &error)) << error;  // the interval takes its default
  EXPECT_EQ(lamp->lastValue, 3);
  EXPECT_FLOAT_EQ(lamp->lastInterval, 0.5f);

  // Blink has two parameters, so the third argument is ignored and does not make the call fail.
  OpArg both[] = {OpArg::Text("-2"), OpArg::Text("0.25"), OpArg::Text("surplus")};
  EXPECT_TRUE(blink->Call(lamp, both, &error)) << error;
  EXPECT_EQ(lamp->lastValue, -2);
  EXPECT_FLOAT_EQ(lamp->lastInterval, 0.25f);

  // The text has to be a whole number to its last character: 3.5 is not truncated to 3, 4x is not
  // read as 4 and empty text does not count as zero.
  struct Bad {
    const char* text;
  } bad[] = {{"3.5"}, {"three"}, {""}, {"4x"}};
  for (const Bad& b : bad) {
    OpArg arg = OpArg::Text(b.text);
    EXPECT_FALSE(blink->Call(lamp, {&arg, 1}, &error)) << b.text;
    EXPECT_NE(error.find("argument 1"), std::string::npos) << error;
  }
  // A typed number past any sane size is refused like an authored one.
  for (const char* huge : {"inf", "nan", "1e39", "-2e6"}) {
    // The first argument is valid, so the error must name the second. 1e39 is beyond the range of
    // a float, but -2e6 fits in one and is refused too, so the limit is tighter than the type's
    // own.
    OpArg args[] = {OpArg::Text("1"), OpArg::Text(huge)};
    EXPECT_FALSE(blink->Call(lamp, args, &error)) << huge;
    EXPECT_NE(error.find("argument 2"), std::string::npos) << error;
  }
  // The interval is still 0.25 from the last good call, which shows that a bad argument stops the
  // operation before it runs.
  EXPECT_FLOAT_EQ(lamp->lastInterval, 0.25f);
  EXPECT_FALSE(blink->Call(lamp, {}, &error));
  EXPECT_NE(error.find("not enough arguments"), std::string::npos) << error;

  const engine::OperationInfo* toggle = type->FindOperation("Toggle");
  OpArg no = OpArg::Text("False");
  EXPECT_TRUE(toggle->Call(lamp, {&no, 1}, &error));
  EXPECT_FALSE(lamp->on);
}

TEST_F(AssetsTest, OperationsTakeJsonAndTypedArguments) {
  auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<Lamp>();
  const engine::OperationInfo* set = ComponentRegistry::Instance().Find("Lamp")->FindOperation("Set");
  nlohmann::json five = 5, text = "hi", wrong = "five";
  OpArg args[] = {OpArg::Json(five), OpArg::Json(text)};
  std::string error;
  EXPECT_TRUE(set->Call(lamp, args, &error)) << error;
  EXPECT_EQ(lamp->lastValue, 5);
  EXPECT_EQ(lamp->lastText, "hi");
  OpArg bad = OpArg::Json(wrong);
  EXPECT_FALSE(set->Call(lamp, {&bad, 1}, &error));
  EXPECT_NE(error.find("expected a whole number"), std::string::npos) << error;

  // A typed argument must hold the parameter's exact type. The int 9 is accepted, but 9.0f further
  // down is refused although it has no fraction.
  std::any typed = 9;
  OpArg t = OpArg::Typed(typed);
  EXPECT_TRUE(set->Call(lamp, {&t, 1}, &error)) << error;
  EXPECT_EQ(lamp->lastValue, 9);
  EXPECT_EQ(lamp->lastText, "none");  // the default of the second parameter
  std::any typedWrong = 9.0f;
  OpArg tw = OpArg::Typed(typedWrong);
  EXPECT_FALSE(set->Call(lamp, {&tw, 1}, &error));
}

TEST_F(AssetsTest, TypesAreFoundByNameAndByComponent) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  auto* obj = engine::GameObject::Create("Obj");
  auto* spinner = obj->AddComponent<Spinner>();
  ASSERT_NE(registry.Find("Spinner"), nullptr);
  // Pointers are compared here, so both lookups must lead to the same type object, not to equal
  // copies.
  EXPECT_EQ(registry.TypeOf(spinner), registry.Find("Spinner"));
  EXPECT_EQ(registry.FindOn(obj, *registry.Find("Spinner")), spinner);
  EXPECT_EQ(registry.FindOn(obj, *registry.Find("Lamp")), nullptr);
  EXPECT_EQ(registry.Find("Spinner")->FindField("rotationSpeed")->kind, "float");
  EXPECT_EQ(registry.Find("Spinner")->FindField("speeds")->kind, "list of float");
  EXPECT_EQ(registry.Find("Spinner")->FindField("lamp")->kind, "reference to Lamp");
  EXPECT_EQ(registry.Find("Switch")->FindField("causes")->kind, "list of CauseEvent");
}

TEST_F(AssetsTest, FindAllListsLiveComponentsOfATypeAcrossScenes) {
  auto* kept = engine::GameObject::Create("Kept");
  auto* keptLamp = kept->AddComponent<Lamp>();
  engine::Engine::Current().DontDestroyOnLoad(kept);
  auto* a = engine::GameObject::Create("A")->AddComponent<FancyLamp>();  // derived counts too
  auto* hidden = engine::GameObject::Create("Hidden");
  auto* hiddenLamp = hidden->AddComponent<Lamp>();
  hidden->SetActive(false);
  auto* gone = engine::GameObject::Create("Gone");
  gone->AddComponent<Lamp>();
  engine::Destroy(gone);
  // Gone was destroyed just above; the frame lets that take effect before the search.
  Frames(1);
  const engine::ComponentType& lamp = *ComponentRegistry::Instance().Find("Lamp");
  // Comparing whole vectors fixes the order as well as the members. The inactive lamp is left out
  // by default and joins the result when the second argument is true; the destroyed one is in
  // neither list.
  EXPECT_EQ(ComponentRegistry::Instance().FindAll(lamp), (std::vector<engine::Component*>{keptLamp, a}));
  EXPECT_EQ(ComponentRegistry::Instance().FindAll(lamp, true),
            (std::vector<engine::Component*>{keptLamp, a, hiddenLamp}));
}

}  // namespace
}  // namespace assets_test
