/*
 * Adds time and carries overflow upward, from seconds to minutes to hours. Sums saturate at the
 * int limit, and the adders return the object so that calls can be chained.
 */
#include "save/serializable_time_span.h"

#include <fmt/format.h>

#include "engine/core/math.h"

SerializableTimeSpan& SerializableTimeSpan::AddSeconds(int s) {
  _seconds = engine::SaturatingAdd(_seconds, s);
  if (_seconds < 60) return *this;
  // The carry must be taken before _seconds is reduced. Adding 15 s to 0:59:50 gives 65 s, then 60
  // min, and ends as 1:0:5.
  _minutes = engine::SaturatingAdd(_minutes, _seconds / 60);
  if (_minutes >= 60) {
    _hours = engine::SaturatingAdd(_hours, _minutes / 60);
    _minutes %= 60;
  }
  _seconds %= 60;
  return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddMinutes(int m) {
  _minutes = engine::SaturatingAdd(_minutes, m);
  if (_minutes >= 60) {
    _hours = engine::SaturatingAdd(_hours, _minutes / 60);
    _minutes %= 60;
  }
  return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddHours(int h) {
  _hours = engine::SaturatingAdd(_hours, h);
  return *this;
}

std::string SerializableTimeSpan::ToString() const { return fmt::format("{}:{}:{}", _hours, _minutes, _seconds); }
