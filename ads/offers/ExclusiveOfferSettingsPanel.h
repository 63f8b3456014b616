#pragma once

#include "core/board/BusListeners.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/IListViewDataSource.h"
#include "engine/ui/UIEvent.h"

#include "ads/offers/ExclusiveOfferData.h"

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
class Button;
class Image;
class Label;
class CanvasGroup;
class LayoutElement;
class RecyclingListView;
}  // namespace UI
}  // namespace Engine

class CountdownText;
class ExclusiveOfferSettingsCellView;
class SnapHelper;

// The offer wall at the top of the settings screen: a swipeable list of the running exclusive
// offers, one card per offer slot that holds an offer (card k shows the k-th such slot), which can
// be minimized to its header and remembers that in "ExclusiveOfferPanelState" (1 maximized, the
// default; 0 minimized). When every available offer is completed it cross-fades to a completed
// panel counting down to the next offer. While no offer can run yet (no server clock, no experiments) that
// panel shows only the notice that offers are coming, and the open panel keeps to `noticeSize`: a one-line
// notice under the header rather than a sheet of empty space. It works only while the settings screen is
// visible.
class ExclusiveOfferSettingsPanel : public Engine::Component, public Engine::UI::IListViewDataSource {
 public:
  ExclusiveOfferSettingsPanel() = default;
  ExclusiveOfferSettingsPanel(const ExclusiveOfferSettingsPanel& other);

  // Scene data.
  Engine::Handle<Engine::UI::LayoutElement> layoutElement;
  Engine::Handle<Engine::UI::Button> resizeButton;
  Engine::Handle<Engine::UI::Label> resizeButtonText;  // shows the maximize or minimize mark
  float minSize = 90.0f;
  float maxSize = 420.0f;
  float noticeSize = 0.0f;     // the open height while only the notice shows; 0 keeps maxSize
  float resizeSpeed = 0.001f;  // seconds per unit of height
  Engine::Handle<Engine::UI::Label> headerText;
  Engine::Handle<Engine::UI::RecyclingListView> Scroller;
  Engine::Handle<ExclusiveOfferSettingsCellView> cardTemplate;
  float spacing = 24.0f;
  float cellSize = 650.0f;
  Engine::Handle<Engine::GameObject> completedObject;
  Engine::Handle<Engine::GameObject> timerObject;
  Engine::Handle<Engine::UI::Label> congratulationsText;
  Engine::Handle<Engine::UI::Label> completedText;
  Engine::Handle<CountdownText> countdown;
  Engine::Handle<Engine::UI::CanvasGroup> contentGroup;
  Engine::Handle<Engine::UI::CanvasGroup> completedGroup;
  Engine::Handle<Engine::UI::CanvasGroup> offerListGroup;
  Engine::Handle<SnapHelper> snapHelper;
  Engine::Handle<Engine::RectTransform> safeAreaParent;
  Engine::Handle<Engine::RectTransform> topPaddingParent;

  bool isTutorialMode = false;
  Engine::UI::UIEvent<bool> OnResize;

  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  float Height() const;
  bool IsVisible() const { return _visible; }
  bool IsMinimized() const { return _isMinimized; }
  void Resize(bool skipAnimation);
  void ForceSetPanelSize(bool state, bool skipAnimation);
  void ResizeTapped();
  void OnCanvasVisibilityChanged(bool visible);
  void OnSwiped();
  void UpdateCompletedPanel();
  void UpdateRemainingText();

  // The slot a card shows: the k-th slot that holds an offer; -1 past them.
  static int SlotForCard(int card);
  static int CardForSlot(int slot);

  int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
  float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
  Engine::UI::ListRowView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;

  bool IsCompletedShown() const;
  // Whether the completed panel shows only the notice that offers are coming.
  bool IsNoticeShown() const { return _noticeShown; }

 private:
  void UpdatePanelSize();
  void ShowNotice(bool notice);
  void JumpToNextAvailableOffer();
  void CheckSeenOffers();
  void OnProgressesUpdated();
  void OnOrientationChanged();
  void SetHeight(float height);
  void ReloadList();

  float tutorialResizeSpeed = 0.002f;
  float canvasScaleFactor = 1.0f;

  BusListeners _listeners;
  OfferProgressPtr _closest;
  bool _isMinimized = false;
  bool _noticeShown = false;
  bool _visible = false;
  // The completed text's place in the scene, under the congratulations; the notice alone stands centred.
  Engine::Vector2 _completedTextPosition;
  float _height = 0.0f;
  Engine::Tween _resizeTween;
  int _swipeCount = 0;
  int _lastSwipeCount = 0;
  int _completedCount = 0;
  Engine::Sequence _crossFade;
  int _clockListener = 0;
  int _clockViewer = 0;
};
