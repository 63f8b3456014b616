/*
 * Gives posters and listeners one shared spelling for each bus message, so a mistyped constant
 * fails to compile where a mistyped literal would silently reach nobody. SolitaireMessenger uses
 * the text, not the constant, as the key of its table: AddListener, RemoveListener and Broadcast
 * meet when their texts match exactly, case included. Argument types are not recorded here; the
 * first registration of a name fixes them at run time. The grouping and order of the constants
 * have no effect on delivery.
 */
#pragma once

#include <string_view>

// The names of every message the game posts on the bus. Each constant carries its own name as
// text, except the two daily-challenge timer messages whose texts were fixed before their
// constants were renamed; stored listeners and posters rely on those texts, so they stay.
class SolitaireMessengerEvents {
 public:
  // Card game core
  static constexpr std::string_view NewGameClicked = "NewGameClicked";
  // Each constant is a view of a string literal, which lives for the whole run, so the view can be
  // kept without copying. Static constexpr members are implicitly inline, so no separate
  // definition is needed.
  static constexpr std::string_view ReplayGameClicked = "ReplayGameClicked";
  // Activated and Deactivated are two independent table entries. A listener that follows the state
  // has to register for both, and the bus does not check that posts alternate.
  static constexpr std::string_view TaskQueueActivated = "TaskQueueActivated";
  static constexpr std::string_view TaskQueueDeactivated = "TaskQueueDeactivated";
  // The bus keeps no count of blockers: two posts of this and one of StopwatchRemoveBlocker are
  // just three deliveries, so a balance has to be kept by the listener.
  static constexpr std::string_view StopwatchAddBlocker = "StopwatchAddBlocker";
  static constexpr std::string_view StopwatchRemoveBlocker = "StopwatchRemoveBlocker";
  // Posts are not queued: Broadcast returns after the last listener has run, and when the name has
  // no entry it returns at once and the message is lost.
  static constexpr std::string_view ScoreUpdated = "ScoreUpdated";
  static constexpr std::string_view FirstMoveSubmitted = "FirstMoveSubmitted";
  // Signatures are compared by exact type. If the listeners of a name take <Setting, bool>,
  // posting it as <int, bool> throws BroadcastException instead of converting.
  static constexpr std::string_view SettingUpdated = "SettingUpdated";
  static constexpr std::string_view OrientationChanged = "OrientationChanged";
  static constexpr std::string_view CameraPlacementUpdated = "CameraPlacementUpdated";
  // The target, distribute and win animations of the cards have their own DidStart and DidFinish
  // keys. Hearing all three finish takes three registrations, since the lookup knows no prefixes
  // or wildcards.
  static constexpr std::string_view CardTargetAnimationDidStart = "CardTargetAnimationDidStart";
  static constexpr std::string_view CardTargetAnimationDidFinish = "CardTargetAnimationDidFinish";
  static constexpr std::string_view CardDistributeAnimationDidStart = "CardDistributeAnimationDidStart";
  static constexpr std::string_view CardDistributeAnimationDidFinish = "CardDistributeAnimationDidFinish";
  static constexpr std::string_view DeckCustomizationCardViewsUpdated = "DeckCustomizationCardViewsUpdated";
  static constexpr std::string_view DailyMissionUndoUsed = "DailyMissionUndoUsed";
  static constexpr std::string_view AutoWinAvailable = "AutoWinAvailable";
  static constexpr std::string_view AutoWinEnded = "AutoWinEnded";
  // A listener that posts another message from inside this one nests it: the inner message reaches
  // all its listeners before the next GameWon listener runs.
  static constexpr std::string_view GameWon = "GameWon";
  static constexpr std::string_view CardWinAnimationDidStart = "CardWinAnimationDidStart";
  static constexpr std::string_view CardWinAnimationDidFinish = "CardWinAnimationDidFinish";
  // A key of its own: posting it does not reach the listeners of GameWon.
  static constexpr std::string_view DebugGameWon = "DebugGameWon";
  // With a by-value argument such as an int, each listener gets its own copy, so one that changes
  // it does not affect the next. A reference type in the signature would share one object among
  // them.
  static constexpr std::string_view HintRemainingAmountUpdated = "HintRemainingAmountUpdated";
  static constexpr std::string_view DailyMissionHintUsed = "DailyMissionHintUsed";
  static constexpr std::string_view PresentingHint = "PresentingHint";
  static constexpr std::string_view PresentingHintEnded = "PresentingHintEnded";
  static constexpr std::string_view ShuffleRemainingAmountUpdated = "ShuffleRemainingAmountUpdated";
  static constexpr std::string_view DailyMissionShuffleUsed = "DailyMissionShuffleUsed";
  static constexpr std::string_view EasyToWinDrainedWhileInFlow = "EasyToWinDrainedWhileInFlow";
  static constexpr std::string_view DailyMissionEasyToWinGameStarted = "DailyMissionEasyToWinGameStarted";
  static constexpr std::string_view EasyToWinCountdownDidFinish = "EasyToWinCountdownDidFinish";

