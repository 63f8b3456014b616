#include "engine/window/X11WindowIcons.h"

#include "engine/render/Pixel.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace Engine::Window {

// _NET_WM_ICON holds any number of pictures, each its width, its height and its ARGB pixels (not
// premultiplied), one 32-bit value each, in longs as Xlib passes 32-bit properties.
void X11WindowIcons::Set(SDL_Window* window, const std::vector<Render::Surface>& icons) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11 ||
      info.info.x11.display == nullptr) {
    return;
  }
  std::vector<unsigned long> data;
  for (const Render::Surface& icon : icons) {
    if (icon.Empty()) { continue; }
    data.push_back(static_cast<unsigned long>(icon.Width()));
    data.push_back(static_cast<unsigned long>(icon.Height()));
    for (int y = 0; y < icon.Height(); ++y) {
      for (int x = 0; x < icon.Width(); ++x) {
        Render::Rgba8 c = Render::Pixel::Unpremultiply(icon.Pixel(x, y));
        data.push_back(static_cast<unsigned long>(Render::Pixel::Pack(c.a, c.r, c.g, c.b)));
      }
    }
  }
  if (data.empty()) { return; }
  Display* display = info.info.x11.display;
  Atom property = XInternAtom(display, "_NET_WM_ICON", False);
  XChangeProperty(display, info.info.x11.window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  XFlush(display);
}

}  // namespace Engine::Window
