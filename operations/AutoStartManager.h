#pragma once

// Whether the next game starts by itself after a win: only under the variant "Variant1" of
// "AutoStartAfterWin", for a game of the daily-challenge flow, with the terms accepted and no
// ad-consent dialog due.
class AutoStartManager {
 public:
  static constexpr const char* ExperimentName = "AutoStartAfterWin";
  static constexpr const char* ActiveVariant = "Variant1";

  bool ShouldAutoStart() const;
  bool IsExperimentActive() const;
};
