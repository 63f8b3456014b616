/*
 * Runs the one-time import from Awake and reports the player id link on login. Awake picks the
 * source by whether an Android bridge exists; both imports walk the same two key tables, store the
 * old player id and set the completed flag as their last step. The login handler works only from
 * the stored id, so it serves the launch that imported and later ones alike.
 */
#include "operations/DataTransitionOperation.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/platform/LegacyPreferences.h"
#include "engine/prefs/Preferences.h"
#include "operations/IdentityManager.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

using Keys = SolitairePlayerPrefsKeys;
using Engine::Preferences;

// A key of the game with the old app's Android and iOS keys for the same value.
struct KeyRow {
  std::string_view key;
  const char* android;
  const char* ios;
};

constexpr std::array<KeyRow, 12> Stats{{
    {Keys::GamePlayedAmountStat, "gameCount1", "GameCount1Card"},
    {Keys::GamePlayedAmount3Stat, "gameCount3", "GameCount3Card"},
    {Keys::GameWonAmountStat, "gameWonCount1", "NumOfWins1Card"},
    {Keys::GameWonAmount3Stat, "gameWonCount3", "NumOfWins3Card"},
    {Keys::TotalDurationStat, "totalTime1", "TotalTime1"},
    {Keys::TotalDuration3Stat, "totalTime3", "TotalTime3"},
    {Keys::BestDurationStat, "gameBestTime1", "BestTime1Card"},
    {Keys::BestDuration3Stat, "gameBestTime3", "BestTime3Card"},
    {Keys::BestScoreStat, "gameBestScore1", "BestScore1Card"},
    {Keys::BestScore3Stat, "gameBestScore3", "BestScore3Card"},
    {Keys::BestMoveCountStat, "gameBestMove1", "LeastMoves1Card"},
    {Keys::BestMoveCount3Stat, "gameBestMove3", "LeastMoves3Card"},
}};

// Kept apart from Stats because these are copied only when positive, and their Android values are
// encoded text, not integers.
constexpr std::array<KeyRow, 2> Amounts{{
    {Keys::HintRemainingAmount, "jhdafjhsvdfa", "kRemainingHintAmountUserDefaults"},
    {Keys::ShuffleRemainingAmount, "kmianbysjvdf", "kRemainingShuffleAmountUserDefaults"},
}};

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') { return c - 'A'; }
  if (c >= 'a' && c <= 'z') { return c - 'a' + 26; }
  if (c >= '0' && c <= '9') { return c - '0' + 52; }
  if (c == '+') { return 62; }
  if (c == '/') { return 63; }
  return -1;
}

// Collects six bits per character and emits a byte whenever eight are there. "MTI=" gives the
// digits 12, 19 and 8, that is 001100 010011 001000: the first two bytes are "1" and "2", and the
// two bits left over are dropped. Missing padding is accepted.
std::optional<std::string> DecodeBase64(const std::string& text) {
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  std::size_t padding = 0;
  for (char c : text) {
    if (c == '=') {
      ++padding;
      continue;
    }
    if (c == '\n' || c == '\r') { continue; }
    int digit = Base64Digit(c);
    // A character outside the alphabet, or a digit after the first '=', makes the whole text
    // unreadable.
    if (digit < 0 || padding > 0) { return std::nullopt; }
    // Bits that shift out of the top were emitted long before; at most 12 are ever pending.
    bits = (bits << 6) | static_cast<std::uint32_t>(digit);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xFF);
    }
  }
  if (padding > 2) { return std::nullopt; }
  return out;
}

// Every statistic is written: the old value, or 0 when the old app had none. A statistic this game
// already holds is kept when the old app has none for it, so an install that played before the
// import ran loses nothing.
void SetStatistic(std::string_view key, std::optional<int> old) {
  // Presence decides, not the value: an old 0 also replaces what the game holds.
  if (old) {
    Preferences::SetInt(key, *old);
  } else if (!Preferences::HasKey(key)) {
    Preferences::SetInt(key, 0);
  }
}

