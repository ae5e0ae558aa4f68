/*
 * Checks what reaches the analytics services when the game reports levels, panels, ad revenue and
 * app activation. One test gives recorders to the listener bundle and compares the order of the
 * forwarded calls; the others call a controller and read back the JSON lines its service's sink
 * wrote. Where a line is compared through dump(), key order and number form count as much as the
 * values.
 */
#include <string>
#include <vector>

#include "analytics/analytics_controller.h"
#include "analytics/analytics_listeners_compact.h"
#include "analytics/analytics_services.h"
#include "analytics/facebook_analytics_controller.h"
#include "analytics/firebase_controller.h"
#include "analytics_file_lines.h"
#include "support/game_fixture.h"

using testing_support::AnalyticsEvents;
using testing_support::AnalyticsLines;
using testing_support::GameTest;

namespace {

// Turns each call into one line of text in a vector that the test owns. Recorders that share the
// vector therefore show their order relative to each other, not just what each one received.
class Recorder : public IAnalyticsListener {
 public:
  Recorder(std::vector<std::string>* calls, std::string name) : calls_(calls), name_(std::move(name)) {}
  void OnLevelStarted(GameMode m, int w, int l) override { Add("started", m, w, l); }
  void OnLevelFailed(GameMode m, int w, int l) override { Add("failed", m, w, l); }
  void OnLevelFinished(GameMode m, int w, int l) override { Add("finished", m, w, l); }
  void OnLevelSkipped(GameMode m, int w, int l) override { Add("skipped", m, w, l); }
  void OnSkinPanelShowed() override { calls_->push_back(name_ + " skins"); }
  void OnChestOpenByAd() override { calls_->push_back(name_ + " chest"); }

