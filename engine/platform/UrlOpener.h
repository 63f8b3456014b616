#pragma once

// Opening a page in the browser or the store. Only http and https addresses are opened; anything else is
// refused with a warning, since an address can come from remote configuration. The address is passed to
// `xdg-open` as one argument of an argument vector (no shell ever sees it). In recording mode (headless
// runs and tests) nothing is spawned and the addresses are kept for inspection.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class UrlOpener {
 public:
  // True when the address was accepted (opened or recorded).
  static bool OpenURL(std::string_view url);
  static void SetRecording(bool recording);
  static bool Recording();
  static std::vector<std::string> Opened();
  static void ClearOpened();
  static bool IsAllowed(std::string_view url);
};

}  // namespace Engine
