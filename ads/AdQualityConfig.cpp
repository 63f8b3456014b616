/*
 * Logs one line when the ad-quality SDK reports its configuration.
 */
#include "ads/AdQualityConfig.h"

#include "core/log/Logger.h"

void AdQualityConfig::onSdkConfigured() {
  Logger::Info("AdQuality initialized");
}
