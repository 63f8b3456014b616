/*
 * Switches the easy-to-win menu entry between an open view with the hand count and a closed view
 * with a countdown and video button. Bus messages registered in Awake lead to UpdateView, which
 * reads the shared EasyToWinManager anew each time and keeps no copy of its state. Changes in the
 * video's load state take a shorter path and touch only the button.
 */
#include "core/aids/EasyToWinMenuView.h"

#include "core/aids/AidsOutlets.h"
#include "core/aids/EasyToWinCountdownText.h"
#include "core/aids/EasyToWinManager.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/Reachability.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/ui/Label.h"

#include <string>

namespace {
void Show(Engine::GameObject* object, bool visible) {
  if (object) { object->SetActive(visible); }
}

void SetText(Engine::UI::Label* label, const std::string& text) {
  if (label) { label->SetText(text); }
}
}  // namespace

void EasyToWinMenuView::Awake() {
  // Awake does not call UpdateView itself, so the open or closed state waits for one of these
  // messages or an outside call.
  for (std::string_view message :
       {SolitaireMessengerEvents::EasyToWinCountdownDidFinish, SolitaireMessengerEvents::EasyToWinDrainedWhileInFlow,
        SolitaireMessengerEvents::EasyToWinRewardedAdWatched, SolitaireMessengerEvents::NewGameMenuWillAppear,
        SolitaireMessengerEvents::ExperimentsAvailable}) {
    _listeners.Add(message, Callback<>(this, &EasyToWinMenuView::UpdateView));
  }
  _listeners.Add(SolitaireMessengerEvents::RewardedAdLoadStateUpdated,
                 Callback<>(this, &EasyToWinMenuView::UpdateAdButtonState));
  SetText(_closeTitleText, Engine::Localization::Translate("EasyToWin"));
  SetText(_watchSkipText, Engine::Localization::Translate("WatchSkip"));
  // The loading caption drops the term's trailing dots.
  std::string loading = Engine::Localization::Translate("CustomizationLoading");
  // For example, "Loading..." has 10 bytes and keeps the first 7. The size check matters because
  // size() - 3 is unsigned and would wrap round for a shorter term.
  SetText(_loadingAdText, loading.size() > 3 ? loading.substr(0, loading.size() - 3) : std::string());
}

void EasyToWinMenuView::OnDestroy() {
  _listeners.RemoveAll();
}

void EasyToWinMenuView::DescribeReferences(Engine::References& refs) {
  refs.Required("_openView", _openView);
  refs.Required("_closeView", _closeView);
  refs.Required("_easyToWinCountdownText", _easyToWinCountdownText);
  refs.Required("_openTitleText", _openTitleText);
  refs.Required("_closeTitleText", _closeTitleText);
  refs.Required("_watchSkipText", _watchSkipText);
  refs.Required("_loadingAdText", _loadingAdText);
  refs.Required("_loadingParent", _loadingParent);
  refs.Required("_watchParent", _watchParent);
}

void EasyToWinMenuView::UpdateView() {
  EasyToWinManager& e = EasyToWinManager::Instance();
  e.IsEasyToWinActive();
  if (e.RemainingHandAmount() <= 0) {
    // The entry is closed only with no hands and time still to run; the return below keeps the
    // grant from happening before the limit has passed.
    if (e.RemainingTimeToReward() > 0) {
      Show(_openView, false);
      Show(_closeView, true);
      UpdateAdButtonState();
      if (_easyToWinCountdownText) { _easyToWinCountdownText->_shouldCounting = true; }
      UpdateTexts();
      return;
    }
    e.DidWaitedForTimer();
  }
  Show(_openView, true);
  Show(_closeView, false);
  // The amount is read again here, so a batch granted just above already shows in the title.
  UpdateTexts();
}

void EasyToWinMenuView::UpdateAdButtonState() {
  bool ready = AidsOutlets::Current().IsRewardedAdReady(false) || !Engine::Reachability::IsOnline();
  Show(_loadingParent, !ready);
  Show(_watchParent, ready);
}

void EasyToWinMenuView::UpdateTexts() {
  SetText(_openTitleText, Engine::Localization::Translate("EasyToWin") + " (" +
                              std::to_string(EasyToWinManager::Instance().RemainingHandAmount()) + ")");
}
