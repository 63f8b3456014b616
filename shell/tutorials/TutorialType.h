/*
 * Identifies the feature tutorials by fixed numbers and turns them into names, usable at compile
 * time; a value outside the enumerators yields "Unknown".
 */
#pragma once

#include <string_view>

enum class TutorialType { Customization = 0, ExclusiveOffer = 1, Missions = 2 };

// The member's name, as log lines show it.
constexpr std::string_view ToString(TutorialType type) {
  switch (type) {
    case TutorialType::Customization:
      return "Customization";
    case TutorialType::ExclusiveOffer:
      return "ExclusiveOffer";
    case TutorialType::Missions:
      return "Missions";
  }
  return "Unknown";
}
