#pragma once

#include "ads/DebugAdUnitType.h"
#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <string>

// The testers' screen that replaces one ad unit id at run time; opened by "OpenAdsDebugCanvas"
// from the daily-challenge debug menu. Production builds never open it.
class AdsDebugCanvas : public Engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The apply button: the entered id for the selected unit, then the screen closes.
  void OnButtonTapped();
  void OnCloseButtonTapped();

  // Scene values: the text input and the drop-down's selection.
  DebugAdUnitType _selected = DebugAdUnitType::Banner;

 private:
  void Open();
  void Close();

  BusListeners _listeners;
  std::string _adUnitIdText;
};
