#pragma once

// Drawing parameters shared by the graphics that use a material: named floats and colours, and a
// shader kind the software renderer knows how to draw. "UI/HighlightSweep" adds a moving band of
// light over the graphic's opaque parts:
//   "_CurrentTime"  the start of the sweep, in units of twice the game time (what the game writes)
//   "_Duration"     how long one sweep takes, same units (default 1)
//   "_Repeat"       a sweep starts again every this many units (0: once)
//   "_Width"        the band's width as a share of the graphic (default 0.25)
//   colour "_Color" the light (default white at 60 %)

#include "engine/math/Color.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class Material {
 public:
  static constexpr const char* HighlightSweepShader = "UI/HighlightSweep";

  explicit Material(std::string shader = "UI/Default") : _shader(std::move(shader)) {}

  const std::string& Shader() const { return _shader; }
  bool HasProperty(const std::string& name) const;
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetFloat(const std::string& name, float value);
  Color GetColor(const std::string& name, Color fallback = Color::White()) const;
  void SetColor(const std::string& name, Color value);
  // Shader property ids are their names here; kept so code written against ids reads the same.
  static int PropertyToID(const std::string& name);
  static const std::string& PropertyName(int id);
  float GetFloat(int id) const { return GetFloat(PropertyName(id)); }
  void SetFloat(int id, float value) { SetFloat(PropertyName(id), value); }

  // Where the sweep stands at game time `time`: 0..1 while the band crosses, negative otherwise.
  float SweepProgress(float time) const;
  uint64_t Version() const { return _version; }

 private:
  std::string _shader;
  std::map<std::string, float> _floats;
  std::map<std::string, Color> _colors;
  uint64_t _version = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
