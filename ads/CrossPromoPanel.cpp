/*
 * Fills the panel's two labels with translated texts.
 */
#include "ads/CrossPromoPanel.h"

#include "engine/resources/Localization.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"

void CrossPromoPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("_titleText", _titleText);
  refs.Required("_infoText", _infoText);
}

void CrossPromoPanel::Start() {
  // The text is set once, at Start, so a later language change does not reach it through this
  // class.
  if (_titleText) { _titleText->SetText(Engine::Localization::Translate("CrossPromoTitle")); }
  if (_infoText) { _infoText->SetText(Engine::Localization::Translate("CrossPromoInfo")); }
}
