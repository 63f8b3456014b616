/*
 * Gathers preference key texts as compile-time constants, so the reader and the writer of a key
 * share one spelling, and a mistyped constant fails to compile instead of naming a key nobody
 * wrote. The class holds no state and has no methods of its own. Each view covers a string
 * literal, so it stays valid for the whole run and its data() is zero-terminated. Views compare in
 * full and by case, so a new key needs a text that no other constant here has.
 */
#pragma once

#include <string_view>

// The names of every preference key the game's own code reads or writes. Each key's writer
// defines its value; the texts are stored on players' devices, so they never change. The one
// constant whose name differs from its text is the easy-to-win timer key.
class SolitairePlayerPrefsKeys {
 public:
  // Card game core
  static constexpr std::string_view SeedNumber = "SeedNumber";
  static constexpr std::string_view ShadowBoardString = "ShadowBoardString";
  static constexpr std::string_view GameActionsString = "GameActionsString";
  static constexpr std::string_view GameDuration = "GameDuration";
  static constexpr std::string_view GameScore = "GameScore";
  static constexpr std::string_view GameMoveCount = "GameMoveCount";
  static constexpr std::string_view IsReplayGame = "IsReplayGame";
  // A text of its own, not a variant of SeedNumber, so the two values can be stored side by side.
  static constexpr std::string_view BackupSeedNumber = "BackupSeedNumber";
  // This and the next five keys have twins below with a 3 in the name; a new statistic needs a
  // constant in both sets to keep the pairs complete.
  static constexpr std::string_view GamePlayedAmountStat = "GamePlayedAmountStat";
  static constexpr std::string_view GameWonAmountStat = "GameWonAmountStat";
  static constexpr std::string_view TotalDurationStat = "TotalDurationStat";
  static constexpr std::string_view BestDurationStat = "BestDurationStat";
  static constexpr std::string_view BestScoreStat = "BestScoreStat";
  static constexpr std::string_view BestMoveCountStat = "BestMoveCountStat";
  // The 3 stands before Stat, not at the end. Code that derives one name from the other has to
  // insert it: appending it to GamePlayedAmountStat gives GamePlayedAmountStat3, which is no key
  // here.
  static constexpr std::string_view GamePlayedAmount3Stat = "GamePlayedAmount3Stat";
  static constexpr std::string_view GameWonAmount3Stat = "GameWonAmount3Stat";
  static constexpr std::string_view TotalDuration3Stat = "TotalDuration3Stat";
  static constexpr std::string_view BestDuration3Stat = "BestDuration3Stat";
  static constexpr std::string_view BestScore3Stat = "BestScore3Stat";
  static constexpr std::string_view BestMoveCount3Stat = "BestMoveCount3Stat";
  // This word also occurs inside the two TosPpOptionalSettings texts, so a search for the key
  // should match the whole literal, quotes included.
  static constexpr std::string_view Settings = "Settings";
  // The hint and shuffle keys share three endings, RemainingAmount, AdWatchLimitPerGame and
  // GiftPerAd, so only the first word tells them apart.
  static constexpr std::string_view HintRemainingAmount = "HintRemainingAmount";
  static constexpr std::string_view HintAdWatchLimitPerGame = "HintAdWatchLimitPerGame";
  static constexpr std::string_view HintGiftPerAd = "HintGiftPerAd";
  static constexpr std::string_view ShuffleRemainingAmount = "ShuffleRemainingAmount";
  static constexpr std::string_view ShuffleAdWatchLimitPerGame = "ShuffleAdWatchLimitPerGame";
  static constexpr std::string_view ShuffleGiftPerAd = "ShuffleGiftPerAd";
  // This block is not the full list of keys that start with EasyToWin:
  // EasyToWinAndroidNotificationIdentifier stands under the game operations.
  static constexpr std::string_view EasyToWinActive = "EasyToWinActive";
  static constexpr std::string_view EasyToWinReward = "EasyToWinReward";
  static constexpr std::string_view EasyToWinTimeLimit = "EasyToWinTimeLimit";
  static constexpr std::string_view EasyToWinFirstTime = "EasyToWinFirstTime";
  static constexpr std::string_view EasyToWinRemainingHandAmount = "EasyToWinRemainingHandAmount";
  static constexpr std::string_view EasyToWinUsedSeedCount = "EasyToWinUsedSeedCount";
  static constexpr std::string_view EasyToWinDidShowTutorial = "EasyToWinDidShowTutorial";
  // Key belongs to the constant's name only. Adding it to the text would make a different key, and
  // a value stored under the present text would no longer be found.
  static constexpr std::string_view EasyToWinTimerStartSecondsKey = "EasyToWinTimerStartSeconds";

