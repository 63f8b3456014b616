/*
 * Rebinds a reusable list row to a record: UpdateCell sets the text, icon and visibility, then the
 * legal badge, then the warning colours. Because the same view may have shown another record
 * before, the branches for ordinary rows put badge and colours back instead of leaving them. The
 * badge also depends on two messages, which the row listens to only while optional terms are
 * unseen. A click goes from the button through OnClick to TapAction.
 */
#include "shell/settings/ActionCellView.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/TosPpManager.h"
#include "shell/settings/SettingsServices.h"

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

// TapAction, the bound record, the cached button and the badge state are not copied, so a row made
// from a template must be given its own action and record.
ActionCellView::ActionCellView(const ActionCellView& other)
    : Engine::UI::ListRowView(other),
      _titleText(other._titleText),
      _icon(other._icon),
      _backgroundImage(other._backgroundImage),
      _accessory(other._accessory),
      _decoration(other._decoration),
      _highlightMaterial(other._highlightMaterial),
      _highlightMaterialOffsetted(other._highlightMaterialOffsetted) {}

void ActionCellView::DescribeReferences(Engine::References& refs) {
  refs.Optional("_titleText", _titleText);
  refs.Optional("_icon", _icon);
  refs.Optional("_backgroundImage", _backgroundImage);
  refs.Optional("_accessory", _accessory);
  refs.Optional("_decoration", _decoration);
  refs.Optional("TapAction", TapAction);
}

void ActionCellView::Awake() {
  _button = GetGameObject()->GetComponent<Engine::UI::Button>();
  if (_button) {
    _button->OnClick().AddListener([this] { OnClick(); });
  }
}

void ActionCellView::OnDestroy() {
  // The listeners call back into this row, so they must go before it does.
  _badgeListeners.RemoveAll();
}

void ActionCellView::OnClick() {
  if (TapAction) { TapAction(); }
}

Engine::RectTransform* ActionCellView::BackgroundRectTransform() const {
  return _backgroundImage ? _backgroundImage->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

void ActionCellView::UpdateCell(const std::shared_ptr<SettingItem>& record) {
  // A null record leaves the row, including its previous record, untouched.
  if (!record) { return; }
  _record = record;
  // An empty row reuses the action template but shows nothing of a row.
  const bool empty = record->CellType == CellType::None;
  // The volume row switches the sound in place: it opens nothing, so it shows no chevron.
  if (_decoration) { _decoration->SetActive(!empty && record->ItemType != SettingItemType::Sound); }
  if (_backgroundImage) { _backgroundImage->SetEnabled(!empty); }
  if (_titleText) { _titleText->SetText(record->Title); }
  // Rows without an icon stop here, so neither the badge nor the warning colours are worked out
  // for them.
  if (!_icon) { return; }
  if (record->Icon) {
    _icon->SetSprite(record->Icon);
    _icon->SetEnabled(true);
  } else {
    _icon->SetEnabled(false);
  }
  if (record->ItemType == SettingItemType::Legal && record->CellType == CellType::Action) {
    CheckLegalWarning();
  } else {
    // Clears a badge, and its listeners, that the row may still carry from an earlier legal
    // record.
    HideBadge();
  }
  UpdateWarningLevel(*record);
}

void ActionCellView::HideBadge() {
  if (_accessory) { _accessory->SetActive(false); }
  _badgeListeners.RemoveAll();
}

void ActionCellView::CheckLegalWarning() {
  const TosPpManager* tosPp = SettingsServices::TosPp();
  if (!tosPp || !tosPp->ActivatedOptionalProcess()) { return; }
  // The versions are kept in members because LegalTermsSeen compares against them again when a
  // message arrives later.
  _tosVersion = tosPp->ExperimentTosVersion();
  _ppVersion = tosPp->ExperimentPpVersion();
  if (LegalTermsSeen()) { return; }
  if (_accessory) { _accessory->SetActive(true); }
  // One registration per message, however often the row is bound again.
  _badgeListeners.RemoveAll();
  _badgeListeners.Add(Events::TosPpOptionalTosClicked, Callback<>(this, &ActionCellView::UpdateAccessoryVisibility));
  _badgeListeners.Add(Events::TosPpOptionalPpClicked, Callback<>(this, &ActionCellView::UpdateAccessoryVisibility));
}

bool ActionCellView::LegalTermsSeen() const {
  // Both documents must be covered: with versions 3 and 2, stored values 3 and 1 still count as
  // unseen, while 3 and 2, or anything higher, count as seen.
  return Engine::Preferences::GetInt(Keys::TosPpOptionalTosClicked) >= _tosVersion &&
         Engine::Preferences::GetInt(Keys::TosPpOptionalPpClicked) >= _ppVersion;
}

void ActionCellView::UpdateAccessoryVisibility() {
  // Either message leads here, but the badge stays until both documents are seen, so opening just
  // one changes nothing.
  if (LegalTermsSeen()) { HideBadge(); }
}

void ActionCellView::UpdateWarningLevel(const SettingItem& record) {
  const bool deck = record.ItemType == SettingItemType::DeckCustomization;
  const bool background = record.ItemType == SettingItemType::BackgroundCustomization;
  if (record.CellType != CellType::Action || (!deck && !background)) {
    // Other rows get the plain colours too, since the view may last have shown a highlighted
    // customization row.
    ResetWarningLevel();
    return;
  }
  // The casts give both branches of the conditional one common pointer type; the two coordinator
  // types differ.
  const CustomizationCoordinator* coordinator =
      deck ? static_cast<const CustomizationCoordinator*>(DeckCustomizationCoordinator::MainCoordinator())
           : static_cast<const CustomizationCoordinator*>(BackgroundCustomizationCoordinator::MainCoordinator());
  if (!coordinator) {
    ResetWarningLevel();
    return;
  }
  switch (coordinator->GetWarningLevel()) {
    case CustomizationWarningLevel::High:
      // The highlight material depends on the row: the deck row takes the plain one and the
      // background row the offsetted one.
      SetColours(Gold, Engine::Color::White(), deck ? _highlightMaterial : _highlightMaterialOffsetted);
      break;
    case CustomizationWarningLevel::Normal:
      SetColours(Green, Gold, nullptr);
      break;
    default:
      ResetWarningLevel();
      break;
  }
}

void ActionCellView::ResetWarningLevel() {
  // The null material removes a highlight left by an earlier High level.
  SetColours(Green, Engine::Color::White(), nullptr);
}

void ActionCellView::SetColours(Engine::Color background, Engine::Color foreground, Engine::MaterialPtr material) {
  if (_backgroundImage) {
    _backgroundImage->SetColor(background);
    _backgroundImage->SetMaterial(std::move(material));
  }
  if (_titleText) { _titleText->SetColor(foreground); }
  if (_icon) { _icon->SetColor(foreground); }
}

void SeparatorCellView::SetInset(float left) {
  Engine::Transform* transform = GetTransform();
  // Without this check a row with no children would ask for child -1.
  if (!transform || transform->ChildCount() == 0) { return; }
  // The line is the row's last child (its touch area comes first).
  auto* line = transform->GetChild(transform->ChildCount() - 1)->GetGameObject()->GetComponent<Engine::RectTransform>();
  // Only the left edge moves; the vertical offset is kept. A line at 44 given 130 is written once,
  // and a repeat call with 130 writes nothing.
  if (line && line->OffsetMin().x != left) { line->SetOffsetMin({left, line->OffsetMin().y}); }
}
