/*
 * Converts between image files, whose colours are straight, and surfaces, whose pixels are
 * premultiplied. Both directions pass through a temporary 32-bit ARGB SDL surface that is freed on
 * every path once made, and failures are told through the return value and the optional error
 * text.
 */
#include "engine/render/PngFile.h"

#include "engine/render/Pixel.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine::Render::PngFile {

namespace {

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) { *error = text; }
}

}  // namespace

std::optional<Surface> Load(const std::string& path, std::string* error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    SetError(error, "cannot read image " + path + ": " + IMG_GetError());
    return std::nullopt;
  }
  // One fixed 32-bit layout lets the loop below read each pixel as a whole 0xAARRGGBB word,
  // whatever format the file had.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (argb == nullptr) {
    SetError(error, "cannot convert image " + path + ": " + SDL_GetError());
    return std::nullopt;
  }
  Surface result(argb->w, argb->h);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // The pitch is in bytes and may exceed width * 4, so each row start is computed from it rather
    // than running on from the last row.
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    uint32_t* dst = result.Row(y);
    for (int x = 0; x < argb->w; ++x) {
      uint32_t p = src[x];
      dst[x] = Pixel::Premultiply(Rgba8{static_cast<uint8_t>(Pixel::R(p)), static_cast<uint8_t>(Pixel::G(p)),
                                        static_cast<uint8_t>(Pixel::B(p)), static_cast<uint8_t>(Pixel::A(p))});
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  result.Touch();
  return result;
}

bool Save(const Surface& surface, const std::string& path, std::string* error) {
  if (surface.Empty()) {
    SetError(error, "nothing to save in " + path);
    return false;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, surface.Width(), surface.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
  if (out == nullptr) {
    SetError(error, std::string("cannot make image: ") + SDL_GetError());
    return false;
  }
  SDL_LockSurface(out);
  for (int y = 0; y < surface.Height(); ++y) {
    auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    const uint32_t* src = surface.Row(y);
    for (int x = 0; x < surface.Width(); ++x) {
      // Low alpha loses colour precision: red 200 at alpha 10 is held as 8 and written back as
      // 204. At alpha 0 the colour is gone and zeros are written.
      Rgba8 c = Pixel::Unpremultiply(src[x]);
      dst[x] = Pixel::Pack(c.a, c.r, c.g, c.b);
    }
  }
  SDL_UnlockSurface(out);
  int rc = IMG_SavePNG(out, path.c_str());
  SDL_FreeSurface(out);
  if (rc != 0) {
    SetError(error, "cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace Engine::Render::PngFile
