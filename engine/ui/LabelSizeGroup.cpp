#include "engine/ui/LabelSizeGroup.h"

#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine::UI {

void LabelSizeGroup::Add(Label* label) {
  if (!label) { return; }
  _labels.push_back(label);
  label->_sizeGroup = this;
  _largest = std::max(_largest, label->FontSize());
  Fit();
}

void LabelSizeGroup::Remove(Label* label) {
  _labels.erase(std::remove(_labels.begin(), _labels.end(), label), _labels.end());
  if (label && label->_sizeGroup == this) { label->_sizeGroup = nullptr; }
}

void LabelSizeGroup::Fit() {
  if (_fitting || _largest <= 0) { return; }
  _fitting = true;
  float size = _largest;
  for (Label* label : _labels) {
    if (!label || label->GetText().empty() || label->FontSize() <= 0) { continue; }
    const RectTransform* rect = label->GetRectTransform();
    float room = rect ? rect->GetRect().width : 0;
    float natural = label->PreferredWidth();
    // Widths scale with the size: the width the text would take at the largest size decides.
    if (room > 0 && natural * _largest / label->FontSize() > room) {
      size = std::min(size, label->FontSize() * room / natural);
    }
  }
  size = std::max(1.0f, std::floor(size * 2.0f) / 2.0f);
  // Glyph widths do not scale exactly with the size (hinting): step down until every part fits.
  for (int step = 0; step < 8; ++step) {
    for (Label* label : _labels) {
      if (label && label->FontSize() != size) { label->SetFontSize(size); }
    }
    if (size <= 1.0f || Fits()) { break; }
    size -= 0.5f;
  }
  _shared = size;
  _fitting = false;
}

bool LabelSizeGroup::Fits() const {
  for (Label* label : _labels) {
    if (!label || label->GetText().empty()) { continue; }
    const RectTransform* rect = label->GetRectTransform();
    float room = rect ? rect->GetRect().width : 0;
    if (room > 0 && label->PreferredWidth() > room + 0.5f) { return false; }
  }
  return true;
}

void LabelSizeGroup::RemapReferences(const ObjectRemap& map) {
  // A copy of the group sizes only the copies of its labels.
  std::vector<Label*> copies;
  for (Label* label : _labels) {
    Label* copy = map(label);
    if (copy != label) { copies.push_back(copy); }
  }
  _labels = std::move(copies);
}

void LabelSizeGroup::OnDestroy() {
  for (Label* label : _labels) {
    if (label && label->_sizeGroup == this) { label->_sizeGroup = nullptr; }
  }
  _labels.clear();
}

}  // namespace Engine::UI
