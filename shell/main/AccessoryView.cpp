#include "shell/main/AccessoryView.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/ui/Label.h"

#include <string>

AccessoryView::AccessoryView(const AccessoryView& other)
    : Engine::Component(other),
      _accessoryViewType(other._accessoryViewType),
      _remainingAmountText(other._remainingAmountText),
      _settingsIcon(other._settingsIcon),
      _accessoryParent(other._accessoryParent) {}

void AccessoryView::Awake() {
  switch (_accessoryViewType) {
    case AccessoryViewType::AccessoryViewTypeHint:
      _listeners.Add(SolitaireMessengerEvents::HintRemainingAmountUpdated,
                     Callback<int>(this, &AccessoryView::OnRemainingAmountUpdated));
      break;
    case AccessoryViewType::AccessoryViewTypeShuffle:
      _listeners.Add(SolitaireMessengerEvents::ShuffleRemainingAmountUpdated,
                     Callback<int>(this, &AccessoryView::OnRemainingAmountUpdated));
      break;
    case AccessoryViewType::AccessoryViewTypeSettings:
      break;
  }
  if (_accessoryParent && _accessoryViewType != AccessoryViewType::AccessoryViewTypeSettings) {
    _accessoryParent->SetActive(false);
  }
}

void AccessoryView::Start() {
  if (_accessoryViewType == AccessoryViewType::AccessoryViewTypeSettings) { OnCustomizationNewAmountDidChange(); }
}

void AccessoryView::OnDestroy() {
  _listeners.RemoveAll();
}

void AccessoryView::OnRemainingAmountUpdated(int amount) {
  if (_remainingAmountText) { _remainingAmountText->SetText(std::to_string(amount)); }
  if (_accessoryParent) { _accessoryParent->SetActive(true); }
}

// No customization content has arrived in this build, so no item is new.
void AccessoryView::OnCustomizationNewAmountDidChange() {
  if (_settingsIcon) { _settingsIcon->SetActive(false); }
}
