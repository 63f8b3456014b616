#pragma once

// The attribution measurement SDK as the desktop has it. It behaves as the real one does from the
// game's side: configured and started once, fed named events with callback parameters, it assigns
// a device id (adid), confirms each event with the success callback on a later frame and reports
// the install's attribution when it learns it.
//
// Files, all in the data folder:
//   "attribution-adid"          the adid, random on first use, kept for later runs
//   "attribution-events.jsonl"  one JSON object per event handed over: token and callback parameters
//   "attribution.json"          optional, written by a tester: an attribution record delivered
//                               through the attribution-changed callback after the start
// Nothing is sent over the network. The calls are also kept in memory for tests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct AttributionRecord {
  std::string trackerName;
  std::string trackerToken;
  std::string network;
  std::string campaign;
  std::string adGroup;
  std::string adid;
};

struct AttributionEventSuccess {
  std::string eventToken;
  std::string adid;
};

struct AttributionConfig {
  std::string appToken;
  std::string environment;
  std::string logLevel;
  bool sendInBackground = false;
  bool eventBufferingEnabled = false;
  bool launchDeferredDeeplink = false;
  std::function<void(const AttributionEventSuccess&)> eventSuccess;
  std::function<void(const AttributionRecord&)> attributionChanged;
};

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
  void AddCallbackParameter(std::string key, std::string value) {
    callbackParameters.emplace_back(std::move(key), std::move(value));
  }
};

class AttributionSdk {
 public:
  static constexpr const char* AdidFile = "attribution-adid";
  static constexpr const char* EventsFile = "attribution-events.jsonl";
  static constexpr const char* AttributionFile = "attribution.json";

  // Configures and starts the SDK; a second start in the same run is ignored, as the real SDK does.
  static void Start(AttributionConfig config);
  static bool IsStarted();
  // Events handed over before the start are dropped: the SDK has nowhere to send them.
  static void TrackEvent(const AttributionEvent& event);
  // The device id; empty before the start.
  static std::string Adid();
  // Delivers the callbacks that fell due in earlier frames; the host calls it once per frame.
  static void Pump();

  // The recorded calls.
  static const AttributionConfig& Config();
  static const std::vector<AttributionEvent>& TrackedEvents();

  // The folder the files live in; an empty path is the app's data folder.
  static void SetFolder(std::filesystem::path folder);
  // Forgets the start and the recorded calls (a new run).
  static void Reset();
};

}  // namespace Engine
