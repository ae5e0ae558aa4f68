/*
 * Shows the game's picture in an SDL window and turns SDL events into queued input. Open creates
 * the window and renderer and has to succeed before PumpEvents and Present are of use. The image
 * size it stores serves both drawing and pointer conversion, which gives positions in image pixels
 * with the origin at the bottom left.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

Key KeyFromSdl(SDL_Keycode code) {
  // Maps by distance from the first key of a range: SDLK_c is 2 past SDLK_a and gives Key::A + 2.
  // Key must therefore keep its letters, digits and function keys in unbroken, ascending runs.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;  // the phone's back key arrives as AC_BACK
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKQUOTE:
      return Key::Backquote;
    default:
      return Key::None;
  }
}

// SDL numbers the middle button before the right one, while the engine's order here is left,
// right, middle. PumpEvents drops a button that gives -1.
int ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // the screen image
  int textureW = 0, textureH = 0;
  bool fullscreen = false;
  bool videoStarted = false;
  // Has a meaning only while fingerDown is true.
  SDL_FingerID primaryFinger = 0;
  bool fingerDown = false;

  // Mouse events arrive in screen-image pixels (the renderer's logical size); flip y so the
  // origin is bottom-left.
  Vec2 FromLogical(int x, int y) const { return {static_cast<float>(x), static_cast<float>(height - y)}; }
  // Touches arrive normalised over the window: undo the letterbox.
  Vec2 FromFinger(float nx, float ny) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    // The smaller ratio makes the whole image fit. An 800x600 image in a 1600x900 window gets
    // min(2, 1.5) = 1.5 and is 1200 wide, with bars of 200 at each side; a touch at nx 0.5 gives
    // (800 - 200) / 1.5 = 400, the image's centre. Touches on the bars give positions outside the
    // image.
    float scale = std::min(static_cast<float>(ww) / width, static_cast<float>(wh) / height);
    // A window size of zero would otherwise lead to a division by zero below.
    if (scale <= 0.0f) scale = 1.0f;
    float offX = (ww - width * scale) * 0.5f, offY = (wh - height * scale) * 0.5f;
    float x = (nx * ww - offX) / scale, y = (ny * wh - offY) / scale;
    return {x, static_cast<float>(height) - y};
  }
};

Window::Window() : impl_(std::make_unique<Impl>()) {}

// Goes from the dependent objects to their owners: destroying the renderer also frees its
// textures, so the texture has to go first. The tests let it clean up after an Open that stopped
// halfway.
Window::~Window() {
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::isOpen() const { return impl_->window != nullptr; }

bool Window::Open(const std::string& title, int width, int height, std::string* error) {
  // Builds the message from SDL's last error and leaves whatever was already created to the
  // destructor.
  auto fail = [error](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");
  impl_->videoStarted = true;
  impl_->width = width;
  impl_->height = height;
  // Set before anything is created, because SDL reads the vsync hint when it makes the renderer
  // and the scale hint when it makes a texture.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");        // the run loop limits the frame rate itself
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as touches, not as a mouse
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) return fail("cannot open the window");
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
  // The software renderer keeps the window usable where no accelerated one can be had.
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) return fail("cannot create a renderer");
  // Makes SDL letterbox the picture and convert mouse positions to image pixels, which FromLogical
  // relies on.
  SDL_RenderSetLogicalSize(impl_->renderer, width, height);
  return true;
}

void Window::PumpEvents(Engine& engine, InputSystem& input) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Key and button releases made while another window has the focus don't arrive here, so
          // held input would stay down without this.
          input.QueueReleaseAll();
          engine.SetApplicationPaused(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          engine.SetApplicationPaused(false);
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          engine.Quit();
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input.QueuePointerMove(impl_->FromLogical(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int button = ButtonFromSdl(e.button.button);
        if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
        Vec2 at = impl_->FromLogical(e.button.x, e.button.y);
        if (e.type == SDL_MOUSEBUTTONDOWN)
          input.QueueButtonDown(button, at);
        else
          input.QueueButtonUp(button, at);
        break;
      }
      case SDL_FINGERDOWN:
        // The first finger acts as button 0. Further fingers are ignored until it lifts, since
        // motion and release must match its id.
        if (!impl_->fingerDown) {
          impl_->fingerDown = true;
          impl_->primaryFinger = e.tfinger.fingerId;
          input.QueueButtonDown(0, impl_->FromFinger(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_FINGERMOTION:
        if (impl_->fingerDown && e.tfinger.fingerId == impl_->primaryFinger)
          input.QueuePointerMove(impl_->FromFinger(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (impl_->fingerDown && e.tfinger.fingerId == impl_->primaryFinger) {
          impl_->fingerDown = false;
          input.QueueButtonUp(0, impl_->FromFinger(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Dropping auto-repeat leaves one queued key-down for each physical press.
        if (e.key.repeat) break;
        Key key = KeyFromSdl(e.key.keysym.sym);
        if (key == Key::None) break;
        if (e.type == SDL_KEYDOWN) {
          // F11 is still queued as a key afterwards, so the game sees it too.
          if (key == Key::F11) ToggleFullscreen();
          input.QueueKeyDown(key);
        } else {
          input.QueueKeyUp(key);
        }
        break;
      }
      case SDL_TEXTINPUT:
        // Typed text comes apart from key events, as UTF-8 with the keyboard layout already
        // applied.
        input.QueueText(e.text.text);
        break;
      default:
        break;
    }
  }
}

void Window::Present(const uint8_t* rgba, int width, int height) {
  SDL_Renderer* r = impl_->renderer;
  if (!r) return;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);  // letterbox bars
  SDL_RenderClear(r);
  if (rgba && width > 0 && height > 0) {
    // The texture is kept between frames and rebuilt only when the image size changes. If creation
    // fails it stays null, so the next call tries again.
    if (!impl_->texture || impl_->textureW != width || impl_->textureH != height) {
      if (impl_->texture) SDL_DestroyTexture(impl_->texture);
      impl_->texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
      impl_->textureW = width;
      impl_->textureH = height;
      if (!impl_->texture) Log::Error("Cannot create the screen texture: {}", SDL_GetError());
    }
    if (impl_->texture) {
      // The pitch assumes packed rows of 4 bytes a pixel: 800 pixels make 3200 bytes. The buffer
      // must hold width * height * 4 bytes.
      SDL_UpdateTexture(impl_->texture, nullptr, rgba, width * 4);
      SDL_RenderCopy(r, impl_->texture, nullptr, nullptr);
    }
  } else {
    // Fills only the image area, so the bars keep the black of the clear.
    SDL_Rect screen{0, 0, impl_->width, impl_->height};
    SDL_SetRenderDrawColor(r, 24, 26, 33, 255);
    SDL_RenderFillRect(r, &screen);
  }
  SDL_RenderPresent(r);
}

void Window::ToggleFullscreen() {
  if (!impl_->window) return;
  impl_->fullscreen = !impl_->fullscreen;
  // Keeps the desktop's resolution instead of switching the display mode; the logical size then
  // scales the picture to fit.
  SDL_SetWindowFullscreen(impl_->window, impl_->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace engine
