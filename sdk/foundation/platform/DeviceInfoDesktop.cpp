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
#include "sdk/foundation/util/CultureUtil.h"

namespace Qavix::Core::Platform {
namespace {

std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t b = 0;
  while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  return s.substr(b);
}

// The environment's text, empty when unset.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

DeviceInfoDesktop::DeviceInfoDesktop(std::shared_ptr<Util::PreferencesBase> preferences, std::string root)
    : DeviceInfoEngineCommon(std::move(preferences)), _root(std::move(root)) {}

std::string DeviceInfoDesktop::ReadSystemFile(const std::string& path) const {
  std::ifstream in(_root + path);
  if (!in) return std::string();
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::string DeviceInfoDesktop::LocaleCode() {
  // The usual precedence of the C library: LC_ALL, then LANG.
  std::string lang = Env("LC_ALL");
  if (lang.empty()) lang = Env("LANG");
  if (lang.empty() || lang == "C" || lang == "POSIX" || lang.rfind("C.", 0) == 0) return "en-US";
  std::string name = Util::CultureUtil::GetCultureInfo(lang).Name;
  return name.empty() ? "en-US" : name;
}

std::string DeviceInfoDesktop::TimeZone() {
  std::string tz = Env("TZ");
  if (!tz.empty() && tz[0] == ':') tz.erase(0, 1);
  if (!tz.empty() && tz.find('/') != std::string::npos && tz[0] != '/') return tz;
  std::string fromFile = Trim(ReadSystemFile("/etc/timezone"));
  if (!fromFile.empty()) return fromFile;
  std::error_code error;
  auto target = std::filesystem::read_symlink(_root + "/etc/localtime", error);
  if (!error) {
    std::string text = target.string();
    auto at = text.find("zoneinfo/");
    if (at != std::string::npos) return text.substr(at + 9);
  }
  return tz.empty() ? "Unknown" : tz;
}

::Qavix::Core::Platform::FormFactor DeviceInfoDesktop::FormFactor() {
  return Engine::Screen::Profile().IsTablet() ? ::Qavix::Core::Platform::FormFactor::Tablet
                                              : ::Qavix::Core::Platform::FormFactor::Phone;
}

::Qavix::Core::Platform::ClientId DeviceInfoDesktop::ClientId() {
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
  return Trim(ReadSystemFile("/sys/class/dmi/id/sys_vendor"));
}

std::string DeviceInfoDesktop::DeviceModel() {
  return Trim(ReadSystemFile("/sys/class/dmi/id/product_name"));
}

std::string DeviceInfoDesktop::DeviceName() {
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) return std::string();
  return host;
}

double DeviceInfoDesktop::DeviceMemoryMB() {
  std::istringstream in(ReadSystemFile("/proc/meminfo"));
  std::string label;
  double kilobytes = 0;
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
