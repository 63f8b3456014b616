#pragma once

// The drawing seam. The host calls DrawFrame once per frame in the drawing stage, when something visible
// changed (Application::RequestRedraw: tweens, routines, input, transform, text or sprite changes) or when
// the backend asks for every frame. The headless default is NullRenderBackend; the UI layer supplies the
// software renderer (offscreen in headless runs) and the SDL window's presenter, and the app installs them
// with Application::SetRenderBackend.
//
// SaveScreenshot writes the last drawn frame as PNG (the harness's `screenshot FILE.png`).

#include <string>

namespace Engine {

class IRenderBackend {
 public:
  virtual ~IRenderBackend() = default;
  virtual void DrawFrame() = 0;
  virtual bool WantsEveryFrame() const { return false; }
  // Whether the last DrawFrame changed the picture: something on screen is moving, so the next frame
  // is due at once rather than after an idle wait.
  virtual bool FrameChanged() const { return true; }
  virtual void Resize(int /*width*/, int /*height*/) {}
  virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace Engine
