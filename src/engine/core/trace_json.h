#pragma once
// A traced value as JSON, for the writers of JSON lines (the trace, the analytics files).
// Include only from .cpp files: it brings in the JSON library.
#include <nlohmann/json.hpp>

#include "engine/core/trace_value.h"

namespace engine {

// Numbers that are not finite are written as 0. With `roundDigits` > 0, doubles are rounded to
// that many decimals so the text is short and the same on every machine.
nlohmann::ordered_json TraceValueToJson(const TraceValue& v, int roundDigits = 0);

}  // namespace engine
