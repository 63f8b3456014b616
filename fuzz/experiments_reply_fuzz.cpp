// The experiments service's reply read from any text, as the service reads it: the text becomes a
// JSON object or the failure "could not deserialize", then the assignments of "data" (each an
// experiment with its variant and variables, or its error) or the reply's error. Every outcome is a
// result; nothing throws out of it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "sdk/foundation/net/BasicWebResponse.h"
#include "sdk/services/common/ServiceClientCommon.h"
#include "sdk/services/vexo/VexoService.h"

using namespace Qavix::Qdk::Services;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto response = std::make_shared<Qavix::Core::Net::BasicWebResponse>(200, text, std::nullopt, std::nullopt);
  const auto json = Common::ServiceClientCommon::ToJson(
      Engine::Tasks::Task<Common::StringResult>::FromResult(Common::StringResult(text, nullptr, response)));
  if (!json.IsCompleted() || json.IsFaulted()) { __builtin_trap(); }
  const Vexo::AssignmentsResult result = Vexo::VexoService::ParseAssignments(json.Result(), {});
  result.PreventUncheckedError();
  if (result.IsSuccessful() && result.Assignments()) {
    for (const auto& [experiment, assignment] : *result.Assignments()) { assignment.PreventUncheckedError(); }
  }
  return 0;
}
