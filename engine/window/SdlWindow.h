#pragma once

// The desktop window: an SDL2 window, resizable and high-dpi aware, presenting the software-drawn
// frame with vsync. Its drawable size is the screen; the mouse is the single pointer, Escape (and
// the Android back key when SDL reports one) the back key, typed text goes to the focused input, the
// wheel to the scroll area under the pointer; closing the window asks the app to quit through its
// normal quit path, so the game saves. Minimising pauses, focus changes are forwarded.

#include "engine/platform/PlatformWindow.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine::Window {

class SdlPresenter;

class SdlWindow : public IPlatformWindow {
 public:
  SdlWindow() = default;
  ~SdlWindow() override;

  bool Open(const WindowSpec& spec, std::string& error) override;
  void PumpEvents(Application& app) override;
  Vector2Int DrawableSize() const override;
  float Dpi() const override;
  std::unique_ptr<IRenderBackend> CreateRenderBackend() override;
  void Close() override;

  SDL_Window* NativeWindow() const { return _window; }
  // Screen pixels (bottom-left origin) of a position in window coordinates.
  Vector2 ToScreen(int x, int y) const;

 private:
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SdlPresenter* _presenter = nullptr;
  Vector2 _mouse{};
  bool _pressed = false;
  bool _minimised = false;
};

}  // namespace Engine::Window
