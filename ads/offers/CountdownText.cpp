/*
 * Fills a fixed character array with the remaining time and hands it to the label. Init copies
 * Format into the array and notes where the '&' marks stand; UpdateText lets CalendarUtils write
 * at those places, then Present shows the result. The marks must therefore be located before the
 * first write.
 */
#include "ads/offers/CountdownText.h"

#include "daily_challenge/CalendarUtils.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ObjectRemap.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"

void CountdownText::Awake() {
  Init();
}

void CountdownText::DescribeReferences(Engine::References& refs) {
  refs.Required("label", label);
}

void CountdownText::Init() {
  if (!label) { label = GetGameObject()->GetComponent<Engine::UI::Label>(); }
  if (label) { label->SetRichText(true); }
  // The array starts as a fresh copy of Format, since earlier updates have written over the marks.
  // In "&&:&" with three places the indices become 0, 1 and 3.
  _chars.assign(Format.begin(), Format.end());
  // With fewer '&' than places the remaining places point at the first character.
  _placeHolders.assign(static_cast<std::size_t>(FormatCharCount()), 0);
  std::size_t next = 0;
  for (std::size_t i = 0; i < _chars.size() && next < _placeHolders.size(); ++i) {
    if (_chars[i] == '&') { _placeHolders[next++] = static_cast<int>(i); }
  }
}

// Rebuilds the array and places but does not touch the label's text, which changes at the next
// UpdateText.
void CountdownText::SetFormat(const std::string& format) {
  Format = format;
  Init();
}

void CountdownText::UpdateText(std::int64_t remaining) {
  if (_chars.empty() || _placeHolders.empty()) { Init(); }
  CalendarUtils::TimeStampToLongFormatLocalizedCharArray(remaining, _chars, _placeHolders);
  Present();
}

void CountdownText::Present() {
  if (label) { label->SetText(_chars.data(), static_cast<int>(_chars.size())); }
}

void CountdownText::SetColor(Engine::Color color) {
  if (label) { label->SetColor(color); }
}

void SpecialEventCountdownText::Awake() {
  // The name must be in Format before Init, so that the indices count from the start of the joined
  // text: a four-letter name and the space shift the first mark by five.
  Format = Engine::Localization::Translate("DailyChallengeCountDownSpecialEventRemaining") + " " + Format;
  Init();
}

void SpecialEventCountdownText::UpdateText(std::int64_t remaining) {
  if (_chars.empty() || _placeHolders.empty()) { Init(); }
  CalendarUtils::TimeStampToShortFormatUnpaddedLocalizedCharArray(remaining, _chars, _placeHolders);
  Present();
}
