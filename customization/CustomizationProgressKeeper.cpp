/*
 * Loads one JSON record of item states from the preferences on construction, corrects out-of-range
 * counts in it, and reconciles it with each catalogue given to UpdateProgress, which saves the
 * result and broadcasts that amounts changed. Progress is the shared state: while it is unset, the
 * next merge seeds the list instead of comparing against it. The two subclasses at the end differ
 * in the names they pass and in whether colours are copied.
 */
#include "customization/CustomizationProgressKeeper.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/log/Logger.h"
#include "engine/prefs/DamagedStoredValue.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/StoredRangeFaults.h"

#include <algorithm>
#include <limits>
#include <string>

// _names is filled before the body runs, since ReadProgress needs its keys. BeforeRemoving is
// still empty at this point, which does not matter because reading removes nothing.
CustomizationProgressKeeper::CustomizationProgressKeeper(Names names) : _names(names) {
  ReadProgress();
}

void CustomizationProgressKeeper::ReadProgress() {
  const std::string text = Engine::Preferences::GetString(_names.progressKey);
  Logger::Info(std::string(_names.logName) + ": Progress Read " + text);
  if (text.empty()) { return; }
  if (auto states = CustomizationJson::ReadStates(text, _names.listKey)) {
    Progress = std::move(*states);
    // Counts never below 0 (the uses left over a refill may be): one that is, is read as 0 and the rest kept.
    Engine::StoredRangeFaults faults;
    for (CustomizationItemState& state : *Progress) {
      const std::string of = " of " + state.key;
      faults.Check(state.watchedAdAmount, 0, std::numeric_limits<int>::max(), 0, "watchedAdAmount", of);
      faults.Check(state.durabilityLimit, 0, std::numeric_limits<int>::max(), 0, "durabilityLimit", of);
      faults.Check(state.unlockLimit, 0, std::numeric_limits<int>::max(), 0, "unlockLimit", of);
    }
    // The report gets the text as it was read, because SaveProgress replaces the stored record
    // with the corrected one.
    if (faults.Report(_names.progressKey, text, "the rest of the record is kept")) { SaveProgress(); }
  } else {
    // The states hold what the player unlocked by watching videos: the text stays aside before the next catalogue
    // rebuilds the record from scratch.
    Engine::DamagedStoredValue::Report(
        _names.progressKey, text,
        Engine::DamagedStoredValue::Problem(_names.progressKey,
                                            std::string("is not a readable list of \"") + _names.listKey + "\""),
        "it is rebuilt from the next catalogue");
    // The key is deleted after the text has been handed to the report. During construction
    // Progress is still unset here, so the next catalogue takes the first-time branch.
    Engine::Preferences::DeleteKey(_names.progressKey);
  }
}

void CustomizationProgressKeeper::SaveProgress() {
  // An unset Progress is written as an empty list, so the record does not keep the difference
  // between the two.
  const std::string json =
      CustomizationJson::WriteStates(Progress ? *Progress : std::vector<CustomizationItemState>{}, _names.listKey);
  Engine::Preferences::SetString(_names.progressKey, json);
  Logger::Info(std::string(_names.logName) + ": Progress Save " + json);
}

// Searches in list order and returns the first match. The pointer leads into the Progress vector,
// so it must not be kept across UpdateProgress, which appends, erases and sorts.
CustomizationItemState* CustomizationProgressKeeper::GetState(const std::string& key) {
  if (!Progress) { return nullptr; }
  for (CustomizationItemState& state : *Progress) {
    if (state.key == key) { return &state; }
  }
  return nullptr;
}

