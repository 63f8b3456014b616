/*
 * Peeks at an SDL window's X11 connection without blocking: the constructor keeps the display and
 * its socket, and MayHaveInput checks Xlib's queue first, then the socket.
 */
#include "engine/window/DisplayInput.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace Engine::Window {

DisplayInput::DisplayInput(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
      info.info.x11.display != nullptr) {
    _display = info.info.x11.display;
    _fd = ConnectionNumber(info.info.x11.display);
  }
}

bool DisplayInput::MayHaveInput() const {
  if (_display == nullptr || _fd < 0) { return true; }
  if (XEventsQueued(static_cast<Display*>(_display), QueuedAlready) > 0) { return true; }
  pollfd socket{_fd, POLLIN, 0};
  // The zero timeout returns at once; a failed poll gives -1, which counts as possible input.
  return poll(&socket, 1, 0) != 0;
}

}  // namespace Engine::Window
