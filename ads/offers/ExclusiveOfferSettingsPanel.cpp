/*
 * Drives the offer wall from three inputs: the visibility of the settings screen, the bus event
 * for changed progresses and the coordinator's clock. Showing the wall updates the completed
 * panel, reloads the list and then scrolls to the first running offer. The list pulls its rows
 * through the data source methods, which number the cards without the empty slots; SlotForCard and
 * CardForSlot convert between the two. Height changes go through Resize, which reads _isMinimized
 * and _noticeShown, so these must be set before it is called.
 */
#include "ads/offers/ExclusiveOfferSettingsPanel.h"

#include "ads/offers/CountdownText.h"
#include "ads/offers/ExclusiveOfferCoordinator.h"
#include "ads/offers/ExclusiveOfferManager.h"
#include "ads/offers/ExclusiveOfferSettingsCellView.h"
#include "ads/offers/SnapHelper.h"
#include "core/board/SolitaireOrientation.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;
using Engine::Tweens;

// Copies the scene data only. Listeners, tweens, counters, OnResize and the tutorial, visible and
// minimized flags start at their defaults, and the copy registers its own handlers in Awake and
// Start. A new scene field has to be added here by hand.
ExclusiveOfferSettingsPanel::ExclusiveOfferSettingsPanel(const ExclusiveOfferSettingsPanel& other)
    : Engine::Component(other),
      layoutElement(other.layoutElement),
      resizeButton(other.resizeButton),
      resizeButtonText(other.resizeButtonText),
      minSize(other.minSize),
      maxSize(other.maxSize),
      noticeSize(other.noticeSize),
      resizeSpeed(other.resizeSpeed),
      headerText(other.headerText),
      Scroller(other.Scroller),
      cardTemplate(other.cardTemplate),
      spacing(other.spacing),
      cellSize(other.cellSize),
      completedObject(other.completedObject),
      timerObject(other.timerObject),
      congratulationsText(other.congratulationsText),
      completedText(other.completedText),
      countdown(other.countdown),
      contentGroup(other.contentGroup),
      completedGroup(other.completedGroup),
      offerListGroup(other.offerListGroup),
      snapHelper(other.snapHelper),
      safeAreaParent(other.safeAreaParent),
      topPaddingParent(other.topPaddingParent),
      tutorialResizeSpeed(other.tutorialResizeSpeed),
      canvasScaleFactor(other.canvasScaleFactor) {}

// resizeButtonText is left out of the required references: Resize works without it.
void ExclusiveOfferSettingsPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("layoutElement", layoutElement);
  refs.Required("resizeButton", resizeButton);
  refs.Required("headerText", headerText);
  refs.Required("Scroller", Scroller);
  refs.Required("cardTemplate", cardTemplate);
  refs.Required("completedObject", completedObject);
  refs.Required("timerObject", timerObject);
  refs.Required("congratulationsText", congratulationsText);
  refs.Required("completedText", completedText);
  refs.Required("countdown", countdown);
  refs.Required("contentGroup", contentGroup);
  refs.Required("completedGroup", completedGroup);
  refs.Required("offerListGroup", offerListGroup);
  refs.Required("snapHelper", snapHelper);
  refs.Required("safeAreaParent", safeAreaParent);
  refs.Required("topPaddingParent", topPaddingParent);
}

// Walks the slots and counts the filled ones. With offers in slots 0, 2 and 3, card 1 passes the
// empty slot 1 and gives 2, while card 3 gives -1. A negative card or missing progress data gives
// -1 too.
int ExclusiveOfferSettingsPanel::SlotForCard(int card) {
  const ProgressData* data = ExclusiveOfferManager::Instance().ProgressData();
  if (!data || card < 0) { return -1; }
  int seen = 0;
  for (int slot = 0; slot < ProgressData::SlotCount; ++slot) {
    if (!data->Progresses[static_cast<std::size_t>(slot)]) { continue; }
    if (seen++ == card) { return slot; }
  }
  return -1;
}

