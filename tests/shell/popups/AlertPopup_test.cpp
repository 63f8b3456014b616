/*
 * Checks alerts that AlertPopup::Show makes from a template and an AlertModel. The fixture wires a
 * template with two texts and three buttons under an inactive holder; Show puts a copy on the
 * screen, fills it from the model and gives it the submit action. Closing runs through
 * PopupDisplayHandler, which fades the alert and then destroys it, so the tests step the fade
 * before looking at the outcome. A weak handle to the latest alert tells whether it still exists.
 */
#include "shell/popups/AlertPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "tests/shell/popups/PopupTestScene.h"

#include <string>

namespace {

using Engine::GameObject;

class AlertPopupTest : public PopupTestScene {
 protected:
  void SetUp() override {
    PopupTestScene::SetUp();
    // The template waits under an inactive holder, itself active, as a stored template is.
    GameObject* holder = GameObject::Create("Templates");
    holder->SetActive(false);
    auto* display = MakePopup<PopupDisplayHandler>("Alert", {600, 800}, holder);
    // Makes the end of the fade destroy the copy; the tests for closing rely on the handle turning
    // empty.
    display->destroyOnClose = true;
    GameObject* o = display->GetGameObject();
    // Active in itself but not in the hierarchy, because the holder is off. A copy placed under
    // the screen is therefore active without a further call.
    o->SetActive(true);
    alertTemplate = o->AddComponent<AlertPopup>();
    auto label = [&](const char* name) { return GameObject::Create(name, o)->AddComponent<Engine::UI::Label>(); };
    auto button = [&](const char* name) {
      GameObject* b = GameObject::Create(name, o);
      b->AddComponent<Engine::RectTransform>();
      return b->AddComponent<Engine::UI::Button>();
    };
    alertTemplate->_titleText = label("Title");
    alertTemplate->_descriptionText = label("Description");
    alertTemplate->_submitButton = button("Submit");
    alertTemplate->_submitButtonText =
        GameObject::Create("Text", alertTemplate->_submitButton->GetGameObject())->AddComponent<Engine::UI::Label>();
    alertTemplate->_cancelButton = button("Cancel");
    alertTemplate->_cancelButtonText =
        GameObject::Create("Text", alertTemplate->_cancelButton->GetGameObject())->AddComponent<Engine::UI::Label>();
    alertTemplate->_closeButton = button("Close");
  }

  AlertPopup* Show(const AlertModel& model, std::function<void()> onSubmit = {}) {
    // A missing template gives null, in which case the handle keeps its earlier value.
    AlertPopup* alert = AlertPopup::Show(alertTemplate, screen, model, std::move(onSubmit));
    if (alert) { object = alert->GetGameObject(); }
    return alert;
  }
  bool Shown(Engine::UI::Button* b) const { return b->GetGameObject()->ActiveSelf(); }

