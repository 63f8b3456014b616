#pragma once

// The window seam. When the app runs with a window (not --headless) it asks PlatformWindow::Create for one;
// the SDL implementation lives in the window layer and registers its factory with SetFactory at start-up.
//
// Per frame the app calls PumpEvents, which turns OS events into host calls: pointer and key events go to
// Application::PostEvent, a resized drawable to Application::Screen().Resize (positions are converted to
// the bottom-left origin first), focus and minimise to SetFocused / SetPaused, a close request to
// Application::Quit. CreateRenderBackend gives the backend that presents into this window.

#include "engine/math/Vector2.h"
#include "engine/render/Surface.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Application;
class IRenderBackend;

struct WindowSpec {
  std::string title = "Ruzaruvi";
  int width = 540;
  int height = 960;
  bool resizable = true;
  // The window is not resized below this.
  int minWidth = 240;
  int minHeight = 240;
  // The window's icon in the sizes the desktop may show it at (title bar, task switcher), any order;
  // none when empty.
  std::vector<Render::Surface> icons;
};

class IPlatformWindow {
 public:
  virtual ~IPlatformWindow() = default;
  virtual bool Open(const WindowSpec& spec, std::string& error) = 0;
  virtual void PumpEvents(Application& app) = 0;
  virtual Vector2Int DrawableSize() const = 0;
  // 0 when the system does not tell; the host then uses 160.
  virtual float Dpi() const = 0;
  virtual std::unique_ptr<IRenderBackend> CreateRenderBackend() = 0;
  virtual void Close() = 0;
  // False until the window shows its first frame; the loop runs the frames before it back to back.
  virtual bool Showing() const { return true; }
  // Blocks until an event arrives (input, a window change, Application::WakeLoop) or `seconds` pass; the
  // next PumpEvents hands on what arrived.
  virtual void WaitForEvents(double seconds) = 0;
};

class PlatformWindow {
 public:
  using Factory = std::function<std::unique_ptr<IPlatformWindow>()>;
  static void SetFactory(Factory factory);
  static bool HasFactory();
  // Nothing when no window layer registered a factory.
  static std::unique_ptr<IPlatformWindow> Create();
  // The renderer used by headless runs (offscreen); null means NullRenderBackend.
  using HeadlessRendererFactory = std::function<std::unique_ptr<IRenderBackend>()>;
  static void SetHeadlessRendererFactory(HeadlessRendererFactory factory);
  static std::unique_ptr<IRenderBackend> CreateHeadlessRenderer();
};

}  // namespace Engine
