#include "ads/CrossPromoPanel.h"

#include "engine/resources/Localization.h"
#include "engine/ui/Label.h"

void CrossPromoPanel::Start() {
  if (_titleText) { _titleText->SetText(Engine::Localization::Translate("CrossPromoTitle")); }
  if (_infoText) { _infoText->SetText(Engine::Localization::Translate("CrossPromoInfo")); }
}
