/*
 * Walks the player from the settings button to choosing a deck, then a background, then back out,
 * as a chain of six steps that point at one control at a time. PreCheckConditions grants the two
 * tutorial items and resets the selections; BuildTutorial then snapshots the item keys and creates
 * the steps. The deck and background steps share one routine driven by a ListStep: work out the
 * item's cell, scroll to it, highlight it, and complete on a tap of its use button. A rotation
 * during a list step drops the highlight and repeats that routine for the new column count. Some
 * state spans steps, such as the back button registration made in the deck step and released in
 * the last one.
 */
#include "shell/tutorials/CustomizationTutorial.h"

#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/TKLSwipeDetector.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DeckCustomizationCanvas.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "customization/DeckCustomizationManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shell/tutorials/IExclusiveOfferTutorialPanel.h"
#include "shell/tutorials/TutorialCanvas.h"
#include "shell/tutorials/TutorialControls.h"

#include <algorithm>

namespace {
using Events = SolitaireMessengerEvents;
using Engine::UI::Image;
using TutorialControls::Detach;
using TutorialControls::Overlay;
using TutorialControls::RectOf;

// The order of the returned keys matters, since GetCellIndex turns a key's position into a grid
// cell. A missing coordinator or state list gives an empty list.
std::vector<std::string> KeysOf(const CustomizationCoordinator* coordinator) {
  std::vector<std::string> keys;
  if (coordinator == nullptr || coordinator->States() == nullptr) { return keys; }
  for (const CustomizationItemState& s : *coordinator->States()) { keys.push_back(s.key); }
  return keys;
}

// Returns null when the item, the named child or its Button is missing, so callers need a single
// check.
Engine::UI::Button* ButtonAt(Engine::RectTransform* item, const char* name) {
  Engine::GameObject* child = item != nullptr ? item->GetGameObject()->FindChild(name) : nullptr;
  return child != nullptr ? child->GetComponent<Engine::UI::Button>() : nullptr;
}
}  // namespace

// Default items fill the first cells, so a key's position is shifted by their count. With two
// defaults, the key at position 3 has k = 5: row 2, column 1 in portrait with 2 columns, row 1,
// column 2 otherwise with 3. A key that is not found counts as position -1 and lands on the cell
// of the last default item.
std::pair<int, int> CustomizationTutorial::GetCellIndex(const std::vector<std::string>& keys, const std::string& key,
                                                        int defaultItemCount, SolitaireOrientation orientation) {
  auto it = std::find(keys.begin(), keys.end(), key);
  const int position = it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
  const int k = position + defaultItemCount;
  const int n = orientation == SolitaireOrientation::Portrait ? 2 : 3;
  return {k / n, k % n};
}

// 1 is the top of the list and 0 its bottom. The result puts the item's far edge CellViewOffset
// above the bottom of the viewport. Leaving that offset aside, content 2000, viewport 800 and far
// edge 1400 give 600 / 1200 = 0.5, which shows 600 to 1400. Items near the top would exceed 1 and
// are clamped. The early return also keeps the divisor above zero.
float CustomizationTutorial::GetVerticalNormalizedPosition(float contentHeight, float viewportHeight, float farEdge) {
  // A list that fits its viewport has only the top to scroll to.
  if (contentHeight <= viewportHeight) { return 1.0f; }
  return std::clamp((contentHeight - farEdge - CellViewOffset) / (contentHeight - viewportHeight), 0.0f, 1.0f);
}

// Each reference is declared as required, yet the steps still check the canvas, panel, handlers
// and swipe detectors for null before using them.
void CustomizationTutorial::DescribeReferences(Engine::References& refs) {
  refs.Required("_customizationCanvas", _customizationCanvas);
  refs.Required("_segmentedRightButton", _segmentedRightButton);
  refs.Required("_customizationBackButton", _customizationBackButton);
  refs.Required("_settingsButton", _settingsButton);
  refs.Required("SettingsPanel", SettingsPanel);
  refs.Required("_customizationBackButtonHandler", _customizationBackButtonHandler);
  refs.Required("_customizationSwipeDetector", _customizationSwipeDetector);
  refs.Required("_settingsBackButtonHandler", _settingsBackButtonHandler);
  refs.Required("_settingsSwipeDetector", _settingsSwipeDetector);
  refs.Required("_segmentButtonMaskSprite", _segmentButtonMaskSprite);
  refs.Required("_returnButtonMaskSprite", _returnButtonMaskSprite);
  refs.Required("_settingsButtonMaskSprite", _settingsButtonMaskSprite);
}

