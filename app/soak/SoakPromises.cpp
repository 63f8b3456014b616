/*
 * Turns the state of the game into lines of text, one for each broken rule, where an empty result
 * means nothing was found. The live path runs from CheckGame through CheckRecords to the board in
 * the scene, the preferences in memory and the new log lines; CheckFile applies the saved-game
 * rule alone to a file on disk. Both judge the saved texts through SavedGameDamage. Two maps carry
 * memory between calls, the last statistics and the read offset of each log, so a new process must
 * call Restore before its first check to compare with the earlier one.
 */
#include "app/soak/SoakPromises.h"

#include "core/board/Board.h"
#include "core/game/GameSaveJson.h"
#include "core/game/SavedGameValidator.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/platform/DataFolders.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

using Keys = SolitairePlayerPrefsKeys;

namespace {

// The statistics of one draw mode: counters that only grow, a best that only grows, bests that only shrink.
struct ModeStatistics {
  // Each field holds a preference key, not a value. CheckStatistics lets the first four only rise
  // and the last two only fall.
  std::string_view played;
  std::string_view won;
  std::string_view totalTime;
  std::string_view bestScore;
  std::string_view bestTime;
  std::string_view leastMoves;
};
constexpr ModeStatistics kModes[] = {
    {Keys::GamePlayedAmountStat, Keys::GameWonAmountStat, Keys::TotalDurationStat, Keys::BestScoreStat,
     Keys::BestDurationStat, Keys::BestMoveCountStat},
    {Keys::GamePlayedAmount3Stat, Keys::GameWonAmount3Stat, Keys::TotalDuration3Stat, Keys::BestScore3Stat,
     Keys::BestDuration3Stat, Keys::BestMoveCount3Stat},
};

constexpr std::string_view kAidCounts[] = {Keys::HintRemainingAmount, Keys::ShuffleRemainingAmount,
                                           Keys::EasyToWinRemainingHandAmount};

// Copies the view, since the messages are joined and the maps are keyed with std::string.
std::string Key(std::string_view key) {
  return std::string(key);
}

}  // namespace

// Stops at the first damage, so a bad board hides a bad move log. Each text is judged alone; the
// log is not compared with the board.
std::string SoakPromises::SavedGameDamage(const std::string& board, const std::string& moveLog) {
  if (!board.empty()) {
    std::optional<GameShadowBoard> snapshot = GameSaveJson::ReadShadowBoard(board);
    if (!snapshot) { return Key(Keys::ShadowBoardString) + " does not read: " + board; }
    if (!SavedGameValidator::IsUsable(*snapshot)) {
      return Key(Keys::ShadowBoardString) + " is not a legal board: " + board;
    }
  }
  if (!moveLog.empty()) {
    std::optional<GameActionList> actions = GameSaveJson::ReadActionList(moveLog);
    if (!actions) { return Key(Keys::GameActionsString) + " does not read: " + moveLog; }
    if (!SavedGameValidator::IsUsable(*actions)) {
      return Key(Keys::GameActionsString) + " names a place that does not exist: " + moveLog;
    }
  }
  return {};
}

// The bars and spaces are part of the match, so a plain E inside a message does not count.
bool SoakPromises::IsErrorLine(const std::string& line) {
  return line.find(" | E | ") != std::string::npos;
}

// Consumes what it sees: the statistics become the new baseline and the log lines count as read,
// so a second call straight after reports neither again.
std::vector<std::string> SoakPromises::CheckGame() {
  std::vector<std::string> broken = CheckRecords();
  for (const std::string& line : NewErrorLines()) { broken.push_back("the log has an error line: " + line); }
  return broken;
}

std::string SoakPromises::LiveBoardDamage() {
  // Looked up afresh on each call, so no pointer to a board outlives its scene.
  Engine::GameObject* object = Engine::GameObject::FindWithTag("MainBoard");
  Board* board = object != nullptr ? object->GetComponent<Board>() : nullptr;
  if (board == nullptr) { return {}; }
  const GameShadowBoard snapshot = board->CreateGameShadowBoard();
  if (SavedGameValidator::IsUsable(snapshot)) { return {}; }
  return "the board as a save would write it now is not a legal board: " + GameSaveJson::WriteShadowBoard(snapshot);
}

std::vector<std::string> SoakPromises::CheckRecords() {
  std::vector<std::string> broken;
  using Engine::Preferences;
  if (std::string live = LiveBoardDamage(); !live.empty()) { broken.push_back(std::move(live)); }
  std::string damage =
      SavedGameDamage(Preferences::GetString(Keys::ShadowBoardString), Preferences::GetString(Keys::GameActionsString));
  if (!damage.empty()) { broken.push_back("the saved game would not restore: " + damage); }
  CheckStatistics(broken);
  for (std::string_view key : kAidCounts) {
    // A key not stored yet is skipped, so the result does not depend on what GetInt gives for a
    // missing one.
    if (Preferences::HasKey(key) && Preferences::GetInt(key) < 0) {
      broken.push_back("the aid count " + Key(key) + " is " + std::to_string(Preferences::GetInt(key)));
    }
  }
  return broken;
}

