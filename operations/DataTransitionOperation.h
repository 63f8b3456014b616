#pragma once

// Copies, once per installation, the statistics, the remaining hints and shuffles and the player
// id of the earlier app into the game's preferences, and after every login reports the link
// between the old and the new player id. With an Android bridge the old data comes from three
// shared-preferences files ("storedData", "solitaire_auth_session", "hsP"), the hint and shuffle
// amounts as Base64 of their decimal text; without one (the desktop) from the old keys of the
// game's own preference store. Missing or unreadable old values read as 0: the import still
// completes, and leaves hints and shuffles as they are.

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <optional>
#include <string>

class DataTransitionOperation : public Engine::Component {
 public:
  static constexpr const char* StoredDataFile = "storedData";
  static constexpr const char* AuthSessionFile = "solitaire_auth_session";
  static constexpr const char* HintShuffleFile = "hsP";
  static constexpr const char* LegacyQidKey = "solitaire_auth_qid_id";
  static constexpr const char* LegacyIosQidKey = "service_hub_qid_key";

  void Awake() override;

  // The amount in an old hint or shuffle value: Base64 of the decimal text; none when it is not.
  static std::optional<int> DecodeAmount(const std::string& base64);

 private:
  void AndroidImport();
  void IosImport();
  void OnLoginCompleted();

  BusListeners _listeners;
};
