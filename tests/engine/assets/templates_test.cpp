/*
 * Builds object trees from template files and inline JSON, then inspects the objects, their
 * components and the log. Construction sets fields and resolves references across the tree before
 * Awake runs, and the test components record what they saw at that moment. A faulty part is logged
 * with its template, object and field and then skipped, so the tests check both the messages and
 * what survived around them. Exact log counts catch extra errors as well as missing ones. Event
 * tests go one step further and raise events on the built objects to see which operations run.
 */
#include "engine/assets/templates.h"

#include <nlohmann/json.hpp>

#include "assets_fixture.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/layers.h"
#include "engine/object/game_object.h"

namespace assets_test {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vec2;
namespace Templates = engine::Templates;

// Finds a descendant by slash-separated path and gives null when nothing matches, so absence can
// be tested. Calls that dereference the result directly rely on the path being there.
GameObject* Child(GameObject* root, const char* path) {
  engine::Transform* t = root->transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

TEST_F(AssetsTest, GoodTemplateBuildsTheTreeWithFieldsSetBeforeAwake) {
  GameObject* root = Templates::Instantiate("Good");
  ASSERT_NE(root, nullptr);
  // Streamed text is evaluated only when the expectation fails, so lines()[0] is not read from an
  // empty log.
  EXPECT_TRUE(log_.lines().empty()) << log_.lines()[0].text;
  EXPECT_EQ(root->name(), "Good");
  EXPECT_EQ(root->tag(), "Level");
  EXPECT_EQ(root->layer(), 3);
  EXPECT_TRUE(root->activeInHierarchy());

  GameObject* spinnerObj = Child(root, "Spinner");
  ASSERT_NE(spinnerObj, nullptr);
  EXPECT_EQ(spinnerObj->transform()->localPosition(), Vec2(1.5f, -2.0f));
  EXPECT_FLOAT_EQ(spinnerObj->transform()->localRotation(), 90.0f);
  EXPECT_EQ(spinnerObj->transform()->localScale(), Vec2(-1.0f, 1.0f));
  GameObject* blade = Child(root, "Spinner/Blade");
  ASSERT_NE(blade, nullptr);
  EXPECT_FALSE(blade->activeSelf());

  auto* s = spinnerObj->GetComponent<Spinner>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->awakeCount, 1);
  EXPECT_FLOAT_EQ(s->speedAtAwake, -540.0f);  // Awake saw the authored value
  EXPECT_TRUE(s->bladeAtAwake);               // and resolved references
  EXPECT_TRUE(s->lampAtAwake);
  EXPECT_EQ(s->teeth, 12);
  EXPECT_TRUE(s->clockwise);
  EXPECT_EQ(s->label, "saw");
  EXPECT_EQ(s->offset, Vec2(0.25f, 0.5f));
  EXPECT_EQ(s->tint, engine::Color::FromRgba8(255, 0, 0, 128));
  EXPECT_EQ(s->glow, (engine::Color{0.0f, 0.5f, 1.0f, 1.0f}));
  EXPECT_EQ(s->cause, Cause::LASER);
  EXPECT_EQ(s->fallbackCause, Cause::SAW);
  EXPECT_EQ(s->speeds, (std::vector<float>{1.0f, 2.5f, 3.0f}));
  EXPECT_EQ(s->flags, (std::vector<bool>{true, false, true}));
  // A resolved reference yields what the field's type asks for: a Transform here, the object
  // itself for self and a component for lamp.
  EXPECT_EQ(s->blade.get(), blade->transform());
  EXPECT_EQ(s->self.get(), spinnerObj);
  EXPECT_EQ(s->lamp.get(), Child(root, "Lamp1")->GetComponent<Lamp>());
  // The empty entry keeps its slot: the list has four elements and index 2 is null, so later
  // targets do not move up.
  ASSERT_EQ(s->targets.size(), 4u);
  EXPECT_EQ(s->targets[0].get(), blade);
  EXPECT_EQ(s->targets[1].get(), Child(root, "Lamp1"));
  EXPECT_EQ(s->targets[2].get(), nullptr);
  EXPECT_EQ(s->targets[3].get(), root);
}

TEST_F(AssetsTest, BadPartsLogOneErrorEachAndTheRestLoads) {
  GameObject* root = Templates::Instantiate("Bad");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "Template 'Bad': object 'Bad/Child', field 'Spinner.rotationSpeed': expected a number"));
  EXPECT_TRUE(
      log_.Contains(LogLevel::Error, "Template 'Bad': object 'Bad/Child', field 'Spinner.wheels': unknown field"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "field 'Spinner.cause': unknown Cause value 'BURN'"));
  EXPECT_TRUE(
      log_.Contains(LogLevel::Error, "Template 'Bad': object 'Bad/Child': unknown component type 'NoSuchComponent'"));
  EXPECT_TRUE(log_.Contains(
      LogLevel::Error, "Template 'Bad': object 'Bad/Dangling', field 'Spinner.lamp': no object at path '../Nobody'"));
  // Inside lists and records the message points at the element.
  EXPECT_TRUE(log_.Contains("object 'Bad/Child', field 'Spinner.speeds[1]': expected a number"));
  EXPECT_TRUE(log_.Contains("object 'Bad/Button', field 'Switch.causes[1].cause': unknown Cause value 'NOPE'"));
  EXPECT_TRUE(log_.Contains("object 'Bad/Button', field 'Switch.causes[1].extra': unknown field of CauseEvent"));
  // The eight messages checked above are the whole log, so one fault must not cause follow-up
  // errors.
  EXPECT_EQ(log_.lines().size(), 8u);

  GameObject* child = Child(root, "Child");
  auto* s = child->GetComponent<Spinner>();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->rotationSpeed, 90.0f);  // the bad value left the default
  EXPECT_EQ(s->teeth, 7);                    // the good one next to it was set
  // The bad element at index 1 becomes 0 instead of being removed, which keeps 3.0 at index 2.
  EXPECT_EQ(s->speeds, (std::vector<float>{1.0f, 0.0f, 3.0f}));
  auto* button = Child(root, "Button")->GetComponent<Switch>();
  // The second record has a bad cause and an unknown field, yet it stays in the list; only the
  // faulty parts are dropped.
  ASSERT_EQ(button->causes.size(), 2u);
  EXPECT_EQ(button->causes.front().cause, Cause::SAW);
  EXPECT_NE(child->GetComponent<Lamp>(), nullptr);
  EXPECT_NE(Child(root, "Sibling")->GetComponent<Lamp>(), nullptr);
  // A reference that cannot be resolved stays empty, but the Spinner holding it is still added.
  EXPECT_FALSE(Child(root, "Dangling")->GetComponent<Spinner>()->lamp);
}

