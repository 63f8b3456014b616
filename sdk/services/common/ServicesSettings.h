#pragma once

// What every call to the maker's services needs: application id, base address, the time-out of one
// request with the dispatcher its timer runs on, and the body size from which requests are
// gzip-compressed. The service client reads these at every request and copies nothing, so a change
// of MinimumCompressionLength applies from the next request on.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Qavix::Core::Threading {
class ThreadDispatcherBase;
}

namespace Qavix::Qdk::Services::Common {

class ServicesSettings {
 public:
  using TimeSpan = std::chrono::milliseconds;
  using DispatcherPtr = std::shared_ptr<Qavix::Core::Threading::ThreadDispatcherBase>;

  static constexpr std::uint32_t DefaultMinimumCompressionLength = 512;

  // The maker's production API base address, used by the Builder when nothing else is given. The
  // app replaces it from its own settings at start-up; it ends with "/".
  static const std::string& DefaultServiceUrl();
  static void SetDefaultServiceUrl(std::string url);

  // All arguments are checked first ("qavixAppId", "serviceUrl", "serviceTimeout >= 0f"); when any
  // check fails nothing is stored. The compress flag is accepted and not stored: compression depends
  // on the minimum length alone.
  ServicesSettings(std::optional<std::string> qavixAppId, std::optional<std::string> serviceUrl,
                   float serviceTimeoutSeconds, bool compress, std::optional<std::uint32_t> minimumCompressionLength);

  const std::optional<std::string>& QavixAppId() const { return _qavixAppId; }
  const std::optional<std::string>& QavixServiceUrl() const { return _qavixServiceUrl; }
  TimeSpan ServiceTimeoutTimeSpan() const { return _serviceTimeout; }
  float ServiceTimeout() const;
  const DispatcherPtr& ThreadDispatcher() const { return _threadDispatcher; }
  void SetThreadDispatcher(DispatcherPtr dispatcher) { _threadDispatcher = std::move(dispatcher); }

  // Public and writable: absent turns compression off from the next request on.
  std::optional<std::uint32_t> MinimumCompressionLength = DefaultMinimumCompressionLength;

  class Builder {
   public:
    Builder();
    explicit Builder(const ServicesSettings& settings);

    // Reports each failed check and still builds settings carrying the values given.
    std::shared_ptr<ServicesSettings> Build() const;

    std::optional<std::string> QavixAppId;
    std::optional<std::string> QavixServiceUrl;
    TimeSpan ServiceTimeoutTimeSpan = std::chrono::seconds(10);
    DispatcherPtr ThreadDispatcher;
    std::optional<std::uint32_t> MinimumCompressionLength = DefaultMinimumCompressionLength;
  };

 private:
  ServicesSettings() = default;

  std::optional<std::string> _qavixAppId;
  std::optional<std::string> _qavixServiceUrl;
  TimeSpan _serviceTimeout{0};
  DispatcherPtr _threadDispatcher;
};

}  // namespace Qavix::Qdk::Services::Common
