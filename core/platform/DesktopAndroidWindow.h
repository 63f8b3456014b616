#pragma once

#include "core/platform/IAndroidWindowBridge.h"

#include <string>
#include <vector>

// The desktop's stand-in for the Android window: a desktop window has no system bars, so every
// call is only recorded (tests read the record). There is no separate UI thread: a posted step
// runs at once, or, for a window made with deferSteps, on the next Pump, in posting order.
class DesktopAndroidWindow final : public IAndroidWindowBridge {
 public:
  explicit DesktopAndroidWindow(int sdkInt = 30, bool deferSteps = false) : _sdkInt(sdkInt), _deferSteps(deferSteps) {}

  int SdkInt() override { return _sdkInt; }
  void RunOnUiThread(std::function<void()> step) override;

  void SetFlags(int flags, int mask) override;
  void AddFlags(int flags) override;
  void ClearFlags(int flags) override;
  void SetStatusBarColor(std::uint32_t argb) override;
  void SetNavigationBarColor(std::uint32_t argb) override;
  void SetSystemUiVisibility(int visibility) override;
  int StableInsetTop() override { return stableInsetTop; }
  std::optional<int> CutoutSafeInsetTop() override { return cutoutSafeInsetTop; }
  void SetRootViewPadding(int left, int top, int right, int bottom) override;
  void SetRootViewBackgroundColor(std::uint32_t argb) override;

  // Runs the posted UI-thread steps.
  void Pump();

  int stableInsetTop = 0;
  std::optional<int> cutoutSafeInsetTop;
  // "setFlags 0x500 -1", "addFlags 0x800", "setSystemUiVisibility 0x1006", ...
  std::vector<std::string> calls;

 private:
  int _sdkInt;
  bool _deferSteps;
  std::vector<std::function<void()>> _pending;
};
