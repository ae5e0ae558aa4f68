/*
 * Stores a duration in three int parts and does its arithmetic through the adders, which the
 * constructors also use. Ordering and conversion go through the total in seconds, while equality
 * compares the parts.
 */
#pragma once
// Play time as hours, minutes and seconds, kept normalised as time is added.
#include <chrono>
#include <string>

class SerializableTimeSpan {
 public:
  SerializableTimeSpan() = default;
  // Excess is carried: 3725 seconds become 1:2:5.
  explicit SerializableTimeSpan(int seconds) { AddSeconds(seconds); }
  SerializableTimeSpan(int minutes, int seconds) { AddMinutes(minutes).AddSeconds(seconds); }
  SerializableTimeSpan(int hours, int minutes, int seconds) { AddHours(hours).AddMinutes(minutes).AddSeconds(seconds); }

  SerializableTimeSpan& AddSeconds(int s);
  SerializableTimeSpan& AddMinutes(int m);
  SerializableTimeSpan& AddHours(int h);

  int Hours() const { return _hours; }
  int Minutes() const { return _minutes; }
  int Seconds() const { return _seconds; }
  std::chrono::seconds ToTimeSpan() const { return std::chrono::seconds(TotalSeconds()); }
  // The LL factors make the sum 64-bit, so large hour counts don't overflow int.
  long long TotalSeconds() const { return _hours * 3600LL + _minutes * 60LL + _seconds; }
  // "h:m:s" without padding: 2 h 5 min 7 s is "2:5:7".
  std::string ToString() const;

  // Agrees with the ordering below only for normalised values: 0:1:0 and 0:0:60 have equal totals
  // but differ here.
  bool operator==(const SerializableTimeSpan& o) const {
    return _hours == o._hours && _minutes == o._minutes && _seconds == o._seconds;
  }
  bool operator<(const SerializableTimeSpan& o) const { return TotalSeconds() < o.TotalSeconds(); }
  bool operator<=(const SerializableTimeSpan& o) const { return TotalSeconds() <= o.TotalSeconds(); }
  bool operator>(const SerializableTimeSpan& o) const { return TotalSeconds() > o.TotalSeconds(); }
  bool operator>=(const SerializableTimeSpan& o) const { return TotalSeconds() >= o.TotalSeconds(); }

  // Stored under these names in the save file.
  int _hours = 0;
  // For non-negative amounts the adders bring the part they add to into 0 to 59.
  int _minutes = 0;
  int _seconds = 0;
};
