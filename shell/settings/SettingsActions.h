#pragma once

// The settings sheet's answers to the list's action rows: the customization panels, the scoring
// and statistics popups, the share sheet, the feedback form and its outcome alerts, and the legal
// and privacy popups with their PIN and status flows. Every popup it creates goes under its own
// rectangle, which sits on a canvas that is always drawn, so an alert raised while the sheet is
// closed is still seen.
//
// It installs the terms manager's legal popup hook when it starts: a mandatory terms popup that was
// requested before (one waiting from an earlier launch) is queued then, later requests at once.

#include "core/board/BusListeners.h"
#include "engine/runtime/Component.h"

#include <string>

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine
class AlertPopup;
class LegalPopup;
struct AlertModel;

class SettingsActions : public Engine::Component {
 public:
  // Settings of the build: the link the share text ends with.
  static constexpr const char* ShareLinkSetting = "share.appLink";
  static constexpr const char* DefaultShareLink = "https://www.qavix.com/solitaire";

  SettingsActions() = default;
  SettingsActions(const SettingsActions& other);

  // Scene data.
  Engine::GameObject* ScorePopup = nullptr;
  Engine::GameObject* StatsPopup = nullptr;
  Engine::GameObject* FeedbackPopup = nullptr;
  AlertPopup* _alertTemplate = nullptr;
  Engine::GameObject* _gdprDeletePopup = nullptr;
  Engine::GameObject* _coppaDeletePopup = nullptr;
  Engine::GameObject* _gdprSuspendPopup = nullptr;
  Engine::GameObject* _gdprPendingDeletePopup = nullptr;
  Engine::GameObject* _pdrPopup = nullptr;
  LegalPopup* _legalPopup = nullptr;
  Engine::GameObject* _mandatoryTosPpPopup = nullptr;
  // Where the popups go; the component's own rectangle when not set.
  Engine::RectTransform* _rectTransform = nullptr;

  void Start() override;
  void OnDestroy() override;
  void DescribeReferences(Engine::References& refs) override;

  void OnDeckAction();
  void OnBackgroundAction();
  void OnScoreAction();
  void OnStatsAction();
  void OnShareAction();
  void OnFeedbackAction();
  void OnFeedbackSent();
  void OnFeedbackFailed();
  void OnLegalAction();
  void OnTosAction();
  void OnPpAction();
  void OnPdrAction();
  void OnCcpaAction();
  void OnGdprPinSuccess();
  void OnGdprPinFail();
  void OnGdprStatusCompleted();
  void OpenGdprDeletePopup();
  void OpenCoppaDeletePopup();
  void OpenGdprSuspendPopup();
  void OpenGdprPendingDeletePopup();

  bool pinRequestedForDataRequest = false;

 private:
  // Queues the mandatory terms popup as a between-games popup action; the terms manager's hook.
  void QueueMandatoryTosPp();
  void ShowMandatoryTosPp();
  // The share text: the translated invitation, ": ", the link.
  static std::string ShareText();
  AlertPopup* ShowAlert(const AlertModel& model);
  Engine::GameObject* Create(const Engine::GameObject* popupTemplate);
  Engine::GameObject* Parent() const;

  BusListeners _listeners;
};
