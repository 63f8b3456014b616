#pragma once

#include "core/game/Setting.h"

// The draw mode at hand for the stock, the waste and undo; follows "SettingUpdated" from its
// first use on.
class SettingDraw3CardHelper {
 public:
  static SettingDraw3CardHelper& Instance();

  bool Is3CardActive() const { return _is3CardActive; }
  void Update3CardSettingState();
  void OnSettingUpdated(Setting setting, bool newValue);

 private:
  SettingDraw3CardHelper();

  bool _is3CardActive = false;
};
