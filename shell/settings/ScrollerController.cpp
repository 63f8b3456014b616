/*
 * Flattens the player's settings into one vector of row records and answers the list view's
 * questions about it by index: how many rows, how tall, and which view. LoadSettings has to run
 * before the list reloads, because the list callbacks read only that vector. Taps come back
 * through callbacks attached in GetCellView: switches and segments write to the settings manager,
 * while action rows raise a callback or, for the volume row, flip the setting in place. A rebuild
 * replaces the whole vector, so an index found earlier may point to a different row afterwards.
 */
#include "shell/settings/ScrollerController.h"

#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/SettingAnimationHelper.h"
#include "core/game/SettingsManager.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/References.h"
#include "engine/ui/RecyclingListView.h"
#include "operations/QTrackEvents.h"
#include "shell/settings/SegmentedCellView.h"
#include "shell/settings/SettingsServices.h"
#include "shell/settings/SettingsTerms.h"
#include "shell/settings/ToggleCellView.h"

using Events = SolitaireMessengerEvents;

namespace {

// The leading space is part of the format, so callers append the result directly to a title: 3
// gives " (3)". Zero gives an empty string and leaves the title unchanged.
std::string NewAccessoryText(int count) {
  return count != 0 ? Engine::Localization::FormatText(" ({0})", {std::to_string(count)}) : std::string();
}

}  // namespace

// Copies the scene references and sprites only. The On...Event callbacks, the rows and the bus
// listeners start empty in the copy: its own Start fills the rows and listeners, but the callbacks
// have to be bound again on the copy.
ScrollerController::ScrollerController(const ScrollerController& other)
    : Engine::Component(other),
      Engine::UI::IListViewDataSource(other),
      MyScroller(other.MyScroller),
      _toggleTemplate(other._toggleTemplate),
      _segmentedTemplate(other._segmentedTemplate),
      _headerTemplate(other._headerTemplate),
      _actionTemplate(other._actionTemplate),
      _separatorTemplate(other._separatorTemplate),
      _infoTemplate(other._infoTemplate),
      DeckSprite(other.DeckSprite),
      BackgroundSprite(other.BackgroundSprite),
      ScoreSprite(other.ScoreSprite),
      ShareSprite(other.ShareSprite),
      StatsSprite(other.StatsSprite),
      VolumeOnSprite(other.VolumeOnSprite),
      VolumeOffSprite(other.VolumeOffSprite),
      FeedbackSprite(other.FeedbackSprite),
      InfoSprite(other.InfoSprite) {}

void ScrollerController::DescribeReferences(Engine::References& refs) {
  refs.Required("MyScroller", MyScroller);
  refs.Required("_toggleTemplate", _toggleTemplate);
  refs.Required("_segmentedTemplate", _segmentedTemplate);
  refs.Required("_headerTemplate", _headerTemplate);
  refs.Required("_actionTemplate", _actionTemplate);
  refs.Required("_separatorTemplate", _separatorTemplate);
  refs.Required("_infoTemplate", _infoTemplate);
}

void ScrollerController::Start() {
  // The rows must exist before the list gets its delegate and reloads, since the reload reads the
  // row count, heights and views from this object.
  LoadSettings();
  if (MyScroller) {
    MyScroller->SetDelegate(this);
    MyScroller->ReloadData(0);
  }
  // The three events share one full rebuild; there is no path that refreshes a single row from the
  // bus.
  _listeners.Add(Events::LoginCompleted, Callback<>(this, &ScrollerController::ReloadSettings));
  _listeners.Add(Events::CustomizationNewAmountDidChange, Callback<>(this, &ScrollerController::ReloadSettings));
  _listeners.Add(Events::ReloadSettings, Callback<>(this, &ScrollerController::ReloadSettings));
}

// Dropping the listeners keeps a later broadcast from calling into a destroyed component. The
// delegate is cleared only while it is still this object, so a controller that has since taken
// over the list keeps its place.
void ScrollerController::OnDestroy() {
  _listeners.RemoveAll();
  if (MyScroller && MyScroller->Delegate() == this) { MyScroller->SetDelegate(nullptr); }
}