void SetAmountWhenPositive(std::string_view key, int amount) {
  // Zero also stands for a missing or unreadable amount, so it must not overwrite what the player
  // has.
  if (amount > 0) { Preferences::SetInt(key, amount); }
}

}  // namespace

std::optional<int> DataTransitionOperation::DecodeAmount(const std::string& base64) {
  std::optional<std::string> text = DecodeBase64(base64);
  if (!text || text->empty()) { return std::nullopt; }
  int value = 0;
  auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  // The number must fill the text: "12" is 12, while "12x", " 12" and a value beyond int give
  // none. A minus sign is read, but AndroidImport then ignores the negative amount.
  if (error != std::errc() || end != text->data() + text->size()) { return std::nullopt; }
  return value;
}

void DataTransitionOperation::Awake() {
  // Registered before the early return, so the id link is still reported in launches after the
  // import.
  _listeners.Add(SolitaireMessengerEvents::LoginCompleted,
                 Callback<>(this, &DataTransitionOperation::OnLoginCompleted));
  if (Preferences::GetInt(Keys::DataTransitionCompleted, 0) != 0) { return; }
  if (Engine::LegacyPreferences::AndroidBridge()) {
    AndroidImport();
  } else {
    IosImport();
  }
}

void DataTransitionOperation::AndroidImport() {
  auto bridge = Engine::LegacyPreferences::AndroidBridge();
  auto stored = bridge->GetSharedPreferences(StoredDataFile, Engine::IAndroidPreferencesBridge::PrivateMode);
  auto session = bridge->GetSharedPreferences(AuthSessionFile, Engine::IAndroidPreferencesBridge::PrivateMode);
  auto hints = bridge->GetSharedPreferences(HintShuffleFile, Engine::IAndroidPreferencesBridge::PrivateMode);
  for (const KeyRow& row : Stats) {
    const bool old = stored && stored->Contains(row.android);
    SetStatistic(row.key, old ? std::optional<int>(stored->GetInt(row.android, 0)) : std::nullopt);
  }
  for (const KeyRow& row : Amounts) {
    SetAmountWhenPositive(row.key, DecodeAmount(hints ? hints->GetString(row.android, "") : "").value_or(0));
  }
  std::int64_t legacyId = session ? session->GetLong(LegacyQidKey, 0) : 0;
  Logger::Info("Stats, legacy player id : " + std::to_string(legacyId));
  Preferences::SetString(Keys::LegacyPlayerId, std::to_string(legacyId));
  // Last, so an import that stops before this line runs again at the next Awake.
  Preferences::SetInt(Keys::DataTransitionCompleted, 1);
}

void DataTransitionOperation::IosImport() {
  for (const KeyRow& row : Stats) {
    SetStatistic(row.key,
                 Preferences::HasKey(row.ios) ? std::optional<int>(Preferences::GetInt(row.ios, 0)) : std::nullopt);
  }
  // These amounts are plain integers here, so no decoding is needed.
  for (const KeyRow& row : Amounts) { SetAmountWhenPositive(row.key, Preferences::GetInt(row.ios, 0)); }
  Preferences::SetString(Keys::LegacyPlayerId, Preferences::GetString(LegacyIosQidKey));
  Preferences::SetInt(Keys::DataTransitionCompleted, 1);
}

void DataTransitionOperation::OnLoginCompleted() {
  std::string legacyId = Preferences::GetString(Keys::LegacyPlayerId);
  // Without a stored id there is no link to report; a missing services root still sends, with "0"
  // as the new id.
  if (legacyId.empty()) { return; }
  OperationServices* services = OperationServices::MainOperationServices();
  QTrackEvents::SendPlayerIdSyncEvent(legacyId, services ? services->IdentityManager().PlayerId() : "0");
}