void CustomizationTutorial::PreCheckConditions() {
  if (SettingsPanel != nullptr) {
    // Read before the panel is forced to a size, because OnTutorialCompleted uses it to decide
    // whether to force the panel back.
    _isExclusiveOfferMinimizedInitially = SettingsPanel->IsMinimized();
    SettingsPanel->ForceSetPanelSize(false, true);
  }
  DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator();
  BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  // The names are stored first: they are granted just below and later used by FindItem to locate
  // the cells.
  if (deck != nullptr) { _tutorialDeckName = deck->TutorialDeckKey(); }
  if (background != nullptr) { _tutorialBackgroundName = background->TutorialKey; }
  if (deck != nullptr) { deck->AddTutorialAmount(_tutorialDeckName); }
  if (background != nullptr) { background->AddTutorialAmount(_tutorialBackgroundName); }
  DeckCustomizationManager::Instance().SelectDeck(DeckType::NormalBig, "", false);
  if (background != nullptr) { background->SelectBackground(BackgroundType::Default, ""); }
  if (_customizationCanvas != nullptr) {
    _customizationCanvas->UpdateWaitingKeySelections();
    // Puts the list back at its origin so that the tutorial starts from a known scroll position.
    if (_customizationCanvas->_list != nullptr) { _customizationCanvas->_list->SetAnchoredPosition({0, 0}); }
  }
}

// The keys are captured once here, and FindItem relies on their order matching the cards on
// screen. Steps are kept in members because the tap listeners complete them through those members,
// and the returned order is the order of play.
std::vector<std::shared_ptr<TutorialStep>> CustomizationTutorial::BuildTutorial() {
  _deckKeys = KeysOf(DeckCustomizationCoordinator::MainCoordinator());
  _backgroundKeys = KeysOf(BackgroundCustomizationCoordinator::MainCoordinator());
  _settingsStep = TutorialStep::Make(
      "Settings Button Step", [this] { SetUpSettingsButton(); },
      [this] {
        Overlay().RemoveUnMask(RectOf(_settingsButton));
        Overlay().HidePointer(RectOf(_settingsButton));
      });
  _deckEntryStep = TutorialStep::Make(
      "Deck Customization Button Step", [this] { SetUpDeckEntry(); },
      [this] {
        if (_settingsBackButtonHandler != nullptr) { _settingsBackButtonHandler->Unregister(this); }
      });
  _deckStep.isDeck = true;
  _deckStep.step = TutorialStep::Make(
      "Deck Use Step", [this] { SetUpList(_deckStep); }, [this] { TearDownList(_deckStep); });
  _segmentedStep = TutorialStep::Make(
      "Segmented View Background Selection Step", [this] { SetUpSegmented(); },
      [this] { TutorialControls::RemoveTabHighlight(_segmentedRightButton, _segmentedLabelRect); });
  _backgroundStep.isDeck = false;
  _backgroundStep.step = TutorialStep::Make(
      "Background Use Step", [this] { SetUpList(_backgroundStep); }, [this] { TearDownList(_backgroundStep); });
  _backStep = TutorialStep::Make(
      "Back Button Step", [this] { SetUpBack(); }, [this] { TearDownBack(); });
  return {_settingsStep, _deckEntryStep, _deckStep.step, _segmentedStep, _backgroundStep.step, _backStep};
}

// The panel is forced back only if it was not minimized when PreCheckConditions ran; a panel that
// began minimized is left alone.
void CustomizationTutorial::OnTutorialCompleted() {
  TutorialBase::OnTutorialCompleted();
  if (SettingsPanel != nullptr && !_isExclusiveOfferMinimizedInitially) {
    SettingsPanel->ForceSetPanelSize(true, true);
  }
}

void CustomizationTutorial::SetUpSettingsButton() {
  TutorialControls::CompleteOnTap(_settingsButton, _settingsListener, _settingsStep);
  // The later steps set no tint of their own.
  Overlay().SetTintColor({0, 0, 0, 0.7f});
  Overlay().AddUnMask(RectOf(_settingsButton), _settingsButtonMaskSprite, Image::Type::Sliced,
                      Engine::Vector2{1.55f, 1.75f}, Engine::Vector2{0, -7});
  Overlay().ShowPointer(RectOf(_settingsButton), 215, 35);
}

void CustomizationTutorial::SetUpDeckEntry() {
  if (_settingsBackButtonHandler != nullptr) { _settingsBackButtonHandler->Register(this); }
  if (_settingsSwipeDetector != nullptr) { _settingsSwipeDetector->SetEnabled(false); }
  if (_customizationSwipeDetector != nullptr) { _customizationSwipeDetector->SetEnabled(false); }
  // The settings screen leads straight to the customization screen here: no settings list shows a
  // deck entry to point at, so the step takes its no-entry way and opens the deck list itself.
  if (_customizationCanvas != nullptr && !_customizationCanvas->IsShown()) { DeckCustomizationCanvas::Open(0); }
  // The local copy keeps the step alive until Complete returns, even if the member is reassigned
  // meanwhile.
  std::shared_ptr<TutorialStep> step = _deckEntryStep;
  step->Complete();
}