// Builds into a local vector and moves it into place at the end, so _settingItems changes in one
// step. Records are shared pointers: a cell or tap callback that still holds an old record keeps
// it alive, although it is no longer part of the list.
void ScrollerController::LoadSettings() {
  SettingsManager& settings = SettingsManager::Instance();
  const auto T = [](const char* term) { return SettingsTerms::Text(term); };
  std::vector<std::shared_ptr<SettingItem>> items;
  items.push_back(HeaderItem(T("Features")));
  items.push_back(ToggleItem(T("Draw3Card"), settings.GetSetting(Setting::Draw3Card), SettingItemType::Draw3Card));
  items.push_back(SeparatorItem());
  // The stored setting is the opposite of the switch: LeftHand false shows the right-hand switch
  // as on. ToggleClicked inverts it again on the way back, so the two places must change together.
  items.push_back(ToggleItem(T("RightHand"), !settings.GetSetting(Setting::LeftHand), SettingItemType::RightHand));
  items.push_back(SeparatorItem());
  // Inverted in the same way: HideScoreboard true gives an unchecked switch.
  items.push_back(
      ToggleItem(T("TimeScoreMove"), !settings.GetSetting(Setting::HideScoreboard), SettingItemType::ShowScoreboard));
  items.push_back(SeparatorItem());
  items.push_back(SegmentedItem(T("Animations"), SettingAnimationHelper::Instance().GetAnimationSettingIndex(),
                                SettingItemType::Animations));
  // These four records shift the rows below them. The "GameSettings" header sits at index 8
  // without the key and at index 12 with it, so fixed row numbers cannot be relied on.
  if (Engine::Preferences::HasKey(SolitairePlayerPrefsKeys::AssetServerEndpointAddress)) {
    items.push_back(SeparatorItem());
    // The count is baked into the title text when the record is made, so a changed count shows
    // only after a rebuild.
    items.push_back(ActionItem(T("DCDeckCustomization") + CreateDeckNewAccessoryText(), DeckSprite,
                               SettingItemType::DeckCustomization));
    items.push_back(SeparatorItem());
    items.push_back(ActionItem(T("BackgroundCustomization") + CreateBackgroundNewAccessoryText(), BackgroundSprite,
                               SettingItemType::BackgroundCustomization));
  }
  items.push_back(HeaderItem(T("GameSettings")));
  items.push_back(ActionItem(T("Scoring"), ScoreSprite, SettingItemType::Scoring));
  items.push_back(SeparatorItem());
  items.push_back(ActionItem(T("Statistics"), StatsSprite, SettingItemType::Statistics));
  items.push_back(SeparatorItem());
  // The icon carries the on/off state of this row. ActionClicked swaps it on the record when
  // tapped, using the same pair of sprites.
  items.push_back(ActionItem(T("Volume"), settings.GetSetting(Setting::VolumeOn) ? VolumeOnSprite : VolumeOffSprite,
                             SettingItemType::Sound));
  items.push_back(SeparatorItem());
  items.push_back(ActionItem(T("Feedback"), FeedbackSprite, SettingItemType::Feedback));
  items.push_back(SeparatorItem());
  items.push_back(ActionItem(T("ShareApp"), ShareSprite, SettingItemType::Share));
  items.push_back(HeaderItem(T("Information")));
  items.push_back(ActionItem(T("Legal"), InfoSprite, SettingItemType::Legal));
  // Blank rows act as spacing above and below the version and player id lines.
  items.push_back(EmptyItem());
  items.push_back(InfoItem(CreateVersionText()));
  items.push_back(InfoItem(CreatePlayerIdText()));
  items.push_back(EmptyItem());
  _settingItems = std::move(items);
}

// Gives 0 when there is no list or nothing to scroll, so the normalized position is read only when
// there is a scroll range behind it.
float ScrollerController::ScrollFactor() const {
  if (!MyScroller || MyScroller->ScrollSize() <= 0) { return 0; }
  return MyScroller->NormalizedScrollPosition();
}

void ScrollerController::ReloadSettings() {
  LoadSettings();
  // The scroll position is an argument, so it is read before ReloadData starts laying out the new
  // rows, and is handed back to the list to restore.
  if (MyScroller) { MyScroller->ReloadData(ScrollFactor()); }
  // Sent last, so that receivers looking up rows through Items or GetItemIndexFromType see the new
  // records.
  SolitaireMessenger::Broadcast<>(Events::SettingsDataReloaded);
}

