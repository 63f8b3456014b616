#pragma once

// Surfaces stored as they lie in memory, for pictures the program itself made and reads back at
// every start (the painted atlases): loading one maps the file, where decoding a PNG of the same size
// takes tens of milliseconds, and only the parts drawn from are ever read in (the surface keeps the
// mapping). Files are replaced by a rename, never rewritten in place, so a mapping never sees its file
// change or shrink. Layout: the four bytes "RZPX", a format version, the
// width and the height (little-endian 32-bit each), then the premultiplied 0xAARRGGBB pixels, rows
// top to bottom. A file whose size does not match its header is refused.

#include "engine/render/Surface.h"

#include <optional>
#include <string>

namespace Engine::Render::RawImageFile {

inline constexpr const char* Extension = ".rzpx";

std::optional<Surface> Load(const std::string& path, std::string* error = nullptr);
bool Save(const Surface& surface, const std::string& path, std::string* error = nullptr);
// Hands back the pages of every loaded picture; they are read in again where drawn from. The pixels of
// a loaded picture are read, never written (the atlases hold them as const).
void ReleaseMappedPages();

}  // namespace Engine::Render::RawImageFile
