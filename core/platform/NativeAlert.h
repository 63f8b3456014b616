#pragma once

#include <string>

// The platform's own alert box. Android has none the game uses, so ShowAlert does nothing there
// and no answer ever comes back.
class NativeAlert {
 public:
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& accept,
                        const std::string& reject);
};
