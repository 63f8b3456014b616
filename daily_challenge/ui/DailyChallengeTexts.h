#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The daily-challenge screens' terms. A term the language file does not translate reads as the
// English text kept here, so a screen never shows a bare key.
class DailyChallengeTexts {
 public:
  static std::string Term(std::string_view term);
  // The English text of a term of these screens; the term itself when it has none.
  static std::string English(std::string_view term);
  // "Event ends in" and the time left; none left reads as zero minutes and seconds, never as the
  // caption alone.
  static std::string EventEndsIn(std::chrono::seconds remaining);
};
