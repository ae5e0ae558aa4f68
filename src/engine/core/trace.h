#pragma once
// The run trace: one JSON object per line for every traced event, analytics event, scene change
// and log line, each stamped with the frame number and game time. Same build, inputs and seed
// give the same bytes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/trace_value.h"

namespace engine::Trace {

// Where the frame number and game time come from (the engine sets this).
struct Clock {
  long long frame = 0;
  double time = 0.0;
};
void SetClock(std::function<Clock()> clock);

// Opens the trace file; returns false (and logs) when it cannot be written. A symlink at the
// path is refused.
bool Open(const std::string& path);
// False (and an error logged) when any record could not be written: the trace is incomplete.
bool Close();
bool IsOpen();

// A raw record: kind ("event", "analytics", "scene", "log", ...), then fields of that kind.
struct Field {
  std::string key;
  TraceValue value;
};
void Write(std::string_view kind, const std::vector<Field>& fields);
// {"kind":"event","name":...,"args":[...]}
void WriteEvent(std::string_view kind, std::string_view name, const std::vector<TraceValue>& args);

// Tests can watch records as text lines, without a file.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  int Count(std::string_view needle) const;

 private:
  friend void Emit(const std::string& line);
  std::vector<std::string> lines_;
  Capture* previous_;
};
void Emit(const std::string& line);

}  // namespace engine::Trace
