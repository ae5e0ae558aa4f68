/*
 * Tests an electric wall: posts joined by arcs that kill what they touch. Each post owns the arc
 * to the next one, so switching a post off darkens the arc that leaves it and not the one that
 * arrives. An open wall keeps its last post dark, while a closed wall runs that arc back to the
 * first post. The tests build a triangle of posts, let frames pass so the wall lays its arcs, then
 * check victims, arc geometry, blinking and a moved post. The last one loads the authored
 * template.
 */
#include "props/electric_wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "props/electric_wall_segment.h"
#include "props_fixture.h"

namespace props_test {
namespace {

class ElectricWallTest : public PropsTest {
 protected:
  // Posts at the corners of a triangle; arcs run 0→1 (bottom), 1→2 (right), 2→0 (left, closed only).
  ElectricWall* MakeWall(bool closed, int disabledPost = -1) {
    GameObject* o = CreateInactive("Wall");
    const Vec2 corners[3] = {{-3, 0}, {3, 0}, {0, 4}};
    // The order of the children sets the order of the posts along the wall, so the index used here
    // is also the index into segments().
    for (int i = 0; i < 3; ++i) {
      GameObject* post = Create(("Post" + std::to_string(i)).c_str(), o->transform());
      post->transform()->SetPosition(corners[i]);
      GameObject* arc = Create("Arc", post->transform());
      auto* arcSprite = arc->AddComponent<SpriteRenderer>();
      arcSprite->SetSprite("ElectricArc");
      arcSprite->drawMode = SpriteDrawMode::Sliced;
      arcSprite->size = {1, 0.4f};
      GameObject* body = Create("Post", post->transform());
      auto* postSprite = body->AddComponent<SpriteRenderer>();
      postSprite->SetSprite("ElectricPost");
      auto* segment = post->AddComponent<ElectricWallSegment>();
      segment->electricity = arcSprite;
      segment->segmentRenderer = postSprite;
      segment->activeSprite = "ElectricPost";
      segment->disabledSprite = "Props/ElectricPostOff";
      // Added once to the distance between the posts, so the 6 units of the bottom side give an
      // arc 6.2 long.
      segment->electricityGfxOffset = 0.2f;
      // The default of -1 matches no post, which leaves all three enabled.
      segment->startDisabled = i == disabledPost;
    }
    // Added after the posts are complete, and nothing is active until the end, so the wall starts
    // with its segments ready.
    auto* wall = o->AddComponent<ElectricWall>();
    wall->closed = closed;
    wall->killMask = LayerMask::GetMask("Enemy");
    wall->killAreaSize = 0.15f;
    o->SetActive(true);
    return wall;
  }
  // One still victim in the middle of each arc.
  void PlaceVictims() {
    // Kinematic bodies do not fall, so each victim stays on the midpoint of its arc, such as (1.5,
    // 2) between (3, 0) and (0, 4).
    bottom = Victim({0, 0}, "Bottom", RigidbodyType2D::Kinematic);
    right = Victim({1.5f, 2}, "Right", RigidbodyType2D::Kinematic);
    left = Victim({-1.5f, 2}, "Left", RigidbodyType2D::Kinematic);
  }
  DeathLog* bottom = nullptr;
  DeathLog* right = nullptr;
  DeathLog* left = nullptr;
};

struct WallCase {
  const char* name;
  bool closed;
  int disabledPost;
  bool bottomDies, rightDies, leftDies;
};

class ElectricWallKillTest : public ElectricWallTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(ElectricWallKillTest, KillsAlongItsLiveArcs) {
  const WallCase& c = GetParam();
  MakeWall(c.closed, c.disabledPost);
  PlaceVictims();
  Frames(3);
  // Compared as dead or not, since a victim that stays on a live arc may be killed more than once
  // in three frames.
  EXPECT_EQ(bottom->Count() > 0, c.bottomDies);
  EXPECT_EQ(right->Count() > 0, c.rightDies);
  EXPECT_EQ(left->Count() > 0, c.leftDies);
  for (DeathLog* v : {bottom, right, left}) {
    if (v->Count() > 0) {
      EXPECT_EQ(v->causes.front(), DeathCause::TAZER);
    }
  }
}

// In the open wall with post 1 dark, the right arc is off because of that post and the left one
// because the path is open, leaving the bottom. In the closed wall with post 0 dark, the left arc
// still kills although it ends at that post, because it belongs to post 2.
INSTANTIATE_TEST_SUITE_P(Walls, ElectricWallKillTest,
                         ::testing::Values(WallCase{"Open", false, -1, true, true, false},
                                           WallCase{"Closed", true, -1, true, true, true},
                                           // Post 1's own arc (to post 2) is off; post 0's arc to it still kills.
                                           WallCase{"OpenWithDarkMiddlePost", false, 1, true, false, false},
                                           WallCase{"ClosedWithDarkFirstPost", true, 0, false, true, true}),
                         [](const ::testing::TestParamInfo<WallCase>& info) { return std::string(info.param.name); });

TEST_F(ElectricWallTest, ArcsAreLaidBetweenPostsAndTheOpenEndIsDark) {
  ElectricWall* wall = MakeWall(false);
  Frames(1);
  ASSERT_EQ(wall->SegmentCount(), 3);
  ElectricWallSegment* first = wall->segments()[0].get();
  SpriteRenderer* arc = first->electricity.get();
  EXPECT_NEAR(arc->size.x, 6.2f, 1e-4f);
  EXPECT_NEAR(arc->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(arc->transform()->position().y, 0.0f, 1e-4f);
  // The material is told the arc's length, so it has to follow whenever the size changes.
  EXPECT_FLOAT_EQ(arc->material().GetFloat("_scale"), arc->size.x);
  ElectricWallSegment* second = wall->segments()[1].get();
  // From (3, 0) to (0, 4) the direction is (-3, 4), which is 126.87 degrees. Taking the remainder
  // by 360 also accepts the same direction given as -233.13.
  EXPECT_NEAR(std::remainder(second->electricity->transform()->rotation() - 126.8699f, 360.0f), 0.0f, 1e-3f);

  ElectricWallSegment* last = wall->segments()[2].get();
  EXPECT_TRUE(last->isLastOnOpenPath());
  EXPECT_FALSE(last->IsActive());
  EXPECT_FALSE(last->electricity->gameObject()->activeSelf());
  // Toggling the dark end never brings its arc back.
  last->SetElectricityActive(true);
  EXPECT_FALSE(last->IsActive());
  EXPECT_FALSE(last->electricity->gameObject()->activeSelf());
}

TEST_F(ElectricWallTest, DarkPostHidesItsArcAndShowsItsDarkSprite) {
  // Closed, so post 1 is dark because it was disabled and not because it ends an open path.
  ElectricWall* wall = MakeWall(true, 1);
  Frames(1);
  ElectricWallSegment* dark = wall->segments()[1].get();
  EXPECT_FALSE(dark->IsActive());
  EXPECT_FALSE(dark->electricity->gameObject()->activeSelf());
  EXPECT_EQ(dark->segmentRenderer->sprite(), Sprite::Find("Props/ElectricPostOff"));
  EXPECT_TRUE(wall->segments()[0]->electricity->gameObject()->activeSelf());
}

TEST_F(ElectricWallTest, BlinkingPostFollowsItsTimer) {
  ElectricWall* wall = MakeWall(true);
  ElectricWallSegment* post = wall->segments()[0].get();
  // The wall is already active, but no frame has run since, so these values are in place before
  // the timer starts.
  post->changeActiveState = true;
  post->startWait = 0.5f;
  post->activeTime = 1.0f;
  post->inactiveTime = 0.5f;
  Frames(1);  // Start: the first phase is startWait + activeTime long
  struct Sample {
    float t;
    bool active;
  };
  // The post is lit until 0.5 + 1.0 = 1.5, dark until 2.0, lit until 3.0, then dark again. Samples
  // stay 0.1 away from each switch, so the length of a frame does not matter.
  for (Sample s : {Sample{1.4f, true}, Sample{1.6f, false}, Sample{1.9f, false}, Sample{2.1f, true}, Sample{2.9f, true},
                   Sample{3.1f, false}}) {
    while (Time::time() < s.t) Frames(1);
    EXPECT_EQ(post->IsActive(), s.active) << "at " << s.t;
  }
}

TEST_F(ElectricWallTest, MovedPostDragsItsArcs) {
  ElectricWall* wall = MakeWall(true);
  Frames(1);
  ElectricWallSegment* top = wall->segments()[2].get();
  // Asked for before the move; the new position is picked up when the next frame lays the arcs
  // again.
  top->RequestUpdateTransform();
  top->transform()->SetPosition({0, 8});
  Frames(1);
  // Its own arc runs to post 0, the arc of post 1 runs to it.
  SpriteRenderer* own = top->electricity.get();
  SpriteRenderer* incoming = wall->segments()[1]->electricity.get();
  // Halfway between (0, 8) and (-3, 0). The arc is a child of the post, so being carried along by
  // 4 units would have left it at y 6 instead.
  EXPECT_NEAR(own->transform()->position().x, -1.5f, 1e-3f);
  EXPECT_NEAR(own->transform()->position().y, 4.0f, 1e-3f);
  // This arc hangs under post 1, which did not move, so it is right only if moving a post also
  // updates the one before it.
  EXPECT_NEAR(incoming->transform()->position().x, 1.5f, 1e-3f);
  EXPECT_NEAR(incoming->size.x, std::sqrt(9.0f + 64.0f) + 0.2f, 1e-3f);
  // Its up axis points between its neighbours: straight down here.
  EXPECT_NEAR(top->transform()->up().y, -1.0f, 1e-4f);
}

TEST_F(ElectricWallTest, AuthoredWallsLoad) {
  LogCapture log;
  GameObject* open = Templates::Instantiate("Props/ElectricWall");
  // The same template with one field overridden, so the two walls differ just in being closed.
  GameObject* closed = Templates::InstantiateTree(
      nlohmann::json::parse(R"({ "template": "Props/ElectricWall", "set": { "ElectricWall": { "closed": true } } })"),
      "ClosedWall");
  for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  ASSERT_NE(open, nullptr);
  ASSERT_NE(closed, nullptr);
  Frames(1);
  auto lit = [](GameObject* wall) {
    int n = 0;
    for (const auto& s : wall->GetComponent<ElectricWall>()->segments()) n += s->IsActive();
    return n;
  };
  // The template has three posts, and the open wall loses the arc of the last one.
  EXPECT_EQ(lit(open), 2);
  EXPECT_EQ(lit(closed), 3);
}

}  // namespace
}  // namespace props_test
