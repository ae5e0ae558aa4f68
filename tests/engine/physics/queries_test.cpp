#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/physics/physics2d.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  // Three static boxes on the x axis at x = 2, 5, 8, and a trigger at x = 11.
  void SetUp() override {
    near_ = Ground({2, 0}, {1, 1}, "Near");
    mid_ = Ground({5, 0}, {1, 1}, "Mid");
    far_ = Ground({8, 0}, {1, 1}, "Far");
    trigger_ = Ground({11, 0}, {1, 1}, "Trigger");
    trigger_->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    mid_->SetLayer(LayerMask::NameToLayer("Props"));
    Frames(1);
  }
  GameObject *near_, *mid_, *far_, *trigger_;
};

TEST_F(QueryTest, RaycastFindsTheFirstHit) {
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), near_);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 1.5f / 10000.0f, 1e-6f);
  // Limited length: nothing within 1 unit.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));
  // Any direction length; a zero direction finds nothing and does not fail.
  EXPECT_TRUE(Physics2D::Raycast({0, 0}, {7, 0}, 2.0f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

TEST_F(QueryTest, RaycastHonoursLayerMasks) {
  int mask = LayerMask::GetMask("Props");
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, mask);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), mid_);
  // Everything but Props skips Mid.
  std::array<RaycastHit2D, 8> hits;
  int n = Physics2D::RaycastAll({0, 0}, {1, 0}, hits, Physics2D::kInfinity, ~mask);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(hits[0].collider->gameObject(), near_);
  EXPECT_EQ(hits[1].collider->gameObject(), far_);
  EXPECT_EQ(hits[2].collider->gameObject(), trigger_);
  // An unknown name adds nothing to a mask.
  EXPECT_EQ(LayerMask::GetMask("NoSuchLayer"), 0);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, 0));
}

TEST_F(QueryTest, RaycastAllSortsAndTruncatesAndTriggersAreOptional) {
  std::array<RaycastHit2D, 2> two;
  int n = Physics2D::RaycastAll({0, 0}, {1, 0}, two);
  ASSERT_EQ(n, 2);  // the two nearest of four
  EXPECT_EQ(two[0].collider->gameObject(), near_);
  EXPECT_EQ(two[1].collider->gameObject(), mid_);
  std::array<RaycastHit2D, 8> hits;
  ContactFilter2D noTriggers{kAllLayers, QueryTriggers::Ignore};
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, noTriggers, hits), 3);
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, hits), 3);
  ContactFilter2D withTriggers{kAllLayers, QueryTriggers::Collide};
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, withTriggers, hits), 4);
}