TEST_F(AssetsTest, NestedTemplatesWithOverridesAndAMissingOne) {
  GameObject* root = Templates::Instantiate("Level");
  ASSERT_NE(root, nullptr);
  // The missing nested template: one error naming the file and the object, siblings still load.
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "Template 'Level': object 'Level/Ghost': template 'Props/Missing' couldn't be found"));
  EXPECT_EQ(log_.lines().size(), 1u) << log_.lines()[0].text;
  EXPECT_EQ(Child(root, "Ghost"), nullptr);
  // Saw1, the second saw, Button and Laser1 make up the four; the missing template leaves no
  // placeholder object behind.
  ASSERT_EQ(root->transform()->childCount(), 4);

  GameObject* saw1 = Child(root, "Saw1");
  ASSERT_NE(saw1, nullptr);
  EXPECT_EQ(saw1->transform()->localPosition(), Vec2(4.0f, 0.0f));
  EXPECT_FLOAT_EQ(saw1->transform()->localRotation(), 45.0f);
  auto* s1 = saw1->GetComponent<Spinner>();
  // The override gives this instance -540, while the second saw below has 360. The two instances
  // must not share field values.
  EXPECT_FLOAT_EQ(s1->speedAtAwake, -540.0f);                     // override applied before Awake
  EXPECT_EQ(s1->teeth, 8);                                        // the template's own value stays
  EXPECT_EQ(s1->blade.get(), Child(saw1, "Spare")->transform());  // overridden reference only
  EXPECT_FLOAT_EQ(Child(saw1, "Blade")->GetComponent<Lamp>()->brightness(), 0.25f);

  // This instance is reached by index because it goes by the name Saw, unlike its renamed sibling
  // Saw1.
  GameObject* saw2 = root->transform()->GetChild(1)->gameObject();
  EXPECT_EQ(saw2->name(), "Saw");
  EXPECT_FALSE(saw2->activeSelf());
  auto* s2 = saw2->GetComponent<Spinner>();
  EXPECT_FLOAT_EQ(s2->rotationSpeed, 360.0f);
  EXPECT_EQ(s2->awakeCount, 0);  // inactive: not woken
  // The reference leads to the Blade of this same instance, not to the one under Saw1, and it is
  // resolved even though the object is inactive and has not been woken.
  EXPECT_EQ(s2->blade.get(), Child(saw2, "Blade")->transform());
  EXPECT_FLOAT_EQ(Child(saw2, "Blade")->GetComponent<Lamp>()->brightness(), 1.0f);
}

