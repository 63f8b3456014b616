/*
 * Stores named floats and colours and works out where a highlight sweep stands. Each write raises
 * the version and asks for a redraw, even when the value is unchanged. Integer ids are positions
 * in one list shared by all materials, in the order names were first asked for.
 */
#include "engine/effects/Material.h"

#include "engine/runtime/Application.h"

#include <cmath>
#include <vector>

namespace Engine {

namespace {

std::vector<std::string>& PropertyNames() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

bool Material::HasProperty(const std::string& name) const {
  return _floats.count(name) != 0 || _colors.count(name) != 0;
}

float Material::GetFloat(const std::string& name, float fallback) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? fallback : it->second;
}

void Material::SetFloat(const std::string& name, float value) {
  _floats[name] = value;
  ++_version;
  Application::RequestRedraw();
}

Color Material::GetColor(const std::string& name, Color fallback) const {
  auto it = _colors.find(name);
  return it == _colors.end() ? fallback : it->second;
}

void Material::SetColor(const std::string& name, Color value) {
  _colors[name] = value;
  ++_version;
  Application::RequestRedraw();
}

int Material::PropertyToID(const std::string& name) {
  auto& names = PropertyNames();
  for (size_t k = 0; k < names.size(); ++k) {
    if (names[k] == name) { return static_cast<int>(k); }
  }
  names.push_back(name);
  return static_cast<int>(names.size() - 1);
}

const std::string& Material::PropertyName(int id) {
  static const std::string none;
  auto& names = PropertyNames();
  // The reference points into the growing list, so it must not be kept across a PropertyToID call
  // that adds a name.
  return id >= 0 && static_cast<size_t>(id) < names.size() ? names[static_cast<size_t>(id)] : none;
}

float Material::SweepProgress(float time) const {
  if (_shader != HighlightSweepShader) { return -1; }
  float start = GetFloat("_CurrentTime", 0);
  float duration = GetFloat("_Duration", 1);
  float repeat = GetFloat("_Repeat", 0);
  float elapsed = 2 * time - start;
  // Written as a negation so that a NaN duration is refused along with zero and below.
  if (elapsed < 0 || !(duration > 0)) { return -1; }
  // With start 9, repeat 3 and duration 2, time 8 gives elapsed 7, wrapped to 1, so progress is
  // 0.5.
  if (repeat > 0) { elapsed = std::fmod(elapsed, repeat); }
  return elapsed <= duration ? elapsed / duration : -1;
}

}  // namespace Engine