// The inverse of SlotForCard: a card's number is the count of filled slots before its own. With
// offers in slots 0, 2 and 3, slot 3 gives 2 and the empty slot 1 gives -1.
int ExclusiveOfferSettingsPanel::CardForSlot(int slot) {
  const ProgressData* data = ExclusiveOfferManager::Instance().ProgressData();
  if (!data || slot < 0 || slot >= ProgressData::SlotCount || !data->Progresses[static_cast<std::size_t>(slot)]) {
    return -1;
  }
  int card = 0;
  for (int i = 0; i < slot; ++i) { card += data->Progresses[static_cast<std::size_t>(i)] ? 1 : 0; }
  return card;
}

void ExclusiveOfferSettingsPanel::Awake() {
  using Self = ExclusiveOfferSettingsPanel;
  // Both listeners stay until OnDestroy, so events also arrive while the wall is hidden;
  // OnProgressesUpdated checks _visible for that reason.
  _listeners.Add(Events::ExclusiveOfferProgressesUpdated, Callback<>(this, &Self::OnProgressesUpdated));
  _listeners.Add(Events::OrientationChanged,
                 Callback<SolitaireOrientation>(this, [this](SolitaireOrientation) { OnOrientationChanged(); }));
  if (congratulationsText) {
    congratulationsText->SetText(Engine::Localization::Translate("TrophyPopUpHeader_Congratulations"));
  }
  if (headerText) { headerText->SetText(Engine::Localization::Translate("ExclusiveOffers")); }
  // The scene position has to be read before ShowNotice first moves the text, since ShowNotice
  // restores it from here.
  if (completedText) {
    if (auto* rect = completedText->GetGameObject()->GetComponent<Engine::RectTransform>()) {
      _completedTextPosition = rect->AnchoredPosition();
    }
  }
  if (resizeButton) {
    resizeButton->OnClick().AddListener([this] { ResizeTapped(); });
  }
  if (snapHelper) {
    snapHelper->OnSwiped.AddListener([this] { OnSwiped(); });
  }
  // The template is only the pattern GetCellView passes to the list; left active, it would show as
  // a card of its own.
  if (cardTemplate) { cardTemplate->GetGameObject()->SetActive(false); }
  // The wall may be shown before its first frame; the list needs its source by then.
  if (Scroller) {
    Scroller->SetDelegate(this);
    Scroller->SetSpacing(spacing);
  }
  UpdatePanelSize();
}

void ExclusiveOfferSettingsPanel::Start() {
  if (Scroller) {
    Scroller->SetDelegate(this);
    Scroller->SetSpacing(spacing);
  }
  // Without a coordinator the countdown changes only when UpdateCompletedPanel runs.
  if (ExclusiveOfferCoordinator* coordinator = ExclusiveOfferCoordinator::MainCoordinator()) {
    _clockListener = coordinator->ClockUpdate.AddListener([this] { UpdateRemainingText(); });
    // Its cells read the clock too, while the wall shows.
    _clockViewer = coordinator->AddClockViewer([this] { return _visible && GetGameObject()->ActiveInHierarchy(); });
  }
}

// The callbacks given to the coordinator capture this panel, so they must be gone before it is.
// The list's delegate is cleared only if it is still this panel; another source set in the
// meantime stays.
void ExclusiveOfferSettingsPanel::OnDestroy() {
  _listeners.RemoveAll();
  if (Scroller && Scroller->Delegate() == this) { Scroller->SetDelegate(nullptr); }
  if (ExclusiveOfferCoordinator* coordinator = ExclusiveOfferCoordinator::MainCoordinator()) {
    coordinator->ClockUpdate.RemoveListener(_clockListener);
    coordinator->RemoveClockViewer(_clockViewer);
  }
}

// The layout element's preferred height wins over _height, so Resize starts from the height the
// layout really uses.
float ExclusiveOfferSettingsPanel::Height() const {
  return layoutElement ? layoutElement->PreferredHeight() : _height;
}

void ExclusiveOfferSettingsPanel::SetHeight(float height) {
  _height = height;
  if (layoutElement) { layoutElement->SetPreferredHeight(height); }
  // Outside a layout group the panel's own rectangle takes the height.
  if (auto* rect = GetGameObject()->GetComponent<Engine::RectTransform>();
      rect && !Engine::UI::LayoutRebuilder::IsControlledByParent(rect)) {
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
  }
}

