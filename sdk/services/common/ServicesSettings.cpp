#include "sdk/services/common/ServicesSettings.h"

#include <cmath>

#include "sdk/foundation/results/MultiPreconditions.h"
#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Qdk::Services::Common {

namespace {

std::string& DefaultUrlStorage() {
  static std::string url = "https://api.qavix.com/";
  return url;
}

ServicesSettings::TimeSpan FromSeconds(float seconds) {
  return ServicesSettings::TimeSpan(static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

}  // namespace

const std::string& ServicesSettings::DefaultServiceUrl() {
  return DefaultUrlStorage();
}

void ServicesSettings::SetDefaultServiceUrl(std::string url) {
  DefaultUrlStorage() = std::move(url);
}

ServicesSettings::ServicesSettings(std::optional<std::string> qavixAppId, std::optional<std::string> serviceUrl,
                                   float serviceTimeoutSeconds, bool /*compress*/,
                                   std::optional<std::uint32_t> minimumCompressionLength) {
  MinimumCompressionLength = DefaultMinimumCompressionLength;
  Qavix::Core::MultiPreconditions checks;
  using Qavix::Core::Preconditions;
  checks.CheckForFailure(
      Preconditions::CheckForFailure(qavixAppId.has_value(), Preconditions::NotNullMessage, "qavixAppId"));
  checks.CheckForFailure(
      Preconditions::CheckForFailure(serviceUrl.has_value(), Preconditions::NotNullMessage, "serviceUrl"));
  checks.True(serviceTimeoutSeconds >= 0.0f, "serviceTimeout >= 0f");
  if (!checks.IsSuccessful()) return;
  _qavixAppId = std::move(qavixAppId);
  _qavixServiceUrl = std::move(serviceUrl);
  _serviceTimeout = FromSeconds(serviceTimeoutSeconds);
  MinimumCompressionLength = minimumCompressionLength;
}

float ServicesSettings::ServiceTimeout() const {
  return static_cast<float>(_serviceTimeout.count() / 1000.0);
}

ServicesSettings::Builder::Builder() : QavixServiceUrl(DefaultServiceUrl()) {}

ServicesSettings::Builder::Builder(const ServicesSettings& settings)
    : QavixAppId(settings.QavixAppId()),
      QavixServiceUrl(settings.QavixServiceUrl()),
      ServiceTimeoutTimeSpan(settings.ServiceTimeoutTimeSpan()),
      ThreadDispatcher(settings.ThreadDispatcher()),
      MinimumCompressionLength(settings.MinimumCompressionLength) {}

std::shared_ptr<ServicesSettings> ServicesSettings::Builder::Build() const {
  using Qavix::Core::Preconditions;
  Preconditions::CheckForFailure(QavixAppId.has_value(), Preconditions::NotNullMessage, "ServicesSettings.QavixAppId");
  Preconditions::NotNullOrEmpty(QavixServiceUrl, "QavixServiceUrl is null/empty.");
  Preconditions::True(ServiceTimeoutTimeSpan.count() >= 0, "ServiceTimeoutTimeSpan is negative.");
  std::shared_ptr<ServicesSettings> settings(new ServicesSettings());
  settings->_qavixAppId = QavixAppId;
  settings->_qavixServiceUrl = QavixServiceUrl;
  settings->_serviceTimeout = ServiceTimeoutTimeSpan;
  settings->_threadDispatcher = ThreadDispatcher;
  settings->MinimumCompressionLength = MinimumCompressionLength;
  return settings;
}

}  // namespace Qavix::Qdk::Services::Common
