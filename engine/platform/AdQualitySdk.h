#pragma once

// The ad-quality SDK as the game sees it: started once with an app key, it calls its configured
// callback when its configuration is in, on a later frame. This build carries a stand-in that
// records the start for tests and answers after a short delay.

#include <functional>
#include <string>

namespace Engine {

class AdQualitySdk {
 public:
  struct Configuration {
    std::function<void()> OnSdkConfigured;
  };

  static void Reset();
  static void Initialize(const std::string& appKey, Configuration configuration);
  static int InitializeCount();
  static const std::string& AppKey();

 private:
  AdQualitySdk() = delete;
};

}  // namespace Engine