// Applies the stored state without animation, so it is not written back and OnResize is not raised
// during setup.
void ExclusiveOfferSettingsPanel::UpdatePanelSize() {
  _isMinimized = Engine::DamagedStoredValue::ReadInt(
                     Keys::ExclusiveOfferPanelState, 1, [](int state) { return state == 0 || state == 1; },
                     "is not 0 (minimized) or 1 (open)") == 0;
  Resize(true);
}

// The safe area can differ between orientations, so the height is worked out again; the minimized
// state stays as it is.
void ExclusiveOfferSettingsPanel::OnOrientationChanged() {
  Resize(true);
}

// Brings the panel to the height that fits _isMinimized. Only the animated path saves the state
// and raises OnResize, both at the end of the tween; with skipAnimation the height is set at once
// and neither happens.
void ExclusiveOfferSettingsPanel::Resize(bool skipAnimation) {
  if (resizeButtonText) { resizeButtonText->SetText(_isMinimized ? "+" : "-"); }
  // Stopped before the new height is set, or the old tween would go on writing its own heights
  // over it.
  _resizeTween.Kill();
  const float current = Height();
  const Engine::Rect safe = Engine::Screen::SafeArea();
  // The part of the screen above the safe area, in pixels. On a screen 2400 high with a safe area
  // at y 60 and 2220 high, this is 2400 - 2280 = 120.
  const float top = static_cast<float>(Engine::Screen::Height()) - (safe.y + safe.height);
  const float scale = canvasScaleFactor > 0.0f ? canvasScaleFactor : 1.0f;
  if (topPaddingParent) { topPaddingParent->SetSizeDelta({topPaddingParent->SizeDelta().x, top}); }
  if (safeAreaParent) {
    safeAreaParent->SetOffsetMax({safeAreaParent->OffsetMax().x, -top / scale});
    safeAreaParent->SetOffsetMin({safeAreaParent->OffsetMin().x, 0.0f});
  }
  // The content appears before the panel opens but is hidden only once it has closed, so it stays
  // visible during the movement.
  if (!_isMinimized && contentGroup) { contentGroup->SetAlpha(1.0f); }
  const float open = _noticeShown && noticeSize > 0.0f ? noticeSize : maxSize;
  // The inset is divided by the scale to match the sizes. With top 120, scale 2 and the default
  // sizes, the target is 60 + 90 = 150 minimized and 60 + 420 = 480 open.
  const float target = top / scale + (_isMinimized ? minSize : open);
  if (skipAnimation) {
    SetHeight(target);
    if (_isMinimized && contentGroup) { contentGroup->SetAlpha(0.0f); }
    return;
  }
  // The speeds are seconds per unit, so a longer way takes longer: from 150 to 480 takes 0.33
  // seconds at 0.001, and 0.66 at the tutorial's 0.002.
  const float seconds = std::fabs(target - current) * (isTutorialMode ? tutorialResizeSpeed : resizeSpeed);
  _resizeTween = Tweens::To([this] { return Height(); },
                            [this](float value) {
                              SetHeight(value);
                              // In tutorial mode the parent's layout is rebuilt at every step, so
                              // that its other children follow at once and not at the next layout
                              // pass.
                              if (isTutorialMode && layoutElement) {
                                if (auto* parent = layoutElement->GetGameObject()->Parent()) {
                                  Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(
                                      parent->GetComponent<Engine::RectTransform>());
                                }
                              }
                            },
                            target, seconds)
                     .OnComplete([this] {
                       if (_isMinimized && contentGroup) { contentGroup->SetAlpha(0.0f); }
                       Engine::Preferences::SetInt(Keys::ExclusiveOfferPanelState, _isMinimized ? 0 : 1);
                       OnResize.Invoke(_isMinimized);
                     })
                     .SetLink(this);
}

// `state` is true for open, the reverse of _isMinimized. Unlike a tap, this sends no toggle event.
void ExclusiveOfferSettingsPanel::ForceSetPanelSize(bool state, bool skipAnimation) {
  _isMinimized = !state;
  Resize(skipAnimation);
}

// The flag flips first because Resize reads it. The toggle event goes out as the animation starts,
// and not at all in tutorial mode.
void ExclusiveOfferSettingsPanel::ResizeTapped() {
  _isMinimized = !_isMinimized;
  Resize(false);
  if (!isTutorialMode) { ExclusiveOfferManager::Instance().SendToggleEvent(_isMinimized); }
}

