#include "analytics/analytics_services.h"
#include "analytics/firebase_controller.h"
#include "app/registrations.h"
#include "core/game_scenes.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/core/trace.h"
#include "engine/ui/canvas.h"
#include "save/user_preferences.h"
#include "support/game_fixture.h"
#include "../analytics/analytics_file_lines.h"

using testing_support::GameTest;

namespace {

class StartupTest : public GameTest {
 protected:
  void Launch() {
    app::RegisterAllComponents();
    GameScenes::Register(*engine_);
    engine_->LoadSceneImmediate(GameScenes::STARTUP);
  }
};

TEST_F(StartupTest, AFirstRunOnAnEmptyFolderReachesTheMenuAndASecondRunCountsTwo) {
  engine::Trace::Capture trace;
  Launch();
  Frames(60);
  EXPECT_EQ(engine_->activeScene().name(), Scenes::MAIN_MENU);
  EXPECT_EQ(trace.Count(R"("kind":"scene","name":"Startup")"), 1);
  EXPECT_EQ(trace.Count(R"("kind":"scene","name":"MainMenu")"), 1);
  EXPECT_EQ(UserPreferences::instance()->playerData.gameRuns, 1);
  Restart();
  Launch();
  Frames(60);
  EXPECT_EQ(UserPreferences::instance()->playerData.gameRuns, 2);
}

// The social network hears of every activation and the revenue service is there before the
// first paid ad, from the very first scene on.
TEST_F(StartupTest, TheAnalyticsServicesComeUpAtStartAndStayForTheMenu) {
  Launch();
  Frames(60);
  ASSERT_EQ(engine_->activeScene().name(), Scenes::MAIN_MENU);
  EXPECT_NE(FirebaseController::Instance, nullptr);
  EXPECT_EQ(testing_support::AnalyticsEvents(AnalyticsServices::Facebook(), "fb_mobile_activate_app").size(), 1u);
  engine_->SetApplicationPaused(true);
  engine_->SetApplicationPaused(false);
  EXPECT_EQ(testing_support::AnalyticsEvents(AnalyticsServices::Facebook(), "fb_mobile_activate_app").size(), 2u);
}

TEST_F(StartupTest, TheLoadingScreenFadesInForAboutAThirdOfASecondBeforeTheLoad) {
  Launch();
  Frames(60);
  double requested = engine_->time().time;
  double changed = -1;
  LoadingCanvasController::OnSceneChange.Subscribe(engine::CallbackKey::Slot(this, 1), [&](const std::string& name) {
    if (name == Scenes::GAME_ROOM) changed = engine_->time().time;
  });
  LoadingCanvasController::LoadScene(Scenes::GAME_ROOM);
  Frames(40);
  LoadingCanvasController::OnSceneChange.Unsubscribe(engine::CallbackKey::Slot(this, 1));
  EXPECT_EQ(engine_->activeScene().name(), Scenes::GAME_ROOM);
  ASSERT_GT(changed, 0);
  EXPECT_NEAR(changed - requested, 1.0 / 3.0, 0.06);
  // Hidden again once the new scene is active.
  auto* controller = engine_->FindObjectOfType<LoadingCanvasController>(true);
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(controller->canvas->enabled());
}

}  // namespace
