#include "engine/render/RawImageFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace Engine::Render::RawImageFile {

namespace {

constexpr char kMagic[4] = {'R', 'Z', 'P', 'X'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxSide = 16384;

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) { *error = text; }
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<Surface> Load(const std::string& path, std::string* error) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    SetError(error, "cannot read image " + path);
    return std::nullopt;
  }
  uint8_t header[16];
  if (std::fread(header, 1, sizeof header, f.get()) != sizeof header || std::memcmp(header, kMagic, 4) != 0) {
    SetError(error, "not a pixel file: " + path);
    return std::nullopt;
  }
  uint32_t fields[3];
  std::memcpy(fields, header + 4, sizeof fields);
  const uint32_t version = fields[0], width = fields[1], height = fields[2];
  if (version != kVersion || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    SetError(error, "unsupported pixel file: " + path);
    return std::nullopt;
  }
  Surface surface(static_cast<int>(width), static_cast<int>(height));
  const size_t count = static_cast<size_t>(width) * height;
  if (std::fread(surface.Data(), 4, count, f.get()) != count || std::fgetc(f.get()) != EOF) {
    SetError(error, "pixel file of the wrong size: " + path);
    return std::nullopt;
  }
  surface.Touch();
  return surface;
}

bool Save(const Surface& surface, const std::string& path, std::string* error) {
  if (surface.Empty()) {
    SetError(error, "nothing to save in " + path);
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
  if (!f) {
    SetError(error, "cannot write " + path);
    return false;
  }
  uint8_t header[16];
  std::memcpy(header, kMagic, 4);
  const uint32_t fields[3] = {kVersion, static_cast<uint32_t>(surface.Width()),
                              static_cast<uint32_t>(surface.Height())};
  std::memcpy(header + 4, fields, sizeof fields);
  const size_t count = static_cast<size_t>(surface.Width()) * static_cast<size_t>(surface.Height());
  bool ok = std::fwrite(header, 1, sizeof header, f.get()) == sizeof header &&
            std::fwrite(surface.Data(), 4, count, f.get()) == count;
  ok = std::fclose(f.release()) == 0 && ok;
  if (!ok) { SetError(error, "cannot write " + path); }
  return ok;
}

}  // namespace Engine::Render::RawImageFile
