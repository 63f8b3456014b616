/*
 * Writes the localised warning texts in Init and takes the back button while the panel is shown:
 * Show registers for it and Hide gives it up, so the two have to stay paired.
 */
#include "daily_challenge/ui/LandscapeWarningPanel.h"

#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "daily_challenge/ui/DailyChallengeTexts.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"

void LandscapeWarningPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("headerText", headerText);
  refs.Required("contentText", contentText);
}

void LandscapeWarningPanel::Init() {
  DailyChallengePanelBase::Init();
  if (headerText) { headerText->SetText(DailyChallengeTexts::Term("DailyChallengeEventPopUpHeader_LandscapeWarning")); }
  if (contentText) {
    contentText->SetText(DailyChallengeTexts::Term("DailyChallengeEventPopUpContent_LandscapeWarning"));
  }
}

void LandscapeWarningPanel::Show() {
  DailyChallengePanelBase::Show();
  RegisterBack();
}

void LandscapeWarningPanel::Hide() {
  DailyChallengePanelBase::Hide();
  UnregisterBack();
}

// Back closes the canvas as a whole through HideAll, not just this warning; without a canvas it
// does nothing.
void LandscapeWarningPanel::HandleBackButton() {
  if (_canvas) { _canvas->HideAll(); }
}
