#pragma once

// Analytics bookkeeping of the operations layer kept in the preferences.
class AnalyticsPersistentStore {
 public:
  static constexpr const char* SNUIDDeviceMappingCompletedKey = "SNUIDDeviceMappingCompleted";

  // Stores 1 or 0 under "AttributionCurrentGameEasyToWin", read later by the attribution
  // milestones.
  static void SetCurrentGameEasyToWin(bool isEasyToWin);

  // The mapping of the player id to the device is queued once per installation.
  static bool IsDeviceMappingCompleted();
  static void SetDeviceMappingCompleted();
};
