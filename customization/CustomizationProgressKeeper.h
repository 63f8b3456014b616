#pragma once

// Keeps the player's states of one kind of themed item (decks or backgrounds) as one JSON record in
// the preferences, and merges every catalogue that arrives into them:
// - the first catalogue ever adds its active entries only, and announces nothing;
// - later catalogues refresh the limits (and colours) of known items, add unknown items whatever
//   their active flag (flagged new, stored as news, announced one by one), and drop items the
//   catalogue no longer holds, after the owner has switched away from one that is in use;
// - the list then follows the catalogue order and is saved.
// A stored record that is not a readable list is treated as absent: the next catalogue rebuilds it.

#include "customization/CustomizationItemState.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CustomizationProgressKeeper {
 public:
  struct Names {
    const char* logName;      // "Deck" or "Background"
    const char* progressKey;  // preference of the stored record
    const char* listKey;      // "deckStates" or "backgroundStates"
    const char* newItemsKey;  // preference set to 1 when a merge adds an item
    const char* newsMessage;  // broadcast with the key of every added item
    bool keepsColours;        // backgrounds carry their scoreboard and toolbar colours
  };

  explicit CustomizationProgressKeeper(Names names);
  virtual ~CustomizationProgressKeeper() = default;

  // Called for each state about to be removed by a merge, before it goes: the owner switches away
  // from it when it is the item in use.
  std::function<void(const std::string& key)> BeforeRemoving;

  std::optional<std::vector<CustomizationItemState>> Progress;

  void ReadProgress();
  void SaveProgress();
  void UpdateProgress(const std::vector<CustomizationItemData>& catalogue);
  CustomizationItemState* GetState(const std::string& key);
  CustomizationItemState CreateEmptyState(const CustomizationItemData& data, int index) const;

 private:
  Names _names;
};

class DeckCustomizationProgressKeeper : public CustomizationProgressKeeper {
 public:
  DeckCustomizationProgressKeeper();
  CustomizationItemState* GetDeckState(const std::string& key) { return GetState(key); }
  CustomizationItemState CreateEmptyDeckStateWithDeckData(const DeckData& data, int index) const {
    return CreateEmptyState(data, index);
  }
};

class BackgroundCustomizationProgressKeeper : public CustomizationProgressKeeper {
 public:
  BackgroundCustomizationProgressKeeper();
  CustomizationItemState* GetBackgroundState(const std::string& key) { return GetState(key); }
  CustomizationItemState CreateEmptyBackgroundStateWithBackgroundData(const BackgroundData& data, int index) const {
    return CreateEmptyState(data, index);
  }
};
