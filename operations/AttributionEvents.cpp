/*
 * Finds the SDK token of an attribution event by its name. The table supplies the known names and
 * their default tokens, and a build setting can replace the default of a listed event. The lookup
 * keeps no state, so the setting is consulted on each call.
 */
#include "operations/AttributionEvents.h"

#include "engine/platform/Settings.h"

#include <array>
#include <utility>

namespace {

// The size must equal the number of rows: one row too many does not compile, while one too few
// leaves a null name that the comparison in Token would read. A new event needs its name in the
// header, a row here and the size raised.
constexpr std::array<std::pair<const char*, const char*>, 43> DefaultTokens{{
    {AttributionEvents::AppOpenName, "w8tc34"},
    {AttributionEvents::AppOpen3rdD2Name, "3pyhbc"},
    {AttributionEvents::AppOpen4thD2Name, "8ybp7m"},
    {AttributionEvents::AppOpen5thD2Name, "xnshvd"},
    {AttributionEvents::AppOpen6thD2Name, "oduaax"},
    {AttributionEvents::AppOpen3rdD7Name, "qvuprf"},
    {AttributionEvents::AppOpen4thD7Name, "jz2i9h"},
    {AttributionEvents::AppOpen5thD7Name, "vr4f0t"},
    {AttributionEvents::AppOpen6thD7Name, "y8ai28"},
    {AttributionEvents::GameStartedName, "84npoy"},
    {AttributionEvents::GameStarted1stName, "1o0pnm"},
    {AttributionEvents::GameStarted2ndName, "38e4nk"},
    {AttributionEvents::GameStarted3rdName, "1hyfgk"},
    {AttributionEvents::GameCompleted1stName, "5basx4"},
    {AttributionEvents::GameCompleted2ndName, "9ry30o"},
    {AttributionEvents::GameCompleted3rdName, "a9perq"},
    {AttributionEvents::GameCompletedName, "sda8m5"},
    {AttributionEvents::GameWonName, "74yypk"},
    {AttributionEvents::GameWon1stName, "nbsfmj"},
    {AttributionEvents::GameWon2ndName, "ila8a0"},
    {AttributionEvents::GameWon3rdName, "18vb6o"},
    {AttributionEvents::GameWon5thName, "tzzstp"},
    {AttributionEvents::GameWon10thName, "c1nmml"},
    {AttributionEvents::GameWon15thName, "nhlmyi"},
    {AttributionEvents::GameWon20thName, "a9kt8e"},
    {AttributionEvents::GameWon50thName, "gr1vrc"},
    {AttributionEvents::GameWonDailyName, "gbpy73"},
    {AttributionEvents::EasyToWin6thName, "d0wlqm"},
    {AttributionEvents::EasyToWin9thName, "re5g68"},
    {AttributionEvents::EasyToWin12thName, "4juw39"},
    {AttributionEvents::EasyToWin15thName, "vj0la6"},
    {AttributionEvents::EasyToWin30thName, "ue2e12"},
    {AttributionEvents::ShuffleUse3rdName, "g194u4"},
    {AttributionEvents::ShuffleUse5thName, "jqpvrb"},
    {AttributionEvents::ShuffleUse10thName, "ksv8ai"},
    {AttributionEvents::ShuffleUse20thName, "ae5q1j"},
    {AttributionEvents::ShuffleUseDailyName, "oria32"},
    {AttributionEvents::GameEndedName, "a35uh2"},
    {AttributionEvents::GameUpdatedName, "52q3i3"},
    {AttributionEvents::BannerAdRequestedName, "5jpl4s"},
    {AttributionEvents::BannerAdViewedName, "f313w7"},
    {AttributionEvents::IntAdRequestedName, "iglons"},
    {AttributionEvents::AttributionDeviceTrackingName, "yip9j2"},
}};

}  // namespace

// Walks the table in order and compares the text of the names, case included, so "game_won_5" does
// not find "Game_Won_5".
std::string AttributionEvents::Token(const std::string& eventName) {
  for (const auto& [name, token] : DefaultTokens) {
    // For "Game_Won_5" the key is "attribution.token.Game_Won_5", and the table's token is the
    // fallback.
    if (eventName == name) { return Engine::Settings::Get(TokenKeyPrefix + eventName, token); }
  }
  // A setting for an unlisted name is not looked up, so adding a setting alone does not introduce
  // an event.
  return std::string();
}
