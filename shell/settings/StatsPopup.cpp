/*
 * Fills two columns of statistics, one for each draw mode, from the shared stats keeper, and
 * resets them after a confirmation. The fixed titles are set once in Start, while the numbers are
 * read again whenever the popup is enabled. Row order ties the parts together: the keys in Start,
 * the values handed to Fill and the time formats of the last two rows must all agree.
 */
#include "shell/settings/StatsPopup.h"

#include "core/game/StatsKeeper.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"
#include "shell/popups/DialogBox.h"
#include "shell/settings/SettingsTerms.h"

#include <array>
#include <cstdio>

namespace {

// Pads to at least two digits and cuts nothing off: 5 gives "05", 120 gives "120".
std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

void Fill(const std::vector<Engine::UI::Label*>& column, const std::array<int, 6>& values) {
  // A column with too few labels is left untouched as a whole rather than filled in part.
  if (column.size() < static_cast<std::size_t>(StatsPopup::RowCount)) { return; }
  SettingsTerms::SetLabel(column[0], std::to_string(values[0]));
  SettingsTerms::SetLabel(column[1], std::to_string(values[1]));
  SettingsTerms::SetLabel(column[2], std::to_string(values[2]));
  SettingsTerms::SetLabel(column[3], std::to_string(values[3]));
  SettingsTerms::SetLabel(column[4], StatsPopup::FormattedBestTime(values[4]));
  SettingsTerms::SetLabel(column[5], StatsPopup::FormattedTotalTime(values[5]));
}

}  // namespace

// Copies the scene references only; the numbers are read when the copy is enabled.
StatsPopup::StatsPopup(const StatsPopup& other)
    : Engine::Component(other),
      _statsTitle(other._statsTitle),
      _card1Title(other._card1Title),
      _card3Title(other._card3Title),
      _keys(other._keys),
      _stats(other._stats),
      _stats3(other._stats3),
      _resetText(other._resetText),
      _areYouSurePopUp(other._areYouSurePopUp),
      _basePopUpPanel(other._basePopUpPanel) {}

void StatsPopup::DescribeReferences(Engine::References& refs) {
  refs.Required("_statsTitle", _statsTitle);
  refs.Required("_card1Title", _card1Title);
  refs.Required("_card3Title", _card3Title);
  refs.Required("_keys", _keys);
  refs.Required("_stats", _stats);
  refs.Required("_stats3", _stats3);
  refs.Required("_resetText", _resetText);
  refs.Required("_areYouSurePopUp", _areYouSurePopUp);
  refs.Required("_basePopUpPanel", _basePopUpPanel);
}

void StatsPopup::Start() {
  SettingsTerms::SetLabel(_statsTitle, SettingsTerms::Text("Stats"));
  SettingsTerms::SetLabel(_card1Title, SettingsTerms::Text("Card1"));
  SettingsTerms::SetLabel(_card3Title, SettingsTerms::Text("Card3"));
  constexpr const char* keys[RowCount] = {"GamesWon",   "GamesPlayed", "BestScore",
                                          "LeastMoves", "BestTime",    "TotalTime"};
  // Bounded by both lengths, so a shorter list of key labels is filled as far as it goes.
  for (std::size_t i = 0; i < _keys.size() && i < static_cast<std::size_t>(RowCount); ++i) {
    SettingsTerms::SetLabel(_keys[i], SettingsTerms::Text(keys[i]));
  }
  SettingsTerms::SetLabel(_resetText, SettingsTerms::Upper("Reset"));
}

void StatsPopup::OnEnable() {
  RefreshStats1();
  RefreshStats3();
}

void StatsPopup::RefreshStats() {
  RefreshStats1();
  RefreshStats3();
}

void StatsPopup::RefreshStats1() {
  const StatsKeeper& stats = StatsKeeper::Instance();
  Fill(_stats, {stats.GamesWon(), stats.GamesPlayed(), stats.BestScore(), stats.LeastMoves(), stats.BestTime(),
                stats.TotalTime()});
}

void StatsPopup::RefreshStats3() {
  const StatsKeeper& stats = StatsKeeper::Instance();
  Fill(_stats3, {stats.GamesWon3(), stats.GamesPlayed3(), stats.BestScore3(), stats.LeastMoves3(), stats.BestTime3(),
                 stats.TotalTime3()});
}

// Hides the statistics panel while the question is up, and both answers bring it back. If there is
// no question box, nothing is reset and the panel returns at once.
void StatsPopup::OnReset() {
  if (_basePopUpPanel) { _basePopUpPanel->SetActive(false); }
  // A local copy lets showPanel capture the panel alone instead of this popup.
  Engine::GameObject* panel = _basePopUpPanel;
  const auto showPanel = [panel] {
    if (panel) { panel->SetActive(true); }
  };
  if (!_areYouSurePopUp) {
    showPanel();
    return;
  }
  _areYouSurePopUp->Show(
      [this, showPanel] {
        // The reset comes before the refresh, so the labels show the cleared values.
        StatsKeeper::Instance().Reset();
        RefreshStats1();
        RefreshStats3();
        showPanel();
      },
      showPanel);
}

// Minutes are not carried into hours: 75 gives "1:15" and 3725 gives "62:05".
std::string StatsPopup::FormattedBestTime(int seconds) {
  return std::to_string(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

// For 3725 the hours are 1, the remaining 125 seconds give 2 minutes, and 5 seconds are left:
// "1:02:05".
std::string StatsPopup::FormattedTotalTime(int seconds) {
  return std::to_string(seconds / 3600) + ":" + TwoDigits((seconds % 3600) / 60) + ":" + TwoDigits(seconds % 60);
}
