#pragma once

// The desktop window: an SDL2 window, resizable and high-dpi aware, presenting the software-drawn
// frame through its window surface. A window only counts when a display shows it: SDL's offscreen
// and dummy drivers (what SDL falls back to when no display answers) are refused unless asked for by
// SDL_VIDEODRIVER, so a missing display ends the run with a clear message instead of an invisible game. Its drawable
// size is the screen; the mouse is the single pointer, Escape (and the Android back key when SDL reports one) the back
// key, typed text goes to the focused input, the wheel to the scroll area under the pointer; closing the window asks
// the app to quit through its normal quit path, so the game saves. Minimising pauses, focus changes are forwarded.

#include "engine/platform/PlatformWindow.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine::Window {

class DisplayInput;
class SdlPresenter;

class SdlWindow : public IPlatformWindow {
 public:
  SdlWindow();
  ~SdlWindow() override;

  bool Open(const WindowSpec& spec, std::string& error) override;
  void PumpEvents(Application& app) override;
  Vector2Int DrawableSize() const override;
  float Dpi() const override;
  std::unique_ptr<IRenderBackend> CreateRenderBackend() override;
  void Close() override;
  bool Showing() const override;
  void WaitForEvents(double seconds) override;

  SDL_Window* NativeWindow() const { return _window; }
  // Screen pixels (bottom-left origin) of a position in window coordinates.
  Vector2 ToScreen(int x, int y) const;

 private:
  // The display a window was asked of, as the message for a failed open names it; empty when unset.
  static std::string DisplayName();
  void SetIcon(const std::vector<Render::Surface>& icons);
  // The next event: the one a wait took, then the queue's.
  bool TakeEvent(::SDL_Event& e);

  // Frames in a row that may go without an event pump. The pump also carries SDL's own work (a quit
  // signal, the input method, output still buffered), so it never waits longer than this.
  static constexpr int MaxQuietFrames = 10;

  SDL_Window* _window = nullptr;
  SdlPresenter* _presenter = nullptr;
  std::unique_ptr<DisplayInput> _input;
  int _quietFrames = 0;
  // The event a wait took off the queue, handed on by the next pump first.
  std::unique_ptr<::SDL_Event> _waited;
  uint32_t _wakeEvent = 0;
  uint64_t _updatesSeen = 0;
  int _pumpsHidden = 0;
  bool _videoStarted = false;
  Vector2 _mouse{};
  bool _pressed = false;
  bool _minimised = false;
};

}  // namespace Engine::Window
