#pragma once

// A set of sprites cut from one texture. On disk an atlas is a PNG and a JSON file of rectangles:
//   {"sprites":[{"name":"back","rect":[x,y,w,h],"border":[l,b,r,t],"pivot":[px,py],"pixelsPerUnit":100}]}
// rect is in texture pixels from the top-left corner; border, pivot and pixelsPerUnit are optional.
// Names are unique: a repeated name keeps its first entry. An image path ending in ".rzpx" is read and
// written as raw pixels (RawImageFile), any other as PNG.

#include "engine/render/Sprite.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Render {

class SpriteAtlas {
 public:
  struct Entry {
    std::string name;
    RectI rect;
    SpriteBorder border;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 100.0f;
  };

  SpriteAtlas() = default;
  SpriteAtlas(std::string name, Surface texture, const std::vector<Entry>& entries);

  static std::optional<SpriteAtlas> Load(const std::string& pngPath, const std::string& jsonPath,
                                         std::string* error = nullptr);
  // Parses the rectangle list alone; the texture is given.
  static std::optional<std::vector<Entry>> ParseEntries(const std::string& json, std::string* error = nullptr);
  static std::string WriteEntries(const std::vector<Entry>& entries);
  bool Save(const std::string& pngPath, const std::string& jsonPath, std::string* error = nullptr) const;

  const std::string& Name() const { return _name; }
  int SpriteCount() const { return static_cast<int>(_order.size()); }
  // Null when the atlas has no sprite of that name.
  SpritePtr GetSprite(const std::string& name) const;
  const std::vector<SpritePtr>& Sprites() const { return _order; }
  const std::shared_ptr<const Surface>& Texture() const { return _texture; }

 private:
  std::string _name;
  std::shared_ptr<const Surface> _texture;
  std::vector<Entry> _entries;
  std::vector<SpritePtr> _order;
  std::map<std::string, SpritePtr, std::less<>> _byName;
};

}  // namespace Engine::Render