TEST_F(AssetsTest, EventConnectionsCallOperationsWithEventAndConstantArguments) {
  GameObject* root = Templates::Instantiate("Level");
  ASSERT_NE(root, nullptr);
  auto* button = Child(root, "Button")->GetComponent<Switch>();
  auto* laser = Child(root, "Laser1")->GetComponent<Lamp>();
  auto* blade = Child(root, "Saw1/Blade")->GetComponent<Lamp>();
  GameObject* spare = Child(root, "Saw1/Spare");
  EXPECT_EQ(laser->disableCalls, 0);
  button->Press();
  EXPECT_EQ(laser->disableCalls, 1);
  EXPECT_EQ(laser->lastValue, 7);  // the event's own arguments
  EXPECT_EQ(laser->lastText, "pressed");
  EXPECT_FALSE(blade->on);  // constant argument false
  EXPECT_FALSE(spare->activeSelf());
  // Connections are not used up by firing, so a second press counts again.
  button->Press();
  EXPECT_EQ(laser->disableCalls, 2);

  // A destroyed target is skipped, not called.
  engine::Engine::Current().DestroyImmediate(Child(root, "Laser1"));
  // Nothing is compared afterwards; the press only has to return without reaching the destroyed
  // lamp.
  button->Press();
}

TEST_F(AssetsTest, ConnectionsThatDoNotFitLogAndAreSkipped) {
  // Six of the seven connections are faulty, each in a different way, and the valid one comes last
  // to show that earlier failures do not end the wiring. The number in connect[n] is the
  // zero-based position in this array.
  nlohmann::json tree = nlohmann::json::parse(R"({
    "name": "Root",
    "children": [
      { "name": "Target", "components": [{ "type": "Lamp" }] },
      { "name": "Button", "components": [{ "type": "Switch" }],
        "connect": [
          { "event": "Switch.onPressed", "target": "../Target", "call": "Lamp.Toggle" },
          { "event": "Switch.linkedAction", "target": "../Target", "call": "Lamp.Set" },
          { "event": "Switch.linkedAction", "target": "../Target", "call": "Lamp.Toggle", "args": ["yes"] },
          { "event": "Switch.linkedAction", "target": "../Target", "call": "Lamp.Fly" },
          { "event": "Switch.linkedAction", "target": "../Nowhere", "call": "Lamp.Disable" },
          { "event": "Switch.noSuchEvent", "target": "../Target", "call": "Lamp.Disable" },
          { "event": "Switch.linkedAction", "target": "../Target", "call": "Lamp.Disable" }
        ] }
    ] })");
  GameObject* root = Templates::InstantiateTree(tree, "Wiring");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(
      log_.Contains("connect[0]': connection to 'Lamp.Toggle': parameter 'value' is bool but the event gives int"));
  // Arguments are checked when the tree is built, not when the event is raised: linkedAction
  // supplies none, and Set cannot run without its first one.
  EXPECT_TRUE(log_.Contains("connect[1]': connection to 'Lamp.Set': the event gives 0 argument(s)"));
  // Constant arguments must fit the parameter as well; the text yes is not taken as a bool.
  EXPECT_TRUE(log_.Contains("connect[2]': connection to 'Lamp.Toggle': argument 1 ('value'): expected true or false"));
  EXPECT_TRUE(log_.Contains("connect[3]': connection: Lamp has no operation 'Fly'"));
  EXPECT_TRUE(log_.Contains("connect[4]': connection target: no object at path '../Nowhere'"));
  EXPECT_TRUE(log_.Contains("connect[5]': event 'Switch.noSuchEvent': Switch has no such event"));
  EXPECT_EQ(log_.lines().size(), 6u);
  auto* target = Child(root, "Target")->GetComponent<Lamp>();
  Child(root, "Button")->GetComponent<Switch>()->Press();
  EXPECT_EQ(target->disableCalls, 1);  // only the one good connection
  // The value is still 0, so the rejected Set connection did not run with a filled-in argument.
  EXPECT_EQ(target->lastValue, 0);
}

