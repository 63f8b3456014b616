/*
 * Collects images with their sprite settings, then places them on shelves and copies them into one
 * texture. Build leaves the collected items unchanged, so it can be called again after further Add
 * calls.
 */
#include "engine/art/AtlasBuilder.h"

#include <algorithm>
#include <numeric>

namespace Engine::Art {

void AtlasBuilder::Add(std::string name, Render::Surface image, Render::SpriteBorder border, float pixelsPerUnit,
                       float pivotX, float pivotY) {
  _items.push_back(Item{std::move(name), std::move(image), border, pixelsPerUnit, pivotX, pivotY});
}

Render::SpriteAtlas AtlasBuilder::Build(std::string atlasName) const {
  constexpr int kGutter = 1;
  // Sorts indices rather than items, so places and entries keep the order of the Add calls. The
  // stable sort keeps equal heights in that order too.
  std::vector<size_t> order(_items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return _items[a].image.Height() > _items[b].image.Height(); });
  int width = kGutter;
  // Room for the widest image and both gutters means the first image on a shelf always fits.
  for (const Item& item : _items) { width = std::max(width, item.image.Width() + 2 * kGutter); }
  width = std::max(width, std::min(_maxWidth, 1024));
  std::vector<Render::RectI> places(_items.size());
  int x = kGutter, y = kGutter, shelf = 0;
  for (size_t k : order) {
    const Render::Surface& img = _items[k].image;
    // At width 1024, images 240 wide start at 1, 242, 483 and 724. The next would need 965 + 240 +
    // 1 = 1206, so it opens a new shelf.
    if (x + img.Width() + kGutter > width) {
      x = kGutter;
      y += shelf + kGutter;
      shelf = 0;
    }
    places[k] = Render::RectI{x, y, img.Width(), img.Height()};
    x += img.Width() + kGutter;
    shelf = std::max(shelf, img.Height());
  }
  int height = y + shelf + kGutter;
  Render::Surface texture(width, height, 0);
  std::vector<Render::SpriteAtlas::Entry> entries;
  for (size_t k = 0; k < _items.size(); ++k) {
    const Item& item = _items[k];
    const Render::RectI& p = places[k];
    for (int row = 0; row < p.h; ++row) {
      std::copy(item.image.Row(row), item.image.Row(row) + p.w, texture.Row(p.y + row) + p.x);
    }
    entries.push_back(
        Render::SpriteAtlas::Entry{item.name, p, item.border, item.pivotX, item.pivotY, item.pixelsPerUnit});
  }
  texture.Touch();
  return Render::SpriteAtlas(std::move(atlasName), std::move(texture), entries);
}

}  // namespace Engine::Art
