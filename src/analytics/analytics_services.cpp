/*
 * Each accessor holds its sink in a function-local static, so the sink is built on the first call
 * and all callers share that one instance.
 */
#include "analytics/analytics_services.h"

namespace AnalyticsServices {

engine::AnalyticsSink& AppMetrica() {
  static engine::AnalyticsSink sink("appmetrica", "analytics_appmetrica.jsonl");
  return sink;
}

engine::AnalyticsSink& GameAnalytics() {
  static engine::AnalyticsSink sink("gameanalytics", "analytics_gameanalytics.jsonl");
  return sink;
}

engine::AnalyticsSink& Firebase() {
  static engine::AnalyticsSink sink("firebase", "analytics_firebase.jsonl");
  return sink;
}

engine::AnalyticsSink& Facebook() {
  static engine::AnalyticsSink sink("facebook", "analytics_facebook.jsonl");
  return sink;
}

}  // namespace AnalyticsServices