// Searches from the top and returns the first match, or -1 when there is none, for example for
// DeckCustomization while the customization rows are left out. Callers must check for -1 before
// using the result as an index.
int ScrollerController::GetItemIndexFromType(SettingItemType type) const {
  for (std::size_t i = 0; i < _settingItems.size(); ++i) {
    if (_settingItems[i]->ItemType == type) { return static_cast<int>(i); }
  }
  return -1;
}

int ScrollerController::GetNumberOfCells(Engine::UI::RecyclingListView& /*list*/) {
  return static_cast<int>(_settingItems.size());
}

// GetCellView uses these strings as game object names, so they are lookup keys for scripts rather
// than display text, and renaming one breaks such a lookup. "Item" is the fallback for a value
// outside the enum.
std::string ScrollerController::ItemTypeName(SettingItemType type) {
  switch (type) {
    case SettingItemType::Draw3Card:
      return "Draw3Card";
    case SettingItemType::RightHand:
      return "RightHand";
    case SettingItemType::ShowScoreboard:
      return "ShowScoreboard";
    case SettingItemType::Animations:
      return "Animations";
    case SettingItemType::DeckCustomization:
      return "DeckCustomization";
    case SettingItemType::BackgroundCustomization:
      return "BackgroundCustomization";
    case SettingItemType::Scoring:
      return "Scoring";
    case SettingItemType::Statistics:
      return "Statistics";
    case SettingItemType::Sound:
      return "Sound";
    case SettingItemType::Feedback:
      return "Feedback";
    case SettingItemType::Share:
      return "Share";
    case SettingItemType::Legal:
      return "Legal";
  }
  return "Item";
}

// Heights depend on the cell type alone, so the list can be measured without creating views. A
// header, one switch and its separator take 70 + 115 + 5 = 190. A new cell type needs a case here,
// or its rows get height 0.
float ScrollerController::CellHeight(CellType type) {
  switch (type) {
    case CellType::Header:
      return 70;
    case CellType::Toggle:
      return 115;
    case CellType::Segmented:
      return 115;
    case CellType::Separator:
      return 5;
    case CellType::Action:
      return 115;
    case CellType::Info:
      return 40;
    case CellType::None:
      return 50;
  }
  return 0;
}

float ScrollerController::GetCellViewSize(Engine::UI::RecyclingListView& /*list*/, int dataIndex) {
  // An index outside the current rows measures as 0 instead of reading past the vector.
  if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _settingItems.size()) { return 0; }
  return CellHeight(_settingItems[static_cast<std::size_t>(dataIndex)]->CellType);
}

// Fetches a view for the row's template from the list, attaches its tap handling, names it and
// fills it from the record. The view may have served another row before, so whatever differs
// between rows of the same template has to be set again on each call. An index out of range or an
// unset template gives null.
Engine::UI::ListRowView* ScrollerController::GetCellView(Engine::UI::RecyclingListView& list, int dataIndex,
                                                         int /*cellIndex*/) {
  if (dataIndex < 0 || static_cast<std::size_t>(dataIndex) >= _settingItems.size()) { return nullptr; }
  std::shared_ptr<SettingItem> record = _settingItems[static_cast<std::size_t>(dataIndex)];
  // The cast is unchecked and relies on the list returning a view of the same class as the
  // template passed in. The further casts to toggle and segmented views below rest on the same
  // rule.
  const auto take = [&list](ActionCellView* prefab) -> ActionCellView* {
    return prefab ? static_cast<ActionCellView*>(list.GetCellView(prefab)) : nullptr;
  };
  ActionCellView* view = nullptr;
  switch (record->CellType) {
    case CellType::Header:
      view = take(_headerTemplate);
      break;
    case CellType::Separator:
      view = take(_separatorTemplate);
      if (auto* separator = dynamic_cast<SeparatorCellView*>(view)) {
        // The inset follows the row above. The separator at index 2 comes after the Draw3Card
        // switch, which has no icon, and gets PlainRowInset; the one after the scoring row gets
        // IconRowInset if that row has its sprite. The dataIndex > 0 test guards the look back
        // from the first row.
        const bool iconAbove = dataIndex > 0 && _settingItems[static_cast<std::size_t>(dataIndex - 1)]->Icon;
        separator->SetInset(iconAbove ? SeparatorCellView::IconRowInset : SeparatorCellView::PlainRowInset);
      }
      break;
    case CellType::Info:
      view = take(_infoTemplate);
      break;
    case CellType::Toggle: {
      auto* toggle = static_cast<ToggleCellView*>(take(_toggleTemplate));
      // The handler is a static function, so the view keeps no pointer to this controller.
      if (toggle) { toggle->ToggleAction = &ScrollerController::ToggleClicked; }
      view = toggle;
      break;
    }
    case CellType::Segmented: {
      auto* segmented = static_cast<SegmentedCellView*>(take(_segmentedTemplate));
      if (segmented) { segmented->SegmentedAction = &ScrollerController::SegmentedValueChanged; }
      view = segmented;
      break;
    }
    case CellType::Action:
      view = take(_actionTemplate);
      if (view) {
        // The record is captured as a shared pointer, so a tap still has a valid record after a
        // rebuild has dropped it from the list. The view is captured as a plain pointer because
        // the callback is stored in that same view.
        view->TapAction = [this, record, view] { ActionClicked(record, *view); };
      }
      break;
    case CellType::None:
      view = take(_actionTemplate);
      // Blank rows borrow the action template, so the view may still carry the tap handler of the
      // action row it showed before. Clearing it keeps a tap on empty space from triggering that
      // action.
      if (view) { view->TapAction = nullptr; }
      break;
  }
  if (!view) { return nullptr; }
  // Switch and action rows are named after their item, so a script can find them wherever they scroll.
  const bool named = record->CellType == CellType::Toggle || record->CellType == CellType::Segmented ||
                     record->CellType == CellType::Action;
  // The other rows go back to the template's identifier, which also removes an item name left on a
  // reused action view that now shows a blank row.
  view->GetGameObject()->SetName(named ? ItemTypeName(record->ItemType) : view->cellIdentifier);
  view->UpdateCell(record);
  return view;
}