// This count has to match the filled slots SlotForCard walks, because the list's data indexes
// serve as card numbers.
int ExclusiveOfferSettingsPanel::GetNumberOfCells(Engine::UI::RecyclingListView&) {
  return static_cast<int>(ExclusiveOfferManager::Instance().GetAvailableProgresses().size());
}

float ExclusiveOfferSettingsPanel::GetCellViewSize(Engine::UI::RecyclingListView&, int) {
  return cellSize;
}

// The cast relies on the list returning a card made from cardTemplate. The animation is reset
// because a recycled card may last have shown another offer.
Engine::UI::ListRowView* ExclusiveOfferSettingsPanel::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex,
                                                                  int) {
  if (!cardTemplate) { return nullptr; }
  auto* card = static_cast<ExclusiveOfferSettingsCellView*>(list.GetCellView(cardTemplate.Get()));
  if (!card) { return nullptr; }
  card->panel = this;
  card->UpdateView(dataIndex, true);
  return card;
}

void ExclusiveOfferSettingsPanel::ReloadList() {
  if (Scroller) { Scroller->ReloadData(0.0f); }
}

void ExclusiveOfferSettingsPanel::OnCanvasVisibilityChanged(bool visible) {
  _visible = visible;
  // The swipe count is a running total, sent on hiding only if it has grown. Three swipes, a hide,
  // two more and a hide send 3 and then 5; a further hide without swipes sends nothing.
  if (!visible) {
    if (_swipeCount != _lastSwipeCount) {
      _lastSwipeCount = _swipeCount;
      ExclusiveOfferManager::Instance().SendSwipeCountEvent(_swipeCount);
    }
    return;
  }
  // The jump comes last because it needs the sizes and positions of the reloaded list. A running
  // tutorial leaves the scroll position alone.
  UpdateCompletedPanel();
  ReloadList();
  if (!ExclusiveOfferManager::Instance().IsAnyTutorialRunning()) { JumpToNextAvailableOffer(); }
}

// Scrolls to the first slot whose offer is in progress; with none, the list stays where it is.
void ExclusiveOfferSettingsPanel::JumpToNextAvailableOffer() {
  ExclusiveOfferManager& manager = ExclusiveOfferManager::Instance();
  const ProgressData* data = manager.ProgressData();
  if (!data || !Scroller) { return; }
  for (int slot = 0; slot < ProgressData::SlotCount; ++slot) {
    if (!manager.IsInProgress(data->Progresses[static_cast<std::size_t>(slot)])) { continue; }
    const int card = CardForSlot(slot);
    const float size = Scroller->ScrollSize();
    Engine::UI::ScrollRect* scroll = Scroller->GetScrollRect();
    // Without scrollable length there is nowhere to jump to, and the division by `size` below
    // would be by zero.
    if (card < 0 || size <= 0.0f || !scroll) { return; }
    const float p =
        Scroller->GetScrollPositionForDataIndex(card, Engine::UI::RecyclingListView::CellViewPosition::Before);
    // Centres the card by backing off half the room left beside it. If the view is 400 wider than
    // a card, a card starting at 674 gives 674 - 200 = 474, and with a scroll size of 1000 the
    // normalized position is 0.474. The clamp keeps the outer cards within the list's ends.
    const float target = std::clamp(p - (Scroller->ScrollRectSize() - SnapHelper::CellSize) / 2.0f, 0.0f, size);
    scroll->SetHorizontalNormalizedPosition(target / size);
    return;
  }
}

// SnapHelper raises this after its snap has finished, so the active cards are those around the
// resting position.
void ExclusiveOfferSettingsPanel::OnSwiped() {
  if (isTutorialMode) { return; }
  ++_swipeCount;
  CheckSeenOffers();
}

void ExclusiveOfferSettingsPanel::CheckSeenOffers() {
  if (!Scroller) { return; }
  for (Engine::UI::ListRowView* view : Scroller->ActiveCellViews()) {
    // The event takes a slot, not a card number. A card whose number is past the filled slots
    // gives -1 and is passed over.
    const int slot = SlotForCard(view->dataIndex);
    if (slot >= 0) { ExclusiveOfferManager::Instance().SendOfferWallSeenEvent(slot); }
  }
}

