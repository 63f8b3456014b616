#include "engine/window/SdlWindow.h"

#include "engine/platform/PlatformEvent.h"
#include "engine/platform/ScreenState.h"
#include "engine/runtime/Application.h"
#include "engine/ui/ScrollWheel.h"
#include "engine/window/SdlPresenter.h"

#include <SDL.h>

namespace Engine::Window {

namespace {

KeyCode MapKey(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) { return KeyCode::Escape; }
  return KeyCodeFromName(SDL_GetKeyName(key));
}

}  // namespace

SdlWindow::~SdlWindow() {
  Close();
}

bool SdlWindow::Open(const WindowSpec& spec, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  _window = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, spec.width,
                             spec.height, SDL_WINDOW_ALLOW_HIGHDPI | (spec.resizable ? SDL_WINDOW_RESIZABLE : 0));
  if (_window == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(_window, 240, 240);
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (_renderer == nullptr) { _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE); }
  if (_renderer == nullptr) {
    error = SDL_GetError();
    SDL_DestroyWindow(_window);
    _window = nullptr;
    return false;
  }
  SDL_StartTextInput();
  return true;
}

Vector2Int SdlWindow::DrawableSize() const {
  Vector2Int size;
  if (_renderer != nullptr) { SDL_GetRendererOutputSize(_renderer, &size.x, &size.y); }
  return size;
}

float SdlWindow::Dpi() const {
  if (_window == nullptr) { return 0; }
  float ddpi = 0, hdpi = 0, vdpi = 0;
  int display = SDL_GetWindowDisplayIndex(_window);
  if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0) { return 0; }
  return ddpi > 0 ? ddpi : 0;
}

Vector2 SdlWindow::ToScreen(int x, int y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(_window, &ww, &wh);
  Vector2Int drawable = DrawableSize();
  float sx = ww > 0 ? static_cast<float>(drawable.x) / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? static_cast<float>(drawable.y) / static_cast<float>(wh) : 1.0f;
  // Pixel centres, flipped to the bottom-left origin.
  float px = (static_cast<float>(x) + 0.5f) * sx;
  float py = static_cast<float>(drawable.y) - (static_cast<float>(y) + 0.5f) * sy;
  return Vector2{px, py};
}

std::unique_ptr<IRenderBackend> SdlWindow::CreateRenderBackend() {
  auto presenter = std::make_unique<SdlPresenter>(_renderer);
  _presenter = presenter.get();
  return presenter;
}

void SdlWindow::PumpEvents(Application& app) {
  if (_window == nullptr) { return; }
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED: {
            Vector2Int size = DrawableSize();
            if (size.x > 0 && size.y > 0) {
              const DeviceProfile& p = app.Screen().Profile();
              if (p.width != size.x || p.height != size.y) {
                app.Screen().Resize(size.x, size.y);
                if (app.RenderBackend() != nullptr) { app.RenderBackend()->Resize(size.x, size.y); }
              }
            }
            Application::RequestRedraw();
            break;
          }
          case SDL_WINDOWEVENT_EXPOSED:
            if (_presenter != nullptr) { _presenter->Represent(); }
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            app.SetFocused(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            app.SetFocused(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            app.SetPaused(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            if (_minimised) {
              _minimised = false;
              app.SetPaused(false);
            }
            Application::RequestRedraw();
            break;
          case SDL_WINDOWEVENT_LEAVE:
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          _mouse = ToScreen(e.button.x, e.button.y);
          _pressed = true;
          app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerDown, 0, _mouse));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          _mouse = ToScreen(e.button.x, e.button.y);
          _pressed = false;
          app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerUp, 0, _mouse));
        }
        break;
      case SDL_MOUSEMOTION:
        _mouse = ToScreen(e.motion.x, e.motion.y);
        if (_pressed) { app.PostEvent(PlatformEvent::Pointer(PlatformEvent::Type::PointerMove, 0, _mouse)); }
        break;
      case SDL_MOUSEWHEEL: {
        float dx = static_cast<float>(e.wheel.x), dy = static_cast<float>(e.wheel.y);
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
          dx = -dx;
          dy = -dy;
        }
        UI::ScrollWheel::Post(_mouse, Vector2{dx, dy});
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.repeat == 0) {
          KeyCode key = MapKey(e.key.keysym.sym);
          if (key != KeyCode::None) { app.PostEvent(PlatformEvent::Key(PlatformEvent::Type::KeyDown, key)); }
        } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
          app.PostEvent(PlatformEvent::Key(PlatformEvent::Type::KeyDown, KeyCode::Backspace));
        }
        break;
      case SDL_KEYUP: {
        KeyCode key = MapKey(e.key.keysym.sym);
        if (key != KeyCode::None) { app.PostEvent(PlatformEvent::Key(PlatformEvent::Type::KeyUp, key)); }
        break;
      }
      case SDL_TEXTINPUT:
        app.PostEvent(PlatformEvent::Typed(e.text.text));
        break;
      default:
        break;
    }
  }
}

void SdlWindow::Close() {
  if (_presenter != nullptr) {
    _presenter->Detach();
    _presenter = nullptr;
  }
  if (_renderer != nullptr) {
    SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
  }
  if (_window != nullptr) {
    SDL_StopTextInput();
    SDL_DestroyWindow(_window);
    _window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

}  // namespace Engine::Window
