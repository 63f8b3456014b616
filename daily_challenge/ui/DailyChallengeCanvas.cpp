/*
 * Answers bus events by showing daily-challenge panels, which are looked up by type in the map
 * that Awake fills. ShowPanel shows a panel and then runs the landscape check, while HideAll first
 * releases the panels held back by that check and then hides the registered ones. The banner and
 * the stopwatch follow later: CheckBannerStatus raises a flag and LateUpdate settles it from the
 * panels active at that moment. One EventPopUp serves several notices, so SetEventType has to
 * dress it with texts and answers before it is shown. The customization and missions notices wait
 * a frame in routines, where their shared flags decide which one gives way.
 */
#include "daily_challenge/ui/DailyChallengeCanvas.h"

#include "core/board/DeviceMeasurements.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireStopwatch.h"
#include "core/log/Logger.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/DailyMissionCoordinator.h"
#include "daily_challenge/DailyChallengeCoordinator.h"
#include "daily_challenge/DailyChallengeManager.h"
#include "daily_challenge/ui/DailyChallengePanelBase.h"
#include "daily_challenge/ui/EventPopUp.h"
#include "daily_challenge/ui/HowToPlayPopUp.h"
#include "daily_challenge/ui/TrophyPopUp.h"
#include "daily_challenge/ui/TrophyRoomPanel.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/RectTransform.h"
#include "operations/QTrackEvents.h"
#include "operations/TosPpManager.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/TutorialRequests.h"

#include <stdexcept>
#include <string>

using Events = SolitaireMessengerEvents;
using Keys = SolitairePlayerPrefsKeys;
using Blocker = SolitaireStopwatch::StopwatchBlocker;

// A function-local static, so the handle is built on first use and not at program start.
// MainCanvas both reads and refills it through this reference.
Engine::Handle<DailyChallengeCanvas>& DailyChallengeCanvas::Cached() {
  static Engine::Handle<DailyChallengeCanvas> cached;
  return cached;
}

// Searches by tag only while the handle is empty. A failed search stores null, which leaves the
// handle empty, so the next call searches again; callers must be ready for a null result until the
// canvas exists.
DailyChallengeCanvas* DailyChallengeCanvas::MainCanvas() {
  auto& cached = Cached();
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<DailyChallengeCanvas>() : nullptr;
  }
  return cached.Get();
}

// The list of held-back panels is the one optional entry, as it is normally empty and gets filled
// by CheckLandscapeWarning at run time.
void DailyChallengeCanvas::DescribeReferences(Engine::References& refs) {
  refs.Optional("landscapeWarningRelatedHidedPanels", landscapeWarningRelatedHidedPanels);
  refs.Required("safeAreaCanvas", safeAreaCanvas);
  refs.Required("tutorials", tutorials);
  refs.Required("safeAreaRectTransform", safeAreaRectTransform);
  refs.Required("trophyRoomSafeAreaRectTransform", trophyRoomSafeAreaRectTransform);
}

