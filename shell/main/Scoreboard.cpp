/*
 * Turns the game's duration, score and move count into three label texts. Awake subscribes to the
 * message bus and builds the translated prefixes and time templates; Start then draws once, and
 * later score events take the same path through OnScoreUpdated and UpdateScoreboard. The slot
 * lists must stay in step with the character arrays they index, since digits are written in place.
 * Setting and colour events touch only the scale and the label colour.
 */
#include "shell/main/Scoreboard.h"

#include "core/board/Board.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/GameEngine.h"
#include "core/game/SettingsManager.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cstdio>

namespace {

// Writes value into slots[first] and slots[first + 1], tens digit first, so 7 gives 0 and 7. The
// clamp keeps each slot to one digit: 120 days would show as 99. The caller guarantees that both
// slots exist.
void PutTwoDigits(std::string& text, const std::vector<int>& slots, size_t first, int value) {
  value = std::clamp(value, 0, 99);
  text[static_cast<size_t>(slots[first])] = static_cast<char>('0' + value / 10);
  text[static_cast<size_t>(slots[first + 1])] = static_cast<char>('0' + value % 10);
}

}  // namespace

// Only the label handles are carried over. Texts, slots and listeners start empty in the copy
// until its own Awake fills them, because the source's callbacks are bound to the source.
Scoreboard::Scoreboard(const Scoreboard& other)
    : Engine::Component(other), TimeText(other.TimeText), ScoreText(other.ScoreText), MoveText(other.MoveText) {}

std::vector<int> Scoreboard::FindPlaceholders(const std::string& text) {
  std::vector<int> slots;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') { slots.push_back(static_cast<int>(i)); }
  }
  return slots;
}

void Scoreboard::WriteDuration(std::string& text, const std::vector<int>& placeholders, int seconds, bool longFormat) {
  seconds = std::max(seconds, 0);
  // For 3725 seconds this gives 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 01:02:05. For
  // 93784 it gives 1 day, 26 % 24 = 2 hours and 3 minutes, shown as 01:02:03 with the seconds
  // dropped.
  int days = seconds / 86400;
  int hours = seconds / 3600 % 24;
  int minutes = seconds / 60 % 60;
  int secs = seconds % 60;
  size_t wanted = longFormat ? 6 : 4;
  if (placeholders.size() != wanted) {
    char plain[32];
    if (!longFormat) {
      std::snprintf(plain, sizeof plain, "%02d:%02d", seconds / 60, secs);
    } else if (days == 0) {
      std::snprintf(plain, sizeof plain, "%02d:%02d:%02d", hours, minutes, secs);
    } else {
      std::snprintf(plain, sizeof plain, "%02d:%02d:%02d", days, hours, minutes);
    }
    text = plain;
    return;
  }
  if (!longFormat) {
    PutTwoDigits(text, placeholders, 0, seconds / 60);
    PutTwoDigits(text, placeholders, 2, secs);
  } else if (days == 0) {
    PutTwoDigits(text, placeholders, 0, hours);
    PutTwoDigits(text, placeholders, 2, minutes);
    PutTwoDigits(text, placeholders, 4, secs);
  } else {
    PutTwoDigits(text, placeholders, 0, days);
    PutTwoDigits(text, placeholders, 2, hours);
    PutTwoDigits(text, placeholders, 4, minutes);
  }
}

void Scoreboard::Awake() {
  UpdateVisibility();
  _listeners.Add(SolitaireMessengerEvents::ScoreUpdated, Callback<>(this, &Scoreboard::OnScoreUpdated));
  _listeners.Add(SolitaireMessengerEvents::SettingUpdated,
                 Callback<Setting, bool>(this, &Scoreboard::OnSettingUpdated));
  _listeners.Add(SolitaireMessengerEvents::UpdateScoreboardColor,
                 Callback<std::vector<int>>(this, &Scoreboard::OnUpdateScoreboardColor));
  _localizedMoveString = Engine::Localization::Translate("Moves") + ": ";
  _localizedScoreString = Engine::Localization::Translate("Score") + ": ";
  std::string time = Engine::Localization::Translate("Time");
  _timeLongTemplate = time + " &&:&&:&&";
  _timeShortTemplate = time + " &&:&&";
  _timeLongFormatCharArray = _timeLongTemplate;
  _timeShortFormatCharArray = _timeShortTemplate;
  _timeLongPlaceHolders = FindPlaceholders(_timeLongTemplate);
  _timeShortPlaceHolders = FindPlaceholders(_timeShortTemplate);
}

