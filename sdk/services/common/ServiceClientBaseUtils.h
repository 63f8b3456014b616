#pragma once

// Several service calls in one request to "_batch" on the authenticated path. The body is
// {"requests": [{"method", "url", "payload"?, "headers"?}, ...]} in input order; the reply's
// "responses" array gives one reader per inner reply, in reply order, each positioned at its
// element. A status outside 200 to 299 gives the ZuzBatchError of the response; so does a reply with
// more responses than requests (replies match requests by position). A batch without a response
// (time-out, no network, disposed client) faults the task, as does a reply that is not the expected
// JSON.

#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "sdk/foundation/json/JsonReader.h"
#include "sdk/foundation/results/Result.h"
#include "sdk/services/common/ServiceClientBase.h"
#include "sdk/services/common/ZuzBatchError.h"
#include "sdk/services/common/ZuzBatchRequest.h"

namespace Qavix::Qdk::Services::Common {

class ServiceClientBaseUtils {
 public:
  using Readers = std::shared_ptr<const std::vector<Qavix::Core::Json::JsonReader>>;
  using BatchResult = Qavix::Core::Result<Readers, ZuzBatchError>;

  static std::string BatchBody(const std::vector<ZuzBatchRequest>& requests);
  static Engine::Tasks::Task<BatchResult> BatchRaw(ServiceClientBase& serviceClient,
                                                   const std::vector<ZuzBatchRequest>& requests);
};

}  // namespace Qavix::Qdk::Services::Common
