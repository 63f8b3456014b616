/*
 * Ties a slider, the row's click areas and one bound toggle record together. A tap or a drag ends
 * in the slider's change listener, which writes the record and then runs the action. Binding and
 * `UpdateChecker` set the slider without notifying, so they reach neither.
 */
#include "shell/settings/ToggleCellView.h"

#include "engine/platform/Debug.h"
#include "engine/runtime/References.h"
#include "engine/ui/Slider.h"
#include "shell/settings/ClickDetector.h"

ToggleCellView::ToggleCellView(const ToggleCellView& other)
    : ActionCellView(other), _slider(other._slider), _clickables(other._clickables) {}

void ToggleCellView::DescribeReferences(Engine::References& refs) {
  ActionCellView::DescribeReferences(refs);
  refs.Required("_slider", _slider);
  refs.Required("_clickables", _clickables);
  refs.Optional("ToggleAction", ToggleAction);
}

void ToggleCellView::Start() {
  if (_slider) {
    _slider->OnValueChanged().AddListener([this](float value) { OnCheckboxValueChanged(value); });
  }
  for (ClickDetector* clickable : _clickables) {
    if (clickable) {
      clickable->OnClick = [this] { OnClick(); };
    }
  }
}

void ToggleCellView::UpdateCell(const std::shared_ptr<SettingItem>& record) {
  ActionCellView::UpdateCell(record);
  auto toggle = std::dynamic_pointer_cast<ToggleSettingItem>(record);
  if (!toggle) { return; }
  _toggleItem = toggle;
  // Binding shows the stored state; only a player's change reaches the action.
  if (_slider) { _slider->SetValueWithoutNotify(toggle->Checked ? 1.0f : 0.0f); }
}

void ToggleCellView::UpdateChecker(bool on) {
  if (_slider) { _slider->SetValueWithoutNotify(on ? 1.0f : 0.0f); }
}

void ToggleCellView::OnCheckboxValueChanged(float value) {
  // The cast drops the fraction: 0.9 becomes 0 and counts as off, 1.0 counts as on.
  const bool on = static_cast<int>(value) == 1;
  if (!_toggleItem) { return; }
  _toggleItem->Checked = on;
  if (ToggleAction) { ToggleAction(_toggleItem, on); }
}

void ToggleCellView::OnClick() {
  Engine::Debug::Log("OnClick");
  if (!_slider) { return; }
  const bool checked = _toggleItem && _toggleItem->Checked;
  // `SetValue` is the notifying setter, so the listener added in `Start` writes the record;
  // writing it here as well would do that work twice.
  _slider->SetValue(checked ? 0.0f : 1.0f);
}
