#include "shell/main/AccessoryView.h"

#include "ads/offers/ExclusiveOfferData.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

#include <string>

AccessoryView::AccessoryView(const AccessoryView& other)
    : Engine::Component(other),
      _accessoryViewType(other._accessoryViewType),
      _remainingAmountText(other._remainingAmountText),
      _settingsIcon(other._settingsIcon),
      _accessoryParent(other._accessoryParent) {}

void AccessoryView::DescribeReferences(Engine::References& refs) {
  refs.Optional("_remainingAmountText", _remainingAmountText);
  refs.Optional("_settingsIcon", _settingsIcon);
  refs.Required("_accessoryParent", _accessoryParent);
}

void AccessoryView::Awake() {
  _listeners.Add(SolitaireMessengerEvents::ExclusiveOfferAccessoryUpdated,
                 Callback<OfferType, std::string, int, std::function<void()>>(
                     this, &AccessoryView::OnExclusiveOfferAccessoryUpdated));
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

void AccessoryView::OnExclusiveOfferAccessoryUpdated(OfferType type, std::string key, int,
                                                     std::function<void()> action) {
  const bool aids = type == OfferType::Single || type == OfferType::Double;
  bool mine = false;
  switch (_accessoryViewType) {
    case AccessoryViewType::AccessoryViewTypeHint:
      mine = aids && key != "Shuffle";
      break;
    case AccessoryViewType::AccessoryViewTypeShuffle:
      mine = aids && key == "Shuffle";
      break;
    case AccessoryViewType::AccessoryViewTypeSettings:
      mine = !aids;
      break;
  }
  if (!mine) { return; }
  // A hidden toolbar has nothing to show; the reward's action must still run.
  if (!GetGameObject()->ActiveInHierarchy()) {
    if (action) { action(); }
    return;
  }
  Engine::Transform* pulse = _accessoryParent ? _accessoryParent->GetTransform() : GetGameObject()->GetTransform();
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  sequence.Append(Engine::Tweens::Scale(*pulse, 1.4f, 0.2f));
  sequence.Append(Engine::Tweens::Scale(*pulse, 1.0f, 0.2f));
  sequence.AppendCallback([action] {
    if (action) { action(); }
  });
  sequence.SetLink(this);
}
