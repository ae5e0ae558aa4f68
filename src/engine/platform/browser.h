#pragma once
// Opening an address in the device's browser. Only http and https addresses are opened; the
// desktop opener is started with the address as its one argument, never through a shell.
// Headless runs open nothing: they log the address, which is also what tests look at.
#include <string>

namespace engine::Browser {

// True when the address was handed to the opener (or, headless, would have been).
bool OpenURL(const std::string& url);
// The last address accepted in this process; "" before any.
const std::string& LastOpenedURL();

}  // namespace engine::Browser
