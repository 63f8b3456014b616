#pragma once

#include <string>

enum class CCPAStatus { CCPANone = 0, CCPAInCaNoStatus = 1, CCPAOptedIn = 2, CCPAOptedOut = 3 };

// The player's CCPA status, delivered as the variant of the experiment "ccpa_all_games" and kept
// under "ccpaOptedOutKey" for the next launch: the ads and attribution SDKs are started from the
// status the previous run stored, so a status received during a run takes effect at the next one.
class CCPAHelper {
 public:
  static constexpr const char* ccpaKey = "ccpaOptedOutKey";
  static constexpr const char* ccpaInCaNoStatus = "InCaNoStatus";
  static constexpr const char* CcpaOptedIn = "OptedIn";
  static constexpr const char* CcpaOptedOut = "OptedOut";

  CCPAHelper();

  CCPAStatus CurrentStatus() const { return _currentStatus; }
  bool AllowsSdkInit() const { return _currentStatus != CCPAStatus::CCPAOptedOut; }

  // Stores the status named by the variant (exact letter case; anything else is no status) and
  // broadcasts "CCPAStatusChanged", also when nothing changed.
  void Save(const std::string& variant);

  static const char* StatusName(CCPAStatus status);

 private:
  CCPAStatus _currentStatus = CCPAStatus::CCPANone;
};
