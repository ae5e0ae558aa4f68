/*
 * Checks an address, remembers and logs it, then starts the desktop opener unless the run is
 * headless or has no engine. A true result means at most that the opener started, not that a page
 * appeared.
 */
#include "engine/platform/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "engine/core/log.h"
#include "engine/object/engine.h"

extern char** environ;

namespace engine::Browser {
namespace {

std::string g_last;

bool IsWebAddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  // Spaces, control characters and non-ASCII bytes are refused; they must arrive percent-encoded.
  const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
  return scheme && printable;
}

}  // namespace

bool OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Browser: refused to open an address that is not http(s)");
    return false;
  }
  // Set before the opener is tried, so a failed start is remembered too.
  g_last = url;
  Log::Info("Browser: open " + url);
  Engine* engine = Engine::CurrentOrNull();
  if (!engine || engine->config().headless) return true;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), g_last.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    Log::Warning("Browser: no desktop opener could be started");
    return false;
  }
  // Some openers stay until the browser closes: reap it off the main loop, so the game never
  // waits for it and it leaves no zombie behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

const std::string& LastOpenedURL() { return g_last; }

}  // namespace engine::Browser
