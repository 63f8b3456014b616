/*
 * Fills the two kinds of card that appear over a past day: an offer to watch rewarded videos and a
 * warning that the day cannot be unlocked. The content has to be set before Show, since the
 * offer's button caption is built from the stored counts. Showing either one starts the base
 * class's timed fade. The offer reports one of two outcomes, accepted through Watch or declined
 * through the dismissal hook, using the same stored values.
 */
#include "daily_challenge/ui/CalendarRewardedAdPopUp.h"

#include "daily_challenge/CalendarUtils.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/QTrackEvents.h"
#include "ui/RewardedAdButton.h"

#include <cmath>

void CalendarRewardedAdPopUp::DescribeReferences(Engine::References& refs) {
  refs.Required("watchMultipleButton", watchMultipleButton);
  refs.Required("watchSingleButton", watchSingleButton);
  refs.Required("topArrowRectTransform", topArrowRectTransform);
}

void CalendarRewardedAdPopUp::Create() {
  CalendarPopUp::Create();
  // Both buttons lead to Watch, because only one of them is visible at a time. Create is meant to
  // run once, as each call adds listeners again.
  for (RewardedAdButton* b : {watchMultipleButton, watchSingleButton}) {
    if (b && b->WatchButton) {
      b->WatchButton->OnClick().AddListener([this] { Watch(); });
    }
  }
}

void CalendarRewardedAdPopUp::SetRewardedAdContent(int played, int maxGameCount, int watched, int required,
                                                   const Qavix::Core::Util::DateTime& date) {
  if (HeaderText) {
    // The header names the game on offer, not those already played: with 1 played of 3 it ends in
    // "(2/3)".
    HeaderText->SetText(DailyChallengeTexts::Term("DailyChallengeCalendarOffer_Header") + " (" +
                        std::to_string(played + 1) + "/" + std::to_string(maxGameCount) + ")");
  }
  if (ContentText) {
    ContentText->SetText(required > 1 ? Engine::Localization::FormatText(
                                            DailyChallengeTexts::Term("DailyChallengeCalendarOffer_ContextPlural"),
                                            {std::to_string(required)})
                                      : DailyChallengeTexts::Term("DailyChallengeCalendarOffer_ContextSingle"));
  }
  // The two conditions are exact opposites for whole numbers, so one button is on and the other
  // off for any count, 0 included.
  if (watchSingleButton) { watchSingleButton->GetGameObject()->SetActive(required < 2); }
  if (watchMultipleButton) { watchMultipleButton->GetGameObject()->SetActive(required > 1); }
  playedGameCount = played;
  watchedAdCount = watched;
  requiredAdCount = required;
  selectedDate = date;
}

void CalendarRewardedAdPopUp::Show(int dayNumber, Engine::Vector2 position, bool showCrown) {
  CalendarPopUp::Show(dayNumber, position, showCrown);
  FadeInOut();
  // Captioned once shown: a button woken by this first showing puts its own "Watch" caption on
  // as it wakes, over one set before.
  if (watchSingleButton) { watchSingleButton->SetWatchText(DailyChallengeTexts::Term("Watch")); }
  if (watchMultipleButton) {
    // Shows the videos already watched, so with 1 watched of 3 the caption is "1/3".
    watchMultipleButton->SetWatchText(
        Engine::Localization::FormatText("{0}/{1}", {std::to_string(watchedAdCount), std::to_string(requiredAdCount)}));
  }
  for (RewardedAdButton* b : {watchMultipleButton, watchSingleButton}) {
    if (b) { b->UpdateAdButtonState(); }
  }
}

void CalendarRewardedAdPopUp::Watch() {
  // FadeOut does not call the dismissal hook, so accepting the offer does not also report it as
  // declined. The tap itself is no dismissal either, because CalendarPopUp::Update ignores touches
  // inside the card.
  FadeOut();
  if (DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator()) {
    coordinator->ShowRewardedAd(selectedDate);
  }
  // The numbers name the video and game about to start: with none watched, 2 required and none
  // played, the event carries 1, 2 and 1.
  QTrackEvents::SendDailyChallengeOfferEvent(watchedAdCount + 1, requiredAdCount, playedGameCount + 1, true,
                                             selectedDate);
}

void CalendarRewardedAdPopUp::OnDismissedOrNotInteracted() {
  // Reached when the time runs out, on a touch outside the card or on the back key; false marks
  // the offer as not taken.
  QTrackEvents::SendDailyChallengeOfferEvent(watchedAdCount + 1, requiredAdCount, playedGameCount + 1, false,
                                             selectedDate);
}

void CalendarWarningPopUp::SetContent(CalendarWarningType type) {
  if (type == CalendarWarningType::LimitOver) {
    if (HeaderText) { HeaderText->SetText(DailyChallengeTexts::Term("DailyChallengeCalendarLimitOver_Header")); }
    if (ContentText) { ContentText->SetText(DailyChallengeTexts::Term("DailyChallengeCalendarLimitOver_Content")); }
    return;
  }
  if (HeaderText) { HeaderText->SetText(DailyChallengeTexts::Term("Sorry")); }
  if (ContentText) {
    std::string text;
    // Each sentence goes on its own line, the last one also ending in a line break.
    for (const std::string& sentence : CalendarUtils::GetSentences(DailyChallengeTexts::Term("NoAdWarning"))) {
      text += sentence + "\n";
    }
    ContentText->SetText(text);
  }
}

void CalendarWarningPopUp::Show(int dayNumber, Engine::Vector2 position, bool showCrown) {
  // The card is placed before the fade starts, so it does not appear at the previous cell. The
  // base class's empty hook stays in force, so dismissing a warning reports nothing.
  CalendarPopUp::Show(dayNumber, position, showCrown);
  FadeInOut();
}
