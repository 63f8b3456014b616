#pragma once

// Reading and writing PNG files through SDL_image; surfaces come back premultiplied.

#include "engine/render/Surface.h"

#include <optional>
#include <string>

namespace Engine::Render::PngFile {

// Any format SDL_image reads; fills `error` and returns nothing when the file is missing or bad.
std::optional<Surface> Load(const std::string& path, std::string* error = nullptr);
bool Save(const Surface& surface, const std::string& path, std::string* error = nullptr);

}  // namespace Engine::Render::PngFile