void ScrollerController::UpdateCell(ActionCellView& view, const std::shared_ptr<SettingItem>& record) {
  view.UpdateCell(record);
}

// Takes the new state of the switch as the player sees it. Tracking gets that state unchanged,
// while the two settings with opposite meaning store its inverse: switching the right hand on
// stores LeftHand = false. Other item types are ignored.
void ScrollerController::ToggleClicked(const std::shared_ptr<ToggleSettingItem>& record, bool on) {
  if (!record) { return; }
  SettingsManager& settings = SettingsManager::Instance();
  switch (record->ItemType) {
    case SettingItemType::ShowScoreboard:
      Logger::Info("Time/Score/Move Toggle Tapped");
      QTrackEvents::SendScoreboardToggleClicked(on);
      settings.UpdateSetting(Setting::HideScoreboard, !on);
      break;
    case SettingItemType::RightHand:
      Logger::Info("Right Hand Toggle Tapped");
      QTrackEvents::SendRightHandClicked(on);
      settings.UpdateSetting(Setting::LeftHand, !on);
      break;
    case SettingItemType::Draw3Card:
      Logger::Info("Draw 3 Card Toggle Tapped");
      QTrackEvents::Send3CardsToggleClicked(on);
      settings.UpdateSetting(Setting::Draw3Card, on);
      break;
    default:
      break;
  }
}

// Splits the three-way choice into two flags: 0 clears both, 1 sets only FastAnimations, 2 sets
// only NoAnimations. Both are written each time, so the previous choice does not linger. A null
// record is ignored, which covers a control tapped before it was given one.
void ScrollerController::SegmentedValueChanged(const std::shared_ptr<SettingItem>& record, int index) {
  if (!record || record->ItemType != SettingItemType::Animations) { return; }
  Logger::Info("Animations Segment Value Changed: " + std::to_string(index));
  SettingsManager& settings = SettingsManager::Instance();
  settings.UpdateSetting(Setting::NoAnimations, index == 2);
  settings.UpdateSetting(Setting::FastAnimations, index == 1);
  // The tracked text comes from the helper and not from `index`, so it is read after both flags
  // are written.
  QTrackEvents::SendAnimationsClicked(SettingAnimationHelper::Instance().GetAnimationSettingString());
}

