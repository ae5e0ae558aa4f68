/*
 * Turns records into single lines of JSON and passes them to Emit, which feeds the newest live
 * Capture and the open file, whichever exist. Header stamps a record with the clock callback's
 * frame and time before the caller's fields are added. The first write error is kept, stops
 * further file output, and is reported when Close runs.
 */
#include "engine/core/trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/trace_json.h"

namespace engine::Trace {
namespace {

std::function<Clock()> g_clock;
std::FILE* g_file = nullptr;
std::string g_path;
std::string g_writeError;  // the first write that failed; empty while all went through
Capture* g_capture = nullptr;

nlohmann::ordered_json ToJson(const TraceValue& v) { return TraceValueToJson(v, 5); }

nlohmann::ordered_json Header(std::string_view kind) {
  // Without a clock, records carry frame 0 and time 0.
  Clock c = g_clock ? g_clock() : Clock{};
  nlohmann::ordered_json j;
  j["frame"] = c.frame;
  j["t"] = std::round(c.time * 1e4) / 1e4;
  j["kind"] = std::string(kind);
  return j;
}

}  // namespace

void SetClock(std::function<Clock()> clock) { g_clock = std::move(clock); }

bool Open(const std::string& path) {
  Close();
  // A symlink at the path is never followed, nor is a FIFO waited on.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  // fdopen takes over the descriptor only on success, so the failure path has to close it by hand.
  g_file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
  if (!g_file) {
    Log::Error("Cannot write the trace file '{}': {}", path, std::strerror(errno));
    if (fd >= 0) ::close(fd);
    return false;
  }
  g_path = path;
  g_writeError.clear();
  return true;
}

bool Close() {
  if (!g_file) return true;
  if (std::fflush(g_file) != 0 && g_writeError.empty()) g_writeError = std::strerror(errno);
  // The stream is gone even if fclose fails, so g_file is cleared regardless, and before the error
  // is logged: a traced log line must not reach a closed stream.
  if (std::fclose(g_file) != 0 && g_writeError.empty()) g_writeError = std::strerror(errno);
  g_file = nullptr;
  if (g_writeError.empty()) return true;
  Log::Error("Cannot write the trace file '{}': {}; the trace is incomplete", g_path, g_writeError);
  return false;
}

bool IsOpen() { return g_file != nullptr; }

void Emit(const std::string& line) {
  if (g_capture) g_capture->lines_.push_back(line);
  if (g_file && g_writeError.empty()) {
    bool ok = std::fwrite(line.data(), 1, line.size(), g_file) == line.size() && std::fputc('\n', g_file) != EOF;
    if (!ok) g_writeError = std::strerror(errno);
  }
}

void Write(std::string_view kind, const std::vector<Field>& fields) {
  if (!g_file && !g_capture) return;
  auto j = Header(kind);
  // A field keyed "frame", "t" or "kind" overwrites the header's value.
  for (const auto& f : fields) j[f.key] = ToJson(f.value);
  // Invalid UTF-8 is replaced instead of making dump throw, and the indent of -1 keeps the record
  // on one line.
  Emit(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void WriteEvent(std::string_view kind, std::string_view name, const std::vector<TraceValue>& args) {
  if (!g_file && !g_capture) return;
  auto j = Header(kind);
  j["name"] = std::string(name);
  auto arr = nlohmann::ordered_json::array();
  for (const auto& a : args) arr.push_back(ToJson(a));
  j["args"] = std::move(arr);
  Emit(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// Captures nest as a stack: only the newest receives lines, and its destructor hands back to the
// previous one. Destroy them in reverse order of creation.
Capture::Capture() : previous_(g_capture) { g_capture = this; }
Capture::~Capture() { g_capture = previous_; }
// Counts matching lines, not occurrences: a line holding the needle twice adds 1.
int Capture::Count(std::string_view needle) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.find(needle) != std::string::npos) ++n;
  return n;
}

}  // namespace engine::Trace

namespace engine {

nlohmann::ordered_json TraceValueToJson(const TraceValue& v, int roundDigits) {
  return std::visit(
      [roundDigits](const auto& x) -> nlohmann::ordered_json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, double>) {
          if (!std::isfinite(x)) return 0.0;
          if (roundDigits <= 0) return x;
          // With 5 digits, 0.1234567 is scaled to 12345.67, rounded to 12346 and written as
          // 0.12346.
          double scale = std::pow(10.0, roundDigits);
          return std::round(x * scale) / scale;
        } else {
          return x;
        }
      },
      v);
}

void TraceEventRaised(const char* name, std::vector<TraceValue> args) { Trace::WriteEvent("event", name, args); }
}  // namespace engine
