#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the player aids read of the remote configuration. The operations layer installs a source
// once its experiment client exists; until then, and whenever no source is installed, the aids see
// the state before any experiment reply: no experiment is available, none is enabled and every
// variable is missing, so the stored backups and built-in defaults apply.
//
// Values are looked up at every use, never cached here, so a later experiment reply takes effect at
// the next lookup.
class AidsRemoteConfig {
 public:
  static constexpr const char* HintShuffleExperiment = "HintShuffle_W2E_4";
  static constexpr const char* EasyToWinExperiment = "Easy_to_Win";

  struct Source {
    std::function<bool()> isExperimentsAvailable;
    std::function<bool(std::string_view experiment)> isExperimentEnabled;
    // The variable's text; nothing when the experiment or the variable is missing.
    std::function<std::optional<std::string>(std::string_view experiment, std::string_view variable)> variable;
  };

  static void SetSource(Source source);
  static void ClearSource();

  static bool IsExperimentsAvailable();
  static bool IsExperimentEnabled(std::string_view experiment);
  // Missing and empty text both read as nothing.
  static std::optional<std::string> GetVariableValueForExperiment(std::string_view experiment,
                                                                  std::string_view variable);
  // 0 when missing or not an integer.
  static int GetIntVariableValueForExperiment(std::string_view experiment, std::string_view variable);
  // A decimal integer with surrounding white space and a leading sign; anything else, or a value
  // outside int, is 0.
  static int ParseInt(std::string_view text);
};
