/*
 * Shows the time left until the free refill and announces its end. Each frame while counting asks
 * EasyToWinManager for the remaining seconds, and the label is rewritten only when that number
 * differs from the last one shown.
 */
#include "core/aids/EasyToWinCountdownText.h"

#include "core/aids/EasyToWinManager.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"

#include <chrono>
#include <cstdio>

namespace {
std::string TwoDigits(int v) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", v);
  return text;
}
}  // namespace

void EasyToWinCountdownText::Awake() {
  // Render depends on this format, so Awake must run before the first text is made.
  _fullFormat = Engine::Localization::Translate("Next") + " " + _format;
}

void EasyToWinCountdownText::DescribeReferences(Engine::References& refs) {
  refs.Required("_countdownText", _countdownText);
}

std::string EasyToWinCountdownText::Render(int r) const {
  // 3725 seconds give 01, 02 and 05. The hours do not wrap into days, so 100 hours appear as three
  // digits.
  return Engine::Localization::FormatText(_fullFormat,
                                          {TwoDigits(r / 3600), TwoDigits((r % 3600) / 60), TwoDigits(r % 60)});
}

void EasyToWinCountdownText::Update() {
  if (!_shouldCounting) { return; }
  // The countdown is in whole seconds of the wall clock: a window that waits between frames wakes as the
  // next one begins.
  const auto sinceSecond = std::chrono::system_clock::now().time_since_epoch() % std::chrono::seconds(1);
  // At 0.25 s into a second this asks to be woken in 0.75 s.
  Engine::Application::WakeIn(1.0 - std::chrono::duration<double>(sinceSecond).count());
  int r = EasyToWinManager::Instance().RemainingTimeToReward();
  // A previous value of 0 means that no time is shown yet. Without that test, a countdown started
  // with nothing left would match it and never post its finish.
  if (_previousRemainingTime != 0 && r == _previousRemainingTime) { return; }
  if (r <= 0) {
    // The state is reset before the message goes out, so a listener that calls StartCounting is
    // not undone afterwards.
    _shouldCounting = false;
    _previousRemainingTime = 0;
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::EasyToWinCountdownDidFinish);
    return;
  }
  if (_countdownText) { _countdownText->SetText(Render(r)); }
  _previousRemainingTime = r;
}
