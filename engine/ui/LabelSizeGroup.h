#pragma once

// Labels that read as one row of parts (the scoreboard's counts, a toolbar's captions, the win
// screen's result captions) share one size: the largest, up to the size the scene gave them, at
// which each of them fits its rectangle on one line. A part that alone would outgrow its rectangle
// (a game past an hour, a long translation, a narrow window) so takes the others down with it, and
// the row still reads as one. The group fits again when a member's text changes and when its own
// rectangle changes size; sizes move in half-unit steps, so a clock that ticks keeps its size.

#include "engine/runtime/Component.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine::UI {

class Label;

class LabelSizeGroup : public Component, public RectTransform::DimensionsListener {
 public:
  LabelSizeGroup() = default;
  LabelSizeGroup(const LabelSizeGroup& other) = default;

  // The label joins with its current size as the group's largest.
  void Add(Label* label);
  // A member being destroyed leaves the group.
  void Remove(Label* label);
  const std::vector<Label*>& Labels() const { return _labels; }
  // The size the members share now.
  float SharedSize() const { return _shared; }

  void Fit();
  void OnRectTransformDimensionsChange() override { Fit(); }
  void RemapReferences(const ObjectRemap& map) override;
  void OnDestroy() override;

 private:
  bool Fits() const;

  std::vector<Label*> _labels;
  float _largest = 0;
  float _shared = 0;
  bool _fitting = false;
};

}  // namespace Engine::UI
