/*
 * Fills the legal notice with its translated text and sends a tap on one of its two links to the
 * matching LegalPages call.
 */
#include "shell/legal/TosPpInfoPanel.h"

#include "engine/input/PointerEventData.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"
#include "operations/TosPpManager.h"
#include "shell/legal/LegalPages.h"

void TosPpInfoPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("_legalText", _legalText);
}

void TosPpInfoPanel::Awake() {
  if (_legalText) { _legalText->SetText(Engine::Localization::Translate(TosPpManager::FormattedLegalTextKey)); }
}

void TosPpInfoPanel::OnPointerClick(Engine::PointerEventData& eventData) {
  int link = _legalText ? _legalText->FindIntersectingLink(eventData.position) : -1;
  // Filtering out other indices first, -1 for no link among them, lets the else branch below mean
  // the terms link alone.
  if (link != TosLinkIndex && link != PpLinkIndex) { return; }
  if (link == PpLinkIndex) {
    LegalPages::OpenPrivacyPolicy();
  } else {
    LegalPages::OpenTermsOfService();
  }
}
