#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// The Android calls of the window chrome, as Android names them: the API level ("SDK_INT"), the
// activity's "runOnUiThread", the window's flag and colour calls, and the decor view's visibility,
// insets, cut-out, padding and background.
class IAndroidWindowBridge {
 public:
  virtual ~IAndroidWindowBridge() = default;

  virtual int SdkInt() = 0;
  // The step runs later on the UI thread, in the order steps were posted.
  virtual void RunOnUiThread(std::function<void()> step) = 0;

  virtual void SetFlags(int flags, int mask) = 0;
  virtual void AddFlags(int flags) = 0;
  virtual void ClearFlags(int flags) = 0;
  virtual void SetStatusBarColor(std::uint32_t argb) = 0;
  virtual void SetNavigationBarColor(std::uint32_t argb) = 0;
  virtual void SetSystemUiVisibility(int visibility) = 0;

  virtual int StableInsetTop() = 0;
  // The display cut-out's safe top inset; nothing without a cut-out.
  virtual std::optional<int> CutoutSafeInsetTop() = 0;
  virtual void SetRootViewPadding(int left, int top, int right, int bottom) = 0;
  virtual void SetRootViewBackgroundColor(std::uint32_t argb) = 0;
};
