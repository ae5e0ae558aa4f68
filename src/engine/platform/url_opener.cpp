/*
 * Checks an address, records it and, when the desktop opener is on, starts xdg-open with it. Open
 * runs IsWebAddress before anything is recorded or started.
 */
#include "engine/platform/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace engine::UrlOpener {
namespace {

bool g_useDesktop = false;
std::vector<std::string> g_opened;

// Only the text is lower-cased, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Starts xdg-open on the address and reaps it in the background, so no zombie is left behind.
bool SpawnDesktopOpener(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // waitpid blocks until the opener exits, hence the separate thread; pid is copied because this
  // function returns first.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace

bool IsWebAddress(const std::string& url) {
  size_t hostStart = 0;
  if (StartsWithNoCase(url, "https://"))
    hostStart = 8;
  else if (StartsWithNoCase(url, "http://"))
    hostStart = 7;
  else
    return false;
  if (url.size() <= hostStart || url[hostStart] == '/') return false;
  // Unsigned, so UTF-8 bytes from 0x80 up don't turn negative and count as control characters.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7F) return false;
  return true;
}

bool Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Refused to open \"{}\": not an http(s) address", url);
    return false;
  }
  // Recorded before the start, so an address stays listed even if xdg-open can't be started.
  g_opened.push_back(url);
  Log::Info("Opening address: {}", url);
  if (!g_useDesktop) return true;
  if (SpawnDesktopOpener(url)) return true;
  Log::Warning("Could not start xdg-open for {}", url);
  return false;
}

void UseDesktopOpener(bool use) { g_useDesktop = use; }
const std::vector<std::string>& OpenedAddresses() { return g_opened; }
void ResetOpenedAddresses() { g_opened.clear(); }

}  // namespace engine::UrlOpener
