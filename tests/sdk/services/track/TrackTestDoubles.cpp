/*
 * Gives the client and track service doubles their behaviour. On the client, the RequestString
 * overload that takes text is the one that records and can be scripted; the other request methods
 * return a fixed failure. On the track service, LogBatch parks each batch with an open reply, and
 * Deliver, FailRetryable, FailForGood and Fault all go through Finish, which takes a batch off the
 * queue and answers it.
 */
#include "TrackTestDoubles.h"

namespace Qavix::Qdk::Services::Track {

namespace {
// The task is complete, not faulted, and holds a failure without a response. A caller goes on at
// once and sees an error result.
Common::StringTask NoString() {
  return Common::StringTask::FromResult(
      Common::StringResult(Common::TransportError::Unknown, nullptr, nullptr, std::string("not used"), nullptr, false));
}
Common::JsonTask NoJson() {
  return Common::JsonTask::FromResult(
      Common::JsonResult(Common::TransportError::Unknown, nullptr, nullptr, std::string("not used"), nullptr, false));
}
}  // namespace

// One number serves as account id, network user id and player id, so tests can expect the same
// value in each place. The token is given the latest possible expiry so that it doesn't run out.
// SessionIsSet is not raised.
void SessionOnlyServiceClient::LogIn(std::int64_t playerId) {
  auto session = std::make_shared<Common::ServiceSession>(std::nullopt, Common::Qid(playerId),
                                                          Qavix::Core::Util::Snid::QisGameAccount,
                                                          Common::Snuid(std::to_string(playerId)));
  session->SetToken(std::string("token"), Qavix::Core::Util::DateTime::MaxValue());
  session->SetPlayerId(Common::Pid(playerId));
  _session = session;
}

Common::JsonTask SessionOnlyServiceClient::RequestJson(const Common::OptionalText&, Common::WebMethod) {
  return NoJson();
}
Common::JsonTask SessionOnlyServiceClient::RequestJson(const Common::OptionalText&, Common::WebMethod,
                                                       const Common::JsonDictionaryPtr&) {
  return NoJson();
}
Common::JsonTask SessionOnlyServiceClient::RequestJsonWithString(const Common::OptionalText&, Common::WebMethod,
                                                                 const Common::OptionalText&) {
  return NoJson();
}
Common::JsonTask SessionOnlyServiceClient::RequestJson(const Common::OptionalText&, Common::WebMethod,
                                                       const Common::JsonDictionaryPtr&, const Common::SessionPtr&) {
  return NoJson();
}
Common::StringTask SessionOnlyServiceClient::RequestString(const Common::OptionalText&, Common::WebMethod,
                                                           const Common::JsonDictionaryPtr&) {
  return NoString();
}
Common::StringTask SessionOnlyServiceClient::RequestString(const Common::OptionalText&, Common::WebMethod) {
  return NoString();
}
Common::StringTask SessionOnlyServiceClient::RequestString(const Common::OptionalText& uri, Common::WebMethod,
                                                           const Common::OptionalText& request) {
  // Recorded before the answer is chosen, so requests that fail show up too. A missing path or
  // body is kept as an empty string.
  Posted.emplace_back(uri.value_or(""), request.value_or(""));
  // NextReply is not used up: later requests get the same answer until the test sets another.
  if (NextReply) return *NextReply;
  return NoString();
}
Common::StringTask SessionOnlyServiceClient::RequestString(const Common::OptionalText&, Common::WebMethod,
                                                           const Common::JsonDictionaryPtr&,
                                                           const Common::SessionPtr&) {
  return NoString();
}

LogBatchTask ScriptedTrackService::LogBatch(const std::vector<TrackCallPtr>& trackCalls) {
  auto request = std::make_shared<Request>();
  request->calls = trackCalls;
  // Counts calls, not batches, and doesn't go down when a batch is answered. Sending three calls
  // and then the same three again gives 6.
  _sentCalls += trackCalls.size();
  _requests.push_back(request);
  return request->reply.Task();
}

void ScriptedTrackService::Finish(std::size_t i,
                                  const std::function<void(Engine::Tasks::TaskCompletionSource<LogBatchOutcome>&)>& f) {
  // This copy keeps the request alive after the erase below. An index past the end throws.
  auto request = _requests.at(i);
  // Removed before it is answered, because completing the reply may run code that calls LogBatch
  // again and changes the queue. Later batches move up by one: after Finish(0), the former number
  // 1 is number 0.
  _requests.erase(_requests.begin() + static_cast<std::ptrdiff_t>(i));
  f(request->reply);
}

void ScriptedTrackService::Deliver(std::size_t i) {
  // The result is a default one, with no outcome for single calls.
  Finish(i, [](auto& reply) { reply.SetResult(LogBatchOutcome::Success(LogBatchResult())); });
}
void ScriptedTrackService::FailRetryable(std::size_t i) {
  Finish(i, [](auto& reply) {
    // The leading true marks the error as worth a retry. The "503" is only message text.
    reply.SetResult(LogBatchOutcome::Error(LogBatchError{true, 0, {}}, std::string("503")));
  });
}
void ScriptedTrackService::FailForGood(std::size_t i) {
  Finish(i, [](auto& reply) {
    reply.SetResult(LogBatchOutcome::Error(LogBatchError{false, 400, "bad"}, std::string("400")));
  });
}
void ScriptedTrackService::Fault(std::size_t i) {
  // Ends the task with an exception, so there is no outcome to read, unlike the two failures
  // above.
  Finish(i, [](auto& reply) { reply.SetException(std::make_exception_ptr(std::runtime_error("request chain"))); });
}

}  // namespace Qavix::Qdk::Services::Track