TEST_F(QueryTest, RayStartingInsideAColliderHitsItAtZeroUnlessTurnedOff) {
  RaycastHit2D hit = Physics2D::Raycast({2, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), near_);
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
  Physics2D::SetQueriesStartInColliders(false);
  hit = Physics2D::Raycast({2, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject(), mid_);
  Physics2D::SetQueriesStartInColliders(true);
}

TEST_F(QueryTest, CircleCastReturnsHitsInOrder) {
  std::array<RaycastHit2D, 8> hits;
  // Swept above the boxes' centres; a radius of 0.5 still grazes boxes of half-height 0.5.
  int n = Physics2D::CircleCastAll({0, 0.8f}, 0.5f, {1, 0}, hits, 9.0f);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(hits[0].collider->gameObject(), near_);
  EXPECT_EQ(hits[1].collider->gameObject(), mid_);
  EXPECT_EQ(hits[2].collider->gameObject(), far_);
  EXPECT_NEAR(hits[0].distance, 1.1f, 0.03f);  // meets the corner (1.5, 0.5): 0.3 below, 0.4 left
  EXPECT_LT(hits[0].distance, hits[1].distance);
  EXPECT_LT(hits[1].distance, hits[2].distance);
  // Too high to touch anything.
  EXPECT_EQ(Physics2D::CircleCastAll({0, 1.2f}, 0.5f, {1, 0}, hits, 9.0f), 0);
  // Single-hit form, with a mask.
  RaycastHit2D far = Physics2D::CircleCast({0, 0.8f}, 0.5f, {1, 0}, 9.0f, ~LayerMask::GetMask("Default"));
  ASSERT_TRUE(far);
  EXPECT_EQ(far.collider->gameObject(), mid_);
}

TEST_F(QueryTest, Overlaps) {
  std::array<Collider2D*, 8> found{};
  EXPECT_EQ(Physics2D::OverlapCircleAll({3.5f, 0}, 1.2f, found), 2);  // Near and Mid
  EXPECT_EQ(Physics2D::OverlapCircleAll({3.5f, 0}, 0.5f, found), 0);
  EXPECT_EQ(Physics2D::OverlapPoint({5.2f, 0.3f})->gameObject(), mid_);
  EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapBoxAll({5, 0}, {7, 0.2f}, 0, found), 3);
  // Rotated 90 degrees the long box stands upright and only meets Mid.
  EXPECT_EQ(Physics2D::OverlapBoxAll({5, 0}, {7, 0.2f}, 90, found), 1);
  EXPECT_EQ(Physics2D::OverlapBox({5, 0}, {7, 0.2f}, 90, ~LayerMask::GetMask("Props")), nullptr);
  // Buffer smaller than the result: filled, never overrun.
  std::array<Collider2D*, 1> one{};
  EXPECT_EQ(Physics2D::OverlapBoxAll({5, 0}, {7, 0.2f}, 0, one), 1);
}

TEST_F(QueryTest, OverlapColliderSkipsItselfAndHonoursTheFilter) {
  Rigidbody2D* probe = Box({11, 0.3f}, {6.5f, 0.2f}, "Probe");
  probe->SetBodyType(RigidbodyType2D::Kinematic);
  Frames(1);
  std::array<Collider2D*, 8> found{};
  auto* shape = probe->gameObject()->GetComponent<Collider2D>();
  ContactFilter2D solidOnly{kAllLayers, QueryTriggers::Ignore};
  int n = shape->OverlapCollider(solidOnly, found);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(found[0]->gameObject(), far_);
  ContactFilter2D all{kAllLayers, QueryTriggers::Collide};
  ASSERT_EQ(shape->OverlapCollider(all, found), 2);
  // Every slot reported holds one of the colliders found, each once.
  EXPECT_NE(found[0], nullptr);
  EXPECT_NE(found[1], nullptr);
  EXPECT_NE(found[0], found[1]);
}

TEST_F(QueryTest, OverlapColliderReportsEachOfManyOverlapsOnce) {
  Rigidbody2D* probe = Box({20, 0}, {4, 4}, "Probe");
  probe->SetBodyType(RigidbodyType2D::Kinematic);
  std::set<GameObject*> placed;
  for (int i = 0; i < 6; ++i) placed.insert(Box({18.5f + 0.6f * static_cast<float>(i), 0}, {0.3f, 0.3f}, "Small")->gameObject());
  Frames(1);
  // A buffer larger and one smaller than the number of overlaps.
  for (size_t slots : {size_t{8}, size_t{4}}) {
    std::vector<Collider2D*> found(slots, nullptr);
    const int n = probe->gameObject()->GetComponent<Collider2D>()->OverlapCollider({}, found);
    ASSERT_EQ(n, static_cast<int>(std::min<size_t>(slots, 6))) << slots << " slots";
    std::set<GameObject*> seen;
    for (int i = 0; i < n; ++i) {
      ASSERT_NE(found[static_cast<size_t>(i)], nullptr) << "slot " << i;
      EXPECT_TRUE(placed.count(found[static_cast<size_t>(i)]->gameObject())) << "slot " << i;
      seen.insert(found[static_cast<size_t>(i)]->gameObject());
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(n)) << "no collider twice";
  }
}

}  // namespace
}  // namespace physics_test
