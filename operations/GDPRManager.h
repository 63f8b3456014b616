#pragma once

// The player's GDPR request status and the PIN for the maker's privacy portal. After each login
// and on each resume the user-data service is asked for the status ("GDPRStatusCompleted" on every
// successful answer; failures are silent and keep the last status). A PIN is requested from the
// compliance service on demand and kept for the run ("GDPRPinSuccess"); a failed request sends one
// error event, carrying the HTTP status and at most 200 characters of the body, and "GDPRPinFail".
//
// The portal and support pages are settings of the build and are opened only when they are https
// addresses; the values put into them are percent-encoded.

#include "core/board/BusListeners.h"
#include "sdk/services/common/Qid.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

enum class GdprStatus { None = 0, Suspend = 1, PendingDelete = 2, Delete = 3 };

class GDPRManager {
 public:
  static constexpr const char* PrivacyPortalKey = "gdpr.privacyPortal";
  static constexpr const char* CustomerSupportUrlKey = "gdpr.customerSupportUrl";
  static constexpr const char* StatusAttribute = "gdpr_request_status.status";
  static constexpr const char* ComplianceTypeAttribute = "gdpr_request_status.compliance_type";

  GDPRManager();
  ~GDPRManager();
  GDPRManager(const GDPRManager&) = delete;
  GDPRManager& operator=(const GDPRManager&) = delete;

  void CheckStatus();
  void GeneratePin();
  void OpenPersonalDataRequestUrl();
  void OpenCCPAUrl();
  void OpenCustomerSupportUrl();
  // Erases the preferences and the stored credentials, then creates a new account.
  void DeleteUserData();

  const std::string& GdprPin() const { return _gdprPin; }
  GdprStatus Status() const { return _status; }
  const std::string& ComplianceType() const { return _complianceType; }
  static std::string GdprQid();
  static std::string GdprAppId();

  static GdprStatus MapStatus(const std::string& text);

 private:
  // Unreserved characters stay, every other byte becomes %XX.
  static std::string PercentEncoded(const std::string& text);
  struct StatusService {
    std::string appId;
    Qavix::Qdk::Services::Common::Qid qid;
  };

  void OnLoginCompleted();
  void RequestPin(std::function<void(bool)> callback);
  void OpenPortal(const std::string& pathFormat);

  std::string _gdprPin;
  GdprStatus _status = GdprStatus::None;
  std::string _complianceType;
  std::optional<StatusService> _statusService;
  BusListeners _listeners;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
