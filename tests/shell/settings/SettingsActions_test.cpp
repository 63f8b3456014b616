/*
 * Drives the settings actions by calling their entry points or posting bus events, then checks
 * what the player would get: a copied alert or legal popup, an opened URL or a share. The fixture
 * hands the component its stored templates, and the tests find the copies by searching the
 * component's object tree and skipping the template. Connection state, opened URLs and shares sit
 * in static services, so they are prepared before each test. Popups fade over frames, so the tests
 * on closing step the application before they look at the result.
 */
#include "shell/settings/SettingsActions.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/TosPpManager.h"
#include "shell/popups/AlertPopup.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "shell/settings/ClosePopupButton.h"
#include "shell/settings/LegalPopup.h"
#include "shell/settings/SettingsTerms.h"
#include "tests/shell/settings/SettingsTestScene.h"
#include "tests/support/PostCounter.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Events = SolitaireMessengerEvents;

// The settings actions on their own canvas with an alert template and a legal popup template, both
// stored under an inactive holder as the scene keeps them.
class SettingsActionsTest : public SettingsTestScene {
 protected:
  void SetUp() override {
    SettingsTestScene::SetUp();
    // These services are static and outlive a test, so the connection is forced on and both lists
    // are emptied; otherwise a URL or share from an earlier test would break the exact
    // comparisons.
    Engine::Reachability::SetOnline(true);
    Engine::UrlOpener::SetRecording(true);
    Engine::UrlOpener::ClearOpened();
    Engine::ShareSheet::ClearShared();
    GameObject* root = Part(screen, "Popups");
    GameObject* templates = Part(root, "Templates");
    // The holder is switched off, which hides both templates whatever their own flag says: the
    // alert template keeps its own flag on, while the legal one is switched off itself as well.
    templates->SetActive(false);
    actions = root->AddComponent<SettingsActions>();
    actions->_alertTemplate = AlertTemplate(templates);
    actions->_legalPopup = LegalTemplate(templates);
    feedback = Popup(root, "Feedback");
    feedback->SetActive(false);
    actions->FeedbackPopup = feedback;
    app->Step();
  }
  void TearDown() override {
    // Recording and the connection are static switches, so they are put back here and do not leak
    // into other tests of the same process.
    Engine::UrlOpener::SetRecording(false);
    Engine::Reachability::SetOnline(true);
    SettingsTestScene::TearDown();
  }
  // With destroyOnClose set, a closed popup leaves the tree after its fade, which the tests on
  // closing rely on when they expect the copy to be gone.
  static GameObject* Popup(GameObject* parent, const char* name) {
    GameObject* o = Part(parent, name);
    o->AddComponent<Engine::UI::CanvasGroup>();
    o->AddComponent<BackButtonHandler>();
    o->AddComponent<PopupDisplayHandler>()->destroyOnClose = true;
    return o;
  }
  static AlertPopup* AlertTemplate(GameObject* templates) {
    GameObject* o = Popup(templates, "Alert");
    auto* alert = o->AddComponent<AlertPopup>();
    alert->_titleText = Part(o, "Title")->AddComponent<Engine::UI::Label>();
    alert->_descriptionText = Part(o, "Description")->AddComponent<Engine::UI::Label>();
    alert->_submitButton = Part(o, "Submit")->AddComponent<Engine::UI::Button>();
    alert->_submitButtonText = Part(alert->_submitButton->GetGameObject(), "Text")->AddComponent<Engine::UI::Label>();
    alert->_cancelButton = Part(o, "Cancel")->AddComponent<Engine::UI::Button>();
    alert->_cancelButtonText = Part(alert->_cancelButton->GetGameObject(), "Text")->AddComponent<Engine::UI::Label>();
    GameObject* close = Part(o, "Close");
    alert->_closeButton = close->AddComponent<Engine::UI::Button>();
    close->AddComponent<ClosePopupButton>();
    return alert;
  }
  static LegalPopup* LegalTemplate(GameObject* templates) {
    GameObject* o = Popup(templates, "Legal");
    o->SetActive(false);
    auto* legal = o->AddComponent<LegalPopup>();
    legal->_tosAccessory = Part(o, "TosBadge");
    // The badge starts off but the CCPA section is left on, so finding that section off in a copy
    // later shows that it was actively hidden.
    legal->_tosAccessory->SetActive(false);
    legal->ccpaContainer = Part(o, "CCPA");
    legal->_tosButton = Part(o, "Terms")->AddComponent<Engine::UI::Button>();
    return legal;
  }
  // The alerts shown now, newest last.
  std::vector<AlertPopup*> Alerts() const {
    std::vector<AlertPopup*> alerts;
    // The search starts at the component's own object, which also holds the stored template, so
    // the template is dropped by pointer. The returned pointers die with their alerts; call this
    // again after stepping frames past a close.
    for (AlertPopup* alert : actions->GetGameObject()->GetComponentsInChildren<AlertPopup>()) {
      if (alert != actions->_alertTemplate) { alerts.push_back(alert); }
    }
    return alerts;
  }