  // Game shell
  static constexpr std::string_view SettingsOpen = "SettingsOpen";
  static constexpr std::string_view SettingsClose = "SettingsClose";
  // Settings canvas, main canvas, new game menu and background canvas each have their own
  // VisibilityChanged key. The bus does not tell a listener which name it was called for, so a
  // handler shared by several must learn that another way.
  static constexpr std::string_view SettingsCanvasVisibilityChanged = "SettingsCanvasVisibilityChanged";
  static constexpr std::string_view MainCanvasVisibilityChanged = "MainCanvasVisibilityChanged";
  static constexpr std::string_view EndGamePanelShow = "EndGamePanelShow";
  static constexpr std::string_view AutoWinClicked = "AutoWinClicked";
  static constexpr std::string_view LayoutUpdated = "LayoutUpdated";
  // The matching name is LoadingScreenHidden, not a Deactivated form as with TaskQueueActivated,
  // so names cannot be derived by swapping a suffix.
  static constexpr std::string_view LoadingScreenActivated = "LoadingScreenActivated";
  static constexpr std::string_view LoadingScreenHidden = "LoadingScreenHidden";
  static constexpr std::string_view NewGameMenuWillAppear = "NewGameMenuWillAppear";
  static constexpr std::string_view NewGameMenuVisibilityChanged = "NewGameMenuVisibilityChanged";
  static constexpr std::string_view ExclusiveOfferAccessoryOverlapWithTimer = "ExclusiveOfferAccessoryOverlapWithTimer";
  static constexpr std::string_view ToolbarSplitStateChanged = "ToolbarSplitStateChanged";
  // Hint, shuffle, deck and background each have a PopupWatchAd key, so one handler for all four
  // needs four registrations. These keys are also distinct from the RewardedAdWatched ones below.
  static constexpr std::string_view HintActionPopupWatchAd = "HintActionPopupWatchAd";
  static constexpr std::string_view ShuffleActionPopupWatchAd = "ShuffleActionPopupWatchAd";
  static constexpr std::string_view DeckCustomizationActionPopupWatchAd = "DeckCustomizationActionPopupWatchAd";
  static constexpr std::string_view BackgroundCustomizationActionPopupWatchAd =
      "BackgroundCustomizationActionPopupWatchAd";
  // Not the same key as ReloadSettings in the customization group; the two reach separate sets of
  // listeners.
  static constexpr std::string_view SettingsDataReloaded = "SettingsDataReloaded";
  static constexpr std::string_view FeedbackSent = "FeedbackSent";
  static constexpr std::string_view FeedbackFailed = "FeedbackFailed";
  static constexpr std::string_view AdConsentConfirmPopupCompleted = "AdConsentConfirmPopupCompleted";
  // Spelled TosPp here but TosPP in TosPPAccepted. A text typed by hand in the wrong case finds no
  // entry, and the post then returns without an error.
  static constexpr std::string_view TosPpOptionalTosClicked = "TosPpOptionalTosClicked";
  static constexpr std::string_view TosPpOptionalPpClicked = "TosPpOptionalPpClicked";
  static constexpr std::string_view DailyMissionTutorialCollectStepActivated =
      "DailyMissionTutorialCollectStepActivated";
  static constexpr std::string_view DailyMissionTutorialCollectStepDeactivated =
      "DailyMissionTutorialCollectStepDeactivated";

  // Game operations
  static constexpr std::string_view LoginCompleted = "LoginCompleted";
  // A listener must be registered before the post to hear it: the bus stores no past messages and
  // replays nothing to latecomers.
  static constexpr std::string_view ExperimentsAvailable = "ExperimentsAvailable";
  static constexpr std::string_view TosPPAccepted = "TosPPAccepted";
  static constexpr std::string_view TosPpOptionalRequired = "TosPpOptionalRequired";
  // Success and failure are separate keys instead of a flag argument, so a listener registered
  // only for this one is not called by a GDPRPinFail post.
  static constexpr std::string_view GDPRPinSuccess = "GDPRPinSuccess";
  static constexpr std::string_view GDPRPinFail = "GDPRPinFail";
  static constexpr std::string_view GDPRStatusCompleted = "GDPRStatusCompleted";
  static constexpr std::string_view CCPAStatusChanged = "CCPAStatusChanged";
  // A name that ends in another name is not a subtopic of it: listeners of ExperimentsAvailable do
  // not receive this message.
  static constexpr std::string_view DailyChallengeListsExperimentsAvailable = "DailyChallengeListsExperimentsAvailable";
  static constexpr std::string_view VexoRequestFailed = "VexoRequestFailed";

