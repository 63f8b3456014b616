/*
 * Carries out what the settings rows ask for: opening popups and customization panels, sharing,
 * feedback, legal pages and privacy requests. Some popups already sit in the scene and are only
 * shown, while others are instantiated from templates under Parent(). Privacy requests run in two
 * steps: an action asks the GDPR manager for a PIN, and the result arrives later as a bus event
 * whose handler picks the next popup or page. Start must have run for those events to be heard,
 * and OnDestroy undoes its subscriptions and the static legal popup hook.
 */
#include "shell/settings/SettingsActions.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/bus/SolitaireTaskQueue.h"
#include "core/log/Logger.h"
#include "customization/BackgroundCustomizationCoordinator.h"
#include "customization/CustomizationShowSource.h"
#include "customization/DeckCustomizationCoordinator.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/runtime/References.h"
#include "engine/ui/RectTransform.h"
#include "operations/GDPRManager.h"
#include "operations/QTrackEvents.h"
#include "operations/TosPpManager.h"
#include "shell/popups/AlertPopup.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "shell/settings/LegalPopup.h"
#include "shell/settings/SettingsServices.h"
#include "shell/settings/SettingsTerms.h"

using Events = SolitaireMessengerEvents;

namespace {

// Prefers the popup's own display handler and falls back to plain activation for popups without
// one. Null is ignored, so an unassigned popup makes the action do nothing visible.
void ShowPopup(Engine::GameObject* popup) {
  if (!popup) { return; }
  if (auto* handler = popup->GetComponent<PopupDisplayHandler>()) {
    handler->Show();
  } else {
    popup->SetActive(true);
  }
}

AlertModel ErrorAlert(const std::string& description) {
  AlertModel model;
  model.Title = SettingsTerms::Text("Error");
  model.Description = description;
  model.CancelButton = {SettingsTerms::Text("OK"), true};
  return model;
}

// Without a coordinator there is no state to report, so only the tracking is skipped; the callers
// still broadcast the request to show the panel.
void PanelSeen(CustomizationCoordinator* coordinator, bool isDeck) {
  if (!coordinator) { return; }
  QTrackEvents::SendCustomizationPanelSeenFromSettingsButtonEvent(isDeck, coordinator->IsCustomized(),
                                                                  coordinator->GetCurrentButtonScenario());
}

}  // namespace

// The bus listeners are left out, so the copy has to subscribe in its own Start.
SettingsActions::SettingsActions(const SettingsActions& other)
    : Engine::Component(other),
      ScorePopup(other.ScorePopup),
      StatsPopup(other.StatsPopup),
      FeedbackPopup(other.FeedbackPopup),
      _alertTemplate(other._alertTemplate),
      _gdprDeletePopup(other._gdprDeletePopup),
      _coppaDeletePopup(other._coppaDeletePopup),
      _gdprSuspendPopup(other._gdprSuspendPopup),
      _gdprPendingDeletePopup(other._gdprPendingDeletePopup),
      _pdrPopup(other._pdrPopup),
      _legalPopup(other._legalPopup),
      _mandatoryTosPpPopup(other._mandatoryTosPpPopup),
      _rectTransform(other._rectTransform) {}

void SettingsActions::DescribeReferences(Engine::References& refs) {
  refs.Required("ScorePopup", ScorePopup);
  refs.Required("StatsPopup", StatsPopup);
  refs.Required("FeedbackPopup", FeedbackPopup);
  refs.Required("_alertTemplate", _alertTemplate);
  refs.Required("_gdprDeletePopup", _gdprDeletePopup);
  refs.Required("_coppaDeletePopup", _coppaDeletePopup);
  refs.Required("_gdprSuspendPopup", _gdprSuspendPopup);
  refs.Required("_gdprPendingDeletePopup", _gdprPendingDeletePopup);
  refs.Required("_pdrPopup", _pdrPopup);
  refs.Required("_legalPopup", _legalPopup);
  refs.Required("_mandatoryTosPpPopup", _mandatoryTosPpPopup);
  refs.Required("_rectTransform", _rectTransform);
}

void SettingsActions::Start() {
  // These two are scene objects that get shown again later, so they are hidden here rather than
  // destroyed.
  if (ScorePopup) { ScorePopup->SetActive(false); }
  if (StatsPopup) { StatsPopup->SetActive(false); }
  if (!_rectTransform) { _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>(); }
  _listeners.Add(Events::GDPRPinSuccess, Callback<>(this, &SettingsActions::OnGdprPinSuccess));
  _listeners.Add(Events::GDPRPinFail, Callback<>(this, &SettingsActions::OnGdprPinFail));
  _listeners.Add(Events::GDPRStatusCompleted, Callback<>(this, &SettingsActions::OnGdprStatusCompleted));
  _listeners.Add(Events::FeedbackSent, Callback<>(this, &SettingsActions::OnFeedbackSent));
  _listeners.Add(Events::FeedbackFailed, Callback<>(this, &SettingsActions::OnFeedbackFailed));
  // The hook is static and can outlive this component. Going through a handle lets it notice that
  // the component is gone, where a captured `this` would dangle.
  Engine::Handle<SettingsActions> self(this);
  TosPpManager::ShowLegalPopupHook() = [self] {
    if (SettingsActions* actions = self.Get()) { actions->QueueMandatoryTosPp(); }
  };
  // Catches up on a request made before the hook was installed. Both signs are needed: at least
  // one request counted by the manager and the waiting flag stored as 1.
  const TosPpManager* tosPp = SettingsServices::TosPp();
  if (tosPp && tosPp->LegalPopupRequests() > 0 &&
      Engine::Preferences::GetInt(TosPpManager::MandatoryTosPPWaitingKey, 0) == 1) {
    QueueMandatoryTosPp();
  }
}

