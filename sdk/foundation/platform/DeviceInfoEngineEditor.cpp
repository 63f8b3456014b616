/*
 * Works out the few editor facts that aren't fixed texts, from the environment, the zone link,
 * sysconf and the engine's screen. The locale and time zone logic sits in static helpers, which
 * the overrides merely call. The client id of DeviceInfoDefault is defined here as well, by the
 * same rule as the editor's.
 */
#include "sdk/foundation/platform/DeviceInfoEngineEditor.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Screen.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/platform/DeviceInfoDefault.h"
#include "sdk/foundation/util/CultureUtil.h"

namespace Qavix::Core::Platform {

std::string DeviceInfoEngineEditor::CultureLocale() {
  const char* lang = std::getenv("LANG");
  std::string name = lang == nullptr ? std::string() : Util::CultureUtil::GetCultureInfo(lang).Name;
  // The result has the culture's hyphenated form, unlike the underscore form of DeviceInfoDesktop.
  if (name.empty() || name == "c" || name == "posix") return "en-US";
  return name;
}

std::string DeviceInfoEngineEditor::LocalTimeZone() {
  const char* tz = std::getenv("TZ");
  std::string id = tz == nullptr ? std::string() : std::string(tz);
  if (!id.empty() && id[0] == ':') id.erase(0, 1);
  // TZ wins whenever it holds anything beyond a colon; the link is consulted only otherwise.
  if (id.empty()) {
    std::error_code error;
    auto target = std::filesystem::read_symlink("/etc/localtime", error);
    // On failure the target is an empty path, so the search finds nothing and the id stays empty.
    auto at = target.string().find("zoneinfo/");
    if (!error && at != std::string::npos) id = target.string().substr(at + 9);
  }
  return id.empty() || id == "Local" ? "Unknown" : id;
}

::Qavix::Core::Platform::ClientId DeviceInfoEngineEditor::ClientId() {
  return DeviceInfo::FormFactor() == ::Qavix::Core::Platform::FormFactor::Tablet
             ? ::Qavix::Core::Platform::ClientId::AndroidTablet
             : ::Qavix::Core::Platform::ClientId::AndroidPhone;
}

::Qavix::Core::Platform::ClientId DeviceInfoDefault::ClientId() {
  return DeviceInfo::FormFactor() == ::Qavix::Core::Platform::FormFactor::Tablet
             ? ::Qavix::Core::Platform::ClientId::AndroidTablet
             : ::Qavix::Core::Platform::ClientId::AndroidPhone;
}

std::string DeviceInfoEngineEditor::LocaleCode() {
  return CultureLocale();
}

std::string DeviceInfoEngineEditor::TimeZone() {
  return LocalTimeZone();
}

double DeviceInfoEngineEditor::DeviceMemoryMB() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long size = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a value it can't tell, which ends as 0 here. Multiplying as double avoids
  // overflowing long: 4194304 pages of 4096 bytes are 16384 MB.
  return pages > 0 && size > 0 ? static_cast<double>(pages) * static_cast<double>(size) / 1024.0 / 1024.0 : 0.0;
}

double DeviceInfoEngineEditor::CurrentMemoryMB() {
  std::ifstream in("/proc/self/statm");
  double total = 0, resident = 0;
  // An unreadable file gives 0, where DeviceInfoDesktop gives -1.
  if (!(in >> total >> resident)) return 0;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0 / 1024.0;
}

int DeviceInfoEngineEditor::ScreenHeight() {
  return Engine::Screen::Height();
}

int DeviceInfoEngineEditor::ScreenWidth() {
  return Engine::Screen::Width();
}

double DeviceInfoEngineEditor::ScreenDpi() {
  return Engine::Screen::Dpi();
}

}  // namespace Qavix::Core::Platform
