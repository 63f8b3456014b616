/*
 * Fills the pop-up's texts, opens it on the first tab and sends its viewing and closing to the
 * tracking events. The close button and the back button both end in Close, which runs the caller's
 * callback, hides the pop-up and sends whether the pages were swiped. Hide alone neither runs the
 * callback nor sends that event, so a user's closing has to go through Close.
 */
#include "daily_challenge/ui/HowToPlayPopUp.h"

#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "daily_challenge/ui/ScrollableTabView.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "operations/QTrackEvents.h"

void HowToPlayPopUp::DescribeReferences(Engine::References& refs) {
  refs.Required("headerText", headerText);
  refs.Required("firstTabFirstSentenceText", firstTabFirstSentenceText);
  refs.Required("secondTabFirstSentenceText", secondTabFirstSentenceText);
  refs.Required("secondTabSecondSentenceText", secondTabSecondSentenceText);
  refs.Required("scrollableTabView", scrollableTabView);
  refs.Required("closeButton", closeButton);
  refs.Optional("closeCallback", closeCallback);
}

void HowToPlayPopUp::Init() {
  DailyChallengePopUpBase::Init();
  auto set = [](Engine::UI::Label* label, const char* term) {
    if (label) { label->SetText(DailyChallengeTexts::Term(term)); }
  };
  set(headerText, "DailyChallengeHowToPlayPopUpHeader_HowToPlay");
  set(firstTabFirstSentenceText, "DailyChallengeHowToPlayPopUpContent_FirstTabFirstSentence");
  set(secondTabFirstSentenceText, "DailyChallengeHowToPlayPopUpContent_SecondTabFirstSentence");
  set(secondTabSecondSentenceText, "DailyChallengeHowToPlayPopUpContent_SecondTabSecondSentence");
  if (closeButton) {
    // Without this, a second Init would stack another Close on the button, and one press would run
    // the callback and send the event twice.
    closeButton->OnClick().RemoveAllListeners();
    closeButton->OnClick().AddListener([this] { Close(); });
  }
}

void HowToPlayPopUp::Close() {
  // Taken first: the callback may open the pop-up again with another one.
  std::function<void()> callback = closeCallback;
  // Read before the callback and Hide, since a callback that reopens the pop-up moves the view
  // back to tab 0.
  const bool swiped = scrollableTabView && scrollableTabView->IsSwiped();
  if (callback) { callback(); }
  Hide();
  QTrackEvents::SendDailyChallengeHowToPlayPopupEvent(swiped);
}

void HowToPlayPopUp::Show() {
  DailyChallengePopUpBase::Show();
  PlayFadeInAnimation(1.0f);
  if (scrollableTabView) { scrollableTabView->MoveToTab(0, false); }
  RegisterBack();
  QTrackEvents::SendDailyChallengeViewEvent(std::string("how_to_play"));
}

void HowToPlayPopUp::Hide() {
  DailyChallengePopUpBase::Hide();
  UnregisterBack();
}

void HowToPlayPopUp::HandleBackButton() {
  if (closeButton) { closeButton->Click(); }
}
