/*
 * Registers a factory rather than a window, so no window opens here; each factory call makes a new
 * SdlWindow.
 */
#include "engine/window/WindowLayer.h"

#include "engine/platform/PlatformWindow.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/window/SdlWindow.h"

namespace Engine::Window {

void WindowLayer::Register() {
  PlatformWindow::SetFactory([] { return std::make_unique<SdlWindow>(); });
  Render::SoftwareRenderBackend::RegisterAsHeadlessRenderer();
}

}  // namespace Engine::Window