  // Daily challenge
  static constexpr std::string_view TimeStampAvailable = "TimeStampAvailable";
  static constexpr std::string_view OpenAdsDebugCanvas = "OpenAdsDebugCanvas";
  // Starts with DailyMission although it stands in the daily challenge group. The group headings
  // only help the reader; moving a constant between them changes nothing at run time.
  static constexpr std::string_view DailyMissionDailyChallengeGameStarted = "DailyMissionDailyChallengeGameStarted";
  static constexpr std::string_view DailyMissionPanelOpened = "DailyMissionPanelOpened";
  static constexpr std::string_view DailyChallengeGameWonPopupShow = "DailyChallengeGameWonPopupShow";
  static constexpr std::string_view DailyChallengeTrophyWon = "DailyChallengeTrophyWon";
  // A request to show something is only a message: with no listener registered, nothing happens
  // and the poster is not told. RegistrationCount can tell beforehand whether a name has
  // listeners.
  static constexpr std::string_view DailyChallengeInfoBarResumeShouldBeShown =
      "DailyChallengeInfoBarResumeShouldBeShown";
  static constexpr std::string_view DailyChallengeInfoBarPlayShouldBeShown = "DailyChallengeInfoBarPlayShouldBeShown";
  static constexpr std::string_view DailyChallengeRewardedAdNotReady = "DailyChallengeRewardedAdNotReady";
  static constexpr std::string_view DailyChallengeSpecialEventStartPopupShouldBeShown =
      "DailyChallengeSpecialEventStartPopupShouldBeShown";
  static constexpr std::string_view DailyChallengeSpecialEventEndPopupShouldBeShown =
      "DailyChallengeSpecialEventEndPopupShouldBeShown";
  static constexpr std::string_view DailyChallengeCalendarShouldShow = "DailyChallengeCalendarShouldShow";
  // Ends in ShouldShown, without the Be of its neighbours, which is easy to get wrong when the
  // text is typed instead of taken from the constant.
  static constexpr std::string_view DailyChallengeNoInternetPopupShouldShown =
      "DailyChallengeNoInternetPopupShouldShown";
  static constexpr std::string_view DailyChallengeDailyButtonShouldUpdate = "DailyChallengeDailyButtonShouldUpdate";
  static constexpr std::string_view DailyChallengeFirstTimePopupShouldBeShown =
      "DailyChallengeFirstTimePopupShouldBeShown";
  // One of four RewardedAdWatched keys, next to those for deck customization, background
  // customization and easy-to-win. A listener hears only the purposes it registered for.
  static constexpr std::string_view DailyChallengeRewardedAdWatched = "DailyChallengeRewardedAdWatched";
  static constexpr std::string_view DailyChallengeShowSpecialEventTimer = "DailyChallengeShowSpecialEventTimer";
  // Listeners added through this constant are stored under DailyChallengeShowSpecialHideTimer, so
  // a lookup by the constant's own name as a literal misses them. The text still differs from that
  // of DailyChallengeShowSpecialEventTimer, which keeps show and hide apart.
  static constexpr std::string_view DailyChallengeHideSpecialEventTimer = "DailyChallengeShowSpecialHideTimer";
  // The signature errors of the bus print the text, so a mismatch on this message is reported as
  // DailyChallengeSpecialEventMinuteUpdate; search for that as well as for the constant.
  static constexpr std::string_view DailyChallengeSpecialEventTimerUpdate = "DailyChallengeSpecialEventMinuteUpdate";
  static constexpr std::string_view DailyChallengeFlowUpdated = "DailyChallengeFlowUpdated";
  static constexpr std::string_view DailyChallengeDataReceived = "DailyChallengeDataReceived";
  static constexpr std::string_view DailyChallengeFirstTimePopUpShowed = "DailyChallengeFirstTimePopUpShowed";

