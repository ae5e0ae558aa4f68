#pragma once
// Why a level was lost; chooses the lose panel.
#include <cstdint>
#include <string>

#include "engine/core/trace_value.h"

enum class LoseType : int32_t {
  TarvekDead = 0,  // the character died, left the play area, or ran out of projectiles
  HostageDead = 1,
};

inline const char* LoseTypeName(LoseType type) {
  switch (type) {
    case LoseType::TarvekDead:
      return "TarvekDead";
    case LoseType::HostageDead:
      return "HostageDead";
  }
  return "Unknown";
}

inline engine::TraceValue ToTraceValue(LoseType type) { return std::string(LoseTypeName(type)); }
