#include "engine/window/SdlPresenter.h"

#include "engine/runtime/Application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace Engine::Window {

SdlPresenter::~SdlPresenter() {
  Detach();
}

void SdlPresenter::Detach() {
  // The window's pixels go with it; a screenshot after the close still has the last frame.
  MutableFrame().Own();
  _window = nullptr;
  if (_log != nullptr) {
    std::fclose(_log);
    _log = nullptr;
  }
}

void SdlPresenter::LogPresent() {
  static const char* const path = std::getenv("RUZARUVI_PRESENT_LOG");
  if (path == nullptr || *path == 0) { return; }
  if (_log == nullptr) { _log = std::fopen(path, "a"); }
  if (_log == nullptr) { return; }
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  std::fprintf(_log, "%lld\n", static_cast<long long>(ms.count()));
  std::fflush(_log);
}

namespace {

bool SameLayout(const SDL_Surface* surface) {
  return surface->format->format == SDL_PIXELFORMAT_ARGB8888 || surface->format->format == SDL_PIXELFORMAT_RGB888;
}

// The window's pixels, when the frame can be drawn into them as they are.
uint32_t* Drawable(SDL_Surface* surface, int width, int height) {
  if (surface == nullptr || surface->w != width || surface->h != height || !SameLayout(surface) ||
      surface->pitch != width * 4 || SDL_MUSTLOCK(surface)) {
    return nullptr;
  }
  return static_cast<uint32_t*>(surface->pixels);
}

}  // namespace

void SdlPresenter::PrepareFrame(Render::Surface& frame, int width, int height) {
  if (_window == nullptr) { return; }
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  uint32_t* pixels = Drawable(surface, width, height);
  if (pixels != nullptr && frame.Borrowed() && frame.Data() == pixels) { return; }
  if (pixels != nullptr) {
    // New window pixels (the first frame, or the window's buffer was made again): drawn whole.
    frame.Borrow(pixels, width, height);
  } else if (frame.Borrowed()) {
    // The window's pixels are gone or no longer fit; the frame draws into its own again.
    frame.Resize(width, height);
  } else {
    return;
  }
  InvalidateAll();
}

bool SdlPresenter::Copy(const std::vector<Render::RectI>& rects) {
  const Render::Surface& frame = Frame();
  if (_window == nullptr || frame.Empty()) { return false; }
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  if (frame.Borrowed() && (surface == nullptr || surface->pixels != frame.Data())) {
    // The window made its buffer again (a resize or an expose on its way): the pixels the frame was
    // drawn into are gone, so the next frame is drawn whole into the new ones.
    MutableFrame().Resize(frame.Width(), frame.Height());
    InvalidateAll();
    Application::RequestRedraw();
    return false;
  }
  if (surface == nullptr || surface->w != frame.Width() || surface->h != frame.Height()) {
    // A resize is on its way; the frame drawn at the new size is shown whole.
    InvalidateAll();
    return false;
  }
  const bool inPlace = frame.Borrowed();
  std::vector<SDL_Rect> updated;
  const bool same = SameLayout(surface);
  if (SDL_MUSTLOCK(surface)) { SDL_LockSurface(surface); }
  for (const Render::RectI& r : rects) {
    Render::RectI c = r.Intersect(Render::RectI{0, 0, frame.Width(), frame.Height()});
    if (c.Empty()) { continue; }
    auto* base = static_cast<uint8_t*>(surface->pixels);
    if (inPlace) {
      // Already there.
    } else if (same) {
      for (int y = c.y; y < c.Bottom(); ++y) {
        std::memcpy(base + static_cast<ptrdiff_t>(y) * surface->pitch + static_cast<ptrdiff_t>(c.x) * 4,
                    frame.Row(y) + c.x, static_cast<size_t>(c.w) * 4);
      }
    } else {
      SDL_ConvertPixels(c.w, c.h, SDL_PIXELFORMAT_ARGB8888, frame.Row(c.y) + c.x, frame.Width() * 4,
                        surface->format->format,
                        base + static_cast<ptrdiff_t>(c.y) * surface->pitch +
                            static_cast<ptrdiff_t>(c.x) * surface->format->BytesPerPixel,
                        surface->pitch);
    }
    updated.push_back(SDL_Rect{c.x, c.y, c.w, c.h});
  }
  if (SDL_MUSTLOCK(surface)) { SDL_UnlockSurface(surface); }
  if (updated.empty()) { return true; }
  ++_updates;
  LogPresent();
  return SDL_UpdateWindowSurfaceRects(_window, updated.data(), static_cast<int>(updated.size())) == 0;
}

void SdlPresenter::Present() {
  if (_window == nullptr) { return; }
  if (!_shown) {
    // The boot frames before the first scene are the bare background: the window waits for a picture.
    if (!HasContent()) { return; }
    _shown = true;
    SDL_ShowWindow(_window);
    Represent();
    return;
  }
  Copy(Damage());
}

void SdlPresenter::Represent() {
  const Render::Surface& frame = Frame();
  if (_window == nullptr || !_shown || frame.Empty()) { return; }
  Copy({Render::RectI{0, 0, frame.Width(), frame.Height()}});
}

}  // namespace Engine::Window
