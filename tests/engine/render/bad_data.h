#pragma once
// Reads damaged data of one kind (a rig, a clip, a controller) the way its loader does.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"

namespace testing_support {

// T::FromJson on `json` under the name "Bad": `message` must be logged as an error, or be the
// reason the data was refused; `refused` says which outcome is expected.
template <class T>
std::shared_ptr<const T> ReadBad(const std::string& json, const std::string& message, bool refused) {
  engine::LogCapture log;
  std::string error;
  auto parsed = T::FromJson("Bad", nlohmann::json::parse(json), error);
  EXPECT_EQ(parsed == nullptr, refused) << json << ": " << error;
  EXPECT_TRUE(error.find(message) != std::string::npos || log.Contains(engine::LogLevel::Error, message))
      << json << ": " << error;
  return parsed;
}

}  // namespace testing_support
