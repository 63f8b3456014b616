/*
 * Shows the badge when newer optional terms are announced and remembers the announced versions, so
 * that opening the settings can store them as seen. The activated flag links the two steps.
 */
#include "shell/settings/SettingsWarningView.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;

// Only the badge reference is copied; the copy starts inactive with both versions at 0.
SettingsWarningView::SettingsWarningView(const SettingsWarningView& other)
    : Engine::Component(other), _accessoryView(other._accessoryView) {}

void SettingsWarningView::DescribeReferences(Engine::References& refs) {
  refs.Required("_accessoryView", _accessoryView);
}

void SettingsWarningView::Awake() {
  _listeners.Add(Events::TosPpOptionalRequired,
                 Callback<int, int>(this, &SettingsWarningView::OnTosPpOptionalRequired));
  _listeners.Add(Events::SettingsOpen, Callback<>(this, &SettingsWarningView::OnSettingsOpen));
}

void SettingsWarningView::OnDestroy() {
  _listeners.RemoveAll();
}

void SettingsWarningView::OnTosPpOptionalRequired(int tos, int pp) {
  _tosVersion = tos;
  _ppVersion = pp;
  // One outdated version is enough: with 2 and 3 stored, a request for 3 and 3 shows the badge. A
  // request that is already met does not hide a badge shown earlier.
  if (Engine::Preferences::GetInt(Keys::TosPpOptionalSettingsTosClicked) < tos ||
      Engine::Preferences::GetInt(Keys::TosPpOptionalSettingsPpClicked) < pp) {
    if (_accessoryView) { _accessoryView->SetActive(true); }
    _activated = true;
  }
}

void SettingsWarningView::OnSettingsOpen() {
  // Without this check, opening the sheet before any request would overwrite the stored versions
  // with 0.
  if (!_activated) { return; }
  Engine::Preferences::SetInt(Keys::TosPpOptionalSettingsTosClicked, _tosVersion);
  Engine::Preferences::SetInt(Keys::TosPpOptionalSettingsPpClicked, _ppVersion);
  if (_accessoryView) { _accessoryView->SetActive(false); }
  _activated = false;
}

// Goes from world to screen to the rectangle's local space, with a null camera in both steps.
Engine::Vector2 SettingsWarningView::GetRelativeAnchoredPosition(Engine::RectTransform& rect) const {
  const Engine::Vector2 screen =
      Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, GetTransform()->Position());
  Engine::Vector2 local{0, 0};
  Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, nullptr, local);
  return local;
}
