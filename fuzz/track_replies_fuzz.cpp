// The track service's replies read from any text, as the service reads them: a batch reply mapped
// onto the calls it answers (three calls, two of batch "a" and one of batch "b"), a send key, an
// analytics flow and a multi reply of three calls. Each reads or throws, and the service turns a
// throw into a failed result; a reply that reads answers every call of a batch and every call of
// a multi request.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/services/track/JsonTrackCallFactory.h"
#include "sdk/services/track/TrackServiceJson.h"

using namespace Qavix::Qdk::Services::Track;

namespace {

std::vector<TrackCallPtr> Calls() {
  JsonTrackCallFactory factory;
  std::vector<TrackCallPtr> calls;
  const char* batches[] = {"a", "a", "b"};
  for (int i = 0; i < 3; ++i) {
    TrackCallPtr call = factory.CreateCountTrack("c" + std::to_string(i), i, std::nullopt, std::nullopt);
    call->SetBatch(batches[i], i < 2 ? i : 0);
    calls.push_back(call);
  }
  return calls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<TrackCallPtr> calls = Calls();
  const std::string body(reinterpret_cast<const char*>(data), size);
  try {
    const LogBatchResult result = TrackServiceJson::ParseBatchReply(body, calls);
    if (result.CallResults().size() != calls.size()) { __builtin_trap(); }
  } catch (...) {}
  try {
    (void)TrackServiceJson::ParseSendKeyReply(body);
  } catch (...) {}
  try {
    (void)TrackServiceJson::ParseAnalyticsFlowReply(body);
  } catch (...) {}
  try {
    if (TrackServiceJson::ParseMultiReply(body, calls.size()).size() != calls.size()) { __builtin_trap(); }
  } catch (...) {}
  return 0;
}
