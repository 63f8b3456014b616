#pragma once

// Surfaces stored as they lie in memory, for pictures the program itself made and reads back at
// every start (the painted atlases): reading one is a single read of the file, where decoding a PNG
// of the same size takes tens of milliseconds. Layout: the four bytes "RZPX", a format version, the
// width and the height (little-endian 32-bit each), then the premultiplied 0xAARRGGBB pixels, rows
// top to bottom. A file whose size does not match its header is refused.

#include "engine/render/Surface.h"

#include <optional>
#include <string>

namespace Engine::Render::RawImageFile {

inline constexpr const char* Extension = ".rzpx";

std::optional<Surface> Load(const std::string& path, std::string* error = nullptr);
bool Save(const Surface& surface, const std::string& path, std::string* error = nullptr);

}  // namespace Engine::Render::RawImageFile
