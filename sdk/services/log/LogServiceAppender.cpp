#include "sdk/services/log/LogServiceAppender.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeinfo>

#include "sdk/foundation/log/Config.h"
#include "sdk/foundation/platform/DeviceInfo.h"
#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Qdk::Services::Log {

using Qavix::Core::Preconditions;
using Qavix::Core::Platform::DeviceInfo;
using Qavix::Core::QLogger::LogLevel;

namespace {

std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, LogServiceAppender::PackageInfo>& Registry() {
  static std::map<std::string, LogServiceAppender::PackageInfo> r;
  return r;
}

std::string LevelText(LogLevel level) {
  switch (level) {
    case LogLevel::Trace:
      return "trace";
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warn:
      return "warn";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

std::string Demangle(const char* name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = status == 0 && text ? text : name;
  std::free(text);
  return out;
}

std::string FormFactorName(Qavix::Core::Platform::FormFactor f) {
  using F = Qavix::Core::Platform::FormFactor;
  switch (f) {
    case F::Unknown:
      return "Unknown";
    case F::Tablet:
      return "Tablet";
    case F::Phone:
      return "Phone";
    case F::Desktop:
      return "Desktop";
    case F::NoValue:
      return "NoValue";
  }
  return std::to_string(static_cast<int>(f));
}

std::string PlatformName(Qavix::Core::Platform::Platform p) {
  using P = Qavix::Core::Platform::Platform;
  switch (p) {
    case P::iOS:
      return "iOS";
    case P::Android:
      return "Android";
    case P::Amazon:
      return "Amazon";
    case P::Windows:
      return "Windows";
    case P::Web:
      return "Web";
    case P::Editor:
      return "Editor";
    case P::Unknown:
      return "Unknown";
    case P::NoValue:
      return "NoValue";
  }
  return std::to_string(static_cast<int>(p));
}

std::string ClientIdName(Qavix::Core::Platform::ClientId c) {
  using C = Qavix::Core::Platform::ClientId;
  switch (c) {
    case C::Unknown:
      return "Unknown";
    case C::Web:
      return "Web";
    case C::iPhone:
      return "iPhone";
    case C::AndroidPhone:
      return "AndroidPhone";
    case C::iPad:
      return "iPad";
    case C::AndroidTablet:
      return "AndroidTablet";
    case C::Kindle:
      return "Kindle";
    case C::WP8:
      return "WP8";
    case C::Metro:
      return "Metro";
    case C::PC:
      return "PC";
    case C::MAC:
      return "MAC";
    case C::CoreRuntime:
      return "CoreRuntime";
    case C::WebGLFacebook:
      return "WebGLFacebook";
    case C::NoValue:
      return "NoValue";
  }
  return std::to_string(static_cast<int>(c));
}

std::string Cut(const std::string& text) {
  return text.substr(0, LogServiceAppender::StackTraceMaxLength);
}

}  // namespace

void LogServiceAppender::RegisterPackageInfo(const std::string& key, PackageInfo info) {
  std::lock_guard lock(RegistryMutex());
  Registry()[key] = std::move(info);
}

LogServiceAppender::PackageInfo LogServiceAppender::ExtractPackageInfo(const std::string& logName) {
  const auto dot = logName.rfind('.');
  if (dot == std::string::npos) return {};
  const std::string key = logName.substr(0, dot) + ".PackageInfo";
  std::lock_guard lock(RegistryMutex());
  const auto it = Registry().find(key);
  return it == Registry().end() ? PackageInfo{} : it->second;
}

LogModifierLazyCache<std::string, LogServiceAppender::PackageInfo>& LogServiceAppender::LogNameToPackageInfoCache() {
  static LogModifierLazyCache<std::string, PackageInfo> cache(&ExtractPackageInfo, 1000);
  return cache;
}

void LogServiceAppender::LogModifier::Modify(std::map<std::string, std::string>& entry) {
  const auto it = entry.find("logName");
  if (it == entry.end() || it->second.empty()) return;
  const auto [name, version] = LogNameToPackageInfoCache().Get(it->second);
  if (name.empty()) return;
  entry["PackageName"] = name;
  if (!version.empty()) entry["PackageVersion"] = version;
}

LogServiceAppender::LogServiceAppender(std::shared_ptr<Qavix::Core::QLogger::LogSampler> logSampler,
                                       std::shared_ptr<ILogService> logService,
                                       std::vector<std::shared_ptr<IEntryModifier>> entryModifiers)
    : _logSampler(std::move(logSampler)), _logService(std::move(logService)) {
  Preconditions::NotNull(_logService, "logService");
  for (auto& m : entryModifiers) {
    if (m) _modifiers.push_back(std::move(m));
  }
  _modifiers.push_back(_innerModifier);
  auto& d = DeviceInfoBatchModifiers;
  d["DeviceOS"] = DeviceInfo::OperatingSystem();
  d["DeviceId"] = DeviceInfo::DeviceUniqueIdentifier();
  d["DeviceCarrier"] = DeviceInfo::CarrierName();
  d["DeviceLocale"] = DeviceInfo::LocaleCode();
  d["DeviceFormFactor"] = FormFactorName(DeviceInfo::FormFactor());
  d["DeviceManufacturer"] = DeviceInfo::Manufacturer();
  d["DeviceModel"] = DeviceInfo::DeviceModel();
  d["DeviceClientId"] = ClientIdName(DeviceInfo::ClientId());
  d["DevicePlatform"] = PlatformName(DeviceInfo::Platform());
#ifdef RUZARUVI_VERSION
  SetEngineInfo(RUZARUVI_VERSION);
#endif
}

std::pair<std::string, std::string> LogServiceAppender::DescribeException(const std::exception_ptr& e) {
  std::string type;
  std::string message;
  std::exception_ptr current = e;
  while (current) {
    std::exception_ptr next;
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& ex) {
      if (!type.empty()) type += "-";
      type += Demangle(typeid(ex).name());
      message = ex.what();
      if (const auto* nested = dynamic_cast<const std::nested_exception*>(&ex)) next = nested->nested_ptr();
    } catch (...) {
      if (!type.empty()) type += "-";
      type += "unknown";
      message.clear();
    }
    current = next;
  }
  return {type, message};
}

void LogServiceAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                      const std::exception_ptr& e, const std::string& stackTrace,
                                      Qavix::Core::Util::DateTime timeOccurred) {
  if (_logSampler && !_logSampler->IsSampled(Qavix::Core::QLogger::Config::PlayerId().value_or(std::string()))) {
    return;
  }
  // A C++ exception carries no stack trace of its own; the one given belongs to the message.
  Send(level, name, message, e, e ? std::string() : stackTrace, timeOccurred);
}

