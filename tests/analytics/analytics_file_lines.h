#pragma once
// Reads back what an analytics service wrote in this test's data folder.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/analytics_sinks.h"

namespace testing_support {

// Each line of the service's file, parsed with its key order kept.
inline std::vector<nlohmann::ordered_json> AnalyticsLines(const engine::AnalyticsSink& sink) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(sink.FilePath());
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

// The lines whose event name is `event`.
inline std::vector<nlohmann::ordered_json> AnalyticsEvents(const engine::AnalyticsSink& sink,
                                                           const std::string& event) {
  std::vector<nlohmann::ordered_json> out;
  for (auto& l : AnalyticsLines(sink))
    if (l["event"] == event) out.push_back(l);
  return out;
}

}  // namespace testing_support
