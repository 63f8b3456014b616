#pragma once

// Draws whole frames on the CPU into a surface the size of the screen: the main camera's background
// colour, then the world (sprites, world texts and camera canvases back to front by sorting layer,
// order and distance), then the overlay canvases by sort order. Headless runs keep the surface for
// screenshots; the window's presenter shows it.
//
// A frame is redrawn only where it changed. The scene is first walked with the renderer recording
// (no pixels written): every draw call's region and a hash of what decides its pixels. Calls of the
// last frame that are gone, new calls, and calls whose stacking order changed mark their regions
// damaged; the damage is merged into a few rectangles and the scene is drawn clipped to each. A
// dragged card thus costs its old and new rectangle, not the screen. A changed screen size, or
// damage over most of the screen, redraws everything.
//
// A lazy backend (headless runs) draws nothing per frame and draws the current scene when a
// screenshot asks for it: the same picture, at no cost for the frames nobody looks at.

#include "engine/platform/RenderBackend.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Surface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Render {

class SoftwareRenderBackend : public IRenderBackend {
 public:
  explicit SoftwareRenderBackend(bool lazy = false) : _lazy(lazy) {}
  ~SoftwareRenderBackend() override = default;

  void DrawFrame() override;
  bool FrameChanged() const override { return _lazy || !_damage.empty(); }
  void Resize(int width, int height) override;
  bool SaveScreenshot(const std::string& path, std::string& error) override;

  const Surface& Frame() const { return _frame; }
  SoftwareRenderer& Renderer() { return _renderer; }
  uint64_t FramesDrawn() const { return _framesDrawn; }
  // The rectangles the last drawn frame changed (the whole frame after a size change).
  const std::vector<RectI>& Damage() const { return _damage; }
  // Forgets what was drawn, so the next frame is drawn (and shown) whole.
  void InvalidateAll() { _previous.clear(); }
  // Whether the last drawn frame drew anything over its background (a scene is up, not the bare clear).
  bool HasContent() const { return _previous.size() > 1; }

  // Draws the current scenes into `target` (resized to the screen).
  static void DrawScene(Surface& target, SoftwareRenderer& renderer);
  // Makes headless runs draw with a lazy backend (offscreen screenshots).
  static void RegisterAsHeadlessRenderer();

  // Damaged regions of `next` against `previous`, merged into at most `maxRects` rectangles.
  static std::vector<RectI> Changes(const std::vector<SoftwareRenderer::DrawRecord>& previous,
                                    const std::vector<SoftwareRenderer::DrawRecord>& next, size_t maxRects = 6);

 protected:
  // Called after each drawn frame (the window presenter shows the damaged rectangles).
  virtual void Present() {}
  // Called before each frame is drawn at `width` x `height`: a presenter may point the frame at the
  // window's own pixels (Surface::Borrow), calling InvalidateAll() whenever those are new.
  virtual void PrepareFrame(Surface& /*frame*/, int /*width*/, int /*height*/) {}
  Surface& MutableFrame() { return _frame; }

 private:
  // The scene's draw calls, in order, into the renderer's current target.
  static void DrawCalls(SoftwareRenderer& renderer, int height);
  void DrawChanged();

  bool _lazy;
  bool _stale = true;
  Surface _frame;
  SoftwareRenderer _renderer;
  uint64_t _framesDrawn = 0;
  std::vector<SoftwareRenderer::DrawRecord> _previous;
  std::vector<SoftwareRenderer::DrawRecord> _next;
  std::vector<RectI> _damage;
};

}  // namespace Engine::Render
