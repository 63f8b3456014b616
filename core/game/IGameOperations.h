#pragma once

#include "core/game/CurrentGameScore.h"

#include <cstdint>
#include <string>

// What the game reports to the operations layer, and the one thing it asks of it: attribution's game
// milestones, the analytics catalogue's game events, the analytics store's mark of an easy-to-win
// game, and whether the game after a win starts by itself. The operations layer implements it; the
// game scene's builder hands it to the board (GameServices), which shares it with its engine. Without
// one nothing is reported and no game starts by itself. Main thread only.
class IGameOperations {
 public:
  virtual ~IGameOperations() = default;

  virtual void AttributionGameStarted() = 0;
  virtual void AttributionGameWon() = 0;
  virtual void AttributionGameEnded() = 0;
  // The running game's 40th move.
  virtual void AttributionReached40Moves() = 0;

  // The catalogue's "games" events, their texts as the catalogue names them.
  virtual void SendGameStart(bool complete, const std::string& from) = 0;
  virtual void SendGameStartSettings(const std::string& wastePileCount, const std::string& rightHand,
                                     const std::string& showScore, std::int64_t seed) = 0;
  virtual void SendGameEnd(bool complete, bool easyToWin, const std::string& timeSpan, const std::string& genus,
                           std::int64_t seed) = 0;
  virtual void SendGameEndSettings(const std::string& wastePileCount, const std::string& rightHand,
                                   const std::string& showScore, std::int64_t seed) = 0;
  virtual void SendGameEndSeed(const std::string& wastePileCount, std::int64_t seed) = 0;
  // The end of a daily deal whose day is in the calendar's range.
  virtual void SendDailyChallengeGameEnd(int seed, bool isWon, const CurrentGameScore& score, int totalWin, int eventId,
                                         bool isSpecialEventActive) = 0;

  // Whether the game just dealt is an easy-to-win one.
  virtual void SetCurrentGameEasyToWin(bool easyToWin) = 0;
  // The game after a win starts by itself, without the end screen.
  virtual bool ShouldAutoStart() = 0;
};
