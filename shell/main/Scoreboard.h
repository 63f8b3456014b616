#pragma once

#include "core/board/BusListeners.h"
#include "core/game/Setting.h"
#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Label;
}

// The line of time, score and moves above the board. It is redrawn on every "ScoreUpdated" (each
// move and each second of the clock): the time templates and their digit slots are built once,
// digits are written into the same character arrays, and the number lines reuse one buffer each,
// so the per-second redraw allocates nothing.
class Scoreboard : public Engine::Component {
 public:
  static inline const Engine::Color DefaultColor = Engine::Color::White();

  // Scene data.
  Engine::Handle<Engine::UI::Label> TimeText;
  Engine::Handle<Engine::UI::Label> ScoreText;
  Engine::Handle<Engine::UI::Label> MoveText;

  Scoreboard() = default;
  Scoreboard(const Scoreboard& other);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnScoreUpdated();
  void UpdateScoreboard(int duration, int score, int moveCount);
  void UpdateDuration(int seconds);
  void UpdateScore(int score);
  void UpdateMove(int moves);
  void UpdateVisibility();
  void OnSettingUpdated(Setting setting, bool value);
  void OnUpdateScoreboardColor(std::vector<int> rgb);

  // Writes d seconds into a template's digit slots: minutes and seconds (short), hours, minutes and
  // seconds below a day, else days, hours and minutes (long). A template whose slot count does not
  // fit (a translation with its own "&") is replaced by the plain duration text.
  static void WriteDuration(std::string& text, const std::vector<int>& placeholders, int seconds, bool longFormat);
  static std::vector<int> FindPlaceholders(const std::string& text);

 private:
  void SetNumberLine(Engine::UI::Label* label, const std::string& format, std::string& buffer, int value);

  std::string _localizedScoreString;
  std::string _localizedMoveString;
  std::string _timeLongFormatCharArray;
  std::string _timeShortFormatCharArray;
  std::vector<int> _timeLongPlaceHolders;
  std::vector<int> _timeShortPlaceHolders;
  std::string _timeLongTemplate;
  std::string _timeShortTemplate;
  std::string _scoreBuffer;
  std::string _moveBuffer;
  BusListeners _listeners;
};
