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
// Every request is recorded (method, path, headers, gzip-decoded body) before it is answered. A test
// may script any route: status, headers, body, delay, hang (until released or the server stops) or
// close of the connection before the reply body. Scripted replies win over the default replies and
// skip the checks above.
//
// The time used for token expiry is the server's own clock, which a test can set; no test sleeps.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace Loopback {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct ServicesRequest {
  std::string method;
  std::string path;  // without the query
  std::string query;
  HeaderList headers;
  std::string body;     // decoded when it came gzip-encoded
  std::size_t wireBodySize = 0;
  bool gzipped = false;

  // Header names match without regard to case; an absent header gives nullopt.
  std::optional<std::string> Header(const std::string& name) const;
  bool HasHeader(const std::string& name) const { return Header(name).has_value(); }
};

struct ServicesReply {
  int status = 200;
  HeaderList headers;
  std::string body;
  std::string contentType = "application/json";
  std::chrono::milliseconds delay{0};
  bool hang = false;            // never answers until ReleaseHangs() or Stop()
  bool closeWithoutBody = false;  // sends the status line and headers, then drops the connection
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

  // Binds 127.0.0.1 on an ephemeral port and serves on a thread of its own. False when binding fails.
  bool Start();
  void Stop();
  int Port() const { return _port; }
  // "http://127.0.0.1:PORT/": the service base address, ending in "/".
  std::string BaseUrl() const;

  // The answer for a method and path (without query, leading "/" included). Once: used by the next
  // matching request only; otherwise for every request until cleared.
  void Script(const std::string& method, const std::string& path, ServicesReply reply);
  void ScriptOnce(const std::string& method, const std::string& path, ServicesReply reply);
  void ClearScripts();
  void ReleaseHangs();

  std::vector<ServicesRequest> Requests() const;
  std::vector<ServicesRequest> RequestsTo(const std::string& path) const;
  std::optional<ServicesRequest> LastRequest() const;
  void ClearRequests();

  // Experiment assignments answered for "optimize/v3/assignments"; names not configured get the
  // per-experiment error EXPERIMENT_DOES_NOT_EXIST.
  void SetExperiment(const std::string& name, ExperimentConfig config);
  void ClearExperiments();
  // User attributes answered for "userdata/getUserAttributesV2".
  void SetUserAttribute(std::int64_t qid, const std::string& appId, const std::string& name,
                        const std::string& value);
  void SetPin(const std::string& pin);

  // The clock for token expiry, in Unix seconds. Unset: the system clock.
  void SetNow(std::int64_t unixSeconds);
  std::int64_t Now() const;
  // Issues a token for an account the server then knows, as create would.
  std::string IssueToken(std::int64_t qid, std::int64_t expiresAtUnixSeconds);
  std::size_t AccountCount() const;

  // The answer the server gives a request, without the network: used by "_batch" for its inner calls
  // and handy in tests.
  ServicesReply Answer(const ServicesRequest& request);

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
  struct Scripted {
    ServicesReply reply;
    bool once = false;
  };

  std::optional<ServicesReply> TakeScript(const std::string& method, const std::string& path);
  ServicesReply DefaultAnswer(const ServicesRequest& request);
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
  void Record(ServicesRequest request);
  void Serve(const ServicesRequest& request, ServicesReply& reply);

  Options _options;
  std::unique_ptr<httplib::Server> _server;
  std::thread _thread;
  int _port = 0;

  mutable std::mutex _mutex;
  std::condition_variable _hangReleased;
  std::uint64_t _hangGeneration = 0;
  bool _stopping = false;
  std::vector<ServicesRequest> _requests;
  std::vector<std::pair<std::pair<std::string, std::string>, Scripted>> _scripts;
  std::map<std::string, ExperimentConfig> _experiments;
  std::map<std::int64_t, std::map<std::string, std::map<std::string, std::string>>> _attributes;
  std::string _pin = "481516";
  std::optional<std::int64_t> _now;
  std::map<std::int64_t, Account> _accounts;
  std::map<std::string, Token> _tokens;
  std::int64_t _nextQid;
  std::uint64_t _tokenCounter = 0;
};

}  // namespace Loopback
