#include "engine/render/RawImageFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::Render::RawImageFile {

namespace {

constexpr char kMagic[4] = {'R', 'Z', 'P', 'X'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxSide = 16384;

void SetError(std::string* error, const std::string& text) {
  if (error != nullptr) { *error = text; }
}

// The live mappings, so their pages can be handed back while nothing draws from them.
struct Mapping {
  void* start;
  size_t size;
};
std::mutex gMappingsLock;
std::vector<Mapping> gMappings;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<Surface> Load(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, "cannot read image " + path);
    return std::nullopt;
  }
  struct stat status {};
  uint8_t header[16];
  const bool readable = ::fstat(fd, &status) == 0 && ::pread(fd, header, sizeof header, 0) == sizeof header;
  if (!readable || std::memcmp(header, kMagic, 4) != 0) {
    ::close(fd);
    SetError(error, "not a pixel file: " + path);
    return std::nullopt;
  }
  uint32_t fields[3];
  std::memcpy(fields, header + 4, sizeof fields);
  const uint32_t version = fields[0], width = fields[1], height = fields[2];
  if (version != kVersion || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
    ::close(fd);
    SetError(error, "unsupported pixel file: " + path);
    return std::nullopt;
  }
  const size_t size = sizeof header + static_cast<size_t>(width) * height * 4;
  if (static_cast<uint64_t>(status.st_size) != size) {
    ::close(fd);
    SetError(error, "pixel file of the wrong size: " + path);
    return std::nullopt;
  }
  // Mapped, not read: the pages of the sprites drawn are read in as they are drawn from, the rest of
  // the atlas stays on disk. Private and writable, so an edit changes this copy only.
  void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (mapped == MAP_FAILED) {
    SetError(error, "cannot read image " + path);
    return std::nullopt;
  }
  // Page by page: reading ahead or mapping the neighbours of a page drawn from would bring in the
  // sprites around it as well.
  ::madvise(mapped, size, MADV_RANDOM);
  {
    std::lock_guard<std::mutex> lock(gMappingsLock);
    gMappings.push_back({mapped, size});
  }
  std::shared_ptr<const void> owner(mapped, [size](const void* p) {
    {
      std::lock_guard<std::mutex> lock(gMappingsLock);
      std::erase_if(gMappings, [p](const Mapping& m) { return m.start == p; });
    }
    ::munmap(const_cast<void*>(p), size);
  });
  Surface surface;
  surface.Map(std::move(owner), reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(mapped) + sizeof header),
              static_cast<int>(width), static_cast<int>(height));
  return surface;
}

void ReleaseMappedPages() {
  std::lock_guard<std::mutex> lock(gMappingsLock);
  // Loaded pictures are only read, so their pages are the file's: dropped here, they are read in again
  // from the page cache by the next draw that needs them.
  for (const Mapping& m : gMappings) ::madvise(m.start, m.size, MADV_DONTNEED);
}

bool Save(const Surface& surface, const std::string& path, std::string* error) {
  if (surface.Empty()) {
    SetError(error, "nothing to save in " + path);
    return false;
  }
  // Written beside the file and renamed over it: a running program may have the old one mapped.
  const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(temporary.c_str(), "wb"));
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
  ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::remove(temporary.c_str());
    SetError(error, "cannot write " + path);
  }
  return ok;
}

}  // namespace Engine::Render::RawImageFile
