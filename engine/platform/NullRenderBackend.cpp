/*
 * Saves a frame built on the spot from the current screen size, so no earlier DrawFrame is needed.
 */
#include "engine/platform/NullRenderBackend.h"

#include "engine/platform/Screen.h"
#include "engine/render/PngFile.h"

namespace Engine {

bool NullRenderBackend::SaveScreenshot(const std::string& path, std::string& error) {
  Render::Surface frame(Screen::Width(), Screen::Height(), 0xFF000000u);
  return Render::PngFile::Save(frame, path, &error);
}

}  // namespace Engine
