#include "sdk/services/vexo/VexoResultLog.h"

#include <mutex>

namespace Qavix::Qdk::Services::Vexo {

namespace {
std::mutex gMutex;
VexoResultLog::Sink gSink;
}  // namespace

void VexoResultLog::SetSink(Sink sink) {
  std::lock_guard lock(gMutex);
  gSink = std::move(sink);
}

void VexoResultLog::Info(const std::string& message) {
  Sink sink;
  {
    std::lock_guard lock(gMutex);
    sink = gSink;
  }
  if (sink) sink(message);
}

}  // namespace Qavix::Qdk::Services::Vexo
