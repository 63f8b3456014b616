/*
 * Holds the texts that name experiments and variants as compile-time constants. VexoManager::Send
 * turns either the Requested list or DailyChallengeLists alone into the names of one request, and
 * the assignments that come back are looked up under the same texts. The variant names matter
 * after that, when VexoManager::IsExperimentEnabled compares the variant of an assignment with
 * them. Changing a text here therefore changes both what is asked for and what is found.
 */
#pragma once

#include <array>

// The experiments the game asks for, in request order, and the daily-challenge lists experiment,
// which is asked for on its own.
struct VexoExperiments {
  // The names for all three platforms are requested whatever the game runs on, since Send copies
  // the whole of Requested without choosing among them.
  static constexpr const char* iOSForceUpdate = "ForceUpdateTarnwell_iOS";
  static constexpr const char* AndroidForceUpdate = "ForceUpdateTarnwell_Android";
  static constexpr const char* AmazonForceUpdate = "ForceUpdateTarnwell_Amazon";
  static constexpr const char* HintShuffle = "HintShuffle_W2E_4";
  static constexpr const char* SpecialOffer = "Special_Offer_w2e_Engine";
  static constexpr const char* AdConsent = "Ruzaruvi_GDPR_AdsConsent_Dialog_FIXED";
  static constexpr const char* AllGamesAdConsent = "allgames_ad_consent";
  static constexpr const char* AutoStart = "AutoStartAfterWin";
  // Send looks this one up itself after each successful full reply and hands its variant to the
  // CCPA helper, so it has to stay in Requested.
  static constexpr const char* CCPAOptStatus = "ccpa_all_games";
  static constexpr const char* TosPp = "Tos_PP_Update";
  static constexpr const char* EasyToWin = "Easy_to_Win";
  static constexpr const char* DailyChallenge = "Ruzaruvi_DailyChallenge";
  static constexpr const char* DailyChallengeButton = "Ruzaruvi_DailyChallenge_Button";
  static constexpr const char* RewardedInterstitial = "RewardedInterstitial";
  static constexpr const char* DeckCustomization = "Ruzaruvi_DeckCustomization";
  static constexpr const char* BackgroundCustomization = "Ruzaruvi_BackgroundCustomization";
  static constexpr const char* SettingsButtonAnimation = "Settings_Button_Animation";
  static constexpr const char* InterstitialFrequency = "Ruzaruvi_InterstitialFrequency";
  static constexpr const char* WinOffer = "Ruzaruvi_WinOffer";
  static constexpr const char* ExclusiveOffer = "Ruzaruvi_ExclusiveOffer";
  static constexpr const char* DailyMission = "Ruzaruvi_DailyMission";
  static constexpr const char* DailyMissionList = "Ruzaruvi_DailyMission_List";
  static constexpr const char* BrindlowCrossPromo = "Ruzaruvi2BrindlowCrossPromo";
  static constexpr const char* IdfaFinal = "Ruzaruvi_Idfa_Final";

  // Stands outside Requested because its reply is stored differently: Send adds this single entry
  // to the map it already has, whereas a full reply replaces the map.
  static constexpr const char* DailyChallengeLists = "Ruzaruvi_DailyChallenge_Lists";

  // The size is written out and must match the list. A 25th name without a larger size does not
  // compile, while a larger size without a name leaves a null pointer at the end, from which Send
  // would then try to build a string.
  static constexpr std::array<const char*, 24> Requested = {iOSForceUpdate,
                                                            AndroidForceUpdate,
                                                            AmazonForceUpdate,
                                                            HintShuffle,
                                                            SpecialOffer,
                                                            AdConsent,
                                                            AllGamesAdConsent,
                                                            AutoStart,
                                                            CCPAOptStatus,
                                                            TosPp,
                                                            EasyToWin,
                                                            DailyChallenge,
                                                            DailyChallengeButton,
                                                            RewardedInterstitial,
                                                            DeckCustomization,
                                                            BackgroundCustomization,
                                                            SettingsButtonAnimation,
                                                            InterstitialFrequency,
                                                            WinOffer,
                                                            ExclusiveOffer,
                                                            DailyMission,
                                                            DailyMissionList,
                                                            BrindlowCrossPromo,
                                                            IdfaFinal};
};

// Variant texts are compared exactly, letter case included. "control" and "holdout" mean the
// feature is off; any other non-empty variant counts as on unless its "enabled" variable says
// otherwise.
struct VexoVariants {
  static constexpr const char* Control = "control";
  static constexpr const char* Holdout = "holdout";
  static constexpr const char* Variant1 = "Variant1";
  static constexpr const char* Variant2 = "Variant2";
  static constexpr const char* Variant3 = "Variant3";
  static constexpr const char* Variant4 = "Variant4";
  static constexpr const char* Variant5 = "Variant5";
  static constexpr const char* Variant6 = "Variant6";
};
