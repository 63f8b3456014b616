#include "sdk/services/analytics/PackageInfoRegistry.h"

#include <mutex>

#include "sdk/services/analytics/PackageInfo.h"

namespace Qavix::Metrics::Analytics {

namespace {
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<PackageInfoRegistry::Record>& Registered() {
  static std::vector<PackageInfoRegistry::Record> records;
  return records;
}
}  // namespace

std::vector<PackageInfoRegistry::Record> PackageInfoRegistry::Records() {
  std::vector<Record> records{{"Qavix.Metrics.Analytics", PackageInfo::PackageName, PackageInfo::PackageVersion}};
  std::lock_guard lock(Mutex());
  records.insert(records.end(), Registered().begin(), Registered().end());
  return records;
}

void PackageInfoRegistry::Register(Record record) {
  std::lock_guard lock(Mutex());
  Registered().push_back(std::move(record));
}

void PackageInfoRegistry::ClearRegistered() {
  std::lock_guard lock(Mutex());
  Registered().clear();
}

std::string PackageInfoRegistry::EngineVersion() {
#ifdef RUZARUVI_VERSION
  return RUZARUVI_VERSION;
#else
  return "0";
#endif
}

}  // namespace Qavix::Metrics::Analytics
