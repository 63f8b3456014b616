#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::UI {
class Label;
}

// A label that redraws a countdown every second without building a string: the text lives in a
// character array made once from `Format`, whose '&' characters mark the places of the digits and
// unit letters; an update overwrites those places and hands the array to the label. The default
// format has three groups of two monospaced digits and a unit letter (nine places).
class CountdownText : public Engine::Component {
 public:
  static constexpr const char* DefaultFormat =
      "<mspace=0.65em>&&</mspace>&<space=0.1em><mspace=0.65em>&&</mspace>&<space=0.1em>"
      "<mspace=0.65em>&&</mspace>&";

  CountdownText() = default;
  CountdownText(const CountdownText& other) : Engine::Component(other), label(other.label), Format(other.Format) {}
  ~CountdownText() override = default;

  // Scene data: the label written (the one on this object when none is set) and the format.
  Engine::Handle<Engine::UI::Label> label;
  std::string Format = DefaultFormat;

  virtual int FormatCharCount() const { return 9; }

  void Awake() override;
  void DescribeReferences(Engine::References& refs) override;
  void Init();
  void SetFormat(const std::string& format);
  // `remaining` in whole seconds.
  virtual void UpdateText(std::int64_t remaining);
  void SetColor(Engine::Color color);

  const std::vector<char>& Chars() const { return _chars; }
  const std::vector<int>& PlaceHolders() const { return _placeHolders; }

 protected:
  void Present();
  std::vector<char> _chars;
  std::vector<int> _placeHolders;
};

// A countdown with the special event's translated name before it, in the short unpadded form.
class SpecialEventCountdownText : public CountdownText {
 public:
  SpecialEventCountdownText() = default;
  SpecialEventCountdownText(const SpecialEventCountdownText&) = default;

  int FormatCharCount() const override { return 7; }
  void Awake() override;
  void UpdateText(std::int64_t remaining) override;
};
