/*
 * Turns SDL events into calls on InputBackend. Mouse and finger positions become drawing-surface
 * pixels and go through FromTopLeft with the surface height; keys and buttons go through two
 * lookup functions, and those without a mapping are dropped. Mouse events that SDL makes up from
 * touches, and touches it makes up from the mouse, are skipped, so one gesture is not reported
 * twice. Nothing is remembered between calls.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Keys not listed give None, which FeedSdlInput drops; typed characters arrive separately as
// SDL_TEXTINPUT.
KeyCode MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_ESCAPE:
    // The Android back button acts as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    default:
      return KeyCode::None;
  }
}

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle 2, so
// subtracting one would swap them.
int MapButton(Uint8 b) {
  switch (b) {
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

void FeedSdlInput(const SDL_Event& ev, int windowW, int windowH, int pixelW, int pixelH) {
  // Mouse positions come in window units: with a window 1280 wide and a surface of 2560, sx is 2
  // and x = 100 becomes 200. A zero window size falls back to 1 instead of dividing by zero.
  float sx = windowW > 0 ? static_cast<float>(pixelW) / static_cast<float>(windowW) : 1.0f;
  float sy = windowH > 0 ? static_cast<float>(pixelH) / static_cast<float>(windowH) : 1.0f;
  auto windowPoint = [&](float x, float y) { return InputBackend::FromTopLeft(x * sx, y * sy, pixelH); };
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // the input module maps touches itself
      int b = MapButton(ev.button.button);
      if (b < 0) break;
      Vector2 p = windowPoint(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
      if (ev.type == SDL_MOUSEBUTTONDOWN) {
        InputBackend::PointerDown(b, p);
      } else {
        InputBackend::PointerUp(b, p);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
      InputBackend::PointerMove(windowPoint(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)));
      break;
    case SDL_MOUSEWHEEL:
      if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
      InputBackend::Wheel(static_cast<float>(ev.wheel.x), static_cast<float>(ev.wheel.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode k = MapKey(ev.key.keysym.sym);
      if (k == KeyCode::None) break;
      if (ev.type == SDL_KEYDOWN) {
        InputBackend::KeyDown(k);
      } else {
        InputBackend::KeyUp(k);
      }
      break;
    }
    case SDL_TEXTINPUT:
      InputBackend::Text(ev.text.text);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // Finger positions are fractions of the window, so they are multiplied by the pixel size
      // directly, without sx and sy: 0.5 on a 2560 surface is 1280.
      Vector2 p = InputBackend::FromTopLeft(ev.tfinger.x * static_cast<float>(pixelW),
                                            ev.tfinger.y * static_cast<float>(pixelH), pixelH);
      auto id = static_cast<int64_t>(ev.tfinger.fingerId);
      if (ev.type == SDL_FINGERDOWN) {
        InputBackend::TouchDown(id, p);
      } else if (ev.type == SDL_FINGERMOTION) {
        InputBackend::TouchMove(id, p);
      } else {
        InputBackend::TouchUp(id, p);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // A release made while another window has the focus may not arrive here, so everything held
      // is let go now.
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputBackend::ReleaseAll();
      break;
    default:
      break;
  }
}

}  // namespace engine