  // Customization, content and daily missions
  static constexpr std::string_view DeckCustomizationUpdateDeckType = "DeckCustomizationUpdateDeckType";
  // Parallel to DeckCustomizationUpdateDeckType but a separate entry, so the two may carry
  // different argument types.
  static constexpr std::string_view BackgroundCustomizationUpdateBackgroundType =
      "BackgroundCustomizationUpdateBackgroundType";
  static constexpr std::string_view UpdateScoreboardColor = "UpdateScoreboardColor";
  static constexpr std::string_view UpdateToolbarColor = "UpdateToolbarColor";
  static constexpr std::string_view CustomizationNewAmountDidChange = "CustomizationNewAmountDidChange";
  static constexpr std::string_view ReloadSettings = "ReloadSettings";
  static constexpr std::string_view CustomizationFirstTimePopUpShouldBeShown =
      "CustomizationFirstTimePopUpShouldBeShown";
  static constexpr std::string_view DailyMissionFirstTimePopUpShouldBeShown = "DailyMissionFirstTimePopUpShouldBeShown";
  static constexpr std::string_view DailyMissionAccessoryUpdated = "DailyMissionAccessoryUpdated";
  static constexpr std::string_view DailyMissionCellAnimationFinished = "DailyMissionCellAnimationFinished";
  // The matching hidden name repeats the word Deck: DeckCustomizationDeckPanelHidden. The
  // background names follow the same pattern, with BackgroundCustomizationPanelShow and
  // BackgroundCustomizationBackgroundPanelHidden.
  static constexpr std::string_view DeckCustomizationPanelShow = "DeckCustomizationPanelShow";
  static constexpr std::string_view BackgroundCustomizationPanelShow = "BackgroundCustomizationPanelShow";
  static constexpr std::string_view BackgroundCanvasVisibilityChanged = "BackgroundCanvasVisibilityChanged";
  static constexpr std::string_view DeckCustomizationRewardedAdWatched = "DeckCustomizationRewardedAdWatched";
  static constexpr std::string_view DeckCustomizationDeckUseTapped = "DeckCustomizationDeckUseTapped";
  static constexpr std::string_view DeckCustomizationDeckPanelHidden = "DeckCustomizationDeckPanelHidden";
  static constexpr std::string_view DeckCustomizationThemedDeckTooltip = "DeckCustomizationThemedDeckTooltip";
  static constexpr std::string_view DeckCustomizationThemedDeckNewsAvailable =
      "DeckCustomizationThemedDeckNewsAvailable";
  // Two keys carry the two states, so a listener registered for Drained alone does not notice a
  // later NotDrained.
  static constexpr std::string_view DeckCustomizationThemedDeckDrained = "DeckCustomizationThemedDeckDrained";
  static constexpr std::string_view DeckCustomizationThemedDeckNotDrained = "DeckCustomizationThemedDeckNotDrained";
  static constexpr std::string_view BackgroundCustomizationThemedBackgroundTooltip =
      "BackgroundCustomizationThemedBackgroundTooltip";
  static constexpr std::string_view BackgroundCustomizationThemedBackgroundNewsAvailable =
      "BackgroundCustomizationThemedBackgroundNewsAvailable";
  static constexpr std::string_view BackgroundCustomizationBackgroundUseTapped =
      "BackgroundCustomizationBackgroundUseTapped";
  static constexpr std::string_view BackgroundCustomizationRewardedAdWatched =
      "BackgroundCustomizationRewardedAdWatched";
  static constexpr std::string_view BackgroundCustomizationBackgroundPanelHidden =
      "BackgroundCustomizationBackgroundPanelHidden";
  static constexpr std::string_view BackgroundCustomizationThemedBackgroundDrained =
      "BackgroundCustomizationThemedBackgroundDrained";
  // A listener registered under both this name and the Drained one is held in two entries.
  // RemoveListener works on one name, so it has to be called for each.
  static constexpr std::string_view BackgroundCustomizationThemedBackgroundNotDrained =
      "BackgroundCustomizationThemedBackgroundNotDrained";
  static constexpr std::string_view BackgroundCustomizationShowPreview = "BackgroundCustomizationShowPreview";
  static constexpr std::string_view DailyMissionCurrentMissionsUpdated = "DailyMissionCurrentMissionsUpdated";
  // Registering the same listener twice makes it run twice per post, and one RemoveListener call
  // takes out only the later registration, so adds and removes have to balance.
  static constexpr std::string_view DailyMissionProgressIncreased = "DailyMissionProgressIncreased";
  // The spelling Resetted is part of the key. Renaming the constant leaves the key as it is;
  // changing the text moves every user of the constant after a rebuild, but not a literal typed
  // elsewhere.
  static constexpr std::string_view DailyMissionProgressResetted = "DailyMissionProgressResetted";
  static constexpr std::string_view DailyMissionDeckDurabilityIncreased = "DailyMissionDeckDurabilityIncreased";
  static constexpr std::string_view DailyMissionBackgroundDurabilityIncreased =
      "DailyMissionBackgroundDurabilityIncreased";
  // Listeners run in the order they were registered. If one must see the effect of another, the
  // other has to register first.
  static constexpr std::string_view DailyMissionRewardCollected = "DailyMissionRewardCollected";
  // Its counterpart, DailyMissionCellAnimationFinished, stands much further up in this group;
  // following the whole animation needs both.
  static constexpr std::string_view DailyMissionCellAnimationStarted = "DailyMissionCellAnimationStarted";
  static constexpr std::string_view DailyMissionMissionCompleted = "DailyMissionMissionCompleted";
  static constexpr std::string_view DailyMissionStartRewardedAdFlow = "DailyMissionStartRewardedAdFlow";

