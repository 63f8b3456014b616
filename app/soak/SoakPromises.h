#pragma once

// What the running game promises a player, checked by the soak after every step and every restart:
// - the saved game (board and move log, in the preferences and in the preferences file) restores: each is
//   empty or reads and passes SavedGameValidator; so does the board as a save would write it at this
//   moment (the game saves on pause and quit, which may come at any frame);
// - the statistics never go down (games played and won, total time, best score) and a best time or least
//   moves never gets worse, except by the statistics reset, which sets all twelve to 0, and none is
//   negative (a mode may count more games won than played: a switch of the draw mode takes effect in the
//   game under way, its statistics keys included);
// - no aid count (hints, shuffles, easy-to-win hands) is below zero;
// - the file log gained no error line since the last check: nothing the soak does is a fault the game
//   should report as one (a request that fails while the network is off is expected and not an error).
// Each broken promise is one line naming the key or the log line.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

class SoakPromises {
 public:
  // Checks the live game (its preferences in memory, the log so far); the broken promises, empty when
  // every one holds.
  std::vector<std::string> CheckGame();
  // The records alone (the saved game, the statistics against the last check, the aid counts).
  std::vector<std::string> CheckRecords();
  // Checks the preferences file as the game left it on disk (after its quit path, before the next start).
  static std::vector<std::string> CheckFile(const std::filesystem::path& prefsFile);
  // The damage of the main board's snapshot as a save would take it now; empty when it is legal or there
  // is no board.
  static std::string LiveBoardDamage();
  // A saved game's two texts as the preferences hold them; the damage found, empty when it restores.
  static std::string SavedGameDamage(const std::string& board, const std::string& moveLog);
  static bool IsErrorLine(const std::string& line);

  // What a later process needs to go on checking: the statistics last seen and how far each log was read,
  // one "statistic KEY VALUE" or "log PATH OFFSET" line each.
  void Save(std::ostream& out) const;
  void Restore(std::istream& in);

  // The error lines the log gained since the last call (reads the log folder's files past what it read).
  std::vector<std::string> NewErrorLines();

 private:
  void CheckStatistics(std::vector<std::string>& broken);

  std::map<std::string, int> _statistics;
  std::map<std::string, std::uintmax_t> _logRead;
};
