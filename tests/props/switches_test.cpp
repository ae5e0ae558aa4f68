/*
 * Drives buttons, timers, appearing surfaces and collision listeners through the physics scene and
 * checks which events fire, and when. A test usually creates its object inactive, sets the
 * component's fields and then activates it, so start-up code sees the finished set-up. Falling
 * balls or direct calls supply the input, Seconds and Frames move game time on, and subscribed
 * callbacks record the outcome. Later tests load whole templates, first for a clean log and then
 * to see that props wired together affect one another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_shape.h"
#include "props/appearing_physical_object.h"
#include "props/button_behaviour.h"
#include "props/destructable_button.h"
#include "props/on_collision_event.h"
#include "props/physical_object_audio.h"
#include "props/props_time_trigger.h"
#include "props/timed_button.h"
#include "props_fixture.h"

namespace props_test {
namespace {

class SwitchesTest : public PropsTest {
 protected:
  // A still trigger pad at `at`, inactive until the caller has set its component up.
  GameObject* Pad(Vec2 at, const char* name = "Pad") {
    GameObject* o = CreateInactive(name, at);
    o->SetLayer(LayerMask::NameToLayer("Props"));
    o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({1, 0.4f});
    // As a trigger the pad reports a ball's entry without holding it up, so the ball falls on
    // through.
    box->SetIsTrigger(true);
    return o;
  }
  // A ball dropped from `at` on the given layer.
  Rigidbody2D* Ball(Vec2 at, const char* layer = "Default") {
    GameObject* o = Create("Ball");
    o->SetLayer(LayerMask::NameToLayer(layer));
    o->transform()->SetPosition(at);
    // The body type is left at its default; the tests depend on the ball falling by itself.
    auto* body = o->AddComponent<Rigidbody2D>();
    o->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    return body;
  }
  // Game times at which an event fired.
  struct Times {
    std::vector<float> at;
    void Listen(Event<>& e) {
      e.Subscribe(CallbackKey::Slot(this, 1), [this] { at.push_back(Time::time()); });
    }
  };
};

TEST_F(SwitchesTest, ButtonFiresOnceForTwoBodiesEnteringInTurn) {
  GameObject* pad = Pad({0, 0});
  auto* button = pad->AddComponent<ButtonBehaviour>();
  // One press moves the pad to y = -0.1; a second press that got through would show as -0.2.
  button->pushOffset = {0, -0.1f};
  pad->SetActive(true);
  Times fired;
  fired.Listen(button->linkedAction);

  Ball({0, 1});
  Seconds(1.0);
  ASSERT_EQ(fired.at.size(), 1u);
  EXPECT_TRUE(button->pressed());
  EXPECT_NEAR(pad->transform()->localPosition().y, -0.1f, 1e-5f);
  EXPECT_FALSE(pad->GetComponent<Collider2D>()->enabled());

  Ball({0.1f, 1});
  Seconds(1.0);
  // The collider is off by now, so the second ball cannot press the button. Calling PressButton
  // directly shows that the pressed state blocks a repeat too, whatever the source.
  button->PressButton();
  EXPECT_EQ(fired.at.size(), 1u);
  EXPECT_NEAR(pad->transform()->localPosition().y, -0.1f, 1e-5f) << "sank twice";
}

TEST_F(SwitchesTest, ButtonShowsItsPressedSprite) {
  GameObject* pad = Pad({0, 0});
  auto* sprite = pad->AddComponent<SpriteRenderer>();
  sprite->SetSprite("Button");
  auto* button = pad->AddComponent<ButtonBehaviour>();
  button->buttonSprite = sprite;
  button->changeSpriteAfterPressed = true;
  button->pressedSprite = "Props/ButtonPressed";
  pad->SetActive(true);
  button->PressButton();
  // Checked first because a missing sprite on both sides of the next comparison would otherwise
  // count as a match.
  ASSERT_NE(sprite->sprite(), nullptr);
  EXPECT_EQ(sprite->sprite(), Sprite::Find("Props/ButtonPressed"));
}

TEST_F(SwitchesTest, DestructableButtonLosesItsCapAndGoesQuiet) {
  GameObject* pad = Pad({0, 0});
  GameObject* cap = Create("Cap", pad->transform());
  auto* button = pad->AddComponent<DestructableButton>();
  button->pushObject = cap;
  pad->SetActive(true);
  Times fired;
  fired.Listen(button->OnPressed);
  Ball({0, 1});
  // The second ball starts one unit higher and arrives after the first has already set the button
  // off, so one event is expected from two bodies.
  Ball({0, 2});
  Seconds(1.5);
  EXPECT_EQ(fired.at.size(), 1u);
  EXPECT_FALSE(cap->activeSelf());
  EXPECT_FALSE(pad->GetComponent<Collider2D>()->enabled());
}

TEST_F(SwitchesTest, TimedButtonSpringsBackOnItsTimeline) {
  GameObject* pad = Pad({0, 0});
  GameObject* push = Create("Push", pad->transform());
  GameObject* arrow = Create("Arrow", pad->transform());
  auto* button = pad->AddComponent<TimedButton>();
  button->timeToUnpress = 2.0f;
  button->unpressAnimationTime = 0.5f;
  button->pushTransform = push->transform();
  button->pressedOffset = {0, -0.15f};
  button->arrowTransform = arrow->transform();
  // The arrow starts at the first value and turns to the second over timeToUnpress. Halfway
  // through the 2 s it stands at 90 + (-60 - 90) / 2 = 15 degrees.
  button->arrowRotationMinMax = {90, -60};
  pad->SetActive(true);
  Times pressed, unpressed;
  pressed.Listen(button->OnPressed);
  unpressed.Listen(button->OnUnpressed);
  EXPECT_FLOAT_EQ(arrow->transform()->localRotation(), 90.0f);

  button->PressButton();
  // Pressed again at once: the repeat must neither fire the event nor push the cap down further.
  button->PressButton();
  EXPECT_EQ(pressed.at.size(), 1u);
  EXPECT_NEAR(push->transform()->localPosition().y, -0.15f, 1e-5f);
  Seconds(1.0);
  EXPECT_NEAR(arrow->transform()->localRotation(), 15.0f, 3.0f) << "halfway round the dial";
  // Now at 2.1 s: OnUnpressed fired at 2.0 s, when the swing back began, and the 0.5 s animation
  // runs until 2.5 s. Until it ends the button still counts as pressed.
  Seconds(1.1);
  ASSERT_EQ(unpressed.at.size(), 1u);
  EXPECT_NEAR(unpressed.at[0], 2.0f, 0.05f);
  EXPECT_TRUE(button->isPressed()) << "still swinging back";
  button->PressButton();
  EXPECT_EQ(pressed.at.size(), 1u) << "a press while swinging back is ignored";

  // At 2.6 s the swing is over, so the cap and arrow are back at their starting poses and a new
  // press is accepted.
  Seconds(0.5);
  EXPECT_FALSE(button->isPressed());
  EXPECT_NEAR(push->transform()->localPosition().y, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(arrow->transform()->localRotation(), 90.0f);
  button->PressButton();
  EXPECT_EQ(pressed.at.size(), 2u) << "ready again";
}

// The event comes first after startDelay and then once per intervalTime: 1, 4 and 7 s. A reset
// goes through the start delay again, so the timer reset at 5 s fires at 5 + 1 = 6 s, not a full
// interval later.
TEST_F(SwitchesTest, TimerFiresOnItsIntervalAndAResetStartsTheCountAgain) {
  // Two timers alike; the second is reset at 5 s.
  PropsTimeTrigger* timers[2];
  // Declared outside the loop so that both recorders outlive it; the timers keep calling them
  // during the later waits.
  Times fired[2];
  for (int i = 0; i < 2; ++i) {
    GameObject* o = CreateInactive("Timer");
    timers[i] = o->AddComponent<PropsTimeTrigger>();
    timers[i]->startOnAwake = true;
    timers[i]->startDelay = 1.0f;
    timers[i]->intervalTime = 3.0f;
    o->SetActive(true);
    fired[i].Listen(timers[i]->timeTriggerEvent);
  }
  Seconds(5.0);
  timers[1]->ResetTriggering();
  Seconds(2.5);

  const std::vector<float> expected[2] = {{1, 4, 7}, {1, 4, 6}};
  for (int i = 0; i < 2; ++i) {
    // The size is asserted before the times are compared, since the inner loop indexes the
    // recorded list by the expected length.
    ASSERT_EQ(fired[i].at.size(), expected[i].size()) << "timer " << i;
    for (size_t k = 0; k < expected[i].size(); ++k) EXPECT_NEAR(fired[i].at[k], expected[i][k], 0.03f) << i;
  }
}

TEST_F(SwitchesTest, StoppedTimerIsQuietAndASecondStartReplacesTheFirst) {
  GameObject* o = CreateInactive("Timer");
  auto* timer = o->AddComponent<PropsTimeTrigger>();
  timer->startDelay = 1.0f;
  timer->intervalTime = 3.0f;
  o->SetActive(true);
  Times fired;
  fired.Listen(timer->timeTriggerEvent);
  Seconds(0.5);
  // Stopped at 0.5 s, halfway through the start delay, so not even the first event may come.
  timer->StopTriggering();
  Seconds(5);
  EXPECT_TRUE(fired.at.empty());
  timer->StartTriggering();
  timer->StartTriggering();
  // One sequence fires 1 s after the start and not again until 4 s, so 3.5 s holds a single event.
  // If the second start had left the first running, there would be two.
  Seconds(3.5);
  EXPECT_EQ(fired.at.size(), 1u) << "two sequences running";
}

TEST_F(SwitchesTest, TimerWaitsForAStartWhenNotStartedOnAwake) {
  GameObject* o = CreateInactive("Timer");
  auto* timer = o->AddComponent<PropsTimeTrigger>();
  timer->startOnAwake = false;
  timer->intervalTime = 0.5f;
  o->SetActive(true);
  Times fired;
  fired.Listen(timer->timeTriggerEvent);
  Seconds(2);
  EXPECT_TRUE(fired.at.empty());
}

TEST_F(SwitchesTest, AppearingSurfaceSwapsLookAndCollisionAndAlwaysReports) {
  GameObject* o = CreateInactive("Surface");
  o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->SetSize({4, 0.5f});
  auto* shape = o->AddComponent<SpriteShapeRenderer>();
  auto* surface = o->AddComponent<AppearingPhysicalObject>();
  surface->appearedSpriteMaterial = "AppearingSolid";
  surface->disappeardSpriteMaterial = "AppearingGhost";
  surface->startAppeared = false;
  std::vector<bool> states;
  // Subscribed before activation in order to catch the report of the starting state, which is the
  // first false in the expected list.
  surface->onStateChanged.Subscribe(CallbackKey::Slot(this, 2), [&](bool a) { states.push_back(a); });
  o->SetActive(true);
  Frames(1);
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(shape->profile(), SpriteShapeProfile::Find("AppearingGhost"));

  surface->ToggleAppear();
  EXPECT_TRUE(box->enabled());
  EXPECT_EQ(shape->profile(), SpriteShapeProfile::Find("AppearingSolid"));
  // The surface is already there, yet the call is still reported. That gives the second true:
  // listeners hear about requests, not just changes.
  surface->SetAppear(true);
  EXPECT_EQ(states, (std::vector<bool>{false, true, true}));

  // Gone, it lets a ball fall through; back, it holds the next one.
  surface->SetAppear(false);
  Rigidbody2D* first = Ball({0, 1});
  Seconds(0.6);
  // At y = -0.5 the top of the ball is at -0.3, below the slab's underside at -0.25. It has passed
  // right through, so bringing the surface back cannot catch it.
  EXPECT_LT(first->position().y, -0.5f);
  surface->SetAppear(true);
  Rigidbody2D* second = Ball({1, 1});
  Seconds(1.0);
  // Resting height is half the slab plus the ball's radius: 0.25 + 0.2 = 0.45.
  EXPECT_NEAR(second->position().y, 0.45f, 0.05f);
}

// A solid block that counts contacts and impact sounds from balls on one layer or another.
struct MaskCase {
  const char* layer;
  // Used for both counts: contacts reported and voices playing.
  int expected;
};
class ContactMaskTest : public SwitchesTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(ContactMaskTest, OnlyBodiesOnTheMaskCount) {
  GameObject* block = CreateInactive("Block");
  block->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  block->AddComponent<BoxCollider2D>()->SetSize({4, 0.5f});
  auto* source = block->AddComponent<AudioSource>();
  auto* events = block->AddComponent<OnCollisionEvent>();
  events->collisionMask = LayerMask::GetMask("Enemy", "Player");
  auto* audio = block->AddComponent<PhysicalObjectAudio>();
  // Both components get the same mask, so the event and the sound must agree about which ball
  // counts.
  audio->AudioCollisionMask = events->collisionMask;
  audio->source = source;
  // Long enough to still sound when the test listens.
  audio->clip = MakeMonoClip("Thud", std::vector<float>(AudioClip::kDefaultSampleRate * 5, 0.5f));
  block->SetActive(true);
  int hits = 0;
  events->onCollision.Subscribe(CallbackKey::Slot(this, 3), [&] { ++hits; });

  Ball({0, 1}, GetParam().layer);
  Seconds(1.0);
  EXPECT_EQ(hits, GetParam().expected);
  // The voice count is read at the end of the second, not at the moment of impact, so it relies on
  // the clip outlasting the wait.
  EXPECT_EQ(AudioMixer::Find()->ActiveVoiceCount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Layers, ContactMaskTest,
                         ::testing::Values(MaskCase{"Enemy", 1}, MaskCase{"Player", 1}, MaskCase{"Props", 0},
                                           MaskCase{"Default", 0}));

}  // namespace
}  // namespace props_test

#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "props/laser_behaviour.h"
#include "props/rope.h"

namespace props_test {
namespace {

class PropTemplatesTest : public SwitchesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PropTemplatesTest, LoadsWithoutErrors) {
  // Capturing has to begin before the template is instantiated, or messages logged while loading
  // would be missed. The three frames afterwards give start-up and first-update code a chance to
  // log as well.
  LogCapture log;
  GameObject* o = Templates::Instantiate(GetParam(), nullptr, {0, 0});
  ASSERT_NE(o, nullptr);
  Frames(3);
  for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Warning) << line.text;
}

// The templates are listed by hand; a new prop is covered once its path is added here.
INSTANTIATE_TEST_SUITE_P(Props, PropTemplatesTest,
                         ::testing::Values("Props/Button", "Props/DestructableButton", "Props/TimedButton",
                                           "Props/Timer", "Props/AppearingPlatform", "Props/MetalCrate",
                                           "Props/PinnedWheel", "Props/HingedFlap", "Props/HangingChain",
                                           "Props/BridgeChain", "Props/SpringRope", "Sandbox/ChainsShowcase",
                                           "Sandbox/SwitchesShowcase"));

// The showcase wires its props together as a level does: balls set the switches off.
TEST_F(SwitchesTest, ShowcaseSwitchesDriveTheirConnectedProps) {
  GameObject* room = Templates::Instantiate("Sandbox/SwitchesShowcase", nullptr, {0, 0});
  ASSERT_NE(room, nullptr);
  // Props are looked up by name and used without a null check, so renaming one in the template
  // breaks this test.
  auto* laser = room->transform()->Find("Laser1")->gameObject()->GetComponent<LaserBehaviour>();
  auto* bridge = room->transform()->Find("Bridge")->gameObject()->GetComponent<AppearingPhysicalObject>();
  Frames(5);
  EXPECT_TRUE(laser->IsOn());
  EXPECT_TRUE(bridge->appeared());
  // Long enough for the balls to land and the switches to act, yet short enough that the timed
  // button has not sprung back. The next wait takes it past that point.
  Seconds(2.5);
  EXPECT_FALSE(laser->IsOn()) << "the button turned the laser off";
  EXPECT_FALSE(bridge->appeared()) << "the timed button is holding the bridge away";
  EXPECT_FALSE(room->transform()->Find("Breaker/Cap")->gameObject()->activeSelf());
  Seconds(3.0);
  EXPECT_TRUE(bridge->appeared()) << "the timed button sprang back";
}

TEST_F(SwitchesTest, ChainCutInTheShowcaseFadesAway) {
  GameObject* room = Templates::Instantiate("Sandbox/ChainsShowcase", nullptr, {0, 0});
  ASSERT_NE(room, nullptr);
  Transform* cut = room->transform()->Find("Chain2");
  Transform* kept = room->transform()->Find("Chain1");
  const int links = cut->childCount();
  // Makes sure the chain has links to lose; with an empty chain the counts below would prove
  // little.
  EXPECT_GT(links, 4);
  Seconds(1.4);
  // At 1.4 s the cut chain is still complete, and by 1.9 s its links are gone. The uncut chain has
  // the same number of links and serves as the control.
  EXPECT_EQ(cut->childCount(), links);
  Seconds(0.5);
  EXPECT_EQ(cut->childCount(), 0);
  EXPECT_EQ(kept->childCount(), links) << "a chain pinned to the world stays";
  EXPECT_TRUE(room->transform()->Find("Bridge/Segment_0")) << "the bridge holds its load";
}

}  // namespace
}  // namespace props_test
