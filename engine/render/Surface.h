#pragma once

// An image in memory: premultiplied-alpha pixels packed as 0xAARRGGBB, rows top to bottom.
// Premultiplied storage keeps the "source over" blend to one multiply per channel, and the
// packing matches SDL_PIXELFORMAT_ARGB8888 so a frame goes to the window without conversion.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Render {

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, uint32_t fill = 0);
  // A copy owns its pixels, even of a surface over borrowed ones.
  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  ~Surface() = default;

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _width <= 0 || _height <= 0; }

  uint32_t* Row(int y) { return _data + static_cast<size_t>(y) * static_cast<size_t>(_width); }
  const uint32_t* Row(int y) const { return _data + static_cast<size_t>(y) * static_cast<size_t>(_width); }
  uint32_t* Data() { return _data; }
  const uint32_t* Data() const { return _data; }

  uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
  void SetPixel(int x, int y, uint32_t value) { Row(y)[x] = value; }

  void Fill(uint32_t value);
  // Back to pixels of its own, every one set to `fill`.
  void Resize(int width, int height, uint32_t fill = 0);
  // Draws into `pixels` (width x height, rows packed) that someone else owns and keeps alive until the
  // surface is resized, owns its pixels again, or is destroyed; the pixels are left as they are. The
  // window's own buffer is drawn into this way, so a frame is not kept twice.
  void Borrow(uint32_t* pixels, int width, int height);
  bool Borrowed() const { return _data != nullptr && _pixels.empty(); }
  // Copies borrowed pixels into pixels of its own (before their owner lets them go).
  void Own();
  // Draws `pixels` that `owner` keeps alive; the surface holds `owner` for as long as it uses them
  // (a picture mapped from its file: only the pages drawn from are ever read in).
  void Map(std::shared_ptr<const void> owner, uint32_t* pixels, int width, int height);

  // Caches of scaled copies key on the id and the version, so every edit must call Touch().
  // Every pixel fully opaque (worked out once per version): such images are copied, not blended.
  bool IsOpaque() const;
  // Whether row y is fully opaque between columns x0 (inclusive) and x1 (exclusive).
  bool RowOpaque(int y, int x0, int x1) const;
  // The fully opaque run around the middle of row y: [first, second).
  std::pair<int, int> OpaqueRun(int y) const;

  uint64_t Id() const { return _id; }
  uint64_t Version() const { return _version; }
  void Touch() { ++_version; }

 private:
  static uint64_t NextId();
  size_t PixelCount() const;

  int _width = 0;
  int _height = 0;
  std::vector<uint32_t> _pixels;
  // The pixels drawn: _pixels' own, or borrowed ones.
  uint32_t* _data = nullptr;
  std::shared_ptr<const void> _owner;  // of mapped pixels
  uint64_t _id = NextId();
  uint64_t _version = 0;
  mutable uint64_t _opaqueVersion = ~uint64_t{0};
  mutable bool _opaqueKnown = false;
  mutable bool _opaque = false;
  // Per row: the first and one past the last column of its fully opaque middle run, worked out when
  // the row is first asked about ({-1, -1} until then), so a large atlas is read only where drawn.
  mutable std::vector<std::pair<int, int>> _opaqueRuns;
  void ResetOpaque() const;
  std::pair<int, int> RunOf(int y) const;
};

}  // namespace Engine::Render
