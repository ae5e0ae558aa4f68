// The Standard character end to end in a small room: the finger aims, the character dashes to
// the wall, then up under the ledge, with its sounds, dust and aiming line along the way.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "player_fixture.h"

using engine::Vec2;

namespace player_test {
namespace {

class DashRoomTest : public PlayerTest {
 protected:
  // Returns null when the room's file is missing or isn't valid JSON: parsing runs with exceptions
  // off and hands back a discarded value. Comments in the file are allowed.
  engine::GameObject* LoadRoom() {
    std::ifstream in(std::string(TARVEK_TEST_DATA_DIR) + "/player/DashRoom.json");
    nlohmann::json tree = nlohmann::json::parse(in, nullptr, false, true);
    if (tree.is_discarded()) return nullptr;
    return engine::Templates::InstantiateTree(tree, "player/DashRoom");
  }
};

TEST_F(DashRoomTest, TheCharacterCrossesTheRoomFromFloorToWallToLedge) {
  // Made before the room is loaded, so that errors logged while building it also count in the
  // check at the end.
  engine::LogCapture logs;
  ASSERT_NE(LoadRoom(), nullptr);
  engine::GameObject* character = engine::GameObject::Find("StandardCharacter");
  ASSERT_NE(character, nullptr);
  auto* pc = character->GetComponent<PlayerController>();
  std::vector<std::string> landings;
  pc->onLand.Subscribe(engine::CallbackKey::Slot(this, 1),
                       [&](engine::Collider2D* c) { landings.push_back(c->gameObject()->name()); });
  Frames(40);
  ASSERT_TRUE(pc->IsStanding());
  ASSERT_EQ(landings, std::vector<std::string>{"Floor"});
  // Forgets the first drop onto the floor, so the list then holds only landings that follow a
  // dash.
  landings.clear();

  auto* line = character->transform()->Find("AimLine")->gameObject()->GetComponent<engine::LineRenderer>();
  Press({2, -7});
  // The drag decides the aim: the dash follows the release point, not the point first pressed.
  MoveTo({4, -9});
  EXPECT_TRUE(line->enabled());
  Release({4, -9});
  EXPECT_FALSE(line->enabled());
  for (int i = 0; i < 60 && landings.empty(); ++i) Frames(1);
  ASSERT_EQ(landings, std::vector<std::string>{"Wall"});
  EXPECT_NEAR(pc->Tilt(), 90.0f, 0.5f);
  // The wall's face is at x = 6, and the character's position is at its feet, which now rest on
  // it.
  EXPECT_NEAR(character->transform()->position().x, 6.0f, 0.05f);

  Tap({-4, 5});
  // Waits for the second landing by count, as the list already holds "Wall".
  for (int i = 0; i < 80 && landings.size() < 2; ++i) Frames(1);
  ASSERT_EQ(landings, (std::vector<std::string>{"Wall", "Ledge"}));
  EXPECT_NEAR(pc->Tilt(), 180.0f, 0.5f);
  EXPECT_NEAR(character->transform()->position().y, 6.0f, 0.05f);
  for (const auto& entry : logs.lines()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
}

}  // namespace
}  // namespace player_test
