// A release the game refuses clicks and puffs at the character and says why; one it accepts
// stays quiet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_actions.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio_source.h"
#include "player/player_fixture.h"

namespace {

// Keeps the reasons in the order they were raised, so a repeated or extra refusal shows up when
// the lists are compared.
struct Refusals {
  std::vector<std::string> reasons;
  void Heard(std::string reason) { reasons.push_back(std::move(reason)); }
};

class RefusedReleaseTest : public player_test::PlayerTest {
 protected:
  // Call this after Fresh, which resets GameActions. The list is cleared because the same object
  // serves all the cases of a test.
  void Listen() {
    refusals_.reasons.clear();
    GameActions::OnReleaseRefused.Subscribe(&refusals_, &Refusals::Heard);
  }
  // True only while the click is still playing on a source below this character, so ask right
  // after the release.
  static bool Clicked(engine::GameObject* character) {
    engine::GameObject* source = engine::GameObject::Find("RefusedAudio");
    return source && source->transform()->IsChildOf(character->transform()) &&
           source->GetComponent<engine::AudioSource>()->isPlaying();
  }
  Refusals refusals_;
};

TEST_F(RefusedReleaseTest, TheKatanaClicksForEachDashItRefusesAndNotForOneItMakes) {
  struct Case {
    const char* what;
    float wallDistance;  // from the chest along +x; 0: no wall
    bool secondRelease;  // a second release while the first dash flies
    bool onChest;        // the finger let go right on the chest
    // Expected refusals in order; an empty list means the release is accepted.
    std::vector<std::string> reasons;
  };
  const Case cases[] = {
      {"wall too close", 1.5f, false, false, {"too close"}},
      {"finger on the chest", 0.0f, false, true, {"no direction"}},
      {"release in flight", 0.0f, true, false, {"input off"}},
      {"a dash it makes", 2.5f, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Listen();
    Surface("Floor", {0, -10.5f}, {40, 1});
    // The wall is one unit thick, so its centre lies half a unit beyond the wanted distance: 1.5
    // gives a centre at 2.0 and a near face at 1.5. It spans y from -11 to 1, beside the standing
    // character.
    if (c.wallDistance > 0) Surface("Wall", {c.wallDistance + 0.5f, -5}, {1, 12});
    PlayerController* pc = Character({0, -10});
    ASSERT_NE(pc, nullptr);
    Frames(10);
    const engine::Vec2 chest = pc->CenterPoint->position();
    Tap(c.onChest ? chest : chest + engine::Vec2{4, 0});
    if (c.secondRelease) {
      Frames(2);
      // The chest has moved with the dash, so the aim is taken from where it is now. The first
      // release was accepted, which leaves "input off" as the only reason.
      Tap(pc->CenterPoint->position() + engine::Vec2{0, 4});
    }
    EXPECT_EQ(refusals_.reasons, c.reasons);
    EXPECT_EQ(Clicked(pc->gameObject()), !c.reasons.empty());
    EXPECT_EQ(engine::GameObject::Find("RefusedPuff") != nullptr, !c.reasons.empty());
  }
}

TEST_F(RefusedReleaseTest, TheKunaiThrowerClicksForAReleaseOnItsShoulderOnly) {
  Listen();
  Surface("Floor", {0, -10.5f}, {20, 1});
  engine::GameObject* thrower =
      engine::Templates::Instantiate("Characters/KunaisCharacter", nullptr, engine::Vec2{-3, -9.95f});
  ASSERT_TRUE(thrower);
  Frames(30);
  const engine::Vec2 shoulder = engine::GameObject::Find("ShootPoint")->transform()->position();
  // The accepted throw comes first, since a click left over from a refusal could still be playing
  // and spoil the check for silence.
  Tap(shoulder + engine::Vec2{3, 0});
  EXPECT_TRUE(refusals_.reasons.empty()) << "a throw is not refused";
  EXPECT_FALSE(Clicked(thrower));
  Tap(shoulder);
  EXPECT_EQ(refusals_.reasons, std::vector<std::string>{"no direction"});
  EXPECT_TRUE(Clicked(thrower));
}

}  // namespace
