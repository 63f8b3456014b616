#pragma once

// The three-way animation speed control: Slow, Fast and Off. The chosen button is not interactable
// and its text takes the row's green; the other two are interactable with white text.

#include "engine/math/Color.h"
#include "shell/settings/ActionCellView.h"

#include <functional>
#include <memory>

class SegmentedCellView : public ActionCellView {
 public:
  static inline const Engine::Color BackgroundColor = Engine::Color::FromBytes(32, 90, 42);

  SegmentedCellView() = default;
  SegmentedCellView(const SegmentedCellView& other);

  Engine::UI::Button* _leftButton = nullptr;
  Engine::UI::Button* _middleButton = nullptr;
  Engine::UI::Button* _rightButton = nullptr;
  Engine::UI::Label* _leftText = nullptr;
  Engine::UI::Label* _middleText = nullptr;
  Engine::UI::Label* _rightText = nullptr;
  std::function<void(const std::shared_ptr<SettingItem>&, int)> SegmentedAction;

  void Awake() override;
  void Start() override;
  void DescribeReferences(Engine::References& refs) override;
  void UpdateCell(const std::shared_ptr<SettingItem>& record) override;

  void LeftButtonTapped() { Choose(0); }
  void MiddleButtonTapped() { Choose(1); }
  void RightButtonTapped() { Choose(2); }
  void UpdateButtons(int index);

 private:
  void Choose(int index);

  std::shared_ptr<SegmentedSettingItem> _segmentedItem;
  int _chosen = 0;
};
