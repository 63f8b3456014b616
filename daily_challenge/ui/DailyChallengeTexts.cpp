#include "daily_challenge/ui/DailyChallengeTexts.h"

#include "daily_challenge/CalendarUtils.h"

#include "engine/resources/Localization.h"

#include <map>

namespace {

const std::map<std::string, std::string, std::less<>>& EnglishTexts() {
  static const std::map<std::string, std::string, std::less<>> texts = {
      {"DailyChallengePlay", "Play"},
      {"DailyChallengeReplay", "Replay"},
      {"Redeal", "Redeal"},
      {"DailyChallengeNextEvent", "Next event in"},
      {"DailyChallengeSolved", "Solved"},
      {"DailyChallengeUnsolved", "Unsolved"},
      {"DailyChallengeCalendar_Trophy", "Trophies"},
      {"DailyChallengeCountDownSpecialEventRemaining", "Event ends in"},
      {"Time", "Time"},
      {"Score", "Score"},
      {"Moves", "Moves"},
      {"MonthViewInitials_Monday", "M"},
      {"MonthViewInitials_Tuesday", "T"},
      {"MonthViewInitials_Wednesday", "W"},
      {"MonthViewInitials_Thursday", "T"},
      {"MonthViewInitials_Friday", "F"},
      {"MonthViewInitials_Saturday", "S"},
      {"MonthViewInitials_Sunday", "S"},
      {"DailyChallengeMonthAbbreviation_1", "Jan"},
      {"DailyChallengeMonthAbbreviation_2", "Feb"},
      {"DailyChallengeMonthAbbreviation_3", "Mar"},
      {"DailyChallengeMonthAbbreviation_4", "Apr"},
      {"DailyChallengeMonthAbbreviation_5", "May"},
      {"DailyChallengeMonthAbbreviation_6", "Jun"},
      {"DailyChallengeMonthAbbreviation_7", "Jul"},
      {"DailyChallengeMonthAbbreviation_8", "Aug"},
      {"DailyChallengeMonthAbbreviation_9", "Sep"},
      {"DailyChallengeMonthAbbreviation_10", "Oct"},
      {"DailyChallengeMonthAbbreviation_11", "Nov"},
      {"DailyChallengeMonthAbbreviation_12", "Dec"},
      {"DailyChallengeCalendarOffer_Header", "Unlock this day"},
      {"DailyChallengeCalendarOffer_ContextPlural", "Watch {0} videos to play this day."},
      {"DailyChallengeCalendarOffer_ContextSingle", "Watch a video to play this day."},
      {"Watch", "Watch"},
      {"DailyChallengeCalendarLimitOver_Header", "Come back tomorrow"},
      {"DailyChallengeMissionsEmpty_Header", "No missions right now"},
      {"DailyChallengeMissionsEmpty_Content", "New missions come with the next mission day. Check back soon!"},
      {"DailyChallengeCalendarLimitOver_Content", "You have unlocked all the days you can today."},
      {"Sorry", "Sorry"},
      {"NoAdWarning", "No video is available right now. Please try again later."},
      {"DailyChallengeEventPopUpHeader_SpecialEvent", "Special event"},
      {"DailyChallengeEventActivePopUp_Content", "Play every day of the calendar while the event lasts!"},
      {"DailyChallengeEventPopUpHeader_DailyChallenge", "Daily challenge"},
      {"DailyChallengeEventPopUpContent_DailyChallenge",
       "A new deal every day. Win the days of a month to earn its trophies!"},
      {"DailyChallengeEventPopUpContent_SpecialEvent",
       "A special event has started. Every past day of the calendar can be played until it ends!"},
      {"DailyChallengeEventPopUpHeader_EventOver", "Event over"},
      {"DailyChallengeEventPopUpContent_EventOver", "The special event has ended. Thank you for playing!"},
      {"DailyChallengeEventPopUpHeader_NoInternet", "No connection"},
      {"DailyChallengeEventPopUpContent_NoInternet",
       "The daily challenge needs an internet connection. Please check your connection and try again."},
      {"DailyChallengeEventPopUpHeader_Customization", "New decks and backgrounds"},
      {"DailyChallengeEventPopUpContent_Customization", "Dress up your table with new decks and backgrounds!"},
      {"DailyChallengeEventPopUpHeader_Missions", "Daily missions"},
      {"DailyChallengeEventPopUpContent_Missions", "Complete missions every day to earn rewards!"},
      {"DailyChallengeEventPopUpHeader_LandscapeWarning", "Turn your device"},
      {"DailyChallengeEventPopUpContent_LandscapeWarning", "The daily challenge is played in portrait."},
      {"Later", "Later"},
      {"Play", "Play"},
      {"Okay", "Okay"},
      {"TryNow", "Try now"},
      {"TrophyPopUpHeader_Congratulations", "Congratulations!"},
      {"TrophyPopUpContent_Won", "You won"},
      {"TrophyPopUpWon_Bronze", "the bronze trophy"},
      {"TrophyPopUpWon_Silver", "the silver trophy"},
      {"TrophyPopUpWon_Gold", "the gold trophy"},
      {"Great", "Great"},
      {"TrophyRoom", "Trophy room"},
      {"DailyChallengeHowToPlayPopUpHeader_HowToPlay", "How to play"},
      {"DailyChallengeHowToPlayPopUpContent_FirstTabFirstSentence",
       "Every day brings a new deal. Solve it to fill the day's crown."},
      {"DailyChallengeHowToPlayPopUpContent_SecondTabFirstSentence",
       "Win days of a month to earn its bronze, silver and gold trophies."},
      {"DailyChallengeHowToPlayPopUpContent_SecondTabSecondSentence",
       "Missed a day? Watch videos to unlock it, or play it during a special event."},
      {"DailyChallengeInfoBar_Play", "Daily challenge"},
      {"DailyChallengeInfoBar_Resume", "Resumed daily challenge"},
      {"DailyChallengeDailyTab", "Daily"},
      {"DailyChallengeMissionsTab", "Missions"},
      {"DailyChallengeMissionsEmpty", "Today's missions appear here."},
  };
  return texts;
}

}  // namespace

std::string DailyChallengeTexts::English(std::string_view term) {
  const auto& texts = EnglishTexts();
  auto it = texts.find(term);
  return it == texts.end() ? std::string(term) : it->second;
}

std::string DailyChallengeTexts::Term(std::string_view term) {
  std::string translated = Engine::Localization::Translate(term);
  return translated.empty() || translated == term ? English(term) : translated;
}

std::string DailyChallengeTexts::EventEndsIn(std::chrono::seconds remaining) {
  const std::string left = remaining.count() > 0
                               ? CalendarUtils::TimeSpanToLocalizedString(remaining, false, false, "")
                               : CalendarUtils::TimeSpanToLocalizedString(remaining, false, false, "{0}{1} {2}{3}");
  return Term("DailyChallengeCountDownSpecialEventRemaining") + " " + left;
}
