#pragma once

// A recycled row of the settings list bound to one record: title, icon, the legal row's badge
// while optional new terms are unseen, and the warning colours of the customization rows. A tap on
// the row's button runs `TapAction`. Header, info and separator rows are the same view made from
// templates without an icon.

#include "core/board/BusListeners.h"
#include "engine/effects/Material.h"
#include "engine/math/Color.h"
#include "engine/ui/ListRowView.h"
#include "shell/settings/SettingItem.h"

#include <functional>
#include <memory>

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class Image;
class Label;
}  // namespace UI
}  // namespace Engine

class ActionCellView : public Engine::UI::ListRowView {
 public:
  static inline const Engine::Color Gold = Engine::Color::FromBytes(227, 168, 55);
  static inline const Engine::Color Green = Engine::Color::FromBytes(32, 90, 42);

  ActionCellView() = default;
  ActionCellView(const ActionCellView& other);

  // Scene data; each may be absent.
  Engine::UI::Label* _titleText = nullptr;
  Engine::UI::Image* _icon = nullptr;
  Engine::UI::Image* _backgroundImage = nullptr;
  Engine::GameObject* _accessory = nullptr;
  // What marks the row as tappable (its chevron); hidden, with the background, on an empty row.
  Engine::GameObject* _decoration = nullptr;

  std::function<void()> TapAction;

  void Awake() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  virtual void UpdateCell(const std::shared_ptr<SettingItem>& record);
  void OnClick();

  Engine::RectTransform* BackgroundRectTransform() const;
  Engine::UI::Button* Button() const { return _button; }
  const std::shared_ptr<SettingItem>& Record() const { return _record; }

 protected:
  std::shared_ptr<SettingItem> _record;

 private:
  void CheckLegalWarning();
  void UpdateAccessoryVisibility();
  bool LegalTermsSeen() const;
  void HideBadge();
  void UpdateWarningLevel(const SettingItem& record);
  void ResetWarningLevel();
  void SetColours(Engine::Color background, Engine::Color foreground, Engine::MaterialPtr material);

  Engine::UI::Button* _button = nullptr;
  int _tosVersion = 0;
  int _ppVersion = 0;
  BusListeners _badgeListeners;
  Engine::MaterialPtr _highlightMaterial;
  Engine::MaterialPtr _highlightMaterialOffsetted;
};

class HeaderCellView : public ActionCellView {};
class InfoCellView : public ActionCellView {};
// A separator starts where the titles of the row above it start: past the icon under an action row,
// at the plain inset under a switch or the animation control.
class SeparatorCellView : public ActionCellView {
 public:
  static constexpr float PlainRowInset = 44;
  static constexpr float IconRowInset = 130;

  void SetInset(float left);
};