void Scoreboard::Start() {
  OnScoreUpdated();
}

void Scoreboard::OnDestroy() {
  _listeners.RemoveAll();
}

void Scoreboard::OnScoreUpdated() {
  Board* board = Board::MainBoard();
  // Without a board the labels keep their last text.
  if (!board) { return; }
  CurrentGameScore score = board->GetGameEngine().GetCurrentGameScore();
  UpdateScoreboard(score.Duration, score.Score, score.MoveCount);
}

void Scoreboard::UpdateScoreboard(int duration, int score, int moveCount) {
  UpdateDuration(duration);
  UpdateScore(score);
  UpdateMove(moveCount);
}

void Scoreboard::UpdateDuration(int seconds) {
  // The format switches at one hour, so the short form never has to show more than 59 minutes. A
  // negative value picks the short form and is drawn as 00:00.
  bool longFormat = seconds >= 3600;
  std::string& text = longFormat ? _timeLongFormatCharArray : _timeShortFormatCharArray;
  const std::vector<int>& slots = longFormat ? _timeLongPlaceHolders : _timeShortPlaceHolders;
  if (slots.size() != (longFormat ? 6u : 4u)) { text = longFormat ? _timeLongTemplate : _timeShortTemplate; }
  WriteDuration(text, slots, seconds, longFormat);
  if (TimeText) { TimeText->SetText(text.data(), static_cast<int>(text.size())); }
}

void Scoreboard::SetNumberLine(Engine::UI::Label* label, const std::string& prefix, std::string& buffer, int value) {
  // Sixteen characters hold any 32-bit int, which needs at most 12 with sign and terminator.
  char digits[16];
  int n = std::snprintf(digits, sizeof digits, "%d", value);
  buffer.assign(prefix);
  buffer.append(digits, static_cast<size_t>(std::max(n, 0)));
  if (label) { label->SetText(buffer.data(), static_cast<int>(buffer.size())); }
}

void Scoreboard::UpdateScore(int score) {
  SetNumberLine(ScoreText.Get(), _localizedScoreString, _scoreBuffer, score);
}

void Scoreboard::UpdateMove(int moves) {
  SetNumberLine(MoveText.Get(), _localizedMoveString, _moveBuffer, moves);
}

void Scoreboard::UpdateVisibility() {
  bool hidden = SettingsManager::Instance().GetSetting(Setting::HideScoreboard);
  // Hidden by scale and not by deactivation, so the object's active state is unchanged and the
  // labels go on receiving text.
  GetTransform()->SetLocalScale(hidden ? Engine::Vector3{0, 0, 0} : Engine::Vector3{1, 1, 1});
}

void Scoreboard::OnSettingUpdated(Setting setting, bool /*value*/) {
  if (setting == Setting::HideScoreboard) { UpdateVisibility(); }
}

void Scoreboard::OnUpdateScoreboardColor(std::vector<int> rgb) {
  // A list of fewer than three channels resets the labels to the default colour. Otherwise 0 to
  // 255 maps to 0 to 1, so 51 becomes 0.2.
  Engine::Color color = DefaultColor;
  if (rgb.size() >= 3) {
    color = Engine::Color{static_cast<float>(rgb[0]) / 255.0f, static_cast<float>(rgb[1]) / 255.0f,
                          static_cast<float>(rgb[2]) / 255.0f, 1.0f};
  }
  for (Engine::UI::Label* label : {TimeText.Get(), ScoreText.Get(), MoveText.Get()}) {
    if (label) { label->SetColor(color); }
  }
}
