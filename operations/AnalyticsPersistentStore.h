#pragma once

// Analytics bookkeeping of the operations layer kept in the preferences.
class AnalyticsPersistentStore {
 public:
  // Stores 1 or 0 under "AttributionCurrentGameEasyToWin", read later by the attribution
  // milestones.
  static void SetCurrentGameEasyToWin(bool isEasyToWin);
};
