#pragma once

#include "core/game/IGameOperations.h"

// The game's reports and its auto-start question, served by the scene's operations root (the object
// tagged "Operations") as it is at each call: attribution and the auto start need the root, the
// catalogue's events and the analytics store do not.
class GameOperationsLink final : public IGameOperations {
 public:
  void AttributionGameStarted() override;
  void AttributionGameWon() override;
  void AttributionGameEnded() override;
  void AttributionReached40Moves() override;

  void SendGameStart(bool complete, const std::string& from) override;
  void SendGameStartSettings(const std::string& wastePileCount, const std::string& rightHand,
                             const std::string& showScore, std::int64_t seed) override;
  void SendGameEnd(bool complete, bool easyToWin, const std::string& timeSpan, const std::string& genus,
                   std::int64_t seed) override;
  void SendGameEndSettings(const std::string& wastePileCount, const std::string& rightHand,
                           const std::string& showScore, std::int64_t seed) override;
  void SendGameEndSeed(const std::string& wastePileCount, std::int64_t seed) override;
  void SendDailyChallengeGameEnd(int seed, bool isWon, const CurrentGameScore& score, int totalWin, int eventId,
                                 bool isSpecialEventActive) override;

  void SetCurrentGameEasyToWin(bool easyToWin) override;
  bool ShouldAutoStart() override;
};
