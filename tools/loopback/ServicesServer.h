#pragma once

// A loopback stand-in for the maker's online services: real HTTP/1.1 on 127.0.0.1 and an ephemeral
// port, answering the identity, batch, experiment, user-data, compliance-PIN and track routes with
// the wire formats the SDK expects.
//
// What it checks, as the real services do:
// - identity account creation and token refresh must arrive without the service headers
//   ("app-id", "Authorization", "network-id"); otherwise 400 with an envelope error;
// - every other route needs "Authorization: token T" for a token this server issued and that has not
//   expired; otherwise 403 with "ERROR-CATEGORY" zuz.auth.NetworkTokenInvalid or zuz.auth.Expired.
//
// It runs on the scripted loopback server: every request is recorded (method, path, headers,
// gzip-decoded body) before it is answered, and a test may script any route (status, headers, body,
// delay, hang, close without reply, stall). Scripted replies win over the default replies and skip
// the checks above.
//
// The time used for token expiry is the server's own clock, which a test can set; no test sleeps.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/loopback/ContentService.h"
#include "tools/loopback/FeedbackService.h"
#include "tools/loopback/ScriptedHttpServer.h"
#include "tools/loopback/TimeService.h"

namespace Loopback {

using ServicesRequest = RecordedRequest;
using ServicesReply = ScriptedReply;

// One track-call record the server received in a "/track/logBatch" request, and what it answered
// that request (0 when it hung or closed the connection without a reply).
struct TrackRecordSeen {
  std::string batchUuid;
  std::int64_t index = -1;
  std::string record;  // the record object as JSON text
  int answeredStatus = 0;
};

struct ExperimentConfig {
  std::string variant;
  std::map<std::string, std::string> variables;
  std::string eventPayload;
};

class ServicesServer {
 public:
  struct Options {
    std::string appId = "ruzaruvi-loopback";
    int numericAppId = 5061;
    std::int64_t tokenLifetimeSeconds = 7200;
    std::int64_t firstQid = 1000;
  };

  ServicesServer();
  explicit ServicesServer(Options options);
  ~ServicesServer();
  ServicesServer(const ServicesServer&) = delete;
  ServicesServer& operator=(const ServicesServer&) = delete;

  // Binds 127.0.0.1 on an ephemeral port and serves on threads of its own. False when binding fails.
  bool Start();
  void Stop();
  int Port() const { return _http.Port(); }
  // The scripted server underneath, for what the calls below do not cover.
  ScriptedHttpServer& Http() { return _http; }
  // "http://127.0.0.1:PORT/": the service base address, ending in "/".
  std::string BaseUrl() const;

  // The answer for a method and path (without query, leading "/" included). Once: used by the next
  // matching request only; otherwise for every request until cleared. Scripts answer the outer
  // request only: the inner calls of a batch always get the default answers.
  void Script(const std::string& method, const std::string& path, ServicesReply reply);
  void ScriptOnce(const std::string& method, const std::string& path, ServicesReply reply);
  void ClearScripts();
  void ReleaseHangs();
  // A fault of the whole server: while set, every request on every route is answered with this
  // reply (a status, a hang, a closed connection); none ends the fault. With `processed`, track
  // batches are still taken in (noted as answered 200) before the faulty reply goes out: the
  // server did its work and only the answer is lost.
  void SetFault(std::optional<ServicesReply> reply, bool processed = false);
  std::size_t Hanging() const { return _http.Hanging(); }

  // Every track record received so far, in arrival order, with the answer its request got.
  std::vector<TrackRecordSeen> TrackRecords() const;

  std::vector<ServicesRequest> Requests() const;
  std::vector<ServicesRequest> RequestsTo(const std::string& path) const;
  std::optional<ServicesRequest> LastRequest() const;
  void ClearRequests();

  // Experiment assignments answered for "optimize/v3/assignments"; names not configured get the
  // per-experiment error EXPERIMENT_DOES_NOT_EXIST.
  void SetExperiment(const std::string& name, ExperimentConfig config);
  void ClearExperiments();
  // User attributes answered for "userdata/getUserAttributesV2".
  void SetUserAttribute(std::int64_t qid, const std::string& appId, const std::string& name, const std::string& value);
  void SetPin(const std::string& pin);

  // The clock for token expiry, in Unix seconds. Unset: the system clock.
  void SetNow(std::int64_t unixSeconds);
  std::int64_t Now() const;
  // Issues a token for an account the server then knows, as create would.
  std::string IssueToken(std::int64_t qid, std::int64_t expiresAtUnixSeconds);
  std::size_t AccountCount() const;
  // GET "/time.php", answered on the clock above.
  TimeService& Time() { return _time; }
  // GET "/content/...": the themed decks and backgrounds.
  ContentService& Content() { return _content; }
  // POST "/send_feedback.php": the feedback form.
  FeedbackService& Feedback() { return _feedback; }

  // The default answer to a request, without the network: used by "_batch" for its inner calls and
  // handy in tests.
  ServicesReply DefaultAnswer(const ServicesRequest& request);

 private:
  struct Account {
    std::int64_t qid = 0;
    std::string secret;
  };
  struct Token {
    std::int64_t qid = 0;
    std::int64_t issuedAt = 0;
    std::int64_t expiresAt = 0;
  };
  std::optional<ServicesReply> CheckAuth(const ServicesRequest& request, std::int64_t* qid);
  ServicesReply Create(const ServicesRequest& request);
  ServicesReply Refresh(const ServicesRequest& request);
  ServicesReply Batch(const ServicesRequest& request);
  ServicesReply Assignments(const ServicesRequest& request);
  ServicesReply Events(const ServicesRequest& request);
  ServicesReply UserAttributes(const ServicesRequest& request);
  ServicesReply FacebookGameAccount(const std::string& facebookQid);
  std::string NewTokenLocked(std::int64_t qid);
  std::string TokenJsonLocked(const std::string& token) const;
  std::string GameAccountJsonLocked(std::int64_t qid) const;
  void NoteTrackBatch(const ServicesRequest& request, int answeredStatus);

  Options _options;
  ScriptedHttpServer _http;

  mutable std::mutex _mutex;
  std::map<std::string, ExperimentConfig> _experiments;
  std::map<std::int64_t, std::map<std::string, std::map<std::string, std::string>>> _attributes;
  std::string _pin = "481516";
  std::optional<std::int64_t> _now;
  std::map<std::int64_t, Account> _accounts;
  std::map<std::string, Token> _tokens;
  std::int64_t _nextQid;
  std::uint64_t _tokenCounter = 0;
  TimeService _time{[this] { return Now(); }};
  std::vector<TrackRecordSeen> _trackRecords;
  ContentService _content;
  FeedbackService _feedback;
};

}  // namespace Loopback
