/*
 * Makes a caption panel transparent on Awake and fades it to full opacity from Start, skipping
 * whatever reference is missing; the text can be set at any time, apart from the fade.
 */
#include "ads/offers/ExclusiveOfferInfoPanel.h"

#include "engine/resources/Localization.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

void ExclusiveOfferInfoPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("caption", caption);
  refs.Required("canvasGroup", canvasGroup);
}

void ExclusiveOfferInfoPanel::Awake() {
  if (canvasGroup) { canvasGroup->SetAlpha(0.0f); }
}

void ExclusiveOfferInfoPanel::Start() {
  if (canvasGroup) { Engine::Tweens::Fade(*canvasGroup, 1.0f, fadeInDuration).SetDelay(fadeInDelay).SetLink(this); }
}

void ExclusiveOfferInfoPanel::SetTranslation(std::string_view key) {
  // Takes a translation key, not finished text.
  if (caption) { caption->SetText(Engine::Localization::Translate(key)); }
}
