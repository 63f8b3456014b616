#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricDemographic : public IPerformanceMetric {
 public:
  static constexpr const char* MetricName = "demographic";

  std::optional<std::string> AgeMax;
  std::optional<std::string> AgeMin;
  std::optional<std::string> Birthdate;
  std::optional<std::string> City;
  std::optional<std::string> Country;
  std::optional<std::string> Email;
  std::optional<std::string> EmailStatus;
  std::optional<std::string> FirstName;
  std::optional<std::string> Gender;
  std::optional<std::string> IpCountry;
  std::optional<std::string> LastName;
  std::optional<std::string> Locale;
  std::optional<std::string> Phone;
  std::optional<std::string> PictureUrl;
  std::optional<std::string> State;
  std::optional<std::string> Timezone;
  std::optional<std::string> UserName;

  const std::string& Metric() const override {
    static const std::string name(MetricName);
    return name;
  }
  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    json.Set("ageMax", AgeMax ? Core::Json::JsonValue(*AgeMax) : Core::Json::JsonValue());
    json.Set("ageMin", AgeMin ? Core::Json::JsonValue(*AgeMin) : Core::Json::JsonValue());
    json.Set("birthdate", Birthdate ? Core::Json::JsonValue(*Birthdate) : Core::Json::JsonValue());
    json.Set("city", City ? Core::Json::JsonValue(*City) : Core::Json::JsonValue());
    json.Set("country", Country ? Core::Json::JsonValue(*Country) : Core::Json::JsonValue());
    json.Set("email", Email ? Core::Json::JsonValue(*Email) : Core::Json::JsonValue());
    json.Set("emailStatus", EmailStatus ? Core::Json::JsonValue(*EmailStatus) : Core::Json::JsonValue());
    json.Set("firstName", FirstName ? Core::Json::JsonValue(*FirstName) : Core::Json::JsonValue());
    json.Set("gender", Gender ? Core::Json::JsonValue(*Gender) : Core::Json::JsonValue());
    json.Set("ipCountry", IpCountry ? Core::Json::JsonValue(*IpCountry) : Core::Json::JsonValue());
    json.Set("lastName", LastName ? Core::Json::JsonValue(*LastName) : Core::Json::JsonValue());
    json.Set("locale", Locale ? Core::Json::JsonValue(*Locale) : Core::Json::JsonValue());
    json.Set("phone", Phone ? Core::Json::JsonValue(*Phone) : Core::Json::JsonValue());
    json.Set("pictureUrl", PictureUrl ? Core::Json::JsonValue(*PictureUrl) : Core::Json::JsonValue());
    json.Set("state", State ? Core::Json::JsonValue(*State) : Core::Json::JsonValue());
    json.Set("timezone", Timezone ? Core::Json::JsonValue(*Timezone) : Core::Json::JsonValue());
    json.Set("userName", UserName ? Core::Json::JsonValue(*UserName) : Core::Json::JsonValue());
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
