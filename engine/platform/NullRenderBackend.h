#pragma once

// Draws nothing; a screenshot is a black frame of the screen's size.

#include "engine/platform/RenderBackend.h"

namespace Engine {

class NullRenderBackend : public IRenderBackend {
 public:
  void DrawFrame() override { ++_frames; }
  bool SaveScreenshot(const std::string& path, std::string& error) override;
  int FramesDrawn() const { return _frames; }

 private:
  int _frames = 0;
};

}  // namespace Engine