  SettingsActions* actions = nullptr;
  GameObject* feedback = nullptr;
};

TEST_F(SettingsActionsTest, FeedbackWithoutAccountOrConnectionShowsWhyInsteadOfTheForm) {
  struct Case {
    const char* name;
    bool online;
    const char* reason;
  };
  // Both cases run without an account. The second is offline too, so two reasons hold at once, and
  // expecting the connection text pins down which one wins.
  constexpr Case cases[] = {
      {"no account yet", true, "FeedbackConditionPin"},
      {"offline wins over no account", false, "FeedbackConditionOnline"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reachability::SetOnline(c.online);
    actions->OnFeedbackAction();
    EXPECT_FALSE(feedback->ActiveSelf()) << "the form stays shut, nothing is sent";
    // Nothing closes the first case's alert, so the second pass can find two. The check therefore
    // asks for at least one, and back() picks the newest.
    ASSERT_FALSE(Alerts().empty());
    AlertPopup* alert = Alerts().back();
    EXPECT_EQ(alert->_titleText->GetText(), SettingsTerms::Text("Error"));
    EXPECT_EQ(alert->_descriptionText->GetText(), SettingsTerms::Text(c.reason));
    EXPECT_FALSE(alert->_submitButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(alert->_cancelButton->GetGameObject()->ActiveSelf());
  }
}

TEST_F(SettingsActionsTest, TheOutcomeOfASendIsAnAlertWhereverTheSheetIs) {
  // The feedback form is inactive here: the actions react to the bus event alone, so the outcome
  // is announced even when the form is not open.
  SolitaireMessenger::Broadcast<>(Events::FeedbackSent);
  ASSERT_EQ(Alerts().size(), 1u);
  AlertPopup* thanks = Alerts().back();
  EXPECT_EQ(thanks->_titleText->GetText(), SettingsTerms::Text("Thanks"));
  EXPECT_EQ(thanks->_descriptionText->GetText(), SettingsTerms::Text("FeedbackResultSuccess"));
  EXPECT_TRUE(thanks->_submitButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(thanks->_cancelButton->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(thanks->CloseOnSubmit);

  SolitaireMessenger::Broadcast<>(Events::FeedbackFailed);
  // The first alert was not closed, so a count of two shows that the failure adds a copy of its
  // own instead of reusing the open one.
  ASSERT_EQ(Alerts().size(), 2u);
  AlertPopup* failure = Alerts().back();
  EXPECT_EQ(failure->_descriptionText->GetText(), SettingsTerms::Text("FeedbackResultFailure"));
  EXPECT_FALSE(failure->_submitButton->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(failure->CloseOnSubmit);
}

TEST_F(SettingsActionsTest, SharingHandsThePlainTextInvitationToTheShareSheet) {
  actions->OnShareAction();
  auto shared = Engine::ShareSheet::Shared();
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].body, SettingsTerms::Text("ShareAppDesc") + ": " + SettingsActions::DefaultShareLink);
  EXPECT_EQ(shared[0].mimeType, "text/plain");
  EXPECT_EQ(shared[0].chooserTitle, "Solitaire");
  EXPECT_TRUE(shared[0].subject.empty());
  EXPECT_TRUE(shared[0].filePath.empty());
}

TEST_F(SettingsActionsTest, ALegalEntryOpensItsPageOnlyAfterThePopupHasFadedOut) {
  // The 3 is a marker. The last check expects 0, so a skipped write would leave 3, and the default
  // of -1 would reveal a removed key.
  Engine::Preferences::SetInt(SolitairePlayerPrefsKeys::TosPpOptionalTosClicked, 3);
  PostCounter tosClicked(Events::TosPpOptionalTosClicked);
  actions->OnLegalAction();
  app->Step();
  LegalPopup* legal = nullptr;
  for (LegalPopup* popup : actions->GetGameObject()->GetComponentsInChildren<LegalPopup>()) {
    if (popup != actions->_legalPopup) { legal = popup; }
  }
  ASSERT_NE(legal, nullptr);
  EXPECT_FALSE(legal->ccpaContainer->ActiveSelf()) << "no CCPA status, no CCPA section";
  EXPECT_FALSE(legal->_tosAccessory->ActiveSelf()) << "no optional terms in this run";
  // Thirteen frames, about 0.22 s at 60 frames a second, let the popup finish appearing before the
  // tap.
  app->StepFrames(13);
  // The handle is taken while the copy is alive. Once the popup is destroyed the raw pointer
  // dangles, while the handle can still be asked and turns false.
  Engine::Handle<LegalPopup> copy(legal);
  legal->_tosButton->OnClick().Invoke();  // the copy's own entry, bound to the copy
  EXPECT_EQ(tosClicked.count, 1);
  EXPECT_TRUE(Engine::UrlOpener::Opened().empty()) << "the page waits for the fade out";
  app->StepFrames(14);
  // Comparing the whole list also proves that the page was opened exactly once.
  EXPECT_EQ(Engine::UrlOpener::Opened(), (std::vector<std::string>{TosPpManager::TermsOfServiceUrl()}));
  EXPECT_FALSE(copy) << "the copy itself closed and went";
  EXPECT_EQ(Engine::Preferences::GetInt(SolitairePlayerPrefsKeys::TosPpOptionalTosClicked, -1), 0)
      << "a tap in a run without optional terms stores that it opened none";
}

TEST_F(SettingsActionsTest, AnAlertsCloseButtonClosesThatAlertAndNotItsTemplate) {
  SolitaireMessenger::Broadcast<>(Events::FeedbackFailed);
  ASSERT_EQ(Alerts().size(), 1u);
  app->StepFrames(13);
  Alerts().back()->_closeButton->OnClick().Invoke();
  app->StepFrames(14);
  EXPECT_TRUE(Alerts().empty()) << "faded out and destroyed";
  // This reads the template's own flag, which is on even though its holder hides it, so a close
  // that switched off the template by mistake would show here.
  EXPECT_TRUE(actions->_alertTemplate->GetGameObject()->ActiveSelf()) << "the template stays as stored";
}

TEST_F(SettingsActionsTest, APinThatCannotBeHadShowsThePinError) {
  // The error appears within the call, so no frame is stepped. The flag is still set after the
  // alert is shown.
  actions->OnPdrAction();
  ASSERT_EQ(Alerts().size(), 1u);
  EXPECT_EQ(Alerts().back()->_descriptionText->GetText(), SettingsTerms::Text("PinErrorDesc"));
  EXPECT_TRUE(actions->pinRequestedForDataRequest);
}

}  // namespace
