#pragma once

// Owns the maker's track package (batched analytics calls with their queue files) and analytics
// package (sessions, frame times, life-cycle metrics), reports the app start, and after each login
// tells the track service who the player and the device are: demographics, one association per
// device identifier and, once per installation, the mapping of the player id to the device.
//
// Every call here returns at once: the track service queues it in its files and holds it back
// until a session exists, so an offline run loses nothing and waits for nothing.

#include "core/board/BusListeners.h"
#include "sdk/services/analytics/AnalyticsPackage.h"
#include "sdk/services/analytics/AnalyticsSettings.h"
#include "sdk/services/track/TrackPackage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QTrackManager {
 public:
  using Identifiers = std::vector<std::pair<std::string, std::string>>;

  QTrackManager();
  ~QTrackManager();
  QTrackManager(const QTrackManager&) = delete;
  QTrackManager& operator=(const QTrackManager&) = delete;

  const std::shared_ptr<Qavix::Qdk::Services::Track::TrackPackage>& TrackPackage() const { return _trackPackage; }
  const std::shared_ptr<Qavix::Metrics::Analytics::AnalyticsPackage>& AnalyticsPackage() const {
    return _analyticsPackage;
  }
  const Identifiers& DeviceIdentifiers() const { return _identifiers; }

  // The country part of the device locale ("US" of "en_US"), or the empty text.
  static std::string GetCountry();
  static std::string GetLocale();
  std::string GetSafeDeviceId() const;
  static std::string GetDeviceId();

  void SendAttributionDeviceTracking(const std::string& attributionDeviceId);

  // The clock the track batches are timed on when a test sets one; none is the operations root's
  // frame clock.
  static Engine::Tasks::IMonotonicClock*& BatchClock();

 private:
  void OnLoginCompleted();
  std::string Identifier(const std::string& name) const;

  Identifiers _identifiers;
  std::shared_ptr<Qavix::Qdk::Services::Track::TrackPackage> _trackPackage;
  Qavix::Metrics::Analytics::AnalyticsSettingsPtr _analyticsSettings;
  std::shared_ptr<Qavix::Metrics::Analytics::AnalyticsPackage> _analyticsPackage;
  BusListeners _listeners;
  std::filesystem::path _scratchFolder;
};
