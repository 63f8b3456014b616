#pragma once

// Rich text drawn in the world (the rank and suit texts of a card face), on a sorting layer at an
// order like a sprite. The text box lies in the object's x/y plane, centred on the object by its
// pivot; sizes are in points, ten points to a world unit, so a box of 3 × 4.5 points matches a card
// of 0.3 × 0.45 units (SetUnitsPerPoint changes the ratio per label). The layout is made at the drawn pixel size and
// kept until something changes; under rotations and mirrors (a card's flip) the text is painted once and mapped.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/WorldDrawable.h"
#include "engine/runtime/Component.h"
#include "engine/text/TextBlock.h"
#include "engine/tween/IAlphaTweenTarget.h"
#include "engine/tween/IColorTweenTarget.h"

#include <array>
#include <string>
#include <string_view>

namespace Engine {

class WorldLabel : public Component, public Render::WorldDrawable, public IAlphaTweenTarget, public IColorTweenTarget {
 public:
  static constexpr float DefaultUnitsPerPoint = 0.1f;

  WorldLabel() = default;
  WorldLabel(const WorldLabel& other);
  ~WorldLabel() override = default;

  const std::string& GetText() const { return _block.GetText(); }
  void SetText(std::string_view text);
  Color GetColor() const { return _color; }
  void SetColor(Color color);
  const Text::TextLayoutSettings& Settings() const { return _settings; }
  // Font, size, alignment, wrapping, auto-size (box and scale are filled in when drawn).
  void SetSettings(const Text::TextLayoutSettings& settings);
  void SetFont(std::string family);
  void SetFontSize(float points);
  void SetAlignment(Text::HorizontalAlignment h, Text::VerticalAlignment v);
  // The text box in points and its pivot.
  Vector2 BoxSize() const { return _box; }
  void SetBoxSize(Vector2 points);
  float UnitsPerPoint() const { return _unitsPerPoint; }
  void SetUnitsPerPoint(float units);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);

  int CharacterCount();
  bool IsCharacterVisible(int index);
  void SetCharacterColor(int index, Color color);
  Text::TextBlock& Block() { return _block; }

  float TweenAlpha() const override { return _color.a; }
  void SetTweenAlpha(float alpha) override { SetColor(_color.WithAlpha(alpha)); }
  Color TweenColor() const override { return _color; }
  void SetTweenColor(Color color) override { SetColor(color); }

  std::array<Vector3, 4> WorldCorners() const;
  float DrawDistance(const Camera& camera) const override;
  bool ShouldDraw() const override;
  void DrawWorld(Render::SoftwareRenderer& renderer, const Camera& camera, int targetHeight) override;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::optional<std::string> DumpText() const override;

 private:
  void Prepare(float pixelsPerPoint);

  Text::TextLayoutSettings _settings;
  Text::TextBlock _block;
  Color _color = Color::White();
  Vector2 _box{3, 1};
  Vector2 _pivot{0.5f, 0.5f};
  float _unitsPerPoint = DefaultUnitsPerPoint;
  Render::Surface _raster;
  uint64_t _rasterVersion = ~uint64_t{0};
  float _rasterX = 0, _rasterY = 0;
};

}  // namespace Engine