TEST_F(AssetsTest, EventFieldsInsideRecordsHoldTheirConnections) {
  // A cause can be written by name or by number: the record with 4 is the one that answers to
  // LASER below. The target Body is looked up from the object that carries the Switch, even though
  // the connection sits inside a list record.
  nlohmann::json tree = nlohmann::json::parse(R"({
    "name": "Npc",
    "components": [
      { "type": "Switch", "causes": [
          { "cause": "SAW", "onCause": [{ "target": "Body", "call": "Lamp.Disable" }] },
          { "cause": 4, "onCause": [{ "target": "Body", "call": "Lamp.Blink", "args": [2] }] } ] } ],
    "children": [{ "name": "Body", "components": [{ "type": "Lamp" }] }] })");
  GameObject* root = Templates::InstantiateTree(tree, "Npc");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log_.lines().empty()) << log_.lines()[0].text;
  auto* sw = root->GetComponent<Switch>();
  auto* body = Child(root, "Body")->GetComponent<Lamp>();
  ASSERT_EQ(sw->causes.size(), 2u);
  sw->Hit(Cause::SAW);
  EXPECT_EQ(body->disableCalls, 1);
  EXPECT_EQ(body->lastValue, 0);
  // Only the record for the matching cause fires. Blink receives the constant 2 and its default
  // interval 0.5, while disableCalls stays at 1 from the first hit.
  sw->Hit(Cause::LASER);
  EXPECT_EQ(body->lastValue, 2);
  EXPECT_FLOAT_EQ(body->lastInterval, 0.5f);
  EXPECT_EQ(body->disableCalls, 1);
}

TEST_F(AssetsTest, ATemplateThatIncludesItselfIsAnErrorNotACrash) {
  GameObject* root = Templates::Instantiate("Loop");
  ASSERT_NE(root, nullptr);
  // Loop brings in LoopInner, which asks for Loop again. The repeat is refused at that point, and
  // the error is attributed to the inner file that asked for it.
  EXPECT_TRUE(
      log_.Contains(LogLevel::Error, "Template 'LoopInner': object 'LoopInner/?': template 'Loop' includes itself"));
  // Only the repeated inclusion is dropped; the inner object and the sibling After are both
  // present in the outer tree.
  EXPECT_NE(Child(root, "LoopInner"), nullptr);
  EXPECT_NE(Child(root, "After"), nullptr);
}

TEST_F(AssetsTest, InstantiateUnderAParentAtAWorldPositionSeenByAwake) {
  GameObject* parent = GameObject::Create("Holder");
  parent->transform()->SetPosition({10.0f, 0.0f});
  // The position is in world space although a parent is given. With the parent at (10, 0), world
  // (3, 4) becomes local (3 - 10, 4 - 0) = (-7, 4).
  GameObject* saw = Templates::Instantiate("Props/Saw", parent->transform(), {3.0f, 4.0f});
  ASSERT_NE(saw, nullptr);
  EXPECT_EQ(saw->transform()->parent(), parent->transform());
  auto* s = saw->GetComponent<Spinner>();
  // Awake already saw the final world position, so parent and position must be applied before
  // components are woken.
  EXPECT_EQ(s->positionAtAwake, Vec2(3.0f, 4.0f));
  EXPECT_EQ(saw->transform()->localPosition(), Vec2(-7.0f, 4.0f));
}

TEST_F(AssetsTest, MissingOrEscapingTemplatePathsGiveNull) {
  EXPECT_EQ(Templates::Instantiate("Nowhere"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "Template 'Nowhere' couldn't be found"));
  EXPECT_EQ(Templates::Instantiate("../templates/Good"), nullptr);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "the path leaves the resources folder"));
  // Neither failure may leave a partly built root in the scene.
  EXPECT_EQ(engine::Engine::Current().activeScene().ObjectCount(), 0);
}