 private:
  // Called "a", a recorder given OnLevelStarted(Bombs, 2, 1) adds "a started Bombs 2 1", so
  // swapped world and level numbers would show in the text.
  void Add(const char* what, GameMode m, int w, int l) {
    calls_->push_back(name_ + " " + what + " " + GameModeName(m) + " " + std::to_string(w) + " " + std::to_string(l));
  }
  // Not owned: the vector has to outlive the recorder.
  std::vector<std::string>* calls_;
  std::string name_;
};

TEST(AnalyticsListenersCompactTest, ForwardsEveryCallToEachListenerInOrderAndIgnoresNull) {
  // Declared before the bundle, so it is destroyed after the recorders that point to it.
  std::vector<std::string> calls;
  AnalyticsListenersCompact compact;
  compact.AddListener(std::make_unique<Recorder>(&calls, "a"));
  compact.AddListener(nullptr);
  compact.AddListener(std::make_unique<Recorder>(&calls, "b"));
  // Three listeners were added, but the null one is dropped on adding and does not count.
  EXPECT_EQ(compact.Count(), 2);

  compact.OnLevelStarted(GameMode::Bombs, 2, 1);
  compact.OnLevelFailed(GameMode::Kunais, 3, 8);
  compact.OnLevelFinished(GameMode::Standard, 1, 3);
  compact.OnLevelSkipped(GameMode::Standard, 1, 3);
  compact.OnSkinPanelShowed();
  compact.OnChestOpenByAd();
  // A call reaches a and then b before the next call starts, so the lines alternate instead of
  // forming one block per listener.
  const std::vector<std::string> expected = {"a started Bombs 2 1",
                                             "b started Bombs 2 1",
                                             "a failed Kunais 3 8",
                                             "b failed Kunais 3 8",
                                             "a finished Standard 1 3",
                                             "b finished Standard 1 3",
                                             "a skipped Standard 1 3",
                                             "b skipped Standard 1 3",
                                             "a skins",
                                             "b skins",
                                             "a chest",
                                             "b chest"};
  EXPECT_EQ(calls, expected);
}

class GameAnalyticsTest : public GameTest {
 protected:
  engine::AnalyticsSink& Sink() { return AnalyticsServices::GameAnalytics(); }
};

TEST_F(GameAnalyticsTest, ProgressionAndDesignEventsAsTheServiceReceivesThem) {
  AnalyticsController::OnLevelStarted(GameMode::Bombs, 4, 2);  // in-world level id
  AnalyticsController::OnLevelFailed(GameMode::Bombs, 4, 11);
  AnalyticsController::SkinPanelShowed();
  AnalyticsController::OnChestOpenByAd();
  auto lines = AnalyticsLines(Sink());
  // ASSERT stops the test here, since the indexing below would run past the end of a shorter
  // vector. The exact count also needs the file to start empty, so fixture set-up must not report
  // any event to this service.
  ASSERT_EQ(lines.size(), 4u);
  // World and level numbers go out as strings, "4" and "2", not as JSON numbers.
  EXPECT_EQ(lines[0].dump(),
            R"({"event":"progression","params":{"status":"start","progression01":"Bombs","progression02":"4",)"
            R"("progression03":"2"}})");
  EXPECT_EQ(lines[1].dump(),
            R"({"event":"progression","params":{"status":"fail","progression01":"Bombs","progression02":"4",)"
            R"("progression03":"11"}})");
  // The value is a floating-point number, which dump() writes as 1.0; an integer would be written
  // as 1 and fail the comparison.
  EXPECT_EQ(lines[2].dump(), R"({"event":"design","params":{"event_id":"SkinsPanelShowed","value":1.0}})");
  EXPECT_EQ(lines[3].dump(), R"({"event":"design","params":{"event_id":"ChestOpenByAd","value":1.0}})");
}

TEST_F(GameAnalyticsTest, ASkipReportsCompleteThenTheSkippedDesignEvent) {
  // The level controller's order on a skip: finished, then skipped.
  AnalyticsController::OnLevelFinished(GameMode::Kunais, 2, 5);
  AnalyticsController::OnLevelSkipped(GameMode::Kunais, 2, 5);
  auto lines = AnalyticsLines(Sink());
  // Two calls give two lines: finishing writes the progression event, and skipping adds a design
  // event without a second progression line.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["params"]["status"], "complete");
  EXPECT_EQ(lines[0]["params"]["progression03"], "5");
  // Mode, world and level are packed into the event id itself, and unlike the panel and chest
  // events this one has no value key.
  EXPECT_EQ(lines[1].dump(),
            R"({"event":"design","params":{"event_id":"LevelSkipped: GameMode: Kunais World: 2 Level: 5"}})");
}

class RevenueAndActivationTest : public GameTest {};

TEST_F(RevenueAndActivationTest, AdRevenueIsAPurchaseWithSixParametersInOrder) {
  auto* object = engine::GameObject::Create("Firebase");
  auto* firebase = object->AddComponent<FirebaseController>();
  ASSERT_EQ(FirebaseController::Instance, firebase);
  // The controller is reached through a static pointer, so its object belongs in the persistent
  // scene, where a scene change does not take it away.
  EXPECT_EQ(object->scene(), &engine_->persistentScene());

  // The call passes placement before location, while the written line has location before
  // placement: "PL" must end up under location and "level_finish" under placement.
  FirebaseController::Instance->AdRevenueEvent("unit-42", "USD", "LocalNetwork", 0.0123, "level_finish", "PL");
  auto lines = AnalyticsLines(AnalyticsServices::Firebase());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(
      lines[0].dump(),
      R"({"event":"purchase","params":{"adUnitIdentifier":"unit-42","currency":"USD","networkName":"LocalNetwork",)"
      R"("value":0.0123,"location":"PL","placement":"level_finish"}})");
}

TEST_F(RevenueAndActivationTest, ActivationAtCreationAndOnEveryReturnFromPause) {
  auto* object = engine::GameObject::Create("Facebook");
  auto* facebook = object->AddComponent<FacebookAnalyticsController>();
  // Adding the component already reports one activation, before any pause call is made.
  EXPECT_EQ(AnalyticsEvents(AnalyticsServices::Facebook(), "fb_mobile_activate_app").size(), 1u);

  facebook->OnApplicationPause(true);
  // This counts every line and not just activations, so going into pause must write nothing at
  // all. Only the return from pause adds the second activation.
  EXPECT_EQ(AnalyticsLines(AnalyticsServices::Facebook()).size(), 1u);
  facebook->OnApplicationPause(false);
  EXPECT_EQ(AnalyticsEvents(AnalyticsServices::Facebook(), "fb_mobile_activate_app").size(), 2u);
}

}  // namespace