void SettingsActions::OnDestroy() {
  _listeners.RemoveAll();
  TosPpManager::ShowLegalPopupHook() = nullptr;
}

// Takes its turn in the main task queue so the popup does not appear on top of another queued
// action. Without a queue it shows at once.
void SettingsActions::QueueMandatoryTosPp() {
  Engine::Handle<SettingsActions> self(this);
  const auto show = [self] {
    if (SettingsActions* actions = self.Get()) {
      actions->ShowMandatoryTosPp();
    } else if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
      // The component may be gone by the time its turn comes. No popup will then appear to finish
      // the action, so it is completed here; otherwise the queue would stay blocked on it.
      queue->CompleteActiveAction();
    }
  };
  if (SolitaireTaskQueue* queue = SolitaireTaskQueue::MainTaskQueue()) {
    queue->AddAction(show);
  } else {
    show();
  }
}

void SettingsActions::ShowMandatoryTosPp() {
  // The banner is asked to hide before the popup is created.
  SolitaireMessenger::Broadcast<>(Events::ShouldHideBannerAd);
  Create(_mandatoryTosPpPopup);
}

// The parent for new popups and alerts; falls back to this component's own object when no rect
// transform was assigned or found.
Engine::GameObject* SettingsActions::Parent() const {
  return _rectTransform ? _rectTransform->GetGameObject() : GetGameObject();
}

// Makes a new instance on each call and shows it straight away. A missing template gives null,
// which the callers here ignore.
Engine::GameObject* SettingsActions::Create(const Engine::GameObject* popupTemplate) {
  if (!popupTemplate) { return nullptr; }
  Engine::GameObject* popup = Engine::GameObject::Instantiate(popupTemplate, Parent());
  ShowPopup(popup);
  return popup;
}

AlertPopup* SettingsActions::ShowAlert(const AlertModel& model) {
  return AlertPopup::Show(_alertTemplate, Parent(), model);
}

// The tracking event reads the coordinator's state before DeckViewShown tells it that the panel
// was opened, so the report describes what the player saw on tapping. Keep that order, and the
// same in OnBackgroundAction.
void SettingsActions::OnDeckAction() {
  DeckCustomizationCoordinator* deck = DeckCustomizationCoordinator::MainCoordinator();
  PanelSeen(deck, true);
  SolitaireMessenger::Broadcast<CustomizationShowSource>(Events::DeckCustomizationPanelShow,
                                                         CustomizationShowSource::Settings);
  if (deck) { deck->DeckViewShown(); }
}

void SettingsActions::OnBackgroundAction() {
  BackgroundCustomizationCoordinator* background = BackgroundCustomizationCoordinator::MainCoordinator();
  PanelSeen(background, false);
  SolitaireMessenger::Broadcast<CustomizationShowSource>(Events::BackgroundCustomizationPanelShow,
                                                         CustomizationShowSource::Settings);
  if (background) { background->BackgroundViewShown(); }
}

void SettingsActions::OnScoreAction() {
  QTrackEvents::SendOthersClicked("scoring");
  ShowPopup(ScorePopup);
}

void SettingsActions::OnStatsAction() {
  QTrackEvents::SendStatsClicked();
  ShowPopup(StatsPopup);
}

std::string SettingsActions::ShareText() {
  return SettingsTerms::Text("ShareAppDesc") + ": " + Engine::Settings::Get(ShareLinkSetting, DefaultShareLink);
}

void SettingsActions::OnShareAction() {
  QTrackEvents::SendOthersClicked("share_app");
  Engine::ShareRequest request;
  request.body = ShareText();
  request.mimeType = "text/plain";
  request.chooserTitle = "Solitaire";
  Engine::ShareSheet::Share(request);
  Logger::Info("Share sheet opened");
}

// Feedback needs both a player id and a connection. The offline check comes second and overwrites
// the first reason, so a player with id "0" who is also offline is told about the connection.
void SettingsActions::OnFeedbackAction() {
  QTrackEvents::SendOthersClicked("support");
  std::string reason;
  if (SettingsServices::PlayerId() == "0") { reason = SettingsTerms::Text("FeedbackConditionPin"); }
  if (!Engine::Reachability::IsOnline()) { reason = SettingsTerms::Text("FeedbackConditionOnline"); }
  if (reason.empty()) {
    ShowPopup(FeedbackPopup);
    return;
  }
  ShowAlert(ErrorAlert(reason));
}

