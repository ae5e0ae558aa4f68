#pragma once
// The outside analytics services the game reports to, each a local sink with its own file in
// the persistent-data folder.
#include "engine/platform/analytics_sinks.h"

namespace AnalyticsServices {

// Product events: levels, stages, ads, skins, rate-us ("analytics_appmetrica.jsonl").
engine::AnalyticsSink& AppMetrica();
// Level progression and design events ("analytics_gameanalytics.jsonl").
engine::AnalyticsSink& GameAnalytics();
// Ad revenue ("analytics_firebase.jsonl").
engine::AnalyticsSink& Firebase();
// App activations ("analytics_facebook.jsonl").
engine::AnalyticsSink& Facebook();

}  // namespace AnalyticsServices