  AlertPopup* alertTemplate = nullptr;
  // Turns false once the object is destroyed, so it can be tested after the alert pointer is no
  // longer valid.
  Engine::Handle<GameObject> object;
};

// An alert the player must act on: a submit button only, action required, and no closing on
// submit.
AlertModel ForcedUpdate() {
  return {"Update", "Please update", {"Store", true}, {"", false}, true, false};
}

TEST_F(AlertPopupTest, TheModelFillsTheTextsAndShowsOnlyItsButtons) {
  AlertPopup* alert = Show({"Error", "No connection", {"", false}, {"OK", true}, false, false});
  ASSERT_NE(alert, nullptr);
  EXPECT_NE(alert, alertTemplate);
  EXPECT_EQ(alert->_titleText->GetText(), "Error");
  EXPECT_EQ(alert->_descriptionText->GetText(), "No connection");
  EXPECT_EQ(alert->_cancelButtonText->GetText(), "OK");
  // A button whose flag in the model is false is switched off. The close button has no flag of its
  // own and shows here because the alert does not require an action.
  EXPECT_FALSE(Shown(alert->_submitButton));
  EXPECT_TRUE(Shown(alert->_cancelButton));
  EXPECT_TRUE(Shown(alert->_closeButton));
  EXPECT_EQ(alertTemplate->_titleText->GetText(), "") << "the template is left as it was";
  // An alert that may be dismissed takes one place on the back-key list.
  EXPECT_EQ(manager->GetHandlers().size(), 1u);
}

TEST_F(AlertPopupTest, CancelAndCloseFadeTheAlertOutAndDestroyIt) {
  for (const char* which : {"cancel", "close", "back"}) {
    SCOPED_TRACE(which);
    AlertPopup* alert = Show({"Error", "", {"", false}, {"OK", true}, false, false});
    StepFade();
    std::string w = which;
    if (w == "cancel") {
      alert->_cancelButton->Click();
    } else if (w == "close") {
      alert->_closeButton->Click();
    } else {
      manager->OnBackKey();
    }
    StepFade();
    // One more frame after the fade lets the destruction take effect before the handle is read.
    app->StepFrames(1);
    EXPECT_FALSE(object);
    EXPECT_TRUE(manager->GetHandlers().empty());
  }
}

TEST_F(AlertPopupTest, SubmitRunsItsEventAndClosesOnlyWithCloseOnSubmit) {
  for (bool closeOnSubmit : {false, true}) {
    SCOPED_TRACE(closeOnSubmit);
    int submitted = 0;
    AlertPopup* alert = Show({"Thanks", "Sent", {"OK", true}, {"", false}, false, closeOnSubmit}, [&] { ++submitted; });
    StepFade();
    alert->_submitButton->Click();
    StepFade();
    app->StepFrames(1);
    EXPECT_EQ(submitted, 1);
    // The submit action runs in both rounds; only the last flag of the model decides whether the
    // alert survives the click.
    EXPECT_EQ(static_cast<bool>(object), !closeOnSubmit);
    // The first round leaves its alert open, so it is removed at once and the second round starts
    // with an empty screen.
    if (object) { GameObject::DestroyImmediate(object.Get()); }
  }
}

TEST_F(AlertPopupTest, AnActionRequiredAlertIgnoresTheBackKeyAndStaysAfterItsButton) {
  int storeOpened = 0;
  AlertPopup* alert = Show(ForcedUpdate(), [&] { ++storeOpened; });
  StepFade();
  EXPECT_FALSE(Shown(alert->_closeButton));
  EXPECT_FALSE(Shown(alert->_cancelButton));
  EXPECT_TRUE(manager->GetHandlers().empty()) << "off the back-key list";
  // Two clicks must run the action twice: the alert stays usable after the first, so the player
  // can go to the store again.
  alert->_submitButton->Click();
  alert->_submitButton->Click();
  StepFade();
  EXPECT_EQ(storeOpened, 2);
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->ActiveSelf());
  // Full alpha after the time of a fade shows that no fade-out was started.
  EXPECT_FLOAT_EQ(object->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
}

TEST_F(AlertPopupTest, ApplyingTheModelAgainDoesNotDoubleTheButtons) {
  int submitted = 0;
  AlertPopup* alert = Show({"A", "", {"OK", true}, {"", false}, false, false}, [&] { ++submitted; });
  // The second model replaces the texts, while the submit action given to Show stays. If applying
  // it added another click listener, the single click below would count 2.
  alert->OnApplyAlertModel({"B", "", {"OK", true}, {"", false}, false, false});
  alert->_submitButton->Click();
  EXPECT_EQ(submitted, 1);
  EXPECT_EQ(alert->_titleText->GetText(), "B");
}

TEST_F(AlertPopupTest, NoTemplateShowsNothing) {
  EXPECT_EQ(AlertPopup::Show(nullptr, screen, ForcedUpdate()), nullptr);
}

}  // namespace
