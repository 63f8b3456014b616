/*
 * Checks the yes/no box: Show takes an accept action and an optional decline action, fills the
 * labels with translated terms and activates the box, and a click runs the matching action and
 * hides it again. The fixture adds the terms and builds one inactive box under the screen. The box
 * is reused and not destroyed, so the same object can be shown again with new actions.
 */
#include "shell/popups/DialogBox.h"

#include "engine/resources/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/shell/popups/PopupTestScene.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;

class DialogBoxTest : public PopupTestScene {
 protected:
  void SetUp() override {
    PopupTestScene::SetUp();
    // The translations differ from their keys, so a label that showed the bare key Yes would not
    // match Yes!.
    Engine::Localization::Current().AddTerms(
        "en", {{"Yes", "Yes!"}, {"No", "No!"}, {"StatsReset_Header", "Reset?"}, {"StatsReset_Content", "Sure?"}});
    GameObject* o = GameObject::Create("Dialog", screen);
    o->SetActive(false);
    box = o->AddComponent<DialogBox>();
    // Returns the button and hands its label back through the reference, so one call fills both
    // fields of the box.
    auto button = [&](const char* name, Engine::UI::Label*& text) {
      GameObject* b = GameObject::Create(name, o);
      b->AddComponent<Engine::RectTransform>();
      text = GameObject::Create("Text", b)->AddComponent<Engine::UI::Label>();
      return b->AddComponent<Engine::UI::Button>();
    };
    box->_acceptButton = button("Accept", box->_acceptText);
    box->_declineButton = button("Decline", box->_declineText);
    box->_headerText = GameObject::Create("Header", o)->AddComponent<Engine::UI::Label>();
    box->_contentText = GameObject::Create("Content", o)->AddComponent<Engine::UI::Label>();
  }

  DialogBox* box = nullptr;
};

TEST_F(DialogBoxTest, ShowsTheTranslatedTermsAndHidesAfterEitherAnswer) {
  // The second round shows the same box again. Its list holds one entry only if the accept action
  // of the first round is gone.
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    std::vector<std::string> ran;
    box->Show([&] { ran.push_back("accept"); }, [&] { ran.push_back("decline"); });
    EXPECT_TRUE(box->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(box->_declineButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(box->_acceptText->GetText(), "Yes!");
    EXPECT_EQ(box->_declineText->GetText(), "No!");
    EXPECT_EQ(box->_headerText->GetText(), "Reset?");
    EXPECT_EQ(box->_contentText->GetText(), "Sure?");
    (accept ? box->_acceptButton : box->_declineButton)->Click();
    EXPECT_EQ(ran, (std::vector<std::string>{accept ? "accept" : "decline"}));
    EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
  }
}

TEST_F(DialogBoxTest, WithoutADeclineActionTheDeclineButtonIsHidden) {
  int accepted = 0;
  // With the second argument left out there is nothing to run on a refusal, so only the accept
  // button is offered.
  box->Show([&] { ++accepted; });
  EXPECT_FALSE(box->_declineButton->GetGameObject()->ActiveSelf());
  box->_acceptButton->Click();
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(manager->GetHandlers().empty()) << "the box never takes the back key";
}

}  // namespace
