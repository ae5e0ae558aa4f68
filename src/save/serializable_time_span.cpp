#include "save/serializable_time_span.h"

#include <fmt/format.h>

SerializableTimeSpan& SerializableTimeSpan::AddSeconds(int s) {
  _seconds += s;
  if (_seconds < 60) return *this;
  _minutes += _seconds / 60;
  if (_minutes >= 60) {
    _hours += _minutes / 60;
    _minutes %= 60;
  }
  _seconds %= 60;
  return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddMinutes(int m) {
  _minutes += m;
  if (_minutes >= 60) {
    _hours += _minutes / 60;
    _minutes %= 60;
  }
  return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddHours(int h) {
  _hours += h;
  return *this;
}

std::string SerializableTimeSpan::ToString() const { return fmt::format("{}:{}:{}", _hours, _minutes, _seconds); }
