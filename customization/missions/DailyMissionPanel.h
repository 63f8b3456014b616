#pragma once

#include "core/board/BusListeners.h"
#include "core/platform/IBackButtonHandler.h"
#include "customization/missions/DailyMissionData.h"
#include "engine/runtime/Component.h"
#include "engine/ui/IListViewDataSource.h"

#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class RecyclingListView;
class ScrollRect;
}  // namespace UI
}  // namespace Engine
class DailyMissionCell;

// The missions tab: today's missions in a recycling list, one row each, under the countdown. Open()
// is the entry the toolbar and the daily panel call: it shows the tab, tells the coordinator it is
// open (progress then queues no notification), counts the "open the missions" mission and reports
// the view. The list reloads on every change of the missions, except while a row's collect
// animation runs; the reload follows the animation.
class DailyMissionPanel : public Engine::Component, public Engine::UI::IListViewDataSource, public IBackButtonHandler {
 public:
  static constexpr const char* Tag = "MainDailyMissionPanel";
  static constexpr float CellViewSize = 245.0f;

  // Scene data; every reference is optional.
  Engine::GameObject* _root = nullptr;
  Engine::UI::RecyclingListView* _scroller = nullptr;
  Engine::UI::ScrollRect* _scrollrect = nullptr;
  DailyMissionCell* _cellTemplate = nullptr;

  // The panel on the object tagged "MainDailyMissionPanel", or null.
  static DailyMissionPanel* MainPanel();

  DailyMissionPanel() = default;
  DailyMissionPanel(const DailyMissionPanel& other);
  void DescribeReferences(Engine::References& refs) override;
  void Awake() override;
  void OnDestroy() override;

  void Open();
  void Close();
  // The back key closes the open tab (when a BackButtonHandler sits beside the panel).
  void HandleBackButton() override { Close(); }
  bool IsOpen() const { return _open; }

  int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
  float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
  Engine::UI::ListRowView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;

  const std::vector<DailyMissionData>& MissionList() const { return _missionList; }
  bool CellAnimationActive() const { return _cellAnimationActive; }
  int ReloadCount() const { return _reloads; }

 private:
  void TakeList();
  void Reload();
  void OnMissionsUpdated();
  void OnCellAnimationStarted();
  void OnCellAnimationFinished();
  void OnTutorialCollectStep(bool active);

  static Engine::Handle<DailyMissionPanel>& Cached();

  BusListeners _listeners;
  std::vector<DailyMissionData> _missionList;
  bool _cellAnimationActive = false;
  bool _open = false;
  int _reloads = 0;
};
