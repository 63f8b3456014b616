#pragma once

// The player's demographic profile, sent by the analytics service at most once a week. A new profile
// carries the device locale and nothing else; the application fills in what it knows.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/foundation/util/DateTime.h"

namespace Qavix::Metrics::Analytics {

class Demographic {
 public:
  Demographic();

  std::int32_t Age = 0;
  std::optional<std::string> FirstName;
  std::optional<std::string> LastName;
  std::optional<std::string> UserName;
  std::optional<std::string> Gender;
  std::optional<std::string> Email;
  std::optional<std::string> Locale;
  std::optional<std::string> Timezone;
  std::optional<std::int32_t> AgeMax;
  std::optional<std::int32_t> AgeMin;
  std::optional<Qavix::Core::Util::DateTime> Birthdate;
  std::optional<std::string> City;
  std::optional<std::string> State;
  std::optional<std::string> Country;
  std::optional<std::string> Zipcode;
  std::optional<std::string> Ip;
  std::optional<std::string> IpCountry;
  std::optional<std::string> Phone;
  std::optional<std::string> PictureURL;
  std::optional<bool> EmailStatus;
  std::optional<std::string> Education;
};

}  // namespace Qavix::Metrics::Analytics