// Each panel is initialised before it is registered, and a second panel of the same type throws,
// because Panel could return only one of them and the other would never be hidden by HideAll.
void DailyChallengeCanvas::Awake() {
  for (DailyChallengePanelBase* panel : GetGameObject()->GetComponentsInChildren<DailyChallengePanelBase>(true)) {
    panel->Init();
    if (!_panels.emplace(panel->PanelType(), panel).second) {
      throw std::invalid_argument("two daily-challenge panels of type " +
                                  std::to_string(static_cast<int>(panel->PanelType())));
    }
  }
  // Has to follow the loop, since HideAll walks the map that the loop fills. The listeners come
  // after it, so no event can ask for a panel before the starting state is set.
  HideAll();
  _listeners.Add(Events::DailyChallengeCalendarShouldShow, Callback<>(this, &DailyChallengeCanvas::ShowCalendar));
  _listeners.Add(Events::DailyChallengeTrophyWon,
                 Callback<MonthlyProgress>(this, [this](MonthlyProgress progress) { SetTrophyPopUp(progress); }));
  _listeners.Add(Events::DailyChallengeGameWonPopupShow, Callback<>(this, &DailyChallengeCanvas::ShowTrophyPopUp));
  _listeners.Add(Events::DailyChallengeSpecialEventStartPopupShouldBeShown,
                 Callback<>(this, &DailyChallengeCanvas::ShowSpecialEventStartPopUp));
  _listeners.Add(Events::DailyChallengeSpecialEventEndPopupShouldBeShown,
                 Callback<>(this, &DailyChallengeCanvas::ShowSpecialEventEndPopUp));
  _listeners.Add(Events::DailyChallengeNoInternetPopupShouldShown,
                 Callback<>(this, &DailyChallengeCanvas::ShowNoInternetPopUp));
  _listeners.Add(Events::DailyChallengeFirstTimePopupShouldBeShown,
                 Callback<>(this, &DailyChallengeCanvas::ShowDailyChallengeFirstTimePopUp));
  _listeners.Add(Events::CustomizationFirstTimePopUpShouldBeShown,
                 Callback<>(this, &DailyChallengeCanvas::ShowCustomizationPopUp));
  _listeners.Add(Events::DailyMissionFirstTimePopUpShouldBeShown,
                 Callback<>(this, &DailyChallengeCanvas::ShowMissionsPopUp));
  _listeners.Add(Events::OrientationChanged,
                 Callback<SolitaireOrientation>(this, &DailyChallengeCanvas::OnOrientationChanged));
  // Terms accepted in an earlier run count too; accepted in this run, after the day's data has come,
  // the notice is asked for then.
  _termsAccepted = Engine::Preferences::GetInt(TosPpManager::AcceptedTosPPKey, 0) == 1;
  _listeners.Add(
      Events::TosPPAccepted, Callback<>(this, [this] {
        // The flag is set first because OnDataReceived returns early without it. If the
        // coordinator or either kind of data is not there yet, nothing is lost: the
        // DailyChallengeDataReceived listener below makes the same call later and finds the flag
        // already set.
        _termsAccepted = true;
        const DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
        if (coordinator && coordinator->TimeStampDataAvailable() && coordinator->ExperimentsDataAvailable()) {
          OnDataReceived();
        }
      }));
  _listeners.Add(Events::DailyChallengeDataReceived, Callback<>(this, &DailyChallengeCanvas::OnDataReceived));
}

void DailyChallengeCanvas::Start() {
  // The first placement under the inset; afterwards only a change of orientation repeats it.
  UpdateSafeArea();
}

void DailyChallengeCanvas::OnDestroy() {
  // The callbacks registered in Awake hold this object, so they must be gone before it is.
  _listeners.RemoveAll();
}

// Nothing else asks for the first-time notice, and the special-event check waits for it to be
// acknowledged: it is asked for once per run, as soon as both the terms and the day's data are in.
void DailyChallengeCanvas::OnDataReceived() {
  if (!_termsAccepted || _firstTimeNoticePosted) { return; }
  // Returning here leaves the posted flag unset, so the next arrival of data asks the manager
  // again.
  if (!DailyChallengeManager::Instance().ShouldShowFirstTimePopup()) { return; }
  // Set before the broadcast, so that a second arrival of data or terms triggered while the event
  // is handled cannot post the notice twice. The event comes back to this canvas through the
  // listener that calls ShowDailyChallengeFirstTimePopUp.
  _firstTimeNoticePosted = true;
  SolitaireMessenger::Broadcast<>(Events::DailyChallengeFirstTimePopupShouldBeShown);
}

DailyChallengePanelBase* DailyChallengeCanvas::Panel(DailyChallengePanelType type) const {
  auto it = _panels.find(type);
  return it == _panels.end() ? nullptr : it->second;
}

