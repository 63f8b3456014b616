/*
 * Loads the build facts from a JSON text resource on first use and answers later calls from the
 * cached model.
 */
#include "shell/build/BuildInfo.h"

#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "sdk/foundation/json/Json.h"

#include <exception>

namespace {

struct BuildModel {
  std::string version;
  std::string buildNumber;
  int marketType = 0;
};

// Text and whole numbers both come back as text, so 42 and "42" are equal here. A missing key or
// another type gives an empty string, on which Read keeps its default.
std::string TextOf(const Qavix::Core::Json::JsonObject& object, std::string_view key) {
  const Qavix::Core::Json::JsonValue* value = object.Find(key);
  if (!value) { return {}; }
  if (const std::string* text = value->AsString()) { return *text; }
  if (const int64_t* number = value->AsLong()) { return std::to_string(*number); }
  return {};
}

BuildModel Read() {
  BuildModel model;
  // Without a readable resource the engine's own version stands in, so analytics still carry one.
  model.version = Engine::Application::Version();
  model.buildNumber = "0";
  std::optional<std::string> text = Engine::Resources::LoadText(BuildInfo::ResourceName);
  if (!text) { return model; }
  // Fields are taken one by one, so a missing one leaves the others in force; text that fails to
  // parse leaves the defaults.
  try {
    Qavix::Core::Json::JsonValue root = Qavix::Core::Json::Deserialize(*text);
    const Qavix::Core::Json::JsonObject* object = root.Object();
    if (!object) { return model; }
    if (std::string v = TextOf(*object, "BuildVersion"); !v.empty()) { model.version = v; }
    if (std::string n = TextOf(*object, "BuildNumber"); !n.empty()) { model.buildNumber = n; }
    if (const Qavix::Core::Json::JsonValue* market = object->Find("MarketType")) {
      // Only a whole number counts; a MarketType written as text leaves 0.
      if (const int64_t* m = market->AsLong()) { model.marketType = static_cast<int>(*m); }
    }
  } catch (const std::exception&) { return model; }
  return model;
}

const BuildModel& Model() {
  // A local static is initialised once, even with several threads calling, and the references
  // handed out stay valid until program exit.
  static const BuildModel model = Read();
  return model;
}

}  // namespace

const std::string& BuildInfo::Version() {
  return Model().version;
}

const std::string& BuildInfo::BuildNumber() {
  return Model().buildNumber;
}

bool BuildInfo::isAmazonMarket() {
  return Model().marketType == 1;
}