// The object's own active flag is the stored state. ActiveSelf does not look at the parents, so
// the answer also holds while the screen is hidden.
bool ExclusiveOfferSettingsPanel::IsCompletedShown() const {
  return completedObject && completedObject->ActiveSelf();
}

// Texts, timer and notice are refreshed on each call, while the event, its count and the fade
// belong to a change between list and completed panel.
void ExclusiveOfferSettingsPanel::UpdateCompletedPanel() {
  ExclusiveOfferManager& manager = ExclusiveOfferManager::Instance();
  const bool all = manager.IsAllAvailableCompleted();
  // Null while `all` is true means there is no next offer to count down to, which is the notice
  // case. It must be set before UpdateRemainingText, which reads it.
  _closest = all && manager.IsAvailable() ? manager.GetClosestProgress() : nullptr;
  if (timerObject) { timerObject->SetActive(_closest != nullptr); }
  if (congratulationsText) { congratulationsText->GetGameObject()->SetActive(_closest != nullptr); }
  if (completedText) {
    completedText->SetText(
        Engine::Localization::Translate(_closest ? "ExclusiveOffer_Completed" : "ExclusiveOffer_AvailableSoon"));
  }
  if (all) { UpdateRemainingText(); }
  ShowNotice(all && !_closest);
  if (IsCompletedShown() == all) { return; }
  if (all) {
    ++_completedCount;
    manager.SendAllCompletedEvent(_completedCount);
  }
  if (completedObject) { completedObject->SetActive(all); }
  // Both groups drop to 0 first, so the outgoing one vanishes at once and only the incoming one is
  // seen to fade, over one second.
  if (offerListGroup) { offerListGroup->SetAlpha(0.0f); }
  if (completedGroup) { completedGroup->SetAlpha(0.0f); }
  _crossFade.Kill();
  _crossFade = Tweens::NewSequence();
  // Join runs a tween alongside the last appended step. The empty interval gives both fades the
  // same start, even if one group is missing.
  _crossFade.AppendInterval(0.0f);
  if (completedGroup) { _crossFade.Join(Tweens::Fade(*completedGroup, all ? 1.0f : 0.0f, 1.0f)); }
  if (offerListGroup) { _crossFade.Join(Tweens::Fade(*offerListGroup, all ? 0.0f : 1.0f, 1.0f)); }
  _crossFade.SetLink(this);
}

void ExclusiveOfferSettingsPanel::ShowNotice(bool notice) {
  // Without this return, each refresh would reach the Resize below and cut off a running resize
  // animation.
  if (notice == _noticeShown) { return; }
  _noticeShown = notice;
  if (completedText) {
    if (auto* rect = completedText->GetGameObject()->GetComponent<Engine::RectTransform>()) {
      rect->SetAnchoredPosition(notice ? Engine::Vector2{_completedTextPosition.x, 0.0f} : _completedTextPosition);
    }
  }
  // The panel takes its new height at once: it changes only as the settings screen opens, or as the first
  // offers arrive while it is open.
  Resize(true);
}

void ExclusiveOfferSettingsPanel::UpdateRemainingText() {
  if (!_visible || !GetGameObject()->ActiveInHierarchy() || !_closest || !countdown) { return; }
  // An offer time already passed, such as -3, is shown as 0.
  countdown->UpdateText(std::max<std::int64_t>(ExclusiveOfferManager::Instance().GetRemainingDuration(_closest), 0));
}

void ExclusiveOfferSettingsPanel::OnProgressesUpdated() {
  if (!_visible) { return; }
  // The cards are refreshed in place unless the completed panel is showing and there are offers to
  // play again. When the last offer has just been completed, the list therefore stays, and the
  // completed panel comes when the wall is next shown.
  if (ExclusiveOfferManager::Instance().IsAllAvailableCompleted() || !IsCompletedShown()) {
    if (Scroller) { Scroller->RefreshActiveCellViews(); }
    return;
  }
  UpdateCompletedPanel();
  ReloadList();
  JumpToNextAvailableOffer();
}
