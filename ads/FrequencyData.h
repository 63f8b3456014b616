#pragma once

#include <optional>
#include <string>
#include <vector>

// One day's interstitial rule: show `ad` interstitials in every window of `game` game starts.
struct FrequencyData {
  int ad = 0;
  int game = 0;
};

// The "frequency" variable: element d applies on day d after installation.
struct FrequencyDataWrapper {
  std::vector<FrequencyData> frequency;

  // {"frequency":[{"ad":int,"game":int},...]}; a missing key reads as 0. None for a text that is
  // not of that shape.
  static std::optional<FrequencyDataWrapper> FromJson(const std::string& text);
};
