/*
 * Shows one of three choices in a settings row and reports a new one when tapped. UpdateCell keeps
 * the record and draws its index; a tap goes through Choose, which redraws the buttons and then
 * passes the kept record and the new index to SegmentedAction. The cell itself stores no setting,
 * so saving is up to that callback.
 */
#include "shell/settings/SegmentedCellView.h"

#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/settings/SettingsTerms.h"

// The callback and the current record are not copied, so a copied cell needs both before its taps
// can reach a setting.
SegmentedCellView::SegmentedCellView(const SegmentedCellView& other)
    : ActionCellView(other),
      _leftButton(other._leftButton),
      _middleButton(other._middleButton),
      _rightButton(other._rightButton),
      _leftText(other._leftText),
      _middleText(other._middleText),
      _rightText(other._rightText) {}

void SegmentedCellView::DescribeReferences(Engine::References& refs) {
  ActionCellView::DescribeReferences(refs);
  refs.Required("_leftButton", _leftButton);
  refs.Required("_middleButton", _middleButton);
  refs.Required("_rightButton", _rightButton);
  refs.Required("_leftText", _leftText);
  refs.Required("_middleText", _middleText);
  refs.Required("_rightText", _rightText);
  refs.Optional("SegmentedAction", SegmentedAction);
}

void SegmentedCellView::Awake() {
  ActionCellView::Awake();
  if (_leftButton) {
    _leftButton->OnClick().AddListener([this] { LeftButtonTapped(); });
  }
  if (_middleButton) {
    _middleButton->OnClick().AddListener([this] { MiddleButtonTapped(); });
  }
  if (_rightButton) {
    _rightButton->OnClick().AddListener([this] { RightButtonTapped(); });
  }
}

void SegmentedCellView::Start() {
  if (_leftText) { _leftText->SetText(SettingsTerms::Text("Slow")); }
  if (_middleText) { _middleText->SetText(SettingsTerms::Text("Fast")); }
  if (_rightText) { _rightText->SetText(SettingsTerms::Text("Off")); }
}

void SegmentedCellView::UpdateCell(const std::shared_ptr<SettingItem>& record) {
  ActionCellView::UpdateCell(record);
  auto segmented = std::dynamic_pointer_cast<SegmentedSettingItem>(record);
  // A record of another type leaves the previous choice and kept record as they were.
  if (!segmented) { return; }
  _segmentedItem = segmented;
  UpdateButtons(segmented->index);
}

void SegmentedCellView::UpdateButtons(int index) {
  // Anything other than 1 or 2 counts as 0, so exactly one button is chosen: -1 or 5 selects the
  // left one.
  _chosen = index == 1 || index == 2 ? index : 0;
  Engine::UI::Button* buttons[] = {_leftButton, _middleButton, _rightButton};
  Engine::UI::Label* texts[] = {_leftText, _middleText, _rightText};
  for (int i = 0; i < 3; ++i) {
    // Disabling the chosen button keeps a second tap on it from reporting the same choice again.
    if (buttons[i]) { buttons[i]->SetInteractable(i != _chosen); }
    if (texts[i]) { texts[i]->SetColor(i == _chosen ? BackgroundColor : Engine::Color::White()); }
  }
}

void SegmentedCellView::Choose(int index) {
  UpdateButtons(index);
  if (SegmentedAction) { SegmentedAction(_segmentedItem, index); }
}