CustomizationItemState CustomizationProgressKeeper::CreateEmptyState(const CustomizationItemData& data,
                                                                     int index) const {
  CustomizationItemState state;
  state.key = data.key;
  state.durabilityLimit = data.durabilityLimit;
  state.unlockLimit = data.unlockLimit;
  // The starting uses are expressed as uses already spent: a limit of 10 with an initial
  // durability of 3 gives 7 used. An initial durability above the limit gives a negative amount.
  state.usedAmount = data.durabilityLimit - data.initialDurability;
  state.isNew = true;
  state.order = index;
  if (_names.keepsColours) {
    state.scoreboardRGB = data.scoreboardRGB;
    state.toolbarRGBA = data.toolbarRGBA;
  }
  return state;
}

void CustomizationProgressKeeper::UpdateProgress(const std::vector<CustomizationItemData>& catalogue) {
  if (!Progress) {
    Progress.emplace();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
      // The order is the position in the catalogue, not in the list: if only entries 0 and 2 are
      // active, their orders are 0 and 2. The gap has no effect, as the sort only compares.
      if (catalogue[i].isActive) { Progress->push_back(CreateEmptyState(catalogue[i], static_cast<int>(i))); }
    }
  } else {
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
      const CustomizationItemData& entry = catalogue[i];
      // usedAmount, watchedAdAmount and isNew are left alone, so a new catalogue does not reset
      // what the player did. The state is looked up afresh for each entry because the push_back
      // below can move the elements.
      if (CustomizationItemState* state = GetState(entry.key)) {
        state->durabilityLimit = entry.durabilityLimit;
        state->unlockLimit = entry.unlockLimit;
        state->order = static_cast<int>(i);
        if (_names.keepsColours) {
          state->scoreboardRGB = entry.scoreboardRGB;
          state->toolbarRGBA = entry.toolbarRGBA;
        }
      } else {
        Progress->push_back(CreateEmptyState(entry, static_cast<int>(i)));
        Engine::Preferences::SetInt(_names.newItemsKey, 1);
        // This goes out in the middle of the merge: a listener sees Progress before the removals
        // and the sort, and the stored record is still the previous one.
        SolitaireMessenger::Broadcast<std::string>(_names.newsMessage, entry.key);
      }
    }
    auto inCatalogue = [&catalogue](const std::string& key) {
      return std::any_of(catalogue.begin(), catalogue.end(),
                         [&key](const CustomizationItemData& d) { return d.key == key; });
    };
    // The keys are copied out first, because BeforeRemoving may change Progress and that would
    // upset a loop running over it.
    std::vector<std::string> gone;
    for (const CustomizationItemState& state : *Progress) {
      if (!inCatalogue(state.key)) { gone.push_back(state.key); }
    }
    for (const std::string& key : gone) {
      if (BeforeRemoving) { BeforeRemoving(key); }
    }
    // The switch above may have saved or changed states; the removal goes by key, after it.
    std::erase_if(*Progress, [&inCatalogue](const CustomizationItemState& s) { return !inCatalogue(s.key); });
  }
  std::stable_sort(Progress->begin(), Progress->end(),
                   [](const CustomizationItemState& a, const CustomizationItemState& b) { return a.order < b.order; });
  // Saved before the broadcast, so a listener that reads the stored record finds the merged list.
  SaveProgress();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CustomizationNewAmountDidChange);
}

// The values fill Names in its declared order, and two swapped strings would still compile. The
// second and third locate the saved data, so changing either cuts players off from their existing
// record.
DeckCustomizationProgressKeeper::DeckCustomizationProgressKeeper()
    : CustomizationProgressKeeper({"Deck", "DeckCustomizationProgress", "deckStates",
                                   "DeckCustomizationNewDecksAvailable", "DeckCustomizationThemedDeckNewsAvailable",
                                   false}) {}

BackgroundCustomizationProgressKeeper::BackgroundCustomizationProgressKeeper()
    : CustomizationProgressKeeper({"Background", "BackgroundCustomizationProgress", "backgroundStates",
                                   "BackgroundCustomizationNewBackgroundsAvailable",
                                   "BackgroundCustomizationThemedBackgroundNewsAvailable", true}) {}
