#include "shell/tutorials/ExclusiveOfferTutorial.h"

#include "core/board/DeviceMeasurements.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "core/platform/TKLSwipeDetector.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/tutorials/IExclusiveOfferTutorialPanel.h"
#include "shell/tutorials/TutorialCanvas.h"
#include "shell/tutorials/TutorialControls.h"
#include "shell/tutorials/TutorialInfoBox.h"

namespace {
using Keys = SolitairePlayerPrefsKeys;

using TutorialControls::Overlay;
using TutorialControls::RectOf;
}  // namespace

void ExclusiveOfferTutorial::DescribeReferences(Engine::References& refs) {
  refs.Required("_settingsBackButtonHandler", _settingsBackButtonHandler);
  refs.Required("_settingsSwipeDetector", _settingsSwipeDetector);
  refs.Required("_panel", _panel);
  refs.Required("_backButton", _backButton);
  refs.Required("_resizeButton", _resizeButton);
  refs.Required("_infoParentRectTransform", _infoParentRectTransform);
  refs.Required("_infoMaximizeRectTransform", _infoMaximizeRectTransform);
  refs.Required("_infoPanelTemplate", _infoPanelTemplate);
}

void ExclusiveOfferTutorial::SetInteractable(Engine::UI::Button* button, bool on) {
  if (button != nullptr) { button->SetInteractable(on); }
}

void ExclusiveOfferTutorial::PreCheckConditions() {
  if (_panel == nullptr) { return; }
  _panel->ForceSetPanelSize(true, true);
  _panel->JumpToFirstOffer();
}

std::vector<std::shared_ptr<TutorialStep>> ExclusiveOfferTutorial::BuildTutorial() {
  // Without the panel there is nothing to show: the tutorial ends at once and stays to be shown.
  if (_panel == nullptr) { return {}; }
  // Stored before the first step: a tutorial cut short by quitting is not offered again.
  Engine::Preferences::SetInt(Keys::ExclusiveOfferDidTutorialShown, 1);
  _swipeStep = TutorialStep::Make("Swipe Step", [this] { SetUpSwipe(); });
  _minimizeStep = TutorialStep::Make("Minimize Step", [this] { SetUpResize(false); });
  _maximizeStep = TutorialStep::Make("Maximize Step", [this] { SetUpResize(true); });
  return {_swipeStep, _minimizeStep, _maximizeStep};
}

void ExclusiveOfferTutorial::SetUpSwipe() {
  if (_settingsBackButtonHandler != nullptr) { _settingsBackButtonHandler->Register(this); }
  if (_settingsSwipeDetector != nullptr) { _settingsSwipeDetector->SetEnabled(false); }
  SetInteractable(_backButton, false);
  SetInteractable(_resizeButton, false);
  Overlay().SetTintColor({0, 0, 0, 0.9f});
  Engine::UI::ScrollRect* list = _panel != nullptr ? _panel->ListScrollRect() : nullptr;
  Engine::RectTransform* panelRect = _panel != nullptr ? _panel->PanelRectTransform() : nullptr;
  if (list != nullptr) {
    Overlay().AddUnMask(panelRect, nullptr, Engine::UI::Image::Type::Simple);
    const bool tablet = DeviceMeasurements::IsTablet();
    Overlay().ShowSwipePointer(panelRect, SwipeOffset, tablet ? 110.0f : 75.0f, tablet ? 7.5f : 10.0f,
                               tablet ? 1.5f : 1.0f);
  }
  ShowInfo(_infoParentRectTransform, SwipeTerm);
  if (list != nullptr) {
    _startPosition = list->NormalizedPosition();
    _scrollListener = list->OnValueChanged().AddListener([this](Engine::Vector2 p) { OnScrolled(p); });
  }
}

void ExclusiveOfferTutorial::OnScrolled(Engine::Vector2 position) {
  if ((_startPosition - position).Magnitude() <= SwipeThreshold) { return; }
  if (Engine::UI::ScrollRect* list = _panel->ListScrollRect()) {
    list->OnValueChanged().RemoveListener(_scrollListener);
  }
  _scrollListener = 0;
  Overlay().HideSwipePointer(_panel->PanelRectTransform());
  TutorialInfoBox::Hide(_infoParentRectTransform);
  std::shared_ptr<TutorialStep> step = _swipeStep;
  step->Complete();
}

void ExclusiveOfferTutorial::ShowInfo(Engine::RectTransform* anchor, const char* term) {
  if (anchor != nullptr) {
    const auto home = _infoHomes.try_emplace(anchor, anchor->AnchoredPosition()).first->second;
    anchor->SetAnchoredPosition(home);
    TutorialInfoBox::KeepClearOf(anchor, _panel != nullptr ? _panel->PanelRectTransform() : nullptr, InfoMargin);
  }
  TutorialInfoBox::Show(_infoPanelTemplate, anchor, term);
}

void ExclusiveOfferTutorial::SetUpResize(bool maximize) {
  Engine::RectTransform* anchor = maximize ? _infoMaximizeRectTransform : _infoParentRectTransform;
  Overlay().ShowPointer(RectOf(_resizeButton), -35, 35);
  ShowInfo(anchor, MinimizeTerm);
  if (_resizeButton != nullptr) {
    _resizeTapListener = _resizeButton->OnClick().AddListener([this, maximize] { OnResizeTapped(maximize); });
    _resizeButton->SetInteractable(true);
  }
  if (_panel != nullptr) {
    _resizeListener = _panel->OnResize().AddListener([this, maximize](bool) { OnResized(maximize); });
    if (!maximize) { _panel->SetTutorialMode(true); }
  }
}

void ExclusiveOfferTutorial::OnResizeTapped(bool maximize) {
  SetInteractable(_resizeButton, false);
  if (_resizeButton != nullptr) { _resizeButton->OnClick().RemoveListener(_resizeTapListener); }
  _resizeTapListener = 0;
  Overlay().HidePointer(RectOf(_resizeButton));
  TutorialInfoBox::Hide(maximize ? _infoMaximizeRectTransform : _infoParentRectTransform);
  if (maximize) {
    // The cut-out is still there: only the visibility check runs, and with no hand left the overlay
    // steps aside while the panel grows.
    Overlay().AddUnMask(_panel != nullptr ? _panel->PanelRectTransform() : nullptr, nullptr,
                        Engine::UI::Image::Type::Simple);
  } else {
    Overlay().MaskInteraction();
  }
}

void ExclusiveOfferTutorial::OnResized(bool maximize) {
  if (_panel != nullptr) { _panel->OnResize().RemoveListener(_resizeListener); }
  _resizeListener = 0;
  if (!maximize) {
    Overlay().UnMaskInteraction();
    std::shared_ptr<TutorialStep> step = _minimizeStep;
    step->Complete();
    return;
  }
  if (_panel != nullptr) {
    Overlay().RemoveUnMask(_panel->PanelRectTransform());
    _panel->SetTutorialMode(false);
  }
  SetInteractable(_resizeButton, true);
  SetInteractable(_backButton, true);
  if (_settingsBackButtonHandler != nullptr) { _settingsBackButtonHandler->Unregister(this); }
  if (_settingsSwipeDetector != nullptr) { _settingsSwipeDetector->SetEnabled(true); }
  std::shared_ptr<TutorialStep> step = _maximizeStep;
  step->Complete();
}
