#include "engine/render/Surface.h"

#include <algorithm>
#include <atomic>

namespace Engine::Render {

uint64_t Surface::NextId()
{
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Surface::Surface(int width, int height, uint32_t fill)
{
    Resize(width, height, fill);
}

void Surface::Fill(uint32_t value)
{
    std::fill(_pixels.begin(), _pixels.end(), value);
    Touch();
}

void Surface::Resize(int width, int height, uint32_t fill)
{
    _width = std::max(0, width);
    _height = std::max(0, height);
    _pixels.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), fill);
    Touch();
}

} // namespace Engine::Render
