#include "shell/settings/ScorePopup.h"

#include "engine/ui/Label.h"
#include "shell/settings/SettingsTerms.h"

#include <string>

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

void ScorePopup::RemapReferences(const Engine::ObjectRemap& map) {
  for (Engine::UI::Label** label :
       {&_scoringTitle, &_wasteToFoundationTitle, &_wasteToTableauTitle, &_flipTableauTitle, &_every30SecondsTitle,
        &_foundationToTableauTitle, &_recycleWasteTitle, &_wasteToFoundationValue, &_wasteToTableauValue,
        &_flipTableauValue, &_every30SecondsValue, &_foundationToTableauValue, &_recycleWasteValue, &_bonusTitle}) {
    *label = map(*label);
  }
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
  SettingsTerms::SetLabel(_wasteToFoundationValue, std::to_string(15));
  SettingsTerms::SetLabel(_wasteToTableauValue, std::to_string(10));
  SettingsTerms::SetLabel(_flipTableauValue, std::to_string(5));
  SettingsTerms::SetLabel(_every30SecondsValue, std::to_string(-5));
  SettingsTerms::SetLabel(_foundationToTableauValue, std::to_string(-15));
  SettingsTerms::SetLabel(_recycleWasteValue, std::to_string(-15));
}
