#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The daily-challenge screens' terms, from the localisation tables.
class DailyChallengeTexts {
 public:
  static std::string Term(std::string_view term);
  // "Event ends in" and the time left; none left reads as zero minutes and seconds, never as the
  // caption alone.
  static std::string EventEndsIn(std::chrono::seconds remaining);
};
