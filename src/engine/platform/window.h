#pragma once
// The desktop window: an SDL2 window whose picture is a fixed-size screen image (the game's
// screen size), scaled to fit and letterboxed when the window is resized. It turns window
// events into input (mouse as finger, first touch, keys, text), pauses the engine while focus
// is away, toggles fullscreen on F11 and asks the engine to quit when closed.
// Only the window run uses it: headless runs never touch SDL video.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Engine;
class InputSystem;

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // width x height is the screen image size and the window's first size.
  bool Open(const std::string& title, int width, int height, std::string* error);
  bool isOpen() const;

  // Handles every pending window event.
  void PumpEvents(Engine& engine, InputSystem& input);
  // Shows an RGBA8 image of the screen size, rows top to bottom; null clears to a dark colour.
  void Present(const uint8_t* rgba, int width, int height);
  void ToggleFullscreen();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
