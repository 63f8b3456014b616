/*
 * Connects plugin responses, which arrive as JSON text, with the C++ callbacks waiting for them.
 * Registering hands out an id; a response carrying that id finds the callback, which receives the
 * data and error wrapped in a result object. One lock guards the callback table and stays held
 * while a callback runs. The bridge itself is a component on a scene object that is created on
 * first use and outlives scene changes.
 */
#include "sdk/foundation/platform/PluginCallbackBridge.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/HideFlags.h"
#include "sdk/foundation/json/Json.h"

namespace Qavix::Core::Platform {

namespace {

// Doesn't own the bridge, which belongs to its scene object; it is cleared when that bridge goes
// away.
PluginCallbackBridge* instance = nullptr;

std::optional<std::string> TextOf(const Json::JsonValue& value) {
  if (const std::string* text = value.AsString()) return *text;
  return std::nullopt;
}

std::shared_ptr<Json::JsonObject> ObjectOf(const Json::JsonValue& value) {
  if (const auto* object = value.AsObject()) return *object;
  return nullptr;
}

std::shared_ptr<Json::JsonArray> ArrayOf(const Json::JsonValue& value) {
  if (const auto* array = value.AsArray()) return *array;
  return nullptr;
}

}  // namespace

PluginCallbackResult::PluginCallbackResult(const std::string& callbackId, Json::JsonValue data, Json::JsonValue error) {
  // Without an id the result stays wholly empty: data and error are dropped too.
  if (callbackId.empty()) return;
  _callbackId = callbackId;
  _data = std::move(data);
  _error = std::move(error);
}

std::optional<std::string> PluginCallbackResult::Data() const {
  // Text only: an object or a list gives nullopt here and is reached through the dictionary or
  // list accessors.
  return TextOf(_data);
}
std::optional<std::string> PluginCallbackResult::Error() const {
  return TextOf(_error);
}
std::shared_ptr<Json::JsonObject> PluginCallbackResult::DataAsDictionary() const {
  return ObjectOf(_data);
}
std::shared_ptr<Json::JsonObject> PluginCallbackResult::ErrorAsDictionary() const {
  return ObjectOf(_error);
}
std::shared_ptr<Json::JsonArray> PluginCallbackResult::DataAsList() const {
  return ArrayOf(_data);
}
std::shared_ptr<Json::JsonArray> PluginCallbackResult::ErrorAsList() const {
  return ArrayOf(_error);
}

std::string PluginCallbackResult::AsJsonString() const {
  // Null data gives an empty string even if an error is present.
  if (_data.IsNull()) return std::string();
  try {
    Json::JsonObject object;
    object["callbackId"] = Json::JsonValue(_callbackId);
    auto data = Data();
    auto error = Error();
    // Only text is carried over; data of another kind is written as null.
    object["data"] = data ? Json::JsonValue(*data) : Json::JsonValue();
    object["error"] = error ? Json::JsonValue(*error) : Json::JsonValue();
    return Json::Serialize(Json::JsonValue(std::move(object)));
  } catch (...) { return std::string(); }
}

std::recursive_mutex& PluginCallbackBridge::CallbacksLockObject() {
  // Recursive, because a callback runs with the lock held and may itself register or unregister on
  // the same thread.
  static std::recursive_mutex lock;
  return lock;
}

PluginCallbackBridge* PluginCallbackBridge::Instance() {
  if (!instance) {
    Engine::GameObject* object = Engine::GameObject::Create(SceneObjectName);
    Engine::GameObject::DontDestroyOnLoad(object);
    object->SetHideFlags(Engine::HideFlags::HideAndDontSave);
    PluginCallbackBridge* bridge = object->AddComponent<PluginCallbackBridge>();
    // Awake makes it the instance once the object is live; until then it already answers.
    if (!instance) instance = bridge;
  }
  return instance;
}

PluginCallbackBridge::~PluginCallbackBridge() {
  // The comparison keeps a discarded duplicate from clearing the pointer to the real bridge.
  if (instance == this) instance = nullptr;
}

void PluginCallbackBridge::Awake() {
  // Instance() may have recorded this bridge before Awake ran.
  if (instance == this) return;
  if (!instance) {
    instance = this;
    GetGameObject()->SetName(SceneObjectName);
    return;
  }
  // Another bridge is already in charge, so this duplicate removes its whole scene object.
  Engine::GameObject::Destroy(GetGameObject());
}

void PluginCallbackBridge::OnDestroy() {
  if (instance == this) instance = nullptr;
}

std::optional<std::string> PluginCallbackBridge::RegisterPluginCallback(
    std::function<void(const PluginCallbackResult&)> callback, bool keepRegisteredOnCallback) {
  if (!callback) return std::nullopt;
  // Covers both the counter and the table, so two threads can't draw the same id.
  std::lock_guard lock(CallbacksLockObject());
  const std::string id = std::to_string(++_callbackIndex);
  if (static_cast<int>(_callbacks.size()) < maxCallbacks)
    _callbacks[id] = PluginCallback{keepRegisteredOnCallback, std::move(callback)};
  return id;
}

std::optional<std::string> PluginCallbackBridge::RegisterCallback(
    std::function<void(const PluginCallbackData&)> callback, bool keepRegisteredOnCallback) {
  if (!callback) return std::nullopt;
  // Adapts the callback to the other signature and shares the same table and ids, so
  // UnregisterCallback serves both kinds.
  return RegisterPluginCallback(
      [callback = std::move(callback)](const PluginCallbackResult& result) {
        callback(PluginCallbackData(result.CallbackId(), result.RawData(), result.RawError()));
      },
      keepRegisteredOnCallback);
}

bool PluginCallbackBridge::UnregisterCallback(const std::optional<std::string>& callbackId) {
  if (!callbackId) return false;
  std::lock_guard lock(CallbacksLockObject());
  // False also for a one-time callback that has already been invoked, as its entry is gone by
  // then.
  return _callbacks.erase(*callbackId) > 0;
}

int PluginCallbackBridge::RegisteredCount() const {
  std::lock_guard lock(CallbacksLockObject());
  return static_cast<int>(_callbacks.size());
}

void PluginCallbackBridge::InvokeCallback(const std::string& rawResponse) {
  Json::JsonValue message;
  try {
    // Malformed JSON, a message that isn't an object and an unknown id are all ignored silently.
    message = Json::Deserialize(rawResponse);
  } catch (...) { return; }
  const Json::JsonObject* object = message.Object();
  if (!object) return;
  const Json::JsonValue* idValue = object->Find("callbackId");
  // The id must be a JSON string: "7" is looked up, the number 7 is ignored.
  if (!idValue || !idValue->AsString()) return;
  const std::string id = *idValue->AsString();
  const Json::JsonValue* data = object->Find("data");
  const Json::JsonValue* error = object->Find("error");

  std::lock_guard lock(CallbacksLockObject());
  auto found = _callbacks.find(id);
  if (found == _callbacks.end()) return;
  // Copied first, since erasing the entry, here or from within the callback, would destroy the
  // function being run.
  PluginCallback entry = found->second;
  // Removed before the call, so a response handled again from inside the callback can't run it
  // twice.
  if (!entry.KeepRegisteredOnCallback) _callbacks.erase(found);
  // A missing data or error field reaches the callback as JSON null.
  entry.Callback(PluginCallbackResult(id, data ? *data : Json::JsonValue(), error ? *error : Json::JsonValue()));
}

}  // namespace Qavix::Core::Platform
