/*
 * Sends each message through Log::Write, which shortens it if needed and then passes it to the
 * active capture, the console and the trace. The console switch, its level and the capture pointer
 * are shared by the whole process; the first two affect only the console.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/trace.h"

namespace engine {
namespace {
bool g_console = true;
LogLevel g_consoleLevel = LogLevel::Info;
LogCapture* g_capture = nullptr;
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view full) {
  // A bad value quoted in a message can be megabytes long (a damaged file); one line stays readable.
  constexpr std::size_t kMaxLine = 4096;
  std::string cut;
  // The limit is in bytes: a 5000-byte message keeps its first 4096 and notes 904 more.
  if (full.size() > kMaxLine) cut = fmt::format("{}… ({} bytes more)", full.substr(0, kMaxLine), full.size() - kMaxLine);
  std::string_view text = cut.empty() ? full : std::string_view(cut);
  // Capturing comes before the console filter, so a capture also sees lines the console drops.
  if (g_capture) g_capture->lines_.push_back({level, std::string(text)});
  if (g_console && level >= g_consoleLevel) {
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
  Trace::Write("log", {{"level", std::string(LogLevelName(level))}, {"text", std::string(text)}});
}

void Log::SetConsoleEnabled(bool enabled) { g_console = enabled; }
void Log::SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }

// Captures nest: the newest takes the lines, and the one before resumes when it is destroyed. They
// must therefore be destroyed in reverse order of creation.
LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const auto& l : lines_)
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}
// Counts matching lines, not occurrences: a line holding the text twice adds one.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
