/*
 * Puts the three tutorials and their coordinator on the board object and gives each the buttons,
 * panels and sprites it points at. The overlay is built first, since the info box template and the
 * anchors come from it. References to screens are looked up with null checks, so a missing screen
 * leaves fields unset and the build goes on. The missions tutorial gets its references through a
 * stored function that can be run again. A setting can add small buttons that start the tutorials
 * by hand.
 */
#include "app/scenes/TutorialsBuilder.h"

#include "app/scenes/TutorialCanvasBuilder.h"
#include "core/art/ArtLibrary.h"
#include "core/platform/BackButtonHandler.h"
#include "customization/DeckCustomizationCanvas.h"
#include "customization/missions/DailyMissionCountdown.h"
#include "customization/missions/DailyMissionPanel.h"
#include "daily_challenge/ui/DailyChallengeCanvas.h"
#include "daily_challenge/ui/DailyPanel.h"
#include "daily_challenge/ui/DailyPanelTab.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/main/MainCanvas.h"
#include "shell/tutorials/CustomizationTutorial.h"
#include "shell/tutorials/ExclusiveOfferTutorial.h"
#include "shell/tutorials/MissionsTutorial.h"
#include "shell/tutorials/TutorialCanvas.h"
#include "shell/tutorials/TutorialCoordinator.h"
#include "shell/tutorials/TutorialStarters.h"
#include "ui/SafeAreaCanvas.h"

#include <functional>

namespace {
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace UI = Engine::UI;

// The missions tab has its own way in on the game screen, found by name once the scene runs.
constexpr const char* MissionsEntryPath = "DailyMissionButtonCanvas/SafeArea/MissionsButton/Face";

// The same picture as the overlay's cut-out template uses.
Engine::Render::SpritePtr MaskSprite() {
  return ArtLibrary::Instance().GetSprite("UI", "panel");
}

// Marks where an info box goes, measured from the centre of the overlay. At 620 × 150 it is
// slightly wider than the 600 × 150 box template, leaving 10 on either side.
RectTransform* Anchor(GameObject* parent, const char* name, Vector2 position) {
  return TutorialCanvasBuilder::Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {620, 150}, position);
}

// Gives null for a missing parent, a missing child or a child without a button, so callers can
// assign the result directly.
UI::Button* ChildButton(GameObject* parent, const char* name) {
  GameObject* child = parent != nullptr ? parent->FindChild(name) : nullptr;
  return child != nullptr ? child->GetComponent<UI::Button>() : nullptr;
}

// Places one button by the upper right corner, counting to the left: index 0 ends 8 from the edge,
// index 1 at 68 and index 2 at 128. With a width of 56 and a step of 60, a gap of 4 remains
// between neighbours, so two buttons must not share an index.
void DeveloperTrigger(GameObject* row, const char* tag, const char* caption, int index, std::function<void()> action) {
  RectTransform* rt = TutorialCanvasBuilder::Rect(row, tag, {1, 1}, {1, 1}, {56, 40},
                                                  {-8.0f - 60.0f * static_cast<float>(index), -64}, {1, 1});
  GameObject* o = rt->GetGameObject();
  o->SetTag(tag);
  o->AddComponent<UI::Image>()->SetColor({0, 0, 0, 0.35f});
  o->AddComponent<UI::Button>()->OnClick().AddListener(std::move(action));
  GameObject* text = TutorialCanvasBuilder::Rect(o, "Text", {0, 0}, {1, 1}, {0, 0})->GetGameObject();
  auto* label = text->AddComponent<UI::Label>();
  label->SetText(caption);
  label->SetFontSize(20);
  label->SetAlignment(UI::HorizontalAlignment::Center, UI::VerticalAlignment::Middle);
  // The text covers the whole button; with its own touches off, a tap reaches the button beneath.
  label->SetRaycastTarget(false);
}

void BuildDeveloperTriggers() {
  GameObject* root = GameObject::Create("TutorialTriggers");
  root->AddComponent<RectTransform>();
  // One below the overlay's order, 499 against 500, so a running tutorial lies over these buttons
  // and its touch catcher comes before them.
  root->AddComponent<UI::Canvas>()->SetSortingOrder(TutorialCanvasBuilder::SortingOrder - 1);
  root->AddComponent<UI::CanvasScaler>();
  root->AddComponent<SafeAreaCanvas>();
  // Customization and missions go through the starters, the path of an accepted popup. The offer
  // tutorial is started directly on the coordinator, and nothing happens if there is none.
  DeveloperTrigger(root, "StartCustomizationTutorial", "C", 2, [] { TutorialStarters::CustomizationPopupAccepted(); });
  DeveloperTrigger(root, "StartMissionsTutorial", "M", 1, [] { TutorialStarters::MissionsPopupAccepted(); });
  DeveloperTrigger(root, "StartExclusiveOfferTutorial", "E", 0, [] {
    if (TutorialCoordinator* c = TutorialCoordinator::MainCoordinator()) {
      c->StartTutorial(TutorialType::ExclusiveOffer);
    }
  });
}
}  // namespace

