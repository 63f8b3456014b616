/*
 * Sets three labels once, on waking, to the translations of "Hint", "Shuffle" and "Settings"; a
 * label that is not set is skipped, and nothing here updates the texts after that.
 */
#include "shell/toolbar/ToolbarPopupContainer.h"

#include "engine/resources/Localization.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"

void ToolbarPopupContainer::DescribeReferences(Engine::References& refs) {
  refs.Required("_hintText", _hintText);
  refs.Required("_shuffleText", _shuffleText);
  refs.Required("_settingsText", _settingsText);
}

void ToolbarPopupContainer::Awake() {
  using Engine::Localization;
  if (_hintText) { _hintText->SetText(Localization::Translate("Hint")); }
  if (_shuffleText) { _shuffleText->SetText(Localization::Translate("Shuffle")); }
  if (_settingsText) { _settingsText->SetText(Localization::Translate("Settings")); }
}
