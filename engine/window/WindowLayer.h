#pragma once

// Installs the drawing and window layer into the platform seams: the SDL window for windowed runs
// and the offscreen software renderer for headless ones. The app calls Register() once at start-up,
// before it asks PlatformWindow for a window or a headless renderer.

namespace Engine::Window {

struct WindowLayer {
  static void Register();
};

}  // namespace Engine::Window