// Several panel changes within one frame lead to a single decision here. For example, HideAll
// followed by ShowPanel ends with one panel active, so only the hide-banner branch runs and the
// banner does not flash in between. With no panel active but some still held back by the landscape
// warning, neither branch runs: the banner stays hidden and the clock stays blocked.
void DailyChallengeCanvas::LateUpdate() {
  if (!isBannerStatusChanged) { return; }
  // Lowered before the broadcasts, so a change that a receiver causes raises it again and is
  // handled in the next frame.
  isBannerStatusChanged = false;
  if (!GetActivePanels().empty()) {
    SolitaireMessenger::Broadcast<>(Events::ShouldHideBannerAd);
    SolitaireMessenger::Broadcast<Blocker>(Events::StopwatchAddBlocker, Blocker::DailyChallenge);
  } else if (landscapeWarningRelatedHidedPanels.empty()) {
    SolitaireMessenger::Broadcast<>(Events::ShouldShowBannerAd);
    SolitaireMessenger::Broadcast<Blocker>(Events::StopwatchRemoveBlocker, Blocker::DailyChallenge);
  }
}

void DailyChallengeCanvas::ShowPanel(DailyChallengePanelBase* panel) {
  if (!panel) { return; }
  // Shown before the check, because the check works from the active panels and would otherwise
  // miss this one. On a phone already in landscape the panel is therefore quick-hidden behind the
  // warning right away.
  panel->Show();
  CheckLandscapeWarning(SolitaireCamera::CurrentOrientation);
}

void DailyChallengeCanvas::HidePanel(DailyChallengePanelBase* panel) {
  if (panel) { panel->Hide(); }
}

void DailyChallengeCanvas::HideAll() {
  // Releases and empties the held-back list first. Entries left in it would keep LateUpdate from
  // bringing back the banner and the clock after the panels are closed.
  QuickHide(false);
  for (auto& [type, panel] : _panels) { panel->Hide(); }
}

// The panel shown is the one registered as DailyPanel; CalendarPanel is a separate type.
void DailyChallengeCanvas::ShowCalendar() {
  HideAll();
  ShowPanel(Panel(DailyChallengePanelType::DailyPanel));
}

void DailyChallengeCanvas::ShowTrophyRoom() {
  HideAll();
  ShowPanel(Panel(DailyChallengePanelType::TrophyRoomPanel));
}

// Shows whatever SetTrophyPopUp stored last, so the event that carries the progress has to arrive
// before the one that shows the pop-up.
void DailyChallengeCanvas::ShowTrophyPopUp() {
  HideAll();
  ShowPanel(Panel(DailyChallengePanelType::TrophyPopUp));
}

void DailyChallengeCanvas::SetTrophyPopUp(const MonthlyProgress& progress) {
  if (auto* popUp = Panel<TrophyPopUp>(DailyChallengePanelType::TrophyPopUp)) { popUp->SetTrophyType(progress); }
}

// Opens on top of what is already shown, as there is no HideAll. Without a registered pop-up the
// callback runs at once, so a caller that waits for the player to finish reading still goes on; an
// empty callback is allowed.
void DailyChallengeCanvas::ShowHowToPlayPopUp(std::function<void()> callback) {
  auto* popUp = Panel<HowToPlayPopUp>(DailyChallengePanelType::HowToPlayPopUp);
  if (!popUp) {
    if (callback) { callback(); }
    return;
  }
  popUp->SetCallback(std::move(callback));
  ShowPanel(popUp);
}

void DailyChallengeCanvas::ShowEventPopUp(EventPopUpType type) {
  auto* popUp = Panel<EventPopUp>(DailyChallengePanelType::EventPopUp);
  if (!popUp) { return; }
  // Both answers close everything. The pop-up is dressed before HideAll, which also closes it if
  // an earlier notice still has it open, and is then shown again with the new content.
  popUp->SetEventType(
      type, [this] { HideAll(); }, [this] { HideAll(); });
  HideAll();
  ShowPanel(popUp);
}

void DailyChallengeCanvas::ShowNoInternetPopUp() {
  ShowEventPopUp(EventPopUpType::NoInternet);
  Logger::Info("DC No Internet Popup Shown");
}

