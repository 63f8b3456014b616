#pragma once

// The ad-quality SDK's callback object.
class AdQualityConfig {
 public:
  // The SDK has its configuration: logs "AdQuality initialized".
  void onSdkConfigured();
};