// Looked up on each call and null without a canvas, a list or an enclosing ScrollRect, so callers
// check the result.
Engine::UI::ScrollRect* CustomizationTutorial::ListScroll() const {
  if (_customizationCanvas == nullptr || _customizationCanvas->_list == nullptr) { return nullptr; }
  return _customizationCanvas->_list->GetComponentInParent<Engine::UI::ScrollRect>();
}

Engine::RectTransform* CustomizationTutorial::FindItem(const ListStep& list) const {
  if (_customizationCanvas == nullptr || _customizationCanvas->_list == nullptr) { return nullptr; }
  const auto [row, column] = GetCellIndex(
      list.isDeck ? _deckKeys : _backgroundKeys, list.isDeck ? _tutorialDeckName : _tutorialBackgroundName,
      list.isDeck ? DeckDefaultItemCount : BackgroundDefaultItemCount, SolitaireCamera::CurrentOrientation);
  const int columns = SolitaireCamera::CurrentOrientation == SolitaireOrientation::Portrait ? 2 : 3;
  // Undoes the split made by GetCellIndex, so the column count here must match the one used there.
  // Row 2, column 1 with 2 columns gives position 5 again.
  const int position = row * columns + column;
  // The shown items are the list's active children, in order; cards being replaced are inactive.
  int seen = 0;
  Engine::Transform* items = _customizationCanvas->_list;
  for (int i = 0; i < items->ChildCount(); ++i) {
    Engine::GameObject* child = items->GetChild(i)->GetGameObject();
    if (!child->ActiveSelf()) { continue; }
    // Only active children advance the count: with the first of three children inactive, position
    // 1 is the third child.
    if (seen++ == position) { return child->GetComponent<Engine::RectTransform>(); }
  }
  return nullptr;
}

// The list argument is captured by reference in callbacks that outlive this call, so it must be
// one of the ListStep members, never a temporary.
void CustomizationTutorial::SetUpList(ListStep& list) {
  list.orientation.Add(Events::OrientationChanged,
                       Callback<SolitaireOrientation>(&list, [this, &list](SolitaireOrientation) {
                         // Rotation changes the grid, so the old target is cleared and the running
                         // scroll killed before measuring again. Interaction is unmasked by hand
                         // because that is otherwise left to the completion handler of the scroll
                         // just killed.
                         ClearTarget(list);
                         list.scroll.Kill();
                         Overlay().UnMaskInteraction();
                         PrepareList(list);
                       }));
  if (Engine::UI::ScrollRect* scroll = ListScroll()) { Overlay().AddMask(RectOf(scroll), nullptr); }
  if (list.isDeck) {
    // Registered in the deck step only; the registration lasts through the background step until
    // TearDownBack releases it.
    if (_customizationBackButtonHandler != nullptr) { _customizationBackButtonHandler->Register(this); }
    if (_customizationSwipeDetector != nullptr) { _customizationSwipeDetector->SetEnabled(false); }
  }
  PrepareList(list);
}

// Measures where the item lies, locks the list, and starts a delayed scroll that ends in
// TargetFound. If no item is found the target stays 1, the top, and TargetFound then completes the
// step without a highlight.
void CustomizationTutorial::PrepareList(ListStep& list) {
  Engine::UI::ScrollRect* scroll = ListScroll();
  Engine::RectTransform* item = FindItem(list);
  float target = 1.0f;
  // A list that fits its viewport rests at its top already; it is not moved, only waited for.
  const bool fits = scroll == nullptr || _customizationCanvas->_list->Size().y <= RectOf(scroll)->Size().y;
  if (!fits && item != nullptr) {
    Engine::RectTransform* content = _customizationCanvas->_list;
    // World corners are divided by the scale to get the list's own units, with 1 in place of a
    // zero scale. At scale 0.5, a list top at 700 and an item bottom at 100 give a far edge of
    // 1200.
    const float unit = content->LossyScale().y != 0 ? content->LossyScale().y : 1.0f;
    const float top = content->GetWorldCorners()[1].y;
    const float farEdge = (top - item->GetWorldCorners()[0].y) / unit;
    target = GetVerticalNormalizedPosition(content->Size().y, RectOf(scroll)->Size().y, farEdge);
  }
  // Stops the player from dragging the item away from its highlight; the use tap and TearDownList
  // turn scrolling on again.
  if (scroll != nullptr) { scroll->SetVertical(false); }
  Overlay().MaskInteraction();
  Engine::UI::ScrollRect* area = scroll;
  list.scroll = Engine::Tweens::To([area] { return area != nullptr ? area->VerticalNormalizedPosition() : 1.0f; },
                                   [area, fits](float v) {
                                     // A null scroll also sets fits, so area is not dereferenced
                                     // here when it is null.
                                     if (!fits) { area->SetVerticalNormalizedPosition(v); }
                                   },
                                   target, ScrollSeconds)
                    .SetDelay(ScrollDelay)
                    .SetLink(this)
                    .OnComplete([this, &list] {
                      Overlay().UnMaskInteraction();
                      TargetFound(list);
                    });
}