void DailyChallengeCanvas::ShowSpecialEventEndPopUp() {
  ShowEventPopUp(EventPopUpType::EventOver);
  QTrackEvents::SendDailyChallengeSpecialEventEndPopupEvent();
}

void DailyChallengeCanvas::ShowSpecialEventStartPopUp() {
  auto* popUp = Panel<EventPopUp>(DailyChallengePanelType::EventPopUp);
  if (!popUp) { return; }
  // The first answer leads to the calendar, the second sends the pop-up off to the daily button,
  // and the tracked flag tells the two apart as true and false. Panels already open stay open,
  // unlike in ShowEventPopUp.
  popUp->SetEventType(
      EventPopUpType::SpecialEvent,
      [] {
        if (DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator()) {
          coordinator->OpenCalendarPanel();
        }
        QTrackEvents::SendDailyChallengeSpecialEventStartPopupEvent(true);
      },
      [popUp] {
        popUp->HideToDailyButton(nullptr);
        QTrackEvents::SendDailyChallengeSpecialEventStartPopupEvent(false);
      });
  ShowPanel(popUp);
}

void DailyChallengeCanvas::ShowDailyChallengeFirstTimePopUp() {
  auto* popUp = Panel<EventPopUp>(DailyChallengePanelType::EventPopUp);
  if (!popUp) { return; }
  popUp->SetEventType(
      EventPopUpType::DailyChallenge,
      [this, popUp] {
        // Accepting leads to one of two places. With a special event to announce, the same pop-up
        // is dressed again, closed through HideAll and reopened, and the calendar waits for that
        // second acceptance; otherwise the calendar opens directly. Without a coordinator neither
        // happens, but the notice is still recorded as shown.
        DailyChallengeCoordinator* coordinator = DailyChallengeCoordinator::MainCoordinator();
        if (coordinator && coordinator->ShouldShowSpecialEventStartedPopUp()) {
          popUp->SetEventType(
              EventPopUpType::SpecialEvent,
              [] {
                if (DailyChallengeCoordinator* c = DailyChallengeCoordinator::MainCoordinator()) {
                  c->OpenCalendarPanel();
                }
                QTrackEvents::SendDailyChallengeSpecialEventStartPopupEvent(true);
              },
              nullptr);
          HideAll();
          ShowPanel(popUp);
          coordinator->DidShowSpecialEventStartPopup();
        } else if (coordinator) {
          coordinator->OpenCalendarPanel();
        }
        DailyChallengeManager::Instance().DidShowFirstTimePopup();
        QTrackEvents::SendDailyChallengeFirstTimePopupEvent(true);
      },
      [popUp] {
        // On this answer the notice is recorded as shown from the callback given to
        // HideToDailyButton, whereas the accepting path records it directly.
        popUp->HideToDailyButton([] { DailyChallengeManager::Instance().DidShowFirstTimePopup(); });
        QTrackEvents::SendDailyChallengeFirstTimePopupEvent(false);
      });
  ShowPanel(popUp);
}

void DailyChallengeCanvas::ShowCustomizationPopUp() {
  shouldShowCustomizationPopup = true;
  StartRoutine(DelayedCustomizationPopUp());
}

void DailyChallengeCanvas::ShowMissionsPopUp() {
  shouldShowMissionsPopup = true;
  StartRoutine(DelayedMissionsPopUp());
}

