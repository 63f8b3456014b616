#pragma once

// The settings list: builds the rows from the current settings and serves them to the recycling
// list view. Switches and the animation control write the settings; action rows raise the events
// the scene binds to the settings actions.
//
// Rebuilds: the start step, "LoginCompleted" (the player id line), "CustomizationNewAmountDidChange"
// and "ReloadSettings" (the customization rows appear once the content server address is stored);
// each rebuild keeps the scroll position and posts "SettingsDataReloaded".

#include "core/board/BusListeners.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/ui/IListViewDataSource.h"
#include "shell/settings/SettingItem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class RecyclingListView;
class ListRowView;
}  // namespace Engine::UI
class ActionCellView;
class ToggleCellView;
class SegmentedCellView;

class ScrollerController : public Engine::Component, public Engine::UI::IListViewDataSource {
 public:
  ScrollerController() = default;
  ScrollerController(const ScrollerController& other);

  // Scene data.
  Engine::UI::RecyclingListView* MyScroller = nullptr;
  ToggleCellView* _toggleTemplate = nullptr;
  SegmentedCellView* _segmentedTemplate = nullptr;
  ActionCellView* _headerTemplate = nullptr;
  ActionCellView* _actionTemplate = nullptr;
  ActionCellView* _separatorTemplate = nullptr;
  ActionCellView* _infoTemplate = nullptr;
  Engine::Render::SpritePtr DeckSprite, BackgroundSprite, ScoreSprite, ShareSprite, StatsSprite, VolumeOnSprite,
      VolumeOffSprite, FeedbackSprite, InfoSprite;

  std::function<void()> OnDeckEvent, OnBackgroundEvent, OnScoreEvent, OnStatsEvent, OnFeedbackEvent, OnShareEvent,
      OnLegalEvent;

  void Start() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void LoadSettings();
  void ReloadSettings();
  int GetItemIndexFromType(SettingItemType type) const;
  const std::vector<std::shared_ptr<SettingItem>>& Items() const { return _settingItems; }

  int GetNumberOfCells(Engine::UI::RecyclingListView& list) override;
  float GetCellViewSize(Engine::UI::RecyclingListView& list, int dataIndex) override;
  Engine::UI::ListRowView* GetCellView(Engine::UI::RecyclingListView& list, int dataIndex, int cellIndex) override;

  static float CellHeight(CellType type);
  static void ToggleClicked(const std::shared_ptr<ToggleSettingItem>& record, bool on);
  static void SegmentedValueChanged(const std::shared_ptr<SettingItem>& record, int index);
  void ActionClicked(const std::shared_ptr<SettingItem>& record, ActionCellView& view);
  static void UpdateCell(ActionCellView& view, const std::shared_ptr<SettingItem>& record);

  static std::shared_ptr<SettingItem> HeaderItem(const std::string& title);
  static std::shared_ptr<SettingItem> ToggleItem(const std::string& title, bool on, SettingItemType type);
  static std::shared_ptr<SettingItem> SeparatorItem();
  static std::shared_ptr<SettingItem> SegmentedItem(const std::string& title, int index, SettingItemType type);
  static std::shared_ptr<SettingItem> ActionItem(const std::string& title, Engine::Render::SpritePtr icon,
                                                 SettingItemType type);
  static std::shared_ptr<SettingItem> EmptyItem();
  static std::shared_ptr<SettingItem> InfoItem(const std::string& text);

  static std::string CreateDeckNewAccessoryText();
  static std::string CreateBackgroundNewAccessoryText();
  static std::string CreateVersionText();
  static std::string CreatePlayerIdText();

 private:
  static std::string ItemTypeName(SettingItemType type);
  float ScrollFactor() const;

  std::vector<std::shared_ptr<SettingItem>> _settingItems;
  BusListeners _listeners;
};
