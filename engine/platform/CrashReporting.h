#pragma once

// Stand-in for the crash-reporting SDK: a dependency check that completes on a pool thread
// (available, or the failure a scenario configured), an app handle, a user id for crashes and one for
// analytics, and log lines. The ids and lines are kept in a side file of the data folder,
// "crash-reporting.log", one record a line ("user ID", "analytics user ID", "log TEXT"), as the
// real SDK keeps them for the next crash report. Nothing leaves the machine.

#include "engine/tasks/Task.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class CrashReportingDependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

std::string_view CrashReportingDependencyStatusName(CrashReportingDependencyStatus status);

class CrashReportingApp {
 public:
  static constexpr const char* SideFileName = "crash-reporting.log";

  // The app of this process; its side file lies in the data folder current when first used.
  static CrashReportingApp* DefaultInstance();

  void SetUserId(std::string_view id);
  void SetAnalyticsUserId(std::string_view id);
  void Log(std::string_view line);

  std::string UserId() const;
  std::string AnalyticsUserId() const;
  std::vector<std::string> Lines() const;
  const std::filesystem::path& SideFile() const { return _sideFile; }

  explicit CrashReportingApp(std::filesystem::path sideFile);

 private:
  void Append(std::string_view kind, std::string_view value);

  mutable std::mutex _mutex;
  std::filesystem::path _sideFile;
  std::string _userId;
  std::string _analyticsUserId;
  std::vector<std::string> _lines;
};

class CrashReporting {
 public:
  // Checks (and would fix) the SDK's dependencies on a pool thread.
  static Tasks::Task<CrashReportingDependencyStatus> CheckAndFixDependenciesAsync();
  // Scenario: the outcome of the next checks (Available unless set).
  static void SetDependencyOutcome(CrashReportingDependencyStatus status);
  static int CheckCount();
};

}  // namespace Engine