TEST_F(AssetsTest, TemplateFieldsInstantiateByPathOrInline) {
  // The spawn field accepts either a template path or a whole tree written in place. Both forms
  // are only stored here; objects appear when Instantiate is called on the field.
  nlohmann::json tree = nlohmann::json::parse(R"({
    "name": "Spawner",
    "children": [
      { "name": "ByPath", "components": [{ "type": "Spinner", "spawn": "Props/Saw" }] },
      { "name": "Inline", "components": [{ "type": "Spinner",
          "spawn": { "name": "Spark", "components": [{ "type": "Lamp", "brightness": 0.5 }] } }] },
      { "name": "Missing", "components": [{ "type": "Spinner", "spawn": "Props/Nope" }] } ] })");
  GameObject* root = Templates::InstantiateTree(tree, "Spawner");
  ASSERT_NE(root, nullptr);
  // The missing template is reported while the spawner itself is being built, before anything
  // tries to spawn from the field.
  EXPECT_TRUE(
      log_.Contains("object 'Spawner/Missing', field 'Spinner.spawn': template 'Props/Nope' couldn't be found"));
  EXPECT_EQ(log_.lines().size(), 1u);
  GameObject* saw = Child(root, "ByPath")->GetComponent<Spinner>()->spawn.Instantiate(nullptr, {1.0f, 2.0f});
  ASSERT_NE(saw, nullptr);
  EXPECT_EQ(saw->name(), "Saw");
  EXPECT_EQ(saw->GetComponent<Spinner>()->positionAtAwake, Vec2(1.0f, 2.0f));
  GameObject* spark = Child(root, "Inline")->GetComponent<Spinner>()->spawn.Instantiate();
  ASSERT_NE(spark, nullptr);
  EXPECT_FLOAT_EQ(spark->GetComponent<Lamp>()->brightness(), 0.5f);
  // A field whose template was not found tests as false, so a component can check it before
  // spawning.
  EXPECT_FALSE(Child(root, "Missing")->GetComponent<Spinner>()->spawn);
}

TEST_F(AssetsTest, LayersByNameNeedALookupAndNumbersAreChecked) {
  // The lookup is state shared beyond this test. It returns the layer number for a known name and
  // -1 for an unknown one, which turns Lava into an error.
  engine::TemplateLayers::SetLookup([](std::string_view name) { return name == "Ground" ? 8 : -1; });
  nlohmann::json tree = nlohmann::json::parse(R"({
    "name": "Root",
    "children": [{ "name": "A", "layer": "Ground" }, { "name": "B", "layer": "Lava" }, { "name": "C", "layer": 32 },
                 { "name": "D", "rotation": "left", "colour": 1 }] })");
  GameObject* root = Templates::InstantiateTree(tree, "Layers");
  // The lookup is removed before the assertion because ASSERT_NE leaves the test at once on
  // failure, and the lookup would then stay set for later tests.
  engine::TemplateLayers::SetLookup(nullptr);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Child(root, "A")->layer(), 8);
  EXPECT_TRUE(log_.Contains("object 'Root/B', field 'layer': unknown layer 'Lava'"));
  // Layer 32 is one past the highest valid number, 31, so this checks the edge of the range.
  EXPECT_TRUE(log_.Contains("object 'Root/C', field 'layer': a layer goes from 0 to 31"));
  EXPECT_TRUE(log_.Contains("object 'Root/D', field 'rotation': expected a number"));
  EXPECT_TRUE(log_.Contains("object 'Root/D': unknown key 'colour'"));
  // A refused layer leaves the object on layer 0.
  EXPECT_EQ(Child(root, "B")->layer(), 0);
}

}  // namespace
}  // namespace assets_test

