/*
 * Answers device questions from the running Linux system, looking each fact up anew on every call
 * and caching nothing here. System files are read through one helper that adds the root prefix, so
 * a fake tree can stand in for the real one, while environment variables, uname, the host name and
 * the screen ignore that prefix. The vendor text decides whether the device counts as Amazon, and
 * that answer steers both platform and client id. The form factor and client id used inside other
 * decisions are asked of the static DeviceInfo, not of this object's own methods.
 */
#include "sdk/foundation/platform/DeviceInfoDesktop.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Screen.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/util/StringUtil.h"

namespace Qavix::Core::Platform {
namespace {

// The environment's text, empty when unset.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

DeviceInfoDesktop::DeviceInfoDesktop(std::shared_ptr<Util::PreferencesBase> preferences, std::string root)
    : DeviceInfoEngineCommon(std::move(preferences)), _root(std::move(root)) {}

// Prefix and path are simply joined, so the path must start with a slash. A file that can't be
// opened gives the same empty text as an empty file.
std::string DeviceInfoDesktop::ReadSystemFile(const std::string& path) const {
  std::ifstream in(_root + path);
  if (!in) return std::string();
  std::stringstream buffer;
  // Copying to the end of the stream needs no file size, which matters for /proc files, as they
  // report a size of 0.
  buffer << in.rdbuf();
  return buffer.str();
}

std::string DeviceInfoDesktop::AndroidLocaleCode(const std::string& posixLocale) {
  constexpr const char* fallback = "en_US";
  // language[_territory][.codeset][@modifier]
  const std::string name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
  // An unset variable arrives here as an empty name, so it takes the fallback too.
  if (name.empty() || name == "C" || name == "POSIX") return fallback;
  // Both separators are accepted: "pt-br" splits into "pt" and "br" and comes out as "pt_BR".
  const auto bar = name.find_first_of("_-");
  std::string language = name.substr(0, bar);
  std::string country = bar == std::string::npos ? std::string() : name.substr(bar + 1);
  auto letters = [](const std::string& s, std::size_t min, std::size_t max) {
    if (s.size() < min || s.size() > max) return false;
    for (char c : s) {
      // The cast is needed because isalpha is undefined for negative char values.
      if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
  };
  // A separator demands a two-letter country, so "es_419" and "de_" give "en_US", while plain "de"
  // has no separator and stays "de".
  if (!letters(language, 2, 3) || (bar != std::string::npos && !letters(country, 2, 2))) return fallback;
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return country.empty() ? language : language + "_" + country;
}

std::string DeviceInfoDesktop::LocaleCode() {
  // The usual precedence of the C library: LC_ALL, then LANG.
  std::string lang = Env("LC_ALL");
  // A variable that is set but empty counts as unset.
  if (lang.empty()) lang = Env("LANG");
  return AndroidLocaleCode(lang);
}

bool DeviceInfoDesktop::IsAmazonDevice() {
  // An unreadable vendor file gives empty text, so the device is then not Amazon.
  std::string manufacturer = Manufacturer();
  for (char& c : manufacturer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return manufacturer.find("amazon") != std::string::npos;
}

bool DeviceInfoDesktop::MayAskAdvertisingFacts() {
  // The client id is looked up only once Play services are known to be available.
  return IsGooglePlayServicesAvailable() && DeviceInfo::ClientId() != ::Qavix::Core::Platform::ClientId::Kindle;
}

TriState DeviceInfoDesktop::IsAdTrackingEnabled() {
  return MayAskAdvertisingFacts() ? ReadIsAdTrackingEnabled() : TriState::False;
}

std::string DeviceInfoDesktop::GoogleAdvertisingId() {
  return MayAskAdvertisingFacts() ? ReadGoogleAdvertisingId() : "Unknown";
}

::Qavix::Core::Platform::Platform DeviceInfoDesktop::Platform() {
  return IsAmazonDevice() ? ::Qavix::Core::Platform::Platform::Amazon : ::Qavix::Core::Platform::Platform::Android;
}

std::string DeviceInfoDesktop::TimeZone() {
  std::string tz = Env("TZ");
  // POSIX allows a leading colon: ":Europe/Berlin" becomes "Europe/Berlin".
  if (!tz.empty() && tz[0] == ':') tz.erase(0, 1);
  // Only a name like "Area/City" is taken at once. A bare name such as "UTC" or an absolute path
  // waits until the system's own settings have given nothing.
  if (!tz.empty() && tz.find('/') != std::string::npos && tz[0] != '/') return tz;
  std::string fromFile = Util::StringUtil::Trim(ReadSystemFile("/etc/timezone"));
  if (!fromFile.empty()) return fromFile;
  std::error_code error;
  // The error overload doesn't throw when the link is missing or is a regular file.
  auto target = std::filesystem::read_symlink(_root + "/etc/localtime", error);
  if (!error) {
    std::string text = target.string();
    auto at = text.find("zoneinfo/");
    // "zoneinfo/" has 9 characters: in "/usr/share/zoneinfo/Europe/Berlin" it starts at 11, so the
    // text from 20 on is "Europe/Berlin".
    if (at != std::string::npos) return text.substr(at + 9);
  }
  return tz.empty() ? "Unknown" : tz;
}

::Qavix::Core::Platform::FormFactor DeviceInfoDesktop::FormFactor() {
  return Engine::Screen::Profile().IsTablet() ? ::Qavix::Core::Platform::FormFactor::Tablet
                                              : ::Qavix::Core::Platform::FormFactor::Phone;
}

::Qavix::Core::Platform::ClientId DeviceInfoDesktop::ClientId() {
  if (IsAmazonDevice()) return ::Qavix::Core::Platform::ClientId::Kindle;
  return DeviceInfo::FormFactor() == ::Qavix::Core::Platform::FormFactor::Tablet
             ? ::Qavix::Core::Platform::ClientId::AndroidTablet
             : ::Qavix::Core::Platform::ClientId::AndroidPhone;
}

std::string DeviceInfoDesktop::OperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return std::string();
  return std::string(name.sysname) + " " + name.release;
}

std::string DeviceInfoDesktop::Manufacturer() {
  return Util::StringUtil::Trim(ReadSystemFile("/sys/class/dmi/id/sys_vendor"));
}

std::string DeviceInfoDesktop::DeviceModel() {
  return Util::StringUtil::Trim(ReadSystemFile("/sys/class/dmi/id/product_name"));
}

std::string DeviceInfoDesktop::DeviceName() {
  char host[256] = {};
  // The zeroed buffer and the spare last byte keep the name terminated even if it is cut short.
  if (gethostname(host, sizeof host - 1) != 0) return std::string();
  return host;
}

double DeviceInfoDesktop::DeviceMemoryMB() {
  std::istringstream in(ReadSystemFile("/proc/meminfo"));
  std::string label;
  double kilobytes = 0;
  // Reads word by word, so "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000 MB. Without the
  // label the result is -1.
  while (in >> label) {
    if (label == "MemTotal:") {
      in >> kilobytes;
      return kilobytes / 1024.0;
    }
  }
  return -1;
}

double DeviceInfoDesktop::CurrentMemoryMB() {
  std::istringstream in(ReadSystemFile("/proc/self/statm"));
  double totalPages = 0, residentPages = 0;
  if (!(in >> totalPages >> residentPages)) return -1;
  // The second number in statm counts resident pages: 25600 pages of 4096 bytes are 100 MB.
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0 / 1024.0;
}

int DeviceInfoDesktop::ScreenHeight() {
  return Engine::Screen::Height();
}

int DeviceInfoDesktop::ScreenWidth() {
  return Engine::Screen::Width();
}

double DeviceInfoDesktop::ScreenDpi() {
  return Engine::Screen::Dpi();
}

}  // namespace Qavix::Core::Platform