  // Game shell
  static constexpr std::string_view PushSdkPlayerId = "PushSdkPlayerId";
  // These four texts form two pairs that differ only by Settings in the middle. Pp has a small
  // second letter here but is PP in AcceptedTosPP and MandatoryTosPPWaiting, and the spellings are
  // not interchangeable.
  static constexpr std::string_view TosPpOptionalSettingsTosClicked = "TosPpOptionalSettingsTosClicked";
  static constexpr std::string_view TosPpOptionalSettingsPpClicked = "TosPpOptionalSettingsPpClicked";
  static constexpr std::string_view TosPpOptionalTosClicked = "TosPpOptionalTosClicked";
  static constexpr std::string_view TosPpOptionalPpClicked = "TosPpOptionalPpClicked";

  // Game operations
  static constexpr std::string_view PlayerId = "PlayerId";
  static constexpr std::string_view ICId = "ICId";
  static constexpr std::string_view ICSecret = "ICSecret";
  static constexpr std::string_view QISTToken = "QISTToken";
  static constexpr std::string_view QISTExpiresAt = "QISTExpiresAt";
  // Separate from PlayerId, which is also the ending of this text, so both can hold a value at
  // once.
  static constexpr std::string_view LegacyPlayerId = "LegacyPlayerId";
  static constexpr std::string_view DataTransitionCompleted = "DataTransitionCompleted";
  static constexpr std::string_view AcceptedTosPP = "AcceptedTosPP";
  static constexpr std::string_view AcceptedExperimentTosVersion = "AcceptedExperimentTosVersion";
  static constexpr std::string_view AcceptedExperimentPpVersion = "AcceptedExperimentPpVersion";
  // The whole of this text also begins the next two, so matching by prefix catches three keys
  // where an exact match catches one.
  static constexpr std::string_view MandatoryTosPPWaiting = "MandatoryTosPPWaiting";
  static constexpr std::string_view MandatoryTosPPWaitingTosVersion = "MandatoryTosPPWaitingTosVersion";
  static constexpr std::string_view MandatoryTosPPWaitingPpVersion = "MandatoryTosPPWaitingPpVersion";
  static constexpr std::string_view AdConsentLocalCooldownDays = "AdConsentLocalCooldownDays";
  static constexpr std::string_view AdConsentCooldownStartDate = "AdConsentCooldownStartDate";
  static constexpr std::string_view AdConsentUserProvidedConsent = "AdConsentUserProvidedConsent";
  static constexpr std::string_view EasyToWinAndroidNotificationIdentifier = "EasyToWinAndroidNotificationIdentifier";
  static constexpr std::string_view SNUIDDeviceMappingCompleted = "SNUIDDeviceMappingCompleted";
  // A search for Attribution finds this run of keys but misses the six that begin with
  // AttributedObject; Attribut finds both.
  static constexpr std::string_view AttributionAppVersion = "AttributionAppVersion";
  static constexpr std::string_view AttributionAppOpenCount = "AttributionAppOpenCount";
  static constexpr std::string_view AttributionInstallDate = "AttributionInstallDate";
  static constexpr std::string_view AttributionLastOpenDate = "AttributionLastOpenDate";
  static constexpr std::string_view AttributionDistinctOpenDayCount = "AttributionDistinctOpenDayCount";
  static constexpr std::string_view AttributionGameCount = "AttributionGameCount";
  static constexpr std::string_view AttributionDidReachCompletionMove = "AttributionDidReachCompletionMove";
  static constexpr std::string_view AttributionWinCount = "AttributionWinCount";
  static constexpr std::string_view AttributionEasyToWinCount = "AttributionEasyToWinCount";
  static constexpr std::string_view AttributionCurrentGameEasyToWin = "AttributionCurrentGameEasyToWin";
  static constexpr std::string_view AttributionShuffleCount = "AttributionShuffleCount";
  static constexpr std::string_view AttributionGameWonDaily = "AttributionGameWonDaily";
  // Each of these three texts extends the one before it. A name cut short still names a
  // neighbouring key, so such a slip reads or writes the wrong value instead of finding nothing.
  static constexpr std::string_view AttributionShuffle5Daily = "AttributionShuffle5Daily";
  static constexpr std::string_view AttributionShuffle5DailyCount = "AttributionShuffle5DailyCount";
  static constexpr std::string_view AttributionShuffle5DailyCountStartDate = "AttributionShuffle5DailyCountStartDate";
  // In the six AttributedObject keys the ending Key is part of the stored text as well:
  // AttributedObjectToken alone is no key here.
  static constexpr std::string_view AttributedObjectTrackerKey = "AttributedObjectTrackerKey";
  static constexpr std::string_view AttributedObjectTokenKey = "AttributedObjectTokenKey";
  static constexpr std::string_view AttributedObjectNetworkKey = "AttributedObjectNetworkKey";
  static constexpr std::string_view AttributedObjectCampaignKey = "AttributedObjectCampaignKey";
  static constexpr std::string_view AttributedObjectAdGroupKey = "AttributedObjectAdGroupKey";
  static constexpr std::string_view AttributedObjectAdIDKey = "AttributedObjectAdIDKey";

