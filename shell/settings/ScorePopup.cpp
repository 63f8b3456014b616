#include "shell/settings/ScorePopup.h"

#include "engine/ui/Label.h"
#include "shell/settings/SettingsTerms.h"

#include <string>

namespace {

void SetLabel(Engine::UI::Label* label, const std::string& text) {
  if (label) { label->SetText(text); }
}

}  // namespace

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
  SetLabel(_scoringTitle, SettingsTerms::Text("Scoring"));
  SetLabel(_wasteToFoundationTitle, SettingsTerms::Text("WasteToFoundation"));
  SetLabel(_wasteToTableauTitle, SettingsTerms::Text("WasteToTableau"));
  SetLabel(_flipTableauTitle, SettingsTerms::Text("FlipTableauCard"));
  SetLabel(_every30SecondsTitle, SettingsTerms::Text("Every30Seconds"));
  SetLabel(_foundationToTableauTitle, SettingsTerms::Text("FoundationToTableau"));
  SetLabel(_recycleWasteTitle, SettingsTerms::Text("RecycleWaste"));
  SetLabel(_bonusTitle, SettingsTerms::Text("BonusTitle"));
  SetLabel(_wasteToFoundationValue, std::to_string(15));
  SetLabel(_wasteToTableauValue, std::to_string(10));
  SetLabel(_flipTableauValue, std::to_string(5));
  SetLabel(_every30SecondsValue, std::to_string(-5));
  SetLabel(_foundationToTableauValue, std::to_string(-15));
  SetLabel(_recycleWasteValue, std::to_string(-15));
}
