#include "engine/window/SdlWindow.h"

#include "engine/platform/PlatformEvent.h"
#include "engine/platform/ScreenState.h"
#include "engine/render/Pixel.h"
#include "engine/runtime/Application.h"
#include "engine/ui/ScrollWheel.h"
#include "engine/window/DisplayInput.h"
#include "engine/window/SdlPresenter.h"
#include "engine/window/X11WindowIcons.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Engine::Window {

namespace {

KeyCode MapKey(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) { return KeyCode::Escape; }
  return KeyCodeFromName(SDL_GetKeyName(key));
}

}  // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
  Close();
}

std::string SdlWindow::DisplayName() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* x11 = std::getenv("DISPLAY");
  if (x11 != nullptr && *x11 != 0) { return std::string("display \"") + x11 + "\""; }
  if (wayland != nullptr && *wayland != 0) { return std::string("display \"") + wayland + "\""; }
  return "";
}

bool SdlWindow::Open(const WindowSpec& spec, std::string& error) {
  auto fail = [&](const std::string& why) {
    std::string display = DisplayName();
    error = display.empty() ? "cannot open a window: DISPLAY is not set; --headless runs without a display"
                            : "cannot open a window on " + display + ": " + why + "; --headless runs without one";
    Close();
    return false;
  };
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked == nullptr || *asked == 0) {
    // Only the desktop's display servers: probing the others prints their own complaints and ends
    // in the invisible drivers anyway.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland != nullptr && *wayland != 0 ? "wayland,x11" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return fail(asked == nullptr || *asked == 0 ? "no display answers there" : SDL_GetError());
  }
  _videoStarted = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  bool invisible = driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && (asked == nullptr || std::strstr(asked, driver) == nullptr)) {
    return fail("no display answers there");
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The frame is drawn on the CPU; a GL-backed window surface would only add a copy (and on a
  // machine without a GPU, a software GL with a thread per core).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  _window =
      SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, spec.width, spec.height,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI | (spec.resizable ? SDL_WINDOW_RESIZABLE : 0));
  if (_window == nullptr) { return fail(SDL_GetError()); }
  SDL_SetWindowMinimumSize(_window, std::max(1, spec.minWidth), std::max(1, spec.minHeight));
  if (!spec.icons.empty()) { SetIcon(spec.icons); }
  SDL_StartTextInput();
  _input = std::make_unique<DisplayInput>(_window);
  // Work posted for the main thread (a request's completion) ends an idle wait through an event of our own.
  _wakeEvent = SDL_RegisterEvents(1);
  if (_wakeEvent != static_cast<uint32_t>(-1)) {
    const uint32_t type = _wakeEvent;
    Application::SetLoopWaker([type] {
      SDL_Event e{};
      e.type = type;
      SDL_PushEvent(&e);
    });
  }
  return true;
}

void SdlWindow::WaitForEvents(double seconds) {
  if (_window == nullptr || _waited) { return; }
  // Rounded up: a wait that ends a little before its deadline would only run a frame too early.
  int ms = static_cast<int>(std::ceil(seconds * 1000.0));
  if (ms <= 0) { return; }
  auto e = std::make_unique<SDL_Event>();
  if (SDL_WaitEventTimeout(e.get(), ms) == 1) { _waited = std::move(e); }
  // The wait read the connection; the pump that follows takes what it left queued.
  _quietFrames = MaxQuietFrames;
}

void SdlWindow::SetIcon(const std::vector<Render::Surface>& icons) {
  // SDL takes one picture (the one nearest 64 pixels, which it scales where the desktop wants another);
  // on X11 the window then gets every size, so the desktop picks a drawn one instead of scaling.
  const Render::Surface* one = nullptr;
  for (const Render::Surface& icon : icons) {
    if (icon.Empty()) { continue; }
    if (one == nullptr || std::abs(icon.Width() - 64) < std::abs(one->Width() - 64)) { one = &icon; }
  }
  if (one == nullptr) { return; }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, one->Width(), one->Height(), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s == nullptr) { return; }
  SDL_LockSurface(s);
  for (int y = 0; y < one->Height(); ++y) {
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < one->Width(); ++x) {
      Render::Rgba8 c = Render::Pixel::Unpremultiply(one->Pixel(x, y));
      dst[x] = Render::Pixel::Pack(c.a, c.r, c.g, c.b);
    }
  }
  SDL_UnlockSurface(s);
  SDL_SetWindowIcon(_window, s);
  SDL_FreeSurface(s);
  X11WindowIcons::Set(_window, icons);
}

Vector2Int SdlWindow::DrawableSize() const {
  Vector2Int size;
  if (_window != nullptr) { SDL_GetWindowSizeInPixels(_window, &size.x, &size.y); }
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

bool SdlWindow::Showing() const {
  return _window != nullptr && (_pumpsHidden >= 60 || (_presenter != nullptr && _presenter->Shown()));
}

std::unique_ptr<IRenderBackend> SdlWindow::CreateRenderBackend() {
  auto presenter = std::make_unique<SdlPresenter>(_window);
  _presenter = presenter.get();
  return presenter;
}

bool SdlWindow::TakeEvent(SDL_Event& e) {
  if (_waited) {
    e = *_waited;
    _waited.reset();
    return true;
  }
  return SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

void SdlWindow::PumpEvents(Application& app) {
  if (_window == nullptr) { return; }
  // The presenter shows the window with its first frame; should no frame come, it shows anyway.
  if ((_presenter == nullptr || !_presenter->Shown()) && ++_pumpsHidden == 60) { SDL_ShowWindow(_window); }
  // At most one pump a frame: polling pumps again for every event taken, each pump a round of calls
  // to the display server, which during a drag (several pointer moves a frame) costs more than the
  // events; and none while the connection has nothing for us, for a while. A frame that was shown
  // waited for the display server, which may have read events then: the next frame pumps.
  // Until the first picture is up, every frame pumps: the window's mapping is on its way.
  const bool shown = _presenter != nullptr && _presenter->Shown();
  const uint64_t updates = _presenter != nullptr ? _presenter->Updates() : 0;
  if (!shown || _input == nullptr || updates != _updatesSeen || _input->MayHaveInput() ||
      ++_quietFrames >= MaxQuietFrames) {
    _quietFrames = 0;
    _updatesSeen = updates;
    SDL_PumpEvents();
  }
  SDL_Event e;
  while (TakeEvent(e)) {
    if (e.type == _wakeEvent) { continue; }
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
  if (_wakeEvent != 0) {
    Application::SetLoopWaker(nullptr);
    _wakeEvent = 0;
  }
  _waited.reset();
  if (_presenter != nullptr) {
    _presenter->Detach();
    _presenter = nullptr;
  }
  _input.reset();
  if (_window != nullptr) {
    SDL_StopTextInput();
    SDL_DestroyWindow(_window);
    _window = nullptr;
  }
  if (_videoStarted) {
    _videoStarted = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

}  // namespace Engine::Window
