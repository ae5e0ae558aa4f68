#pragma once
// Opening an outside address (store page, privacy policy, the maker's games) in the desktop's
// browser. Only http and https addresses are accepted, and the desktop opener (xdg-open) is
// started with an argument list, never through a shell, so an address cannot run a command.
//
// Until a window run turns the desktop opener on, addresses are only recorded (and logged as
// "Opening address: <url>"): headless runs and tests never start a browser.
#include <string>
#include <vector>

namespace engine::UrlOpener {

// True for an address the opener accepts: "http://" or "https://" (any letter case) followed by
// a host, with no spaces or control characters.
bool IsWebAddress(const std::string& url);
// Opens (or records) the address; false, with a warning, when it is refused or cannot start.
bool Open(const std::string& url);
// Window runs turn this on; off by default.
void UseDesktopOpener(bool use);
// Addresses accepted since the last reset, oldest first.
const std::vector<std::string>& OpenedAddresses();
void ResetOpenedAddresses();

}  // namespace engine::UrlOpener
