#include "sdk/services/analytics/Demographic.h"

#include "sdk/foundation/platform/DeviceInfo.h"

namespace Qavix::Metrics::Analytics {

Demographic::Demographic() : Locale(Qavix::Core::Platform::DeviceInfo::LocaleCode()) {}

}  // namespace Qavix::Metrics::Analytics
