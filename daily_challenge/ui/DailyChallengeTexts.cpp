/*
 * Looks up localised terms and joins the special event's caption to its remaining time, switching
 * to an explicit time format as soon as the span is zero or negative.
 */
#include "daily_challenge/ui/DailyChallengeTexts.h"

#include "daily_challenge/CalendarUtils.h"

#include "engine/resources/Localization.h"

std::string DailyChallengeTexts::Term(std::string_view term) {
  return Engine::Localization::Translate(term);
}

std::string DailyChallengeTexts::EventEndsIn(std::chrono::seconds remaining) {
  const std::string left = remaining.count() > 0
                               ? CalendarUtils::TimeSpanToLocalizedString(remaining, false, false, "")
                               : CalendarUtils::TimeSpanToLocalizedString(remaining, false, false, "{0}{1} {2}{3}");
  return Term("DailyChallengeCountDownSpecialEventRemaining") + " " + left;
}
