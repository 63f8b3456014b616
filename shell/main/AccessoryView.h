#pragma once

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Label;
}

enum class OfferType : int;

enum class AccessoryViewType { AccessoryViewTypeHint = 0, AccessoryViewTypeShuffle = 1, AccessoryViewTypeSettings = 2 };

// The badge on a toolbar button: the hints or shuffles left, or the Settings button's mark for new
// decks and backgrounds. A count badge stays hidden until its supply has announced an amount, so a
// supply that has not been loaded shows no made-up number; the new-items mark stays hidden while
// no new item is known.
class AccessoryView : public Engine::Component {
 public:
  // Scene data.
  AccessoryViewType _accessoryViewType = AccessoryViewType::AccessoryViewTypeHint;
  Engine::Handle<Engine::UI::Label> _remainingAmountText;
  Engine::Handle<Engine::GameObject> _settingsIcon;
  // The badge's circle and number; shown with the first amount.
  Engine::Handle<Engine::GameObject> _accessoryParent;

  AccessoryView() = default;
  AccessoryView(const AccessoryView& other);

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnRemainingAmountUpdated(int amount);
  void OnCustomizationNewAmountDidChange();
  // A reward of the exclusive offer arrives: the matching badge (hints, shuffles, or Settings for a
  // deck or background) pulses, then runs the action.
  void OnExclusiveOfferAccessoryUpdated(OfferType type, std::string key, int count, std::function<void()> action);

 private:
  BusListeners _listeners;
};