Engine::Routine DailyChallengeCanvas::DelayedCustomizationPopUp() {
  co_yield Engine::NextFrame{};
  // The one-frame wait lets a missions request from the same frame raise its flag first, whichever
  // event came earlier. Missions then win and this routine ends without telling the coordinator
  // that its pop-up was shown. The missions flag stays up until that pop-up is accepted, so later
  // customization requests give way as well.
  if (shouldShowMissionsPopup) { co_return; }
  shouldShowCustomizationPopup = false;
  if (BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator()) {
    background->FirstTimePopupShown();
  }
  auto* popUp = Panel<EventPopUp>(DailyChallengePanelType::EventPopUp);
  if (!popUp) { co_return; }
  popUp->SetEventType(
      EventPopUpType::Customization,
      [this, popUp] {
        HidePanel(popUp);
        // The customization tutorial takes over: its starter ends the popup's turn next frame.
        if (TutorialRequests* requests = tutorials.Get()) {
          popUp->HandOverTurn();
          requests->CustomizationPopupAccepted();
        }
        StartRoutine(DelayedCustomizationPanelShow());
      },
      [this, popUp] {
        HidePanel(popUp);
        QTrackEvents::SendCustomizationPopUpResponseEvent(true, false, false, std::nullopt);
        // Putting it off raises the count of postponements by one, for example from 2 to 3, and
        // restarts the count of games from 0. The key that marks the pop-up as showed is left
        // alone; only the accepting path writes it.
        const int later = Engine::Preferences::GetInt(Keys::CustomizationFirstTimeCurrentLaterCount, 0);
        Engine::Preferences::SetInt(Keys::CustomizationFirstTimeCurrentLaterCount, later + 1);
        Engine::Preferences::SetInt(Keys::CustomizationTotalGameCount, 0);
      });
  ShowPanel(popUp);
}

Engine::Routine DailyChallengeCanvas::DelayedCustomizationPanelShow() {
  // The acceptance is tracked and stored one frame after the press, when the press handler with
  // its hiding and tutorial request has finished.
  co_yield Engine::NextFrame{};
  QTrackEvents::SendCustomizationPopUpResponseEvent(true, false, true, std::nullopt);
  QTrackEvents::SendCustomizationPanelSeenFromPopupEvent(true, false);
  Engine::Preferences::SetInt(Keys::CustomizationFirstTimePopUpShowed, 1);
}

// Makes no check of the customization flag, which is what gives missions priority when both are
// requested.
Engine::Routine DailyChallengeCanvas::DelayedMissionsPopUp() {
  co_yield Engine::NextFrame{};
  if (DailyMissionCoordinator* missions = DailyMissionCoordinator::MainCoordinator()) {
    missions->FirstTimePopupShown();
  }
  auto* popUp = Panel<EventPopUp>(DailyChallengePanelType::EventPopUp);
  if (!popUp) { co_return; }
  popUp->SetEventType(
      EventPopUpType::Missions,
      [this, popUp] {
        // Lets customization requests through again; until this press DelayedCustomizationPopUp
        // backs out.
        shouldShowMissionsPopup = false;
        HidePanel(popUp);
        // The missions tutorial keeps the popup's turn until its first step ends; with a tutorial
        // already running it cannot start, and the press ends the turn.
        TutorialRequests* requests = tutorials.Get();
        if (requests && !requests->IsAnyTutorialActive()) {
          popUp->HandOverTurn();
          requests->MissionsPopupAccepted();
        }
        StartRoutine(DelayedMissionsPanelShow());
      },
      nullptr);
  ShowPanel(popUp);
}

Engine::Routine DailyChallengeCanvas::DelayedMissionsPanelShow() {
  co_yield Engine::NextFrame{};
  Engine::Preferences::SetInt(Keys::DailyMissionFirstTimePopUpShowed, 1);
}

void DailyChallengeCanvas::HideMainCanvas() {
  SolitaireMessenger::Broadcast<bool>(Events::MainCanvasVisibilityChanged, false);
  SolitaireMessenger::Broadcast<bool>(Events::BackgroundCanvasVisibilityChanged, false);
}

void DailyChallengeCanvas::ShowMainCanvas() {
  SolitaireMessenger::Broadcast<bool>(Events::MainCanvasVisibilityChanged, true);
  SolitaireMessenger::Broadcast<bool>(Events::BackgroundCanvasVisibilityChanged, true);
}

// Returns a fresh list in the order of the panel types. Callers can hide panels while walking it,
// since later changes of state do not alter the list.
std::vector<DailyChallengePanelBase*> DailyChallengeCanvas::GetActivePanels() const {
  std::vector<DailyChallengePanelBase*> active;
  for (const auto& [type, panel] : _panels) {
    if (panel->IsActive()) { active.push_back(panel); }
  }
  return active;
}

