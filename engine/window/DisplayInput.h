#pragma once

// Whether the window's display connection may hold input for the next event pump. On X11 an event
// pump is a round of calls to the display server (a flush and a read that finds nothing, most
// frames), which is most of what an idle frame costs; with this check the frame loop pumps only when
// the connection has read events or its socket has something to read. Other display servers always
// answer yes.

struct SDL_Window;

namespace Engine::Window {

class DisplayInput {
 public:
  explicit DisplayInput(SDL_Window* window);

  // False only when nothing can be waiting: no event read and queued, nothing on the socket.
  bool MayHaveInput() const;

 private:
  void* _display = nullptr;
  int _fd = -1;
};

}  // namespace Engine::Window