// Expects a valid board, but accepts null for the main screen and both canvases. BuildGameScene
// fetches the coordinator from the same board object afterwards, so it has to be added there.
void TutorialsBuilder::Build(GameObject* board, GameObject* mainScreen, DeckCustomizationCanvas* customization,
                             DailyChallengeCanvas* dailyCanvas) {
  TutorialCanvas* overlay = TutorialCanvasBuilder::Build();
  GameObject* overlayObject = overlay->GetGameObject();
  GameObject* info = TutorialCanvasBuilder::InfoPanelTemplate(*overlay);
  MainCanvas* main = mainScreen != nullptr ? mainScreen->GetComponent<MainCanvas>() : nullptr;

  auto* coordinator = board->AddComponent<TutorialCoordinator>();

  auto* customizationTutorial = board->AddComponent<CustomizationTutorial>();
  customizationTutorial->_customizationCanvas = customization;
  if (customization != nullptr) {
    // The tab and the back button are found by name under the customization panel. If either is
    // renamed there, the tutorial receives null.
    customizationTutorial->_segmentedRightButton = ChildButton(customization->_panel, "BackgroundsTab");
    customizationTutorial->_customizationBackButton = ChildButton(customization->_panel, "BackButton");
    customizationTutorial->_customizationBackButtonHandler =
        customization->GetGameObject()->GetComponent<BackButtonHandler>();
    customizationTutorial->_customizationSwipeDetector = customization->_swipeDetector;
  }
  if (main != nullptr) { customizationTutorial->_settingsButton = main->_settingsButton.Get(); }
  customizationTutorial->_segmentButtonMaskSprite = MaskSprite();
  customizationTutorial->_returnButtonMaskSprite = MaskSprite();
  customizationTutorial->_settingsButtonMaskSprite = MaskSprite();

  // The settings screen and its offer panel are not in the scene yet: the panel, the back button and
  // the resize button are bound where they are built.
  auto* offerTutorial = board->AddComponent<ExclusiveOfferTutorial>();
  offerTutorial->_infoPanelTemplate = info;
  offerTutorial->_infoParentRectTransform = Anchor(overlayObject, "OfferInfoAnchor", {0, -120});
  // A second place for the offer's info box, 340 higher than the first: 220 above the centre
  // against 120 below it.
  offerTutorial->_infoMaximizeRectTransform = Anchor(overlayObject, "OfferInfoMaximizeAnchor", {0, 220});

  auto* missions = board->AddComponent<MissionsTutorial>();
  // Has to be set before _bindScene runs at the end of this method, because the first way in is
  // taken only when the daily button is known.
  if (main != nullptr) { missions->_dailyButton = main->_dailyButton.Get(); }
  missions->_infoPanelTemplate = info;
  missions->_infoParentRectTransform = Anchor(overlayObject, "MissionsInfoAnchor", {0, 0});
  missions->_dailyButtonMaskSprite = MaskSprite();
  missions->_segmentButtonMaskSprite = MaskSprite();
  // Stored on the tutorial because the scene may have changed by the time it starts. The handle
  // notices if the canvas given here is gone, and the current main canvas is then asked for
  // instead. The tutorial is passed as an argument, so the function holds no pointer to it.
  missions->_bindScene = [dailyHandle = Engine::Handle<DailyChallengeCanvas>(dailyCanvas)](MissionsTutorial& tutorial) {
    // The way in is the toolbar's daily button, then the daily-challenge screen's missions tab.
    DailyChallengeCanvas* canvas = dailyHandle ? dailyHandle.Get() : DailyChallengeCanvas::MainCanvas();
    DailyPanel* daily = canvas != nullptr ? canvas->GetGameObject()->GetComponentInChildren<DailyPanel>(true) : nullptr;
    DailyMissionPanel* tab = daily != nullptr && daily->missionTab != nullptr
                                 ? daily->missionTab->GetGameObject()->GetComponent<DailyMissionPanel>()
                                 : nullptr;
    // The tab, its segment button and the daily button are needed together; if one is missing, the
    // way in through the daily-challenge screen is dropped as a whole.
    if (tab != nullptr && daily->rightSegment != nullptr && tutorial._dailyButton != nullptr) {
      tutorial._segmentedRightButton = daily->rightSegment;
      // The segment's parent stands for the whole segmented control, so the button must remain its
      // direct child.
      tutorial._segmentedView = daily->rightSegment->GetGameObject()->Parent()->GetComponent<RectTransform>();
      tutorial._missionsScroller = tab->_scroller;
      // The countdown is optional. Without it, or without its timer, _timer is left as it was and
      // the rest is still bound.
      if (auto* countdown = tab->GetGameObject()->GetComponentInChildren<DailyMissionCountdown>(true)) {
        if (countdown->_timer != nullptr) { tutorial._timer = countdown->_timer->GetComponent<RectTransform>(); }
      }
      tutorial._missionsBackButtonHandler = daily->backButtonHandler;
      // Leaves before the search below, which would replace the daily button with the entry of the
      // stand-alone missions screen.
      return;
    }
    // A scene without that tab: the missions screen of its own, entered by its button.
    if (GameObject* entry = GameObject::Find(MissionsEntryPath)) {
      // Only the button that opens the missions is replaced on this path. The segment, list, timer
      // and back handler keep the values they had.
      if (auto* button = entry->GetComponent<UI::Button>()) { tutorial._dailyButton = button; }
    }
  };

  // The daily-challenge screen is built already: its tab, list, countdown and back key are bound now,
  // and again when the tutorial starts (the stand-alone missions screen stands in when the tab is gone).
  missions->_bindScene(*missions);
  // Handed over once the three tutorials have received their references, so the coordinator's list
  // holds no half-filled one from this method.
  coordinator->_tutorials = {customizationTutorial, offerTutorial, missions};
  if (Engine::Settings::GetBool(DeveloperTriggersSetting)) { BuildDeveloperTriggers(); }
}
