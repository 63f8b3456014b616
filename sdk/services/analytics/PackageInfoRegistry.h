#pragma once

// The library versions reported at every new session. Each SDK library registers its package name
// and version under its namespace; libraries whose namespace starts with "Qavix." count as the
// maker's own, the others as third-party.

#include <string>
#include <vector>

namespace Qavix::Metrics::Analytics {

class PackageInfoRegistry {
 public:
  struct Record {
    std::string Namespace;
    std::string PackageName;
    std::string PackageVersion;
  };

  static constexpr const char* LanguageTag = "cpp";
  static constexpr const char* EngineTag = "ruzaruvi_engine";

  // This library's own record is always first.
  static std::vector<Record> Records();
  static void Register(Record record);
  static void ClearRegistered();
  static std::string EngineVersion();
};

}  // namespace Qavix::Metrics::Analytics
