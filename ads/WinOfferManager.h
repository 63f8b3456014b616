#pragma once

#include "ads/offers/WinOfferData.h"
#include "ads/offers/WinOfferProgressKeeper.h"
#include "core/board/BusListeners.h"
#include "core/platform/Singleton.h"

#include <memory>
#include <optional>
#include <string>

// The win offer: every counted win (a won game that is not a replay) adds progress toward one
// themed deck or background prize, drawn by weighted chance; at a progress of 1 the prize's uses
// are granted, and the prize screen may double them once by a rewarded video. Prizes alternate
// between decks and backgrounds, a deck first.
//
// Remote configuration, experiment "Ruzaruvi_WinOffer", read on every "ExperimentsAvailable": the
// six tuning floats of WinOfferData (absent ones read 0), whether the experiment is enabled, and
// "Items" ({"Items":[...]}: an absent or unreadable text gives no items). The configuration is
// kept as "WinOfferBackupData" so the feature runs before the first reply; "SeenOfferCount"
// survives every refresh. With the feature on but no prize to draw, a win changes nothing.
// Main thread only.
class WinOfferManager : public Singleton<WinOfferManager> {
 public:
  static constexpr const char* Experiment = "Ruzaruvi_WinOffer";

  // Makes the keeper (reading the stored prize) and reads the backup configuration.
  void Initialize();

  bool IsAvailable() const { return _isAvailable; }
  // After a won game: whether the win offer opens instead of the end screen.
  bool ShouldShowWinOffer() const;
  const std::optional<WinOfferItemState>& CurrentItem() const;
  const std::optional<WinOfferData>& Data() const { return _data; }

  void OnExperimentsAvailable();
  void OnGameWon();
  float GetIncreaseAmount() const;
  std::optional<WinOfferItemState> GetNextItem(const std::string& type) const;
  static WinOfferItemState CreateNewStateFromData(const WinOfferItemData& item);

  void IncreaseSeenCount();
  void SendOfferSeenEvent(bool isClicked);
  void StartRewardedAdFlow();
  void FinishRewardedAdFlow();

 private:
  friend class Singleton<WinOfferManager>;
  WinOfferManager();

  void Listen();
  void Grant(const WinOfferItemState& item) const;
  void SaveBackup() const;

  bool _isAvailable = false;
  std::unique_ptr<WinOfferProgressKeeper> _progressKeeper;
  std::optional<WinOfferData> _data;
  BusListeners _listeners;
};
