#pragma once

// Lets native plug-ins answer asynchronous calls: a caller registers a callback and hands the id it
// gets to the native side, which later sends a JSON message {"callbackId": id, "data": ...,
// "error": ...} to the scene object "PluginCallbackBridge"; the bridge routes it to the callback.
//
// At most 1024 callbacks are pending; a registration beyond that still returns an id, which never
// fires. A one-shot callback is removed before it runs. Registration, removal and invocation hold
// one re-entrant lock, and the callback runs while it is held, so a callback may register or remove
// callbacks. Unknown ids and malformed messages are ignored.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/runtime/Component.h"
#include "sdk/foundation/json/JsonObject.h"
#include "sdk/foundation/json/JsonValue.h"

namespace Qavix::Core::Platform {

// One answer of a native plug-in.
class PluginCallbackResult {
 public:
  PluginCallbackResult(const std::string& callbackId, Json::JsonValue data, Json::JsonValue error);
  virtual ~PluginCallbackResult() = default;

  const std::string& CallbackId() const { return _callbackId; }
  // The value when it is a text, else none.
  std::optional<std::string> Data() const;
  std::optional<std::string> Error() const;
  std::optional<std::string> DataAsString() const { return Data(); }
  std::optional<std::string> ErrorAsString() const { return Error(); }
  // The value when it is a JSON object (or array), else null.
  std::shared_ptr<Json::JsonObject> DataAsDictionary() const;
  std::shared_ptr<Json::JsonObject> ErrorAsDictionary() const;
  std::shared_ptr<Json::JsonArray> DataAsList() const;
  std::shared_ptr<Json::JsonArray> ErrorAsList() const;
  bool HasError() const { return !_error.IsNull(); }
  // {"callbackId": id, "data": Data, "error": Error}; empty when there is no data.
  std::string AsJsonString() const;
  std::string ToString() const { return AsJsonString(); }

  const Json::JsonValue& RawData() const { return _data; }
  const Json::JsonValue& RawError() const { return _error; }

 private:
  std::string _callbackId;
  Json::JsonValue _data;
  Json::JsonValue _error;
};

// The form handed to callbacks registered through RegisterCallback.
class PluginCallbackData : public PluginCallbackResult {
 public:
  using PluginCallbackResult::PluginCallbackResult;
};

class PluginCallbackBridge : public Engine::Component {
 public:
  static constexpr const char* SceneObjectName = "PluginCallbackBridge";
  static constexpr int maxCallbacks = 1024;

  struct PluginCallback {
    bool KeepRegisteredOnCallback = false;
    std::function<void(const PluginCallbackResult&)> Callback;
  };

  // The single bridge, made on a hidden object that survives scene loads when there is none.
  static PluginCallbackBridge* Instance();

  PluginCallbackBridge() = default;
  PluginCallbackBridge(const PluginCallbackBridge&) = delete;
  ~PluginCallbackBridge() override;

  // None when `callback` is empty.
  std::optional<std::string> RegisterPluginCallback(std::function<void(const PluginCallbackResult&)> callback,
                                                    bool keepRegisteredOnCallback);
  std::optional<std::string> RegisterCallback(std::function<void(const PluginCallbackData&)> callback,
                                              bool keepRegisteredOnCallback);
  bool UnregisterCallback(const std::optional<std::string>& callbackId);
  // The target of the native messages.
  void InvokeCallback(const std::string& rawResponse);
  int RegisteredCount() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static std::recursive_mutex& CallbacksLockObject();

  std::int32_t _callbackIndex = 0;
  std::map<std::string, PluginCallback> _callbacks;
};

}  // namespace Qavix::Core::Platform
