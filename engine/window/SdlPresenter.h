#pragma once

// Shows the software-drawn frame in the SDL window through the window's own surface (shared memory
// on X11): only the rectangles a frame changed are updated, and no GPU or GL emulation is involved,
// which on a machine without a GPU would cost more than drawing the frame. When the window's surface
// has the frame's layout (32-bit ARGB rows, packed), the frame is drawn straight into it, so the
// picture is held once, not twice, and nothing is copied; otherwise changed rectangles are copied. The window
// stays hidden until the first frame with a scene in it is drawn, so it never shows a black picture.
// With RUZARUVI_PRESENT_LOG=FILE set, the wall-clock time (ms) of every frame shown is appended to
// FILE, one per line: how bench/window.sh counts the frames a drag really puts on screen.

#include "engine/render/SoftwareRenderBackend.h"

#include <cstdio>

struct SDL_Window;

namespace Engine::Window {

class SdlPresenter : public Render::SoftwareRenderBackend {
 public:
  explicit SdlPresenter(SDL_Window* window) : _window(window) {}
  ~SdlPresenter() override;

  // The window went away: stop presenting.
  void Detach();
  // Shows the last frame again, whole (after the window was uncovered).
  void Represent();
  bool Shown() const { return _shown; }
  // Counts the updates sent to the window; each waits for the display server, which may read
  // events off the connection meanwhile.
  uint64_t Updates() const { return _updates; }

 protected:
  void Present() override;
  void PrepareFrame(Render::Surface& frame, int width, int height) override;

 private:
  // Copies `rects` of the frame into the window surface and updates them on screen.
  bool Copy(const std::vector<Render::RectI>& rects);

  void LogPresent();

  SDL_Window* _window;
  bool _shown = false;
  uint64_t _updates = 0;
  std::FILE* _log = nullptr;
};

}  // namespace Engine::Window
