#pragma once

// A switch row: a 0..1 slider drawn as the switch, and click areas covering the row. A slider
// value that truncates to 1 is on; tapping anywhere on the row flips the slider, whose change then
// updates the record and runs `ToggleAction`.

#include "shell/settings/ActionCellView.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {
class Slider;
}
class ClickDetector;

class ToggleCellView : public ActionCellView {
 public:
  ToggleCellView() = default;
  ToggleCellView(const ToggleCellView& other);

  Engine::UI::Slider* _slider = nullptr;
  std::vector<ClickDetector*> _clickables;
  std::function<void(const std::shared_ptr<ToggleSettingItem>&, bool)> ToggleAction;

  void Start() override;
  void DescribeReferences(Engine::References& refs) override;
  void UpdateCell(const std::shared_ptr<SettingItem>& record) override;

  void UpdateChecker(bool on);
  void OnCheckboxValueChanged(float value);
  void OnClick();

 private:
  std::shared_ptr<ToggleSettingItem> _toggleItem;
};
