#pragma once

// The full-screen test ad of the ads SDK stand-in in a window: a dark cover over everything with
// the ad's kind, a countdown of its seconds and a close button. Closing calls back; the SDK
// decides what closing means (a rewarded video closed before its countdown ended is skipped).

#include <functional>
#include <string>

namespace Engine {

class AdsTestOverlay {
 public:
  static void Show(const std::string& title, std::function<void()> onClose);
  static void SetSecondsLeft(float seconds);
  static void Hide();
  static bool IsShown();

 private:
  AdsTestOverlay() = delete;
};

}  // namespace Engine