  // Ads and offers
  static constexpr std::string_view ShouldShowBannerAd = "ShouldShowBannerAd";
  // Banner and menu banner have separate show and hide keys, four in all. Posting this one does
  // not reach listeners of ShouldHideMenuBannerAd.
  static constexpr std::string_view ShouldHideBannerAd = "ShouldHideBannerAd";
  static constexpr std::string_view ShouldShowMenuBannerAd = "ShouldShowMenuBannerAd";
  static constexpr std::string_view ShouldHideMenuBannerAd = "ShouldHideMenuBannerAd";
  static constexpr std::string_view WinOfferShow = "WinOfferShow";
  // The bus takes no locks, so a callback that arrives on another thread has to be handed to the
  // main thread before it posts; otherwise the table could change while it is being read.
  static constexpr std::string_view AdSdkDidInitialize = "AdSdkDidInitialize";
  static constexpr std::string_view EasyToWinRewardedAdWatched = "EasyToWinRewardedAdWatched";
  static constexpr std::string_view RewardedAdLoadStateUpdated = "RewardedAdLoadStateUpdated";
  // Closing without a reward, failing to play and the RewardedAdWatched messages are separate
  // keys. A flow that waits for the outcome of an ad and registers for only one of them can keep
  // waiting after another outcome.
  static constexpr std::string_view RewardedAdClosedWithoutReward = "RewardedAdClosedWithoutReward";
  static constexpr std::string_view RewardedAdFailedToPlay = "RewardedAdFailedToPlay";
  static constexpr std::string_view InterstitialDismissed = "InterstitialDismissed";
  static constexpr std::string_view InterstitialNotReady = "InterstitialNotReady";
  // Cleanup drops the listeners of a name unless its text was passed to MarkAsPermanent. The mark
  // covers the whole name, not a single listener, so all registrations under it stay.
  static constexpr std::string_view ExclusiveOfferAccessoryUpdated = "ExclusiveOfferAccessoryUpdated";
  static constexpr std::string_view DailyMissionExclusiveOfferEarned = "DailyMissionExclusiveOfferEarned";
  static constexpr std::string_view ExclusiveOfferShowPopup = "ExclusiveOfferShowPopup";
  static constexpr std::string_view ExclusiveOfferProgressesUpdated = "ExclusiveOfferProgressesUpdated";
  static constexpr std::string_view DoubleUpUsed = "DoubleUpUsed";
  static constexpr std::string_view DTBBannerKeywordsReady = "DTBBannerKeywordsReady";
  static constexpr std::string_view DTBInterstitialKeywordsReady = "DTBInterstitialKeywordsReady";
  // The Idfa constants do not depend on the platform: they exist in this build too, where
  // BuildInfo::isIOS() is false.
  static constexpr std::string_view IdfaPrimaryPopupShown = "IdfaPrimaryPopupShown";
  static constexpr std::string_view IdfaPrimaryPopupAccepted = "IdfaPrimaryPopupAccepted";
  static constexpr std::string_view IdfaPrimaryPopupRejected = "IdfaPrimaryPopupRejected";
  static constexpr std::string_view IdfaSecondaryPopupShown = "IdfaSecondaryPopupShown";
  static constexpr std::string_view IdfaSecondaryPopupAccepted = "IdfaSecondaryPopupAccepted";
  static constexpr std::string_view IdfaSecondaryPopupRejected = "IdfaSecondaryPopupRejected";
  static constexpr std::string_view IdfaNativePopupShown = "IdfaNativePopupShown";
  static constexpr std::string_view IdfaRewardedExperimentShouldStart = "IdfaRewardedExperimentShouldStart";
  // A new constant needs no registration elsewhere, as its table entry appears with the first
  // AddListener. Its text must differ from the others, since two constants with one text would
  // share listeners and signature.
  static constexpr std::string_view IdfaRewardedExperimentShouldContinue = "IdfaRewardedExperimentShouldContinue";
};
