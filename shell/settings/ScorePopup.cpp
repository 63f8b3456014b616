/*
 * Fills a static table of the scoring rules. Start writes a heading, six rows that each pair a
 * translated title with a fixed number of points, and a bonus title that has no value label.
 * Nothing is updated afterwards, and the popup neither reads nor changes a running score.
 */
#include "shell/settings/ScorePopup.h"

#include "engine/runtime/References.h"
#include "engine/ui/Label.h"
#include "shell/settings/SettingsTerms.h"

#include <string>

// Copies all fourteen label pointers. A label added to the table has to be entered here, in
// DescribeReferences and in Start; if it is missed here, it stays null in a copied popup.
ScorePopup::ScorePopup(const ScorePopup& other)
    : Engine::Component(other),
      _scoringTitle(other._scoringTitle),
      _wasteToFoundationTitle(other._wasteToFoundationTitle),
      _wasteToTableauTitle(other._wasteToTableauTitle),
      _flipTableauTitle(other._flipTableauTitle),
      _every30SecondsTitle(other._every30SecondsTitle),
      _foundationToTableauTitle(other._foundationToTableauTitle),
      _recycleWasteTitle(other._recycleWasteTitle),
      _wasteToFoundationValue(other._wasteToFoundationValue),
      _wasteToTableauValue(other._wasteToTableauValue),
      _flipTableauValue(other._flipTableauValue),
      _every30SecondsValue(other._every30SecondsValue),
      _foundationToTableauValue(other._foundationToTableauValue),
      _recycleWasteValue(other._recycleWasteValue),
      _bonusTitle(other._bonusTitle) {}

// Each name is registered together with the pointer it stands for, so name and field must stay
// paired: a title registered under a value's name would put text and points in the wrong places.
void ScorePopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_scoringTitle", _scoringTitle);
  refs.Required("_wasteToFoundationTitle", _wasteToFoundationTitle);
  refs.Required("_wasteToTableauTitle", _wasteToTableauTitle);
  refs.Required("_flipTableauTitle", _flipTableauTitle);
  refs.Required("_every30SecondsTitle", _every30SecondsTitle);
  refs.Required("_foundationToTableauTitle", _foundationToTableauTitle);
  refs.Required("_recycleWasteTitle", _recycleWasteTitle);
  refs.Required("_wasteToFoundationValue", _wasteToFoundationValue);
  refs.Required("_wasteToTableauValue", _wasteToTableauValue);
  refs.Required("_flipTableauValue", _flipTableauValue);
  refs.Required("_every30SecondsValue", _every30SecondsValue);
  refs.Required("_foundationToTableauValue", _foundationToTableauValue);
  refs.Required("_recycleWasteValue", _recycleWasteValue);
  refs.Required("_bonusTitle", _bonusTitle);
}

void ScorePopup::Start() {
  SettingsTerms::SetLabel(_scoringTitle, SettingsTerms::Text("Scoring"));
  SettingsTerms::SetLabel(_wasteToFoundationTitle, SettingsTerms::Text("WasteToFoundation"));
  SettingsTerms::SetLabel(_wasteToTableauTitle, SettingsTerms::Text("WasteToTableau"));
  SettingsTerms::SetLabel(_flipTableauTitle, SettingsTerms::Text("FlipTableauCard"));
  SettingsTerms::SetLabel(_every30SecondsTitle, SettingsTerms::Text("Every30Seconds"));
  SettingsTerms::SetLabel(_foundationToTableauTitle, SettingsTerms::Text("FoundationToTableau"));
  SettingsTerms::SetLabel(_recycleWasteTitle, SettingsTerms::Text("RecycleWaste"));
  SettingsTerms::SetLabel(_bonusTitle, SettingsTerms::Text("BonusTitle"));
  // The points are literals rather than values taken from the scoring code, so a change to the
  // game's rules must be repeated here by hand. std::to_string writes a minus sign but no plus: 15
  // is shown as "15" and -5 as "-5". The digits bypass the term lookup and look the same in every
  // language.
  SettingsTerms::SetLabel(_wasteToFoundationValue, std::to_string(15));
  SettingsTerms::SetLabel(_wasteToTableauValue, std::to_string(10));
  SettingsTerms::SetLabel(_flipTableauValue, std::to_string(5));
  SettingsTerms::SetLabel(_every30SecondsValue, std::to_string(-5));
  SettingsTerms::SetLabel(_foundationToTableauValue, std::to_string(-15));
  // Recycling the waste shows the same -15 as moving a card from foundation to tableau, but the
  // two are separate literals and can be changed independently.
  SettingsTerms::SetLabel(_recycleWasteValue, std::to_string(-15));
}