void LogServiceAppender::Send(LogLevel level, const std::string& name, const std::string& message,
                              const std::exception_ptr& e, const std::string& stackTrace,
                              Qavix::Core::Util::DateTime timeOccurred) {
  if (!_logService || _logService->IsDisposed()) return;
  if (message.find("log/v1") != std::string::npos || message.find("Dropping log messages") != std::string::npos) {
    return;
  }
  if (name.find(OwnNamespace) != std::string::npos) return;
  std::map<std::string, std::string> fields;
  fields["logName"] = name;
  fields["logLevel"] = LevelText(level);
  fields["message"] = message;
  fields["occurredAtTime"] = timeOccurred.ToString("yyyy-MM-dd HH:mm:sszzz");
  if (e) {
    const auto [type, innerMessage] = DescribeException(e);
    fields["exceptionType"] = type;
    fields["exceptionMessage"] = innerMessage;
    fields["stackTrace"] = stackTrace.empty() ? std::string("null") : Cut(stackTrace);
  } else if (!stackTrace.empty()) {
    fields["stackTrace"] = Cut(stackTrace);
  }
  for (const auto& m : _modifiers) m->Modify(fields);
  auto task = _logService->Log({LogEntry(LevelText(level), std::move(fields))}, DeviceInfoBatchModifiers);
  // Outcomes are not read: a failing log request must not log again.
  task.ContinueWith([](const LogBatchTask& t) {
    if (t.IsFaulted())
      (void)t.Exception();
    else if (t.IsCompletedSuccessfully())
      (void)t.Result().Outcome.IsSuccessful();
  });
}

}  // namespace Qavix::Qdk::Services::Log