void SettingsActions::OnFeedbackSent() {
  AlertModel model;
  model.Title = SettingsTerms::Text("Thanks");
  model.Description = SettingsTerms::Text("FeedbackResultSuccess");
  model.SubmitButton = {SettingsTerms::Text("OK"), true};
  // The only button here is the submit button, so submitting has to close the alert; ErrorAlert
  // uses the cancel button instead.
  model.CloseOnSubmit = true;
  ShowAlert(model);
}

void SettingsActions::OnFeedbackFailed() {
  ShowAlert(ErrorAlert(SettingsTerms::Text("FeedbackResultFailure")));
}

void SettingsActions::OnLegalAction() {
  if (!_legalPopup) { return; }
  LegalPopup* legal = Engine::GameObject::Instantiate(_legalPopup, Parent());
  // The four callbacks are attached before the popup is shown, so its buttons are already
  // connected when the player can reach them.
  legal->OnPp = [this] { OnPpAction(); };
  legal->OnTos = [this] { OnTosAction(); };
  legal->OnPdr = [this] { OnPdrAction(); };
  legal->OnCCPA = [this] { OnCcpaAction(); };
  ShowPopup(legal->GetGameObject());
}

void SettingsActions::OnTosAction() {
  QTrackEvents::SendOthersClicked("tos");
  // The manager's own address is preferred; the static one keeps the page reachable when there is
  // no manager. OnPpAction follows the same pattern.
  if (const TosPpManager* tosPp = SettingsServices::TosPp()) {
    Engine::UrlOpener::OpenURL(tosPp->GetTosURL());
  } else {
    Engine::UrlOpener::OpenURL(TosPpManager::TermsOfServiceUrl());
  }
}

void SettingsActions::OnPpAction() {
  QTrackEvents::SendOthersClicked("privacy");
  if (const TosPpManager* tosPp = SettingsServices::TosPp()) {
    Engine::UrlOpener::OpenURL(tosPp->GetPpURL());
  } else {
    Engine::UrlOpener::OpenURL(TosPpManager::PrivacyPolicyUrl());
  }
}

void SettingsActions::OnPdrAction() {
  QTrackEvents::SendOthersClicked("data_request");
  // Both PIN flows answer with the same bus events, so this flag is how OnGdprPinSuccess tells
  // them apart. It is set before GeneratePin in case the answer comes during that call.
  pinRequestedForDataRequest = true;
  if (GDPRManager* gdpr = SettingsServices::Gdpr()) {
    gdpr->GeneratePin();
  } else {
    // No manager means no event will arrive, so the failure is reported directly and the player
    // still gets an alert.
    OnGdprPinFail();
  }
}

// Asks for a PIN like OnPdrAction, but clears the flag so that success opens the CCPA page instead
// of the data request popup.
void SettingsActions::OnCcpaAction() {
  pinRequestedForDataRequest = false;
  if (GDPRManager* gdpr = SettingsServices::Gdpr()) {
    gdpr->GeneratePin();
  } else {
    OnGdprPinFail();
  }
}

void SettingsActions::OnGdprPinSuccess() {
  // The flag holds the latest request only: after a data request followed by a CCPA tap, a success
  // opens the CCPA page. That branch returns early, so the "ok" event is tracked for data requests
  // alone.
  if (!pinRequestedForDataRequest) {
    if (GDPRManager* gdpr = SettingsServices::Gdpr()) { gdpr->OpenCCPAUrl(); }
    return;
  }
  QTrackEvents::SendGdprPin("ok");
  Create(_pdrPopup);
}

// Shared by both PIN flows, and also called directly when there is no manager to ask.
void SettingsActions::OnGdprPinFail() {
  QTrackEvents::SendGdprPin("fail");
  ShowAlert(ErrorAlert(SettingsTerms::Text("PinErrorDesc")));
}

void SettingsActions::OnGdprStatusCompleted() {
  QTrackEvents::SendGdprOpenUrl(std::string());
  const GDPRManager* gdpr = SettingsServices::Gdpr();
  if (!gdpr) { return; }
  // Maps the reported status to one popup. Only Delete looks further, at the compliance type:
  // "COPPA" gets its own popup and any other value the GDPR one. None opens nothing.
  switch (gdpr->Status()) {
    case GdprStatus::Suspend:
      OpenGdprSuspendPopup();
      break;
    case GdprStatus::PendingDelete:
      OpenGdprPendingDeletePopup();
      break;
    case GdprStatus::Delete:
      if (gdpr->ComplianceType() == "COPPA") {
        OpenCoppaDeletePopup();
      } else {
        OpenGdprDeletePopup();
      }
      break;
    case GdprStatus::None:
      break;
  }
}

void SettingsActions::OpenGdprDeletePopup() {
  Create(_gdprDeletePopup);
}

void SettingsActions::OpenCoppaDeletePopup() {
  Create(_coppaDeletePopup);
}

void SettingsActions::OpenGdprSuspendPopup() {
  Create(_gdprSuspendPopup);
}

void SettingsActions::OpenGdprPendingDeletePopup() {
  Create(_gdprPendingDeletePopup);
}
