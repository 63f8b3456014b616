/*
 * Builds a testers' list of buttons and opens it when circles are drawn on the screen. Awake turns
 * each label into a button, and pressing one passes its label to Run, which picks the action by
 * comparing text. Update feeds the pointer to the gesture detector while it is held and shows the
 * list once enough circles are counted within one press. The trophy entries take made-up progress
 * from TrophyPreviewSequence, which remembers its place between presses and so walks through the
 * months.
 */
#include "daily_challenge/ui/DailyChallengeDebugCanvas.h"

#include "core/aids/HintManager.h"
#include "core/build/BuildInfo.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "customization/DeckCustomizationManager.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "daily_challenge/ui/EventPopUp.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using Events = SolitaireMessengerEvents;

namespace {

float Length(Engine::Vector2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// The three raw keys of the themed decks the testers switch to besides the catalogue's first four.
constexpr const char* RawThemedDecks[] = {"RoyalsMedium", "RoyalsHigh", "RoyalsVeryHigh"};

// The catalogue's first four deck keys, as far as the catalogue is in.
std::vector<std::string> CatalogueDecks() {
  // Stays empty while the coordinator or its catalogue is missing. Awake makes the buttons once,
  // so decks that arrive afterwards get none.
  std::vector<std::string> keys;
  const DeckCustomizationCoordinator* decks = DeckCustomizationCoordinator::MainCoordinator();
  if (decks && decks->Catalogue) {
    for (const CustomizationItemData& item : *decks->Catalogue) {
      if (keys.size() < 4) { keys.push_back(item.key); }
    }
  }
  return keys;
}

}  // namespace

void CircleGestureDetector::AddPoint(Engine::Vector2 point) {
  // Drops points that have barely moved. Tiny jitters would otherwise produce backward segments,
  // and Evaluate treats a backward segment as a broken gesture.
  if (!_points.empty() && Length(point - _points.back()) <= MinPointDistance) { return; }
  _points.push_back(point);
}

// Forgets the circles counted so far along with the path, so they have to be drawn without letting
// go.
void CircleGestureDetector::Lift() {
  _points.clear();
  _gestureCount = 0;
}

// Measures the whole stored path afresh on each call. A circle is a path that is long but ends
// near its start: the summed segment lengths must be large while the sum of the segment vectors
// stays small. On a 1080 by 1920 screen the limits are 750 and 375 pixels. With a radius of 250,
// half a circle is about 785 long but spans 500, so it does not count yet; at roughly 263 degrees
// the span falls below 375 and it does.
bool CircleGestureDetector::Evaluate(int screenWidth, int screenHeight, int circlesToShow) {
  if (_points.size() < MinPoints) { return false; }
  _gestureSum = {0, 0};
  _gestureLength = 0;
  Engine::Vector2 previous{0, 0};
  // Every segment but the last one, in order.
  for (std::size_t i = 1; i + 1 < _points.size(); ++i) {
    const Engine::Vector2 segment = _points[i] - _points[i - 1];
    // A negative dot product means a turn of more than 90 degrees, which a smooth circle does not
    // make. A segment (10, 0) followed by (-5, 5) gives -50 and throws away the path and the
    // count. The first segment has no predecessor to compare with.
    if (i > 1 && segment.x * previous.x + segment.y * previous.y < 0) {
      Lift();
      return false;
    }
    _gestureLength += Length(segment);
    _gestureSum = _gestureSum + segment;
    previous = segment;
  }
  const int sides = screenWidth + screenHeight;
  if (_gestureLength > static_cast<float>(sides / 4) && Length(_gestureSum) < static_cast<float>(sides / 8)) {
    // The next circle starts from an empty path, while the count carries over until the pointer is
    // lifted or turns back sharply.
    _points.clear();
    ++_gestureCount;
    return _gestureCount >= circlesToShow;
  }
  return false;
}

// Adds the wins to the running month and caps them at goldLimit. With a limit of 30 and a count of
// 0, two presses of +20 give 20 and then 30, not 40; the third press starts the next month at 20.
MonthlyProgress TrophyPreviewSequence::Next(int moreWins, std::string& logLine) {
  // The year alternates between 2020 and 2021 however often the months wrap around. Year and month
  // are read before the state moves on, so a month that has just been completed is still reported
  // as itself.
  const int yearDigit = _yearCount % 2 != 0 ? 1 : 0;
  const int month = _monthCount + 1;
  const int wins = std::clamp(moreWins + _trophyCount, 0, goldLimit);
  _trophyCount = wins;
  if (wins == goldLimit) {
    // Index 11 is December, so the year moves on together with the wrap of the month to 0.
    if (_monthCount == 11) { ++_yearCount; }
    _trophyCount = 0;
    _monthCount = (_monthCount + 1) % 12;
  }
  MonthlyProgress progress;
  // Year and month are packed into one number, so March 2021 becomes 202103.
  progress.monthId = (2020 + yearDigit) * 100 + month;
  progress.totalWin = wins;
  progress.bronzeTrophyLimit = bronzeLimit;
  progress.silverTrophyLimit = silverLimit;
  progress.totalDays = goldLimit;
  char line[32];
  std::snprintf(line, sizeof line, "202%d-%02d-%d", yearDigit, month, wins);
  logLine = line;
  return progress;
}

// The texts double as command names: Run compares them letter by letter. A label changed only here
// no longer matches its branch and falls through to the last one, which takes it for a themed deck
// key.
std::vector<std::string> DailyChallengeDebugCanvas::EntryLabels() {
  std::vector<std::string> labels = {"Ads",
                                     "Win",
                                     "Win (No Ads)",
                                     "Trophy PP +1 (UI Only)",
                                     "Trophy PP +10 (UI Only)",
                                     "Trophy PP +20 (UI Only)",
                                     "First Time PP (UI Only)",
                                     "Start Special Event",
                                     "End Special Event",
                                     "Customization Panel",
                                     "No Connection PP (UI Only)",
                                     "Show All Trophies (Debug Data)",
                                     "Clear Player Data",
                                     "Hide",
                                     "NormalBig",
                                     "NormalSmall"};
  for (const std::string& key : CatalogueDecks()) { labels.push_back(key); }
  for (const char* key : RawThemedDecks) { labels.emplace_back(key); }
  labels.emplace_back("Add Hint");
  return labels;
}

void DailyChallengeDebugCanvas::DescribeReferences(Engine::References& refs) {
  refs.Required("buttonTemplate", buttonTemplate);
  refs.Required("_buttonParent", _buttonParent);
  refs.Required("_dailyChallengeCanvas", _dailyChallengeCanvas);
}

void DailyChallengeDebugCanvas::Awake() {
  // A production build switches the whole object off and builds no buttons. The entries are made
  // only for the editor, debug and ad hoc builds, and the list starts hidden.
  if (BuildInfo::isProductionBuild()) {
    GetGameObject()->SetActive(false);
    return;
  }
  if (BuildInfo::isEngineEditor() || BuildInfo::isDebugBuild() || BuildInfo::isAdhocBuild()) {
    for (const std::string& label : EntryLabels()) { AddEntry(label); }
    ShowList(false);
  }
}

void DailyChallengeDebugCanvas::AddEntry(const std::string& label) {
  if (!buttonTemplate || !_buttonParent) { return; }
  Engine::GameObject* entry = Engine::GameObject::Instantiate(buttonTemplate, _buttonParent);
  entry->SetName(label);
  entry->SetActive(true);
  if (auto* text = entry->GetComponentInChildren<Engine::UI::Label>(true)) { text->SetText(label); }
  if (auto* button = entry->GetComponent<Engine::UI::Button>()) {
    // The label is captured by value, because the list it comes from is gone once Awake ends while
    // the listener lives on.
    button->OnClick().AddListener([this, label] { Run(label); });
  }
}

void DailyChallengeDebugCanvas::ShowList(bool show) {
  if (_buttonParent) { _buttonParent->SetActive(show); }
}

void DailyChallengeDebugCanvas::Run(const std::string& label) {
  DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
  // Each call moves the preview sequence forward, even when there is no canvas to show the result
  // on.
  auto preview = [this](int wins) {
    std::string line;
    MonthlyProgress progress = _trophyPreview.Next(wins, line);
    Engine::Debug::Log(line);
    if (_dailyChallengeCanvas) { _dailyChallengeCanvas->ShowTrophyPopUpDebug(progress); }
  };
  if (label == "Ads") {
    SolitaireMessenger::Broadcast<>(Events::OpenAdsDebugCanvas);
  } else if (label == "Win" || label == "Win (No Ads)") {
    // The flag sent is true only for the entry without ads.
    SolitaireMessenger::Broadcast<bool>(Events::DebugGameWon, label != "Win");
  } else if (label == "Trophy PP +1 (UI Only)") {
    preview(1);
  } else if (label == "Trophy PP +10 (UI Only)") {
    preview(10);
  } else if (label == "Trophy PP +20 (UI Only)") {
    preview(20);
  } else if (label == "First Time PP (UI Only)") {
    if (_dailyChallengeCanvas) { _dailyChallengeCanvas->ShowDailyChallengeFirstTimePopUp(); }
  } else if (label == "Start Special Event") {
    if (coordinator) { coordinator->DebugStartSpecialEvent(); }
  } else if (label == "End Special Event") {
    if (coordinator) { coordinator->DebugEndSpecialEvent(); }
  } else if (label == "Customization Panel") {
    // Takes the regular route, so the pop-up appears a frame later and gives way to a missions
    // notice that is still unanswered.
    if (_dailyChallengeCanvas) { _dailyChallengeCanvas->ShowCustomizationPopUp(); }
  } else if (label == "No Connection PP (UI Only)") {
    if (_dailyChallengeCanvas) { _dailyChallengeCanvas->ShowEventPopUp(EventPopUpType::NoInternet); }
  } else if (label == "Show All Trophies (Debug Data)") {
    if (_dailyChallengeCanvas) { _dailyChallengeCanvas->DebugShowAllTrophiesInTrophyRoom(); }
  } else if (label == "Clear Player Data") {
    // Quitting directly afterwards matters because running objects still hold values read earlier,
    // such as the accepted terms in DailyChallengeCanvas.
    Engine::Preferences::DeleteAll();
    Engine::Application::Quit();
  } else if (label == "Hide") {
    ShowList(false);
  } else if (label == "NormalBig" || label == "NormalSmall") {
    DeckCustomizationManager::Instance().SelectDeck(label == "NormalBig" ? DeckType::NormalBig : DeckType::NormalSmall,
                                                    "", false);
  } else if (label == "Add Hint") {
    HintManager& hints = HintManager::Instance();
    hints.SetRemainingHintAmount(hints.GetRemainingHintAmount() + 1);
  } else {
    // What is left is a deck key. The three fixed keys are passed with raw set to true, those from
    // the catalogue with false.
    const bool raw = std::find(std::begin(RawThemedDecks), std::end(RawThemedDecks), label) != std::end(RawThemedDecks);
    DeckCustomizationManager::Instance().SelectDeck(DeckType::Themed, label, raw);
  }
}

void DailyChallengeDebugCanvas::Update() {
  // The release is handled first and ends the frame, so an unfinished gesture never carries over
  // into the next press.
  if (Engine::Input::GetMouseButtonUp(0)) {
    _gestureDetector.Lift();
    return;
  }
  if (!Engine::Input::GetMouseButton(0)) { return; }
  // The point is added before the evaluation, so the check sees the newest position; while the
  // pointer rests, AddPoint leaves the path unchanged.
  _gestureDetector.AddPoint(Engine::Input::MousePosition());
  if (_gestureDetector.Evaluate(Engine::Screen::Width(), Engine::Screen::Height(), numOfCircleToShow)) {
    ShowList(true);
  }
}
