/*
 * Keeps the ids and log lines twice: in memory for the getters, and as text records appended to
 * the side file. Each change is made and recorded under one hold of the app's mutex, so the order
 * of the records matches the order of the changes. The dependency check works apart from the app
 * object, on two process-wide atomics: one holds the configured outcome, the other counts the
 * checks.
 */
#include "engine/platform/CrashReporting.h"

#include "engine/platform/DataFolders.h"
#include "engine/platform/PrivateFiles.h"

#include <atomic>
#include <memory>

namespace Engine {

namespace {

std::atomic<CrashReportingDependencyStatus> g_outcome{CrashReportingDependencyStatus::Available};
std::atomic<int> g_checks{0};

// Records keep to one line: a line break in a log text would start a forged record.
std::string OneLine(std::string_view text) {
  // Each break becomes one space, so the length stays the same: "a\r\nb" turns into "a", two
  // spaces and "b".
  std::string out(text);
  for (char& c : out) {
    if (c == '\n' || c == '\r') { c = ' '; }
  }
  return out;
}

}  // namespace

std::string_view CrashReportingDependencyStatusName(CrashReportingDependencyStatus status) {
  switch (status) {
    case CrashReportingDependencyStatus::Available:
      return "Available";
    case CrashReportingDependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case CrashReportingDependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case CrashReportingDependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case CrashReportingDependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case CrashReportingDependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case CrashReportingDependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case CrashReportingDependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an integer.
  return "UnavailableOther";
}

CrashReportingApp::CrashReportingApp(std::filesystem::path sideFile) : _sideFile(std::move(sideFile)) {}

// The static is initialized once, even when several threads call first together, so a later change
// of the current data folder does not move the side file.
CrashReportingApp* CrashReportingApp::DefaultInstance() {
  // Lives to the end of the process: pool threads may still log into it while the app exits.
  static CrashReportingApp* app = new CrashReportingApp(DataFolders::Current().data / SideFileName);
  return app;
}

// Callers already hold _mutex. It is not recursive, so locking it here would deadlock.
void CrashReportingApp::Append(std::string_view kind, std::string_view value) {
  // With an empty path the app keeps its values in memory only.
  if (_sideFile.empty()) { return; }
  std::string line(kind);
  line += ' ';
  line += OneLine(value);
  line += '\n';
  (void)PrivateFiles::Append(_sideFile, line);
}

void CrashReportingApp::SetUserId(std::string_view id) {
  std::lock_guard<std::mutex> guard(_mutex);
  _userId = id;
  Append("user", id);
}

void CrashReportingApp::SetAnalyticsUserId(std::string_view id) {
  std::lock_guard<std::mutex> guard(_mutex);
  _analyticsUserId = id;
  Append("analytics user", id);
}

void CrashReportingApp::Log(std::string_view line) {
  std::lock_guard<std::mutex> guard(_mutex);
  _lines.emplace_back(line);
  Append("log", line);
}

std::string CrashReportingApp::UserId() const {
  std::lock_guard<std::mutex> guard(_mutex);
  return _userId;
}

std::string CrashReportingApp::AnalyticsUserId() const {
  std::lock_guard<std::mutex> guard(_mutex);
  return _analyticsUserId;
}

std::vector<std::string> CrashReportingApp::Lines() const {
  std::lock_guard<std::mutex> guard(_mutex);
  // A copy made under the lock, so the caller can walk it while other threads go on logging.
  return _lines;
}

Tasks::Task<CrashReportingDependencyStatus> CrashReporting::CheckAndFixDependenciesAsync() {
  // Counts calls, not completed checks.
  ++g_checks;
  // Read on the calling thread and captured by value: a SetDependencyOutcome that comes later
  // affects the next checks, not this pending one.
  CrashReportingDependencyStatus outcome = g_outcome.load();
  return Tasks::Task<>::Run([outcome] { return outcome; });
}

void CrashReporting::SetDependencyOutcome(CrashReportingDependencyStatus status) {
  g_outcome = status;
}

int CrashReporting::CheckCount() {
  return g_checks.load();
}

}  // namespace Engine
