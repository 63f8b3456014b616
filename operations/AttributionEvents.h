/*
 * Names the attribution events and gives access to their tokens. A name serves both as the lookup
 * key for the token and as the tail of the setting that overrides it, so the constants and the
 * token table have to stay in step.
 */
#pragma once

// The attribution events: each has its name and its token, the SDK's identifier of the event for
// this app. Tokens are settings of the build ("attribution.token.<name>"), so a deployment changes
// them without a rebuild; the defaults are the game's published tokens.

#include <string>

// Holds only constants and static functions, so it is used without an instance. AttributionHelper
// chooses the name from its counters, gets the token here and sends both: the token identifies the
// event to the SDK and the name travels as a callback parameter. Changing a name's text therefore
// changes its settings key and the reported parameter too.
class AttributionEvents {
 public:
  static constexpr const char* AppOpenName = "AppOpen";
  // The ordinal is the total number of opens, and the ending is the window it must fall in: up to
  // 2 whole days since install for D2, up to 6 for D7.
  static constexpr const char* AppOpen3rdD2Name = "AppOpen_3rd_D2";
  static constexpr const char* AppOpen4thD2Name = "AppOpen_4th_D2";
  static constexpr const char* AppOpen5thD2Name = "AppOpen_5th_D2";
  static constexpr const char* AppOpen6thD2Name = "AppOpen_6th_D2";
  static constexpr const char* AppOpen3rdD7Name = "AppOpen_3rd_D7";
  static constexpr const char* AppOpen4thD7Name = "AppOpen_4th_D7";
  static constexpr const char* AppOpen5thD7Name = "AppOpen_5th_D7";
  static constexpr const char* AppOpen6thD7Name = "AppOpen_6th_D7";
  static constexpr const char* GameStartedName = "GameStarted";
  static constexpr const char* GameStarted1stName = "Game_Started_1st";
  static constexpr const char* GameStarted2ndName = "Game_Started_2nd";
  static constexpr const char* GameStarted3rdName = "Game_Started_3rd";
  // These three follow the count of games that reached the completion move, whereas GameCompleted
  // below is sent with each win.
  static constexpr const char* GameCompleted1stName = "Game_Completed_1st";
  static constexpr const char* GameCompleted2ndName = "Game_Completed_2nd";
  static constexpr const char* GameCompleted3rdName = "Game_Completed_3rd";
  static constexpr const char* GameCompletedName = "GameCompleted";
  static constexpr const char* GameWonName = "GameWon";
  static constexpr const char* GameWon1stName = "Game_Won_1st";
  static constexpr const char* GameWon2ndName = "Game_Won_2nd";
  static constexpr const char* GameWon3rdName = "Game_Won_3rd";
  static constexpr const char* GameWon5thName = "Game_Won_5";
  static constexpr const char* GameWon10thName = "Game_Won_10";
  static constexpr const char* GameWon15thName = "Game_Won_15";
  static constexpr const char* GameWon20thName = "Game_Won_20";
  static constexpr const char* GameWon50thName = "Game_Won_50";
  static constexpr const char* GameWonDailyName = "Game_Won_Daily";
  // Counts wins of games flagged easy to win, apart from the general win count.
  static constexpr const char* EasyToWin6thName = "Easy_to_Win_6";
  static constexpr const char* EasyToWin9thName = "Easy_to_Win_9";
  static constexpr const char* EasyToWin12thName = "Easy_to_Win_12";
  static constexpr const char* EasyToWin15thName = "Easy_to_Win_15";
  static constexpr const char* EasyToWin30thName = "Easy_to_Win_30";
  static constexpr const char* ShuffleUse3rdName = "Shuffle_Use_3";
  static constexpr const char* ShuffleUse5thName = "Shuffle_Use_5";
  static constexpr const char* ShuffleUse10thName = "Shuffle_Use_10";
  static constexpr const char* ShuffleUse20thName = "Shuffle_Use_20";
  // Sent on the fifth shuffle within a one-day window, unlike Shuffle_Use_5, which is the fifth
  // shuffle in total.
  static constexpr const char* ShuffleUseDailyName = "Shuffle_Daily_Use_5";
  static constexpr const char* GameEndedName = "GameEnded";
  static constexpr const char* GameUpdatedName = "GameUpdated";
  static constexpr const char* BannerAdRequestedName = "Banner_Ad_Requested";
  static constexpr const char* BannerAdViewedName = "Banner_Ad_Viewed";
  static constexpr const char* IntAdRequestedName = "Int_Ad_Requested";
  static constexpr const char* AttributionDeviceTrackingName = "attribution_device_tracking";

  static constexpr const char* TokenKeyPrefix = "attribution.token.";

  // The token of the event with that name; the empty text for a name not listed above.
  static std::string Token(const std::string& eventName);
  static std::string GameWon5thToken() { return Token(GameWon5thName); }
  // Used both to send the device tracking event and to recognise its success reply, so both sides
  // have to read the same setting.
  static std::string AttributionDeviceTrackingToken() { return Token(AttributionDeviceTrackingName); }
};
