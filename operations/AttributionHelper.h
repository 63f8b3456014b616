#pragma once

// Counts the game's milestones for attribution and sends the matching attribution events. The
// attribution SDK is not part of this build yet, so nothing is sent: the operations keep their
// counts for the run, which is what an unstarted SDK leaves behind.
class AttributionHelper {
 public:
  void StartAttribution() {}
  void AttributionDeviceTrack() {}
  void TrackAttribution() {}
  void ApplicationBecomeFocused() {}

  void AttributionGameStarted() { ++_gamesStarted; }
  void AttributionGameWon() { ++_gamesWon; }
  void AttributionGameEnded() { ++_gamesEnded; }
  void AttributionShuffle() { ++_shuffles; }
  // A game reached 40 moves; the first three such games each send their milestone.
  void DidReach40MobeCount();

  int GamesThatReached40Moves() const { return _gamesThatReached40Moves; }
  int GamesStarted() const { return _gamesStarted; }
  int GamesWon() const { return _gamesWon; }
  int GamesEnded() const { return _gamesEnded; }

 private:
  int _gamesThatReached40Moves = 0;
  int _gamesStarted = 0;
  int _gamesWon = 0;
  int _gamesEnded = 0;
  int _shuffles = 0;
};
