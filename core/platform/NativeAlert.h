#pragma once

#include <functional>
#include <string>

// The platform's own alert box. Android has none the game uses, so ShowAlert does nothing there
// and the response is never raised.
class NativeAlert {
 public:
  using ResponseHandler = std::function<void(bool accepted)>;

  static void SetResponseHandler(ResponseHandler handler);
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& accept,
                        const std::string& reject);
};