// Expects a non-null record, which GetCellView supplies when it binds the tap. The view is needed
// only by the volume row, which redraws itself.
void ScrollerController::ActionClicked(const std::shared_ptr<SettingItem>& record, ActionCellView& view) {
  // Calling an empty std::function throws, so an event the scene has not bound is skipped.
  const auto raise = [](const std::function<void()>& event) {
    if (event) { event(); }
  };
  switch (record->ItemType) {
    case SettingItemType::DeckCustomization:
      raise(OnDeckEvent);
      break;
    case SettingItemType::BackgroundCustomization:
      raise(OnBackgroundEvent);
      break;
    case SettingItemType::Scoring:
      raise(OnScoreEvent);
      break;
    case SettingItemType::Statistics:
      raise(OnStatsEvent);
      break;
    case SettingItemType::Sound: {
      SettingsManager& settings = SettingsManager::Instance();
      // The old state is read once, before the update; the tracked value, the stored value and the
      // icon are all derived from it.
      const bool wasOn = settings.GetSetting(Setting::VolumeOn);
      QTrackEvents::SendSoundButtonClicked(!wasOn);
      settings.UpdateSetting(Setting::VolumeOn, !wasOn);
      // The icon is changed on the shared record, so it is still right when the row scrolls out
      // and back. Redrawing this one cell then avoids a full list reload.
      record->Icon = wasOn ? VolumeOffSprite : VolumeOnSprite;
      view.UpdateCell(record);
      break;
    }
    case SettingItemType::Feedback:
      raise(OnFeedbackEvent);
      break;
    case SettingItemType::Share:
      raise(OnShareEvent);
      break;
    case SettingItemType::Legal:
      raise(OnLegalEvent);
      break;
    default:
      break;
  }
}

// ItemType keeps its default here, as it does for separator, blank and info rows, so it carries
// meaning only on toggle, segmented and action rows. Check CellType before relying on it.
std::shared_ptr<SettingItem> ScrollerController::HeaderItem(const std::string& title) {
  auto item = std::make_shared<SettingItem>();
  item->CellType = CellType::Header;
  item->Title = title;
  return item;
}

// Creates the derived record because the checked state lives there, but returns it as the base
// type, so a reader has to cast back to reach `Checked`.
std::shared_ptr<SettingItem> ScrollerController::ToggleItem(const std::string& title, bool on, SettingItemType type) {
  auto item = std::make_shared<ToggleSettingItem>();
  item->CellType = CellType::Toggle;
  item->ItemType = type;
  item->Title = title;
  item->Checked = on;
  return item;
}

std::shared_ptr<SettingItem> ScrollerController::SeparatorItem() {
  auto item = std::make_shared<SettingItem>();
  item->CellType = CellType::Separator;
  return item;
}

std::shared_ptr<SettingItem> ScrollerController::SegmentedItem(const std::string& title, int index,
                                                               SettingItemType type) {
  auto item = std::make_shared<SegmentedSettingItem>();
  item->CellType = CellType::Segmented;
  item->ItemType = type;
  item->Title = title;
  item->index = index;
  return item;
}

// The icon affects more than this row: GetCellView looks at it to choose the inset of a separator
// directly below. A null icon gives that separator the plain inset.
std::shared_ptr<SettingItem> ScrollerController::ActionItem(const std::string& title, Engine::Render::SpritePtr icon,
                                                            SettingItemType type) {
  auto item = std::make_shared<SettingItem>();
  item->CellType = CellType::Action;
  item->ItemType = type;
  item->Title = title;
  item->Icon = std::move(icon);
  return item;
}

std::shared_ptr<SettingItem> ScrollerController::EmptyItem() {
  auto item = std::make_shared<SettingItem>();
  item->CellType = CellType::None;
  return item;
}

std::shared_ptr<SettingItem> ScrollerController::InfoItem(const std::string& text) {
  auto item = std::make_shared<SettingItem>();
  item->CellType = CellType::Info;
  item->Title = text;
  return item;
}

// Without a coordinator the count is taken as 0, which leaves the row title without a suffix.
std::string ScrollerController::CreateDeckNewAccessoryText() {
  const DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator();
  return NewAccessoryText(deck ? deck->GetNewFlagCount() : 0);
}

std::string ScrollerController::CreateBackgroundNewAccessoryText() {
  const BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  return NewAccessoryText(background ? background->GetNewFlagCount() : 0);
}

// Version 1.2 with build 34 reads "v1.2 (34)".
std::string ScrollerController::CreateVersionText() {
  return "v" + BuildInfo::Version() + " (" + BuildInfo::BuildNumber() + ")";
}

std::string ScrollerController::CreatePlayerIdText() {
  // "0" until the first login has given the player an id.
  return SettingsServices::PlayerId();
}
