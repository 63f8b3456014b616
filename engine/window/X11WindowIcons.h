#pragma once

// Gives an X11 window its icon in several sizes (the _NET_WM_ICON property), where SDL gives one: the
// desktop then shows a drawn picture at each size it uses (title bar, task switcher, dock) instead of
// scaling one. Does nothing on other display servers.

#include "engine/render/Surface.h"

#include <vector>

struct SDL_Window;

namespace Engine::Window {

class X11WindowIcons {
 public:
  static void Set(SDL_Window* window, const std::vector<Render::Surface>& icons);
};

}  // namespace Engine::Window
