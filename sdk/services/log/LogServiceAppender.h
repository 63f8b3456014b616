#pragma once

// An SDK-logger appender that sends log messages to the remote log service as entries. It never
// logs about itself: messages mentioning "log/v1" or "Dropping log messages", and loggers of its own
// namespace, are not sent. Package information for an entry comes from a registry keyed by the
// namespace part of the logger name ("a.b.Logger" -> "a.b.PackageInfo").

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/foundation/log/AppenderBase.h"
#include "sdk/foundation/log/LogSampler.h"
#include "sdk/services/log/ILogService.h"
#include "sdk/services/log/LogModifierLazyCache.h"

namespace Qavix::Qdk::Services::Log {

class LogServiceAppender : public Qavix::Core::QLogger::AppenderBase {
 public:
  static constexpr std::size_t StackTraceMaxLength = 5000;
  static constexpr const char* OwnNamespace = "Qavix.Qdk.Services.Log";

  class IEntryModifier {
   public:
    virtual ~IEntryModifier() = default;
    virtual void Modify(std::map<std::string, std::string>& entry) = 0;
  };
  // Adds the package name and version of the entry's logger.
  class LogModifier : public IEntryModifier {
   public:
    std::optional<std::string> PlayerId;
    void Modify(std::map<std::string, std::string>& entry) override;
  };
  class CustomLogModifier : public LogModifier {};

  using PackageInfo = std::pair<std::string, std::string>;  // name, version
  // Hosts register the package of a namespace under "<namespace>.PackageInfo".
  static void RegisterPackageInfo(const std::string& key, PackageInfo info);
  static PackageInfo ExtractPackageInfo(const std::string& logName);
  static LogModifierLazyCache<std::string, PackageInfo>& LogNameToPackageInfoCache();

  LogServiceAppender(std::shared_ptr<Qavix::Core::QLogger::LogSampler> logSampler,
                     std::shared_ptr<ILogService> logService,
                     std::vector<std::shared_ptr<IEntryModifier>> entryModifiers);

  bool UsesStackTrace() const override { return true; }
  bool UsesStackTraceForLevel(Qavix::Core::QLogger::LogLevel level) const override {
    return level == Qavix::Core::QLogger::LogLevel::Error;
  }
  void WriteMessage(Qavix::Core::QLogger::LogLevel level, const std::string& name, const std::string& message,
                    const std::exception_ptr& e, const std::string& stackTrace,
                    Qavix::Core::Util::DateTime timeOccurred) override;
  using AppenderBase::WriteMessage;

  std::optional<std::string> PlayerId() const { return _innerModifier->PlayerId; }
  void SetPlayerId(std::optional<std::string> id) { _innerModifier->PlayerId = std::move(id); }
  void SetEngineInfo(const std::string& engineVersion) { DeviceInfoBatchModifiers["EngineVersion"] = engineVersion; }

  BatchModifiers DeviceInfoBatchModifiers;

  // "Type-Inner-Innermost" of an exception and its nested exceptions, and the innermost message.
  static std::pair<std::string, std::string> DescribeException(const std::exception_ptr& e);

 private:
  void Send(Qavix::Core::QLogger::LogLevel level, const std::string& name, const std::string& message,
            const std::exception_ptr& e, const std::string& stackTrace, Qavix::Core::Util::DateTime timeOccurred);

  std::shared_ptr<Qavix::Core::QLogger::LogSampler> _logSampler;
  std::shared_ptr<ILogService> _logService;
  std::vector<std::shared_ptr<IEntryModifier>> _modifiers;
  std::shared_ptr<CustomLogModifier> _innerModifier = std::make_shared<CustomLogModifier>();
};

}  // namespace Qavix::Qdk::Services::Log
