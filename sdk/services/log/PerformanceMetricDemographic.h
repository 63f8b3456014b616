#pragma once

#include <optional>
#include <string>

#include "sdk/services/log/IPerformanceMetric.h"
#include "sdk/services/log/PerformanceMetricRecord.h"

namespace Qavix::Qdk::Services::Log {

class PerformanceMetricDemographic : public PerformanceMetricRecord<PerformanceMetricDemographic, IPerformanceMetric> {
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

  Core::Json::JsonObject ToJson() const override {
    Core::Json::JsonObject json;
    SetOrNull(json, "ageMax", AgeMax);
    SetOrNull(json, "ageMin", AgeMin);
    SetOrNull(json, "birthdate", Birthdate);
    SetOrNull(json, "city", City);
    SetOrNull(json, "country", Country);
    SetOrNull(json, "email", Email);
    SetOrNull(json, "emailStatus", EmailStatus);
    SetOrNull(json, "firstName", FirstName);
    SetOrNull(json, "gender", Gender);
    SetOrNull(json, "ipCountry", IpCountry);
    SetOrNull(json, "lastName", LastName);
    SetOrNull(json, "locale", Locale);
    SetOrNull(json, "phone", Phone);
    SetOrNull(json, "pictureUrl", PictureUrl);
    SetOrNull(json, "state", State);
    SetOrNull(json, "timezone", Timezone);
    SetOrNull(json, "userName", UserName);
    return json;
  }
};

}  // namespace Qavix::Qdk::Services::Log