// Collects the active panels that do not fit a phone in landscape. If a phone turns with the
// trophy room open, that panel enters the list, the warning appears and the panel is quick-hidden;
// the list stays filled. Turning back skips the warning branch, hides the warning and lets
// QuickHide(false) restore the panel and empty the list. In portrait or on a tablet the list is
// therefore filled and emptied within one call. Pop-ups that reach the default case never call up
// the warning by themselves.
void DailyChallengeCanvas::CheckLandscapeWarning(SolitaireOrientation orientation) {
  const std::vector<DailyChallengePanelBase*> active = GetActivePanels();
  for (DailyChallengePanelBase* panel : active) {
    switch (panel->PanelType()) {
      case DailyChallengePanelType::HowToPlayPopUp:
      case DailyChallengePanelType::CalendarPanel:
      case DailyChallengePanelType::TrophyRoomPanel:
      case DailyChallengePanelType::DailyPanel:
        landscapeWarningRelatedHidedPanels.push_back(panel);
        break;
      default:
        break;
    }
  }
  // A desktop window counts as a tablet by its diagonal, so a wide window keeps the panels.
  if (!landscapeWarningRelatedHidedPanels.empty() && orientation == SolitaireOrientation::Landscape &&
      !DeviceMeasurements::IsTablet()) {
    ShowLandscapeWarning();
    QuickHide(true);
    return;
  }
  DailyChallengePanelBase* warning = Panel(DailyChallengePanelType::LandscapeWarningPanel);
  // Hides the warning only if it was active when the check began. A missing warning panel is null
  // and matches no entry, so nothing is called on it.
  for (DailyChallengePanelBase* panel : active) {
    if (panel == warning) { warning->Hide(); }
  }
  QuickHide(false);
}

void DailyChallengeCanvas::ShowLandscapeWarning() {
  if (DailyChallengePanelBase* warning = Panel(DailyChallengePanelType::LandscapeWarningPanel)) {
    // The check runs after each ShowPanel and each turn, so a warning that is already up is not
    // shown a second time.
    if (!warning->IsActive()) { warning->Show(); }
  }
}

// Hiding keeps the list, because it is the only record of which panels to bring back; restoring
// empties it.
void DailyChallengeCanvas::QuickHide(bool hide) {
  for (DailyChallengePanelBase* panel : landscapeWarningRelatedHidedPanels) { panel->QuickHide(hide); }
  if (!hide) { landscapeWarningRelatedHidedPanels.clear(); }
}

void DailyChallengeCanvas::UpdateSafeArea() {
  const float top = safeAreaCanvas ? safeAreaCanvas->Top() : 0.0f;
  for (Engine::RectTransform* rect : {safeAreaRectTransform, trophyRoomSafeAreaRectTransform}) {
    // The offset is negative because the upper edge moves down: an inset of 90 gives (0, -90).
    // Without a safe-area canvas the inset is 0 and the areas reach the top edge.
    if (rect) { rect->SetOffsetMax({0, -top}); }
  }
}

void DailyChallengeCanvas::OnOrientationChanged(SolitaireOrientation orientation) {
  CheckLandscapeWarning(orientation);
  UpdateSafeArea();
}

void DailyChallengeCanvas::ShowTrophyPopUpDebug(const MonthlyProgress& progress) {
  // Stored before showing, in the same order as the two events of a real win.
  SetTrophyPopUp(progress);
  HideAll();
  ShowPanel(Panel(DailyChallengePanelType::TrophyPopUp));
}

void DailyChallengeCanvas::DebugShowAllTrophiesInTrophyRoom() {
  if (auto* room = Panel<TrophyRoomPanel>(DailyChallengePanelType::TrophyRoomPanel)) { room->DebugShowAllCups(); }
  HideAll();
  ShowPanel(Panel(DailyChallengePanelType::TrophyRoomPanel));
}