void SoakPromises::CheckStatistics(std::vector<std::string>& broken) {
  using Engine::Preferences;
  std::map<std::string, int> now;
  // Tells a reset from a loss. Games played falling from 12 to 0 is reported while games won still
  // reads 5, but not when all the other values are 0 as well.
  bool allZero = true;
  for (const ModeStatistics& mode : kModes) {
    for (std::string_view key :
         {mode.played, mode.won, mode.totalTime, mode.bestScore, mode.bestTime, mode.leastMoves}) {
      const int value = Preferences::GetInt(key, 0);
      now[Key(key)] = value;
      allZero = allZero && value == 0;
      if (value < 0) { broken.push_back("the statistic " + Key(key) + " is " + std::to_string(value)); }
    }
  }
  // The reset sets all twelve to 0; anything else that lowers a statistic lost a player's record.
  if (!allZero && !_statistics.empty()) {
    for (const ModeStatistics& mode : kModes) {
      for (std::string_view key : {mode.played, mode.won, mode.totalTime, mode.bestScore}) {
        // A key absent from a restored map is added here as 0, and from 0 only a negative value
        // counts as going down.
        const int before = _statistics[Key(key)];
        if (now[Key(key)] < before) {
          broken.push_back("the statistic " + Key(key) + " went down from " + std::to_string(before) + " to " +
                           std::to_string(now[Key(key)]));
        }
      }
      // A stored 0 is no best yet; a best never gets worse.
      for (std::string_view key : {mode.bestTime, mode.leastMoves}) {
        const int before = _statistics[Key(key)];
        // A best time going from 95 to 120 is reported; from 95 to 80, or from 0 to a first best
        // of 120, is fine.
        if (before > 0 && now[Key(key)] > before) {
          broken.push_back("the best " + Key(key) + " got worse, from " + std::to_string(before) + " to " +
                           std::to_string(now[Key(key)]));
        }
        // Going from 95 to 0 passes the test above, because 0 is not greater, so a lost best needs
        // its own test.
        if (before > 0 && now[Key(key)] == 0) {
          broken.push_back("the best " + Key(key) + " was lost (it was " + std::to_string(before) + ")");
        }
      }
    }
  }
  // Replaced even when something was broken, so one drop is reported once and not again after
  // every later step.
  _statistics = std::move(now);
}

std::vector<std::string> SoakPromises::CheckFile(const std::filesystem::path& prefsFile) {
  std::ifstream in(prefsFile, std::ios::binary);
  // A file that cannot be opened, such as one not written yet, is not counted as damage.
  if (!in) { return {}; }
  std::ostringstream text;
  text << in.rdbuf();
  // The false turns exceptions off: bad text gives a discarded value, which is no object and so
  // fails the next test, as does valid JSON of another type.
  const nlohmann::json prefs = nlohmann::json::parse(text.str(), nullptr, false);
  if (!prefs.is_object()) { return {"the preferences file does not read: " + prefsFile.string()}; }
  // A missing section, a missing key or a value that is not a string all become an empty text,
  // which SavedGameDamage accepts as no saved game.
  auto stored = [&](std::string_view key) {
    const auto strings = prefs.find("string");
    if (strings == prefs.end() || !strings->is_object()) { return std::string(); }
    const auto value = strings->find(Key(key));
    return value != strings->end() && value->is_string() ? value->get<std::string>() : std::string();
  };
  std::string damage = SavedGameDamage(stored(Keys::ShadowBoardString), stored(Keys::GameActionsString));
  if (damage.empty()) { return {}; }
  return {"the saved game in " + prefsFile.filename().string() + " would not restore: " + damage};
}

std::vector<std::string> SoakPromises::NewErrorLines() {
  // Must come before the sizes are taken, or lines still in the logger's buffer would wait for a
  // later check.
  Logger::Flush();
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error code, a missing folder gives an empty loop instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(Engine::DataFolders::Current().logs, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".log") { files.push_back(entry.path()); }
  }
  // Directory order is unspecified; sorting by path keeps the order of the reported lines stable.
  std::sort(files.begin(), files.end());
  std::vector<std::string> errors;
  for (const auto& file : files) {
    // A reference into the map, so the changes below persist. A file seen for the first time
    // starts at 0 and is read whole.
    std::uintmax_t& read = _logRead[file.string()];
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) { continue; }
    // A file that shrank was started anew.
    if (size < read) { read = 0; }
    if (size == read) { continue; }
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(read));
    std::string chunk(static_cast<std::size_t>(size - read), '\0');
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // Only whole lines: the rest is read once its line ends.
    const std::size_t end = chunk.rfind('\n');
    if (end == std::string::npos) { continue; }
    // With 100 bytes read before, a size of 160 and the last line break at index 39 of the chunk,
    // the offset becomes 140 and the last 20 bytes are read again next time.
    read += end + 1;
    std::istringstream lines(chunk.substr(0, end + 1));
    for (std::string line; std::getline(lines, line);) {
      if (IsErrorLine(line)) { errors.push_back(line); }
    }
  }
  return errors;
}

void SoakPromises::Save(std::ostream& out) const {
  for (const auto& [key, value] : _statistics) { out << "statistic " << key << " " << value << "\n"; }
  for (const auto& [path, offset] : _logRead) { out << "log " << path << " " << offset << "\n"; }
}

// Merges into the maps, a later entry replacing an earlier one with the same name. An unknown word
// is skipped by itself.
void SoakPromises::Restore(std::istream& in) {
  for (std::string kind; in >> kind;) {
    std::string name;
    if (kind == "statistic") {
      int value = 0;
      in >> name >> value;
      _statistics[name] = value;
    } else if (kind == "log") {
      std::uintmax_t offset = 0;
      in >> name >> offset;
      _logRead[name] = offset;
    }
  }
}
