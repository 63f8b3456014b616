/*
 * Shows the day's missions as rows of a recycling list and keeps them in step with the
 * coordinator. Bus events and Open() lead to the same two steps: TakeList copies the coordinator's
 * missions into _missionList, then Reload makes the list ask for its rows again through the data
 * source methods, which read that copy. While a row's collect animation runs, updates are held off
 * and the scroll is locked; the end of the animation catches up. _open guards the work that
 * belongs to one opening, such as the back key registration.
 */
#include "customization/missions/DailyMissionPanel.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/BackButtonHandler.h"
#include "customization/DailyMissionCoordinator.h"
#include "customization/missions/DailyMissionCell.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "operations/QTrackEvents.h"

using Events = SolitaireMessengerEvents;

Engine::Handle<DailyMissionPanel>& DailyMissionPanel::Cached() {
  static Engine::Handle<DailyMissionPanel> cached;
  return cached;
}

// The tag is searched for only while the cached handle is empty. A search that finds nothing
// leaves it empty, so the next call tries again and a panel that appears later is still found.
DailyMissionPanel* DailyMissionPanel::MainPanel() {
  Engine::Handle<DailyMissionPanel>& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<DailyMissionPanel>() : nullptr;
  }
  return cached.Get();
}

// A copy is a fresh, closed panel on the same scene references; it registers its own listeners.
DailyMissionPanel::DailyMissionPanel(const DailyMissionPanel& other)
    : Engine::Component(other),
      Engine::UI::IListViewDataSource(other),
      _root(other._root),
      _scroller(other._scroller),
      _scrollrect(other._scrollrect),
      _cellTemplate(other._cellTemplate) {}

void DailyMissionPanel::DescribeReferences(Engine::References& refs) {
  refs.Required("_root", _root);
  refs.Required("_scroller", _scroller);
  refs.Required("_scrollrect", _scrollrect);
  refs.Required("_cellTemplate", _cellTemplate);
}

void DailyMissionPanel::Awake() {
  if (_scroller) { _scroller->SetDelegate(this); }
  using Self = DailyMissionPanel;
  _listeners.Add(Events::DailyMissionCurrentMissionsUpdated, Callback<>(this, &Self::OnMissionsUpdated));
  _listeners.Add(Events::DailyMissionCellAnimationStarted, Callback<>(this, &Self::OnCellAnimationStarted));
  _listeners.Add(Events::DailyMissionCellAnimationFinished, Callback<>(this, &Self::OnCellAnimationFinished));
  _listeners.Add(Events::DailyMissionTutorialCollectStepActivated,
                 Callback<>(this, [this] { OnTutorialCollectStep(true); }));
  _listeners.Add(Events::DailyMissionTutorialCollectStepDeactivated,
                 Callback<>(this, [this] { OnTutorialCollectStep(false); }));
  // Missions may have been set before the listeners existed, so the current list is fetched once
  // by hand.
  OnMissionsUpdated();
}

void DailyMissionPanel::OnDestroy() {
  _listeners.RemoveAll();
  // A panel destroyed while open would otherwise leave the coordinator believing the tab is still
  // shown, and progress would go on queuing no notification.
  if (_open) {
    if (DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator()) {
      coordinator->SetMissionTabOpen(false);
    }
  }
}

void DailyMissionPanel::Open() {
  // The root is activated before Reload, which does nothing to a list that is not active and
  // enabled.
  if (_root) { _root->SetActive(true); }
  const bool wasOpen = _open;
  _open = true;
  if (DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator()) {
    coordinator->SetMissionTabOpen(true);
  }
  TakeList();
  Reload();
  // Calling Open on an open tab refreshes the rows but neither registers the back key, reports the
  // view nor broadcasts a second time.
  if (!wasOpen) {
    if (auto* back = GetGameObject()->GetComponent<BackButtonHandler>()) { back->Register(this); }
    QTrackEvents::SendMissionPanelViewEvent();
    SolitaireMessenger::Broadcast<>(Events::DailyMissionPanelOpened);
  }
}

// May be called on a closed tab: the back key is then left alone, but the root is still hidden and
// the coordinator told again.
void DailyMissionPanel::Close() {
  if (_open) {
    if (auto* back = GetGameObject()->GetComponent<BackButtonHandler>()) { back->Unregister(this); }
  }
  _open = false;
  if (DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator()) {
    coordinator->SetMissionTabOpen(false);
  }
  if (_root) { _root->SetActive(false); }
}

void DailyMissionPanel::TakeList() {
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  const std::vector<DailyMissionData>* missions = coordinator ? coordinator->CurrentDailyMissions() : nullptr;
  // Without a coordinator or a list, the previous rows are kept instead of being emptied.
  if (missions) { _missionList = *missions; }
}

void DailyMissionPanel::Reload() {
  // Counts requests, including those that return below because the list is inactive.
  ++_reloads;
  if (!_scroller || !_scroller->IsActiveAndEnabled()) { return; }
  _scroller->ReloadData();
  // A list shorter than its view starts at the view's top edge, under the countdown.
  Engine::RectTransform* content = _scrollrect ? _scrollrect->Content() : nullptr;
  // A scroll size of 0 or less means there is nothing to scroll; only the vertical position is
  // reset.
  if (content && _scroller->ScrollSize() <= 0.0f) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0.0f});
  }
}

void DailyMissionPanel::OnMissionsUpdated() {
  DailyMissionCoordinator* coordinator = DailyMissionCoordinator::MainCoordinator();
  // An update that arrives during the animation is dropped here without loss, since
  // OnCellAnimationFinished takes the coordinator's list as it is by then.
  if (!coordinator || !coordinator->CurrentDailyMissions() || _cellAnimationActive) { return; }
  TakeList();
  Reload();
}

void DailyMissionPanel::OnCellAnimationStarted() {
  _cellAnimationActive = true;
  if (_scrollrect) { _scrollrect->SetEnabled(false); }
}

void DailyMissionPanel::OnCellAnimationFinished() {
  if (_scrollrect) { _scrollrect->SetEnabled(true); }
  // Cleared before the reload, so updates arriving from now on are handled directly again.
  _cellAnimationActive = false;
  TakeList();
  Reload();
}

void DailyMissionPanel::OnTutorialCollectStep(bool active) {
  if (_scrollrect) { _scrollrect->SetEnabled(!active); }
}

int DailyMissionPanel::GetNumberOfCells(Engine::UI::RecyclingListView& /*list*/) {
  return static_cast<int>(_missionList.size());
}

float DailyMissionPanel::GetCellViewSize(Engine::UI::RecyclingListView& /*list*/, int /*dataIndex*/) {
  return CellViewSize;
}

Engine::UI::ListRowView* DailyMissionPanel::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex,
                                                        int /*cellIndex*/) {
  // The index is checked against the panel's own copy, the same one that gave the number of cells.
  if (!_cellTemplate || dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _missionList.size()) { return nullptr; }
  // The cast relies on the list handing out rows made from _cellTemplate, which is a
  // DailyMissionCell. A row may have shown another mission before, so UpdateCell refills it on
  // each request.
  auto* cell = static_cast<DailyMissionCell*>(list.GetCellView(_cellTemplate));
  if (cell) { cell->UpdateCell(_missionList[static_cast<std::size_t>(dataIndex)]); }
  return cell;
}