namespace assets_test {
namespace {

TEST_F(AssetsTest, ErrorsInsideANestedTemplateNameThatFileAndOverridesNameTheInstance) {
  engine::GameObject* root = engine::Templates::Instantiate("UsesBroken");
  ASSERT_NE(root, nullptr);
  // A fault in the nested file is reported against that file, with the object path starting at its
  // own root, Saw. Faults in the overrides name the outer file and the instance, Room/SawA.
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "Template 'Props/BrokenSaw': object 'Saw/Blade', field 'Spinner.rotationSpeed': "
                            "expected a number"));
  EXPECT_TRUE(
      log_.Contains("Template 'UsesBroken': object 'Room/SawA': override 'Ghost/Spinner': no object at path "
                    "'Ghost'"));
  EXPECT_TRUE(
      log_.Contains("Template 'UsesBroken': object 'Room/SawA': override 'Blade/Lamp': the object has no Lamp"));
  EXPECT_TRUE(
      log_.Contains("Template 'UsesBroken': object 'Room/SawA', field 'Spinner.teeth': expected a whole number"));
  // Two overrides that match nothing, one bad override value and one bad value in the nested file
  // give four lines in total.
  EXPECT_EQ(log_.lines().size(), 4u);
  auto* saw = root->transform()->Find("SawA")->gameObject()->GetComponent<Spinner>();
  // The failed overrides do not undo the rest: the saw still has its good speed and label.
  EXPECT_FLOAT_EQ(saw->rotationSpeed, 100.0f);
  EXPECT_EQ(saw->label, "a");
  EXPECT_NE(root->transform()->Find("Wall"), nullptr);
}

TEST_F(AssetsTest, SettersValueTypesAndBaseTables) {
  nlohmann::json tree = nlohmann::json::parse(R"({
    "name": "Root",
    "children": [
      { "name": "A", "components": [{ "type": "FancyLamp", "brightness": 0.5, "channels": ["r", "b"],
                                      "partner": "../B" }] },
      { "name": "B", "components": [{ "type": "Lamp", "brightness": "dim", "partner": "../Nobody" }] },
      { "name": "C", "components": [{ "type": "FancyLamp", "channels": ["x"], "enabled": false }] } ] })");
  engine::GameObject* root = engine::Templates::InstantiateTree(tree, "Setters");
  ASSERT_NE(root, nullptr);
  auto* a = root->transform()->Find("A")->gameObject()->GetComponent<FancyLamp>();
  auto* b = root->transform()->Find("B")->gameObject()->GetComponent<Lamp>();
  auto* c = root->transform()->Find("C")->gameObject()->GetComponent<FancyLamp>();
  EXPECT_FLOAT_EQ(a->brightness(), 0.5f);  // a field of the base table
  // The list of r and b was converted to a single bit value, 5 = 1 + 4, and the setter ran before
  // Awake.
  EXPECT_EQ(a->channelsAtAwake, 5);
  EXPECT_EQ(a->partner, b);  // a reference given to a setter once the tree exists
  // The setter ran exactly once, so it is not called with a provisional null before the reference
  // is resolved.
  EXPECT_EQ(a->partnerSets, 1);
  EXPECT_FLOAT_EQ(b->brightness(), 1.0f);  // a bad value never reaches the setter
  // For an unresolved reference the setter is not called at all, not even with null.
  EXPECT_EQ(b->partnerSets, 0);
  // A list with an unknown channel sets no bits.
  EXPECT_EQ(c->channels.bits, 0);
  EXPECT_FALSE(c->enabled());
  EXPECT_TRUE(log_.Contains("object 'Root/B', field 'Lamp.brightness': expected a number"));
  EXPECT_TRUE(log_.Contains("object 'Root/B', field 'Lamp.partner': no object at path '../Nobody'"));
  EXPECT_TRUE(log_.Contains("object 'Root/C', field 'FancyLamp.channels': unknown channel \"x\""));
  EXPECT_EQ(log_.lines().size(), 3u);

  // Operations of the base table are found for the derived type, by name and through Invoke.
  const engine::ComponentType* fancy = engine::ComponentRegistry::Instance().Find("FancyLamp");
  ASSERT_NE(fancy->FindOperation("Disable"), nullptr);
  a->Invoke("Disable", 0.0f);
  // One frame is enough for an invoke with zero delay.
  Frames(1);
  EXPECT_EQ(a->disableCalls, 1);

  // A static operation needs no object; its default fills the missing argument.
  const engine::OperationInfo* reset = fancy->FindOperation("ResetAll");
  ASSERT_NE(reset, nullptr);
  EXPECT_TRUE(reset->isStatic);
  // The error string is optional, so a call can pass just the object and the arguments. With no
  // arguments given, the default 1 is used.
  EXPECT_TRUE(reset->Call(nullptr, {}));
  EXPECT_EQ(Lamp::staticValue, 1);
  engine::OpArg seven = engine::OpArg::Text("7");
  EXPECT_TRUE(reset->Call(nullptr, {&seven, 1}));
  EXPECT_EQ(Lamp::staticValue, 7);
}

}  // namespace
}  // namespace assets_test