// The item is looked up again because the cards may have changed during the delay and scroll.
// Afterwards item and use are either both set or both null, which ClearTarget depends on.
void CustomizationTutorial::TargetFound(ListStep& list) {
  list.item = FindItem(list);
  list.use = ButtonAt(list.item, "UseButton");
  if (list.item == nullptr || list.use == nullptr) {
    list.item = nullptr;
    list.use = nullptr;
    // With nothing to point at, the step completes at once instead of leaving the player stuck;
    // rotation is unhooked first so that it cannot start another search.
    list.orientation.RemoveAll();
    std::shared_ptr<TutorialStep> step = list.step;
    step->Complete();
    return;
  }
  Overlay().AddUnMask(list.item, nullptr, Image::Type::Simple);
  Overlay().ShowPointer(RectOf(list.use), 215, 35);
  if (!list.isDeck) {
    list.preview = ButtonAt(list.item, "PreviewButton");
    // Leaves the use button as the card's way forward; the tap listener and ClearTarget enable the
    // preview again.
    if (list.preview != nullptr) { list.preview->SetInteractable(false); }
  }
  list.useListener = list.use->OnClick().AddListener([this, &list] {
    // Rotation is unhooked before completing, so it cannot pick a new target after the tap. The
    // item stays set for ClearTarget to remove its highlight and pointer.
    list.orientation.RemoveAll();
    Detach(list.use, list.useListener);
    if (list.preview != nullptr) { list.preview->SetInteractable(true); }
    if (Engine::UI::ScrollRect* scroll = ListScroll()) { scroll->SetVertical(true); }
    std::shared_ptr<TutorialStep> step = list.step;
    step->Complete();
  });
}

// May be called repeatedly: a null item means there is nothing to undo. The pointer and cutout are
// removed while item and use are still set, since both calls need them.
void CustomizationTutorial::ClearTarget(ListStep& list) {
  if (list.item == nullptr) { return; }
  Overlay().HidePointer(RectOf(list.use));
  Overlay().RemoveUnMask(list.item);
  if (list.preview != nullptr) { list.preview->SetInteractable(true); }
  Detach(list.use, list.useListener);
  list.item = nullptr;
  list.use = nullptr;
  list.preview = nullptr;
}

void CustomizationTutorial::TearDownList(ListStep& list) {
  // Goes first, so a rotation cannot prepare the list again while it is being taken down.
  list.orientation.RemoveAll();
  ClearTarget(list);
  list.scroll.Kill();
  Overlay().UnMaskInteraction();
  if (Engine::UI::ScrollRect* scroll = ListScroll()) { scroll->SetVertical(true); }
  Overlay().RemoveMask();
}

void CustomizationTutorial::SetUpSegmented() {
  // The returned label rect is kept because this step's teardown hands it to RemoveTabHighlight.
  _segmentedLabelRect = TutorialControls::HighlightTab(_segmentedRightButton, _segmentButtonMaskSprite);
  TutorialControls::CompleteOnTap(_segmentedRightButton, _segmentedListener, _segmentedStep);
}

void CustomizationTutorial::SetUpBack() {
  Engine::RectTransform* back = RectOf(_customizationBackButton);
  Overlay().AddUnMask(back, _returnButtonMaskSprite, Image::Type::Simple, Engine::Vector2{2, 2});
  Overlay().ShowPointer(back, 35, 40);
  TutorialControls::CompleteOnTap(_customizationBackButton, _backListener, _backStep);
}

void CustomizationTutorial::TearDownBack() {
  Overlay().RemoveUnMask(RectOf(_customizationBackButton));
  Overlay().HidePointer(RectOf(_customizationBackButton));
  // Releases the registration made by SetUpList in the deck step, before SettingsClose is
  // broadcast to its listeners.
  if (_customizationBackButtonHandler != nullptr) { _customizationBackButtonHandler->Unregister(this); }
  SolitaireMessenger::Broadcast<>(Events::SettingsClose);
}
