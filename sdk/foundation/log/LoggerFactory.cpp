/*
 * Creates loggers on demand and keeps them in one map guarded by a mutex.
 */
#include "sdk/foundation/log/LoggerFactory.h"

namespace Qavix::Core::QLogger {

LoggerFactory& LoggerFactory::Instance() {
  static LoggerFactory* factory = new LoggerFactory();  // never destroyed: loggers outlive static teardown
  return *factory;
}

Logger& LoggerFactory::ForName(const std::string& name) {
  std::lock_guard lock(_mutex);
  auto& slot = _loggers[name];
  if (!slot) slot = std::make_unique<Logger>(name);
  // The reference survives growth of the map, because the logger itself sits behind a unique_ptr.
  return *slot;
}

}  // namespace Qavix::Core::QLogger