  // Daily challenge
  static constexpr std::string_view DailyChallengeCurrentMonthId = "DailyChallengeCurrentMonthId";
  static constexpr std::string_view DailyChallengeMonthlyProgress = "DailyChallengeMonthlyProgress";
  static constexpr std::string_view DailyChallengeTrophyProgress = "DailyChallengeTrophyProgress";
  static constexpr std::string_view DailyChallengeRewardedAdInfo = "DailyChallengeRewardedAdInfo";
  static constexpr std::string_view DailyChallengeBackupList = "DailyChallengeBackupList";
  static constexpr std::string_view DailyChallengeDidShowTutorial = "DailyChallengeDidShowTutorial";
  // Popup is one word here, while CustomizationFirstTimePopUpShowed writes PopUp and puts the verb
  // last. Both styles are part of stored texts, so making them uniform would cut off stored
  // values.
  static constexpr std::string_view DailyChallengeDidShowFirstTimePopup = "DailyChallengeDidShowFirstTimePopup";
  // The literal stands on its own line here and in some declarations below, so a search for the
  // constant and its text on one line misses them.
  static constexpr std::string_view DailyChallengeSpecialEventShownStartPopupId =
      "DailyChallengeSpecialEventShownStartPopupId";
  static constexpr std::string_view DailyChallengeSpecialEventShownEndPopupId =
      "DailyChallengeSpecialEventShownEndPopupId";
  // Spelled with PopUp and Showed, unlike the Popup and Shown of the two texts above, although all
  // three start with DailyChallengeSpecialEvent.
  static constexpr std::string_view DailyChallengeSpecialEventLastPopUpShowedTimeStamp =
      "DailyChallengeSpecialEventLastPopUpShowedTimeStamp";
  static constexpr std::string_view DailyChallengeNewItemAvailableInTrophyRoom =
      "DailyChallengeNewItemAvailableInTrophyRoom";
  static constexpr std::string_view DailyChallengeIsDailyButtonNotificationAvailable =
      "DailyChallengeIsDailyButtonNotificationAvailable";
  static constexpr std::string_view DailyChallengeButtonStyle = "DailyChallengeButtonStyle";
  static constexpr std::string_view DailyChallengeButtonVariant = "DailyChallengeButtonVariant";
  // This key and the next three form two pairs with the same endings, one for Customization and
  // one for DailyMission. The other keys with those prefixes stand in the next group.
  static constexpr std::string_view CustomizationFirstTimePopUpShowed = "CustomizationFirstTimePopUpShowed";
  static constexpr std::string_view CustomizationFirstTimeCurrentLaterCount = "CustomizationFirstTimeCurrentLaterCount";
  static constexpr std::string_view DailyMissionFirstTimePopUpShowed = "DailyMissionFirstTimePopUpShowed";
  static constexpr std::string_view DailyMissionFirstTimeCurrentLaterCount = "DailyMissionFirstTimeCurrentLaterCount";

