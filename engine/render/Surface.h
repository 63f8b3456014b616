#pragma once

// An image in memory: premultiplied-alpha pixels packed as 0xAARRGGBB, rows top to bottom.
// Premultiplied storage keeps the "source over" blend to one multiply per channel, and the
// packing matches SDL_PIXELFORMAT_ARGB8888 so a frame goes to the window without conversion.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::Render {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, uint32_t fill = 0);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width <= 0 || _height <= 0; }

    uint32_t* Row(int y) { return _pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(_width); }
    const uint32_t* Row(int y) const
    {
        return _pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(_width);
    }
    uint32_t* Data() { return _pixels.data(); }
    const uint32_t* Data() const { return _pixels.data(); }

    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, uint32_t value) { Row(y)[x] = value; }

    void Fill(uint32_t value);
    void Resize(int width, int height, uint32_t fill = 0);

    // Caches of scaled copies key on the id and the version, so every edit must call Touch().
    uint64_t Id() const { return _id; }
    uint64_t Version() const { return _version; }
    void Touch() { ++_version; }

private:
    static uint64_t NextId();

    int _width = 0;
    int _height = 0;
    std::vector<uint32_t> _pixels;
    uint64_t _id = NextId();
    uint64_t _version = 0;
};

} // namespace Engine::Render
