/*
 * Reads the packaged JSON text without throwing and copies over only members whose JSON type fits,
 * so bad input leaves the defaults.
 */
#include "core/build/BuildModel.h"

#include <nlohmann/json.hpp>

BuildModel BuildModel::FromJson(const std::string& text) {
  BuildModel model;
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) { return model; }
  if (auto it = doc.find("BuildVersion"); it != doc.end() && it->is_string()) { model.BuildVersion = *it; }
  if (auto it = doc.find("BuildNumber"); it != doc.end() && it->is_string()) { model.BuildNumber = *it; }
  // A number written as 1.0 counts as a float and is skipped, leaving MarketType at 0.
  if (auto it = doc.find("MarketType"); it != doc.end() && it->is_number_integer()) {
    model.MarketType = it->get<int>();
  }
  return model;
}