  // Customization, content and daily missions
  static constexpr std::string_view DeckCustomizationBackupData = "DeckCustomizationBackupData";
  // The deck keys and the background keys further down run in parallel, from BackupData to
  // EverUsedBefore, so a key added to one set may need its twin in the other.
  static constexpr std::string_view DeckCustomizationProgress = "DeckCustomizationProgress";
  static constexpr std::string_view DeckCustomizationCurrentDeckKey = "DeckCustomizationCurrentDeckKey";
  static constexpr std::string_view DeckCustomizationFavoriteDeck = "DeckCustomizationFavoriteDeck";
  static constexpr std::string_view DeckCustomizationButtonTapped = "DeckCustomizationButtonTapped";
  static constexpr std::string_view DeckCustomizationButtonTapNumber = "DeckCustomizationButtonTapNumber";
  static constexpr std::string_view DeckCustomizationNewDecksAvailable = "DeckCustomizationNewDecksAvailable";
  // Has no background twin, so code that swaps Deck for Background in a name finds no constant for
  // this one.
  static constexpr std::string_view DeckCustomizationButtonHighlightCount = "DeckCustomizationButtonHighlightCount";
  static constexpr std::string_view DeckCustomizationEverUsedBefore = "DeckCustomizationEverUsedBefore";
  static constexpr std::string_view BackgroundCustomizationBackupData = "BackgroundCustomizationBackupData";
  static constexpr std::string_view BackgroundCustomizationProgress = "BackgroundCustomizationProgress";
  // The noun changes twice against the deck key: swapping only the prefix would give
  // BackgroundCustomizationCurrentDeckKey, which does not exist.
  static constexpr std::string_view BackgroundCustomizationCurrentBackgroundKey =
      "BackgroundCustomizationCurrentBackgroundKey";
  static constexpr std::string_view BackgroundCustomizationFavoriteBackground =
      "BackgroundCustomizationFavoriteBackground";
  static constexpr std::string_view BackgroundCustomizationButtonTapped = "BackgroundCustomizationButtonTapped";
  static constexpr std::string_view BackgroundCustomizationButtonTapNumber = "BackgroundCustomizationButtonTapNumber";
  static constexpr std::string_view BackgroundCustomizationNewBackgroundsAvailable =
      "BackgroundCustomizationNewBackgroundsAvailable";
  static constexpr std::string_view BackgroundCustomizationEverUsedBefore = "BackgroundCustomizationEverUsedBefore";
  // This key and the next two belong to neither the deck set nor the background set, and have no
  // twin.
  static constexpr std::string_view CustomizationConsecutiveNotUsedCount = "CustomizationConsecutiveNotUsedCount";
  static constexpr std::string_view CustomizationConsecutiveTooltipType = "CustomizationConsecutiveTooltipType";
  static constexpr std::string_view CustomizationTotalGameCount = "CustomizationTotalGameCount";
  static constexpr std::string_view AssetServerEndpointAddress = "AssetServerEndpointAddress";
  static constexpr std::string_view DailyMissionLastRecordedDayId = "DailyMissionLastRecordedDayId";
  static constexpr std::string_view DailyMissionCurrentMissionList = "DailyMissionCurrentMissionList";
  static constexpr std::string_view DailyMissionSelectedMissionCodes = "DailyMissionSelectedMissionCodes";
  // CurrentDifficultyLevel also ends DailyMissionTotalDaysInCurrentDifficultyLevel, so a search by
  // ending finds both keys.
  static constexpr std::string_view DailyMissionCurrentDifficultyLevel = "DailyMissionCurrentDifficultyLevel";
  static constexpr std::string_view DailyMissionTotalDaysInCurrentDifficultyLevel =
      "DailyMissionTotalDaysInCurrentDifficultyLevel";
  // Shares its ending with CustomizationTotalGameCount, but the two counts are stored apart.
  static constexpr std::string_view DailyMissionTotalGameCount = "DailyMissionTotalGameCount";
  static constexpr std::string_view DailyMissionDifficultyResetOnce = "DailyMissionDifficultyResetOnce";

  // Ads and offers
  static constexpr std::string_view ExclusiveOfferItemProgress = "ExclusiveOfferItemProgress";
  static constexpr std::string_view ExclusiveOfferPanelState = "ExclusiveOfferPanelState";
  // The word order differs from EasyToWinDidShowTutorial and DailyChallengeDidShowTutorial, so
  // this name cannot be built from theirs by changing the prefix.
  static constexpr std::string_view ExclusiveOfferDidTutorialShown = "ExclusiveOfferDidTutorialShown";
  // BackupData and Progress also end the deck and background keys; the prefix alone keeps the
  // values apart.
  static constexpr std::string_view WinOfferBackupData = "WinOfferBackupData";
  static constexpr std::string_view WinOfferProgress = "WinOfferProgress";
  static constexpr std::string_view BrindlowCrossPromoActive = "BrindlowCrossPromoActive";
  // The variant number sits inside the name. CompletedFinal exists for variants 1 and 2,
  // OfflineProgress for variant 1 only, so a name built from the number does not always match a
  // key.
  static constexpr std::string_view IdfaVariant1CompletedFinal = "IdfaVariant1CompletedFinal";
  static constexpr std::string_view IdfaVariant2CompletedFinal = "IdfaVariant2CompletedFinal";
  static constexpr std::string_view IdfaVariant1OfflineProgress = "IdfaVariant1OfflineProgress";
};
