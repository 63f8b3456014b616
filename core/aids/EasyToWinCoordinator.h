#pragma once

#include "core/aids/EasyToWinSeedList.h"
#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <string>

// The easy-to-win part of the object tagged "MainBoard": holds the list of winnable seeds (checked
// when the component is created; a list without a usable line switches the feature off and logs an
// error), schedules the easy-to-win popup before the next game when the hands ran out during a won
// easy-to-win game, and shows the offline tooltip of the menu entry.
class EasyToWinCoordinator : public Engine::Component {
 public:
  static constexpr const char* DefaultSeedsFile = "Solitaire/EasySeeds";

  EasyToWinCoordinator() = default;
  EasyToWinCoordinator(const EasyToWinCoordinator& other)
      : Engine::Component(other), _seeds(other._seeds), seedsFile(other.seedsFile) {}

  static EasyToWinCoordinator* MainCoordinator();

  void Awake() override;
  void OnDestroy() override;

  // Replaces the list (the creation step loads it from seedsFile).
  void LoadSeeds(std::string_view text);
  const EasyToWinSeedList& SeedList() const { return _seeds; }
  int GetSeedFromLine(int lineNumber) const { return _seeds.GetSeedFromLine(lineNumber); }
  void ShowOfflineTooltip();
  void OnNewGameStart();
  void OnReplayGameStart();

 private:
  EasyToWinSeedList _seeds;
  bool _isDrained = false;
  BusListeners _listeners;
  // Scene data: the text resource of the seed list.
  std::string seedsFile = DefaultSeedsFile;
};
