#pragma once

// Draws whole frames on the CPU into a surface the size of the screen: the main camera's background
// colour, then the world (sprites, world texts and camera canvases back to front by sorting layer,
// order and distance), then the overlay canvases by sort order. Headless runs keep the surface for
// screenshots; the window's presenter shows it. Scaled textures and text layouts are cached, so an
// unchanged frame costs about one pass of blits.

#include "engine/platform/RenderBackend.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Surface.h"

#include <cstdint>
#include <string>

namespace Engine::Render {

class SoftwareRenderBackend : public IRenderBackend {
 public:
  SoftwareRenderBackend() = default;
  ~SoftwareRenderBackend() override = default;

  void DrawFrame() override;
  void Resize(int width, int height) override;
  bool SaveScreenshot(const std::string& path, std::string& error) override;

  const Surface& Frame() const { return _frame; }
  SoftwareRenderer& Renderer() { return _renderer; }
  uint64_t FramesDrawn() const { return _framesDrawn; }

  // Draws the current scenes into `target` (resized to the screen).
  static void DrawScene(Surface& target, SoftwareRenderer& renderer);
  // Makes headless runs draw with this backend (offscreen screenshots).
  static void RegisterAsHeadlessRenderer();

 protected:
  // Called after each drawn frame (the window presenter uploads and shows it).
  virtual void Present() {}

 private:
  Surface _frame;
  SoftwareRenderer _renderer;
  uint64_t _framesDrawn = 0;
};

}  // namespace Engine::Render
