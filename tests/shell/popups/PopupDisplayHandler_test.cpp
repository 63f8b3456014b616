/*
 * Drives popup display handlers through showing, closing and reopening by stepping frames, and
 * checks opacity, the active flag and the back-key list at each point. Activating a popup or
 * calling Show starts the fade in and lists it with the manager. OnClose, or a back press, takes
 * it off the list at once, but deactivation and onClosed wait for the end of the fade. The last
 * tests cover fitting the content into the popup and the force handler, which stays off the
 * back-key list.
 */
#include "shell/popups/PopupDisplayHandler.h"

#include "core/board/SolitaireOrientation.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "shell/popups/ForceDisplayHandler.h"
#include "tests/shell/popups/PopupTestScene.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;

class PopupDisplayHandlerTest : public PopupTestScene {};

TEST_F(PopupDisplayHandlerTest, ShowingFadesInFromTransparentAndRegistersTheBackKey) {
  auto* popup = MakePopup<PopupDisplayHandler>("Popup");
  popup->GetGameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(popup->Group()->Alpha(), 0) << "transparent until the fade's first step";
  EXPECT_EQ(manager->GetHandlers().size(), 1u);
  // StepFade's 13 frames are slightly more than a whole fade, so six frames land part of the way
  // through, where opacity is strictly between 0 and 1.
  app->StepFrames(6);
  EXPECT_GT(popup->Group()->Alpha(), 0);
  EXPECT_LT(popup->Group()->Alpha(), 1);
  StepFade();
  EXPECT_FLOAT_EQ(popup->Group()->Alpha(), 1);
}

TEST_F(PopupDisplayHandlerTest, OnClosedRunsOnceAfterTheFadeOutAndThePopupIsDeactivated) {
  auto* popup = MakePopup<PopupDisplayHandler>("Popup");
  std::vector<bool> activeWhenClosed;
  // Each call adds one entry, so the size counts the closes, and the stored value tells whether
  // the popup was still active when the action ran.
  popup->onClosed = [&] { activeWhenClosed.push_back(popup->GetGameObject()->ActiveSelf()); };
  popup->GetGameObject()->SetActive(true);
  StepFade();
  popup->OnClose();
  popup->OnClose();  // a second tap on the close button while it fades out
  EXPECT_TRUE(manager->GetHandlers().empty()) << "off the back-key list at once";
  EXPECT_TRUE(activeWhenClosed.empty()) << "not when OnClose is called";
  StepFade();
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(popup->Group()->Alpha(), 0);
  EXPECT_EQ(activeWhenClosed, (std::vector<bool>{false}));

  popup->Show();
  StepFade();
  // The second close goes through the back-key entry point instead of OnClose and has to reach the
  // same action.
  popup->HandleBackButton();
  StepFade();
  EXPECT_EQ(activeWhenClosed.size(), 2u) << "the action stays assigned for the next close";
}

TEST_F(PopupDisplayHandlerTest, TheBackKeyClosesThePopupShownLastFirst) {
  auto* first = MakePopup<PopupDisplayHandler>("First");
  auto* second = MakePopup<PopupDisplayHandler>("Second");
  first->GetGameObject()->SetActive(true);
  second->GetGameObject()->SetActive(true);
  StepFade();
  // The list holds first, then second, and a press takes the last entry, so second closes while
  // first stays up for the next press.
  manager->OnBackKey();
  StepFade();
  EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
  manager->OnBackKey();
  StepFade();
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
}

TEST_F(PopupDisplayHandlerTest, ShowingAgainWhileShownMovesItToTheTopWithoutASecondEntry) {
  auto* first = MakePopup<PopupDisplayHandler>("First");
  auto* second = MakePopup<PopupDisplayHandler>("Second");
  first->GetGameObject()->SetActive(true);
  second->GetGameObject()->SetActive(true);
  // The list goes from first, second to second, first. The repeated call finds it already at the
  // end and must not add it again.
  first->Show();
  first->Show();
  ASSERT_EQ(manager->GetHandlers().size(), 2u);
  EXPECT_EQ(manager->GetHandlers().back(), first);
  manager->OnBackKey();
  StepFade();
  EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
  EXPECT_EQ(manager->GetHandlers().size(), 1u) << "one press took it off entirely";
}

TEST_F(PopupDisplayHandlerTest, ShowingWhileClosingTurnsTheFadeRoundAndTheCloseNeverCompletes) {
  auto* popup = MakePopup<PopupDisplayHandler>("Popup");
  int closed = 0;
  popup->onClosed = [&] { ++closed; };
  popup->GetGameObject()->SetActive(true);
  StepFade();
  popup->OnClose();
  // Five frames leave the fade out unfinished, so there is an opacity between the ends to compare
  // with after Show.
  app->StepFrames(5);
  const float midClose = popup->Group()->Alpha();
  popup->Show();
  app->StepFrames(1);
  EXPECT_GT(popup->Group()->Alpha(), midClose) << "the fade turned round";
  StepFade();
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(popup->Group()->Alpha(), 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(manager->GetHandlers().size(), 1u);
}

TEST_F(PopupDisplayHandlerTest, DestroyOnCloseRemovesThePopupAfterItsClosedAction) {
  auto* popup = MakePopup<PopupDisplayHandler>("Popup");
  popup->destroyOnClose = true;
  // A handle reads as null once its object is destroyed, where a plain pointer would dangle.
  Engine::Handle<GameObject> object = popup->GetGameObject();
  bool closed = false;
  // Becomes true only if the object still exists when the action runs, which proves that
  // destruction comes after it.
  popup->onClosed = [&] { closed = object.Get() != nullptr; };
  object->SetActive(true);
  StepFade();
  popup->OnClose();
  StepFade();
  app->StepFrames(1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(object);
  EXPECT_TRUE(manager->GetHandlers().empty());
}

// The panel shrinks whole, by the one factor that fits it inside the margin: a panel both too tall and
// too wide takes the smaller factor, not both (which left it smaller than needed), and never goes flat.
TEST_F(PopupDisplayHandlerTest, AdjustSizeFitsTheContentIntoThePopup) {
  struct Case {
    Engine::Vector2 content;
    Engine::Vector3 scale;
  };
  // The margin is kept on both sides, so it counts twice along each axis.
  constexpr float m = 2 * PopupDisplayHandler::ScreenMargin;
  constexpr float tall = (800.0f - m) / 1000.0f, wide = (600.0f - m) / 900.0f;
  // Every popup is 600 by 800. Content of 500 by 700 already fits and is not enlarged. At 900 by
  // 1000 both axes overflow and the width gives the smaller factor, so it scales both. Content of
  // exactly 600 by 800 still shrinks, because the margin has to stay free. Depth keeps a scale of
  // 1.
  const Case cases[] = {
      {{500, 700}, {1, 1, 1}},
      {{500, 1000}, {tall, tall, 1}},
      {{900, 700}, {wide, wide, 1}},
      {{900, 1000}, {wide, wide, 1}},
      {{600, 800}, {(600.0f - m) / 600.0f, (600.0f - m) / 600.0f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.content.x << "x" << c.content.y);
    auto* popup = MakePopup<PopupDisplayHandler>("Popup", {600, 800});
    auto* content = GameObject::Create("Content", popup->GetGameObject())->AddComponent<Engine::RectTransform>();
    content->SetSizeDelta(c.content);
    // Assigned while the popup is still inactive, so the content is in place when activation leads
    // to the fit.
    popup->_popupContent = content;
    popup->GetGameObject()->SetActive(true);
    app->StepFrames(1);
    EXPECT_NEAR(content->LocalScale().x, c.scale.x, 1e-5);
    EXPECT_NEAR(content->LocalScale().y, c.scale.y, 1e-5);
    EXPECT_NEAR(content->LocalScale().z, c.scale.z, 1e-5);
    GameObject::DestroyImmediate(popup->GetGameObject());
  }
}

TEST_F(PopupDisplayHandlerTest, AnOrientationChangeRecomputesTheFit) {
  auto* popup = MakePopup<PopupDisplayHandler>("Popup", {600, 800});
  auto* content = GameObject::Create("Content", popup->GetGameObject())->AddComponent<Engine::RectTransform>();
  content->SetSizeDelta({500, 700});
  popup->_popupContent = content;
  popup->GetGameObject()->SetActive(true);
  app->StepFrames(1);
  EXPECT_FLOAT_EQ(content->LocalScale().x, 1);
  // Now 700 of content height meets a popup only 350 high, so height decides the factor, while the
  // 500 width has room in 800. No frame is stepped after the broadcast, so the new scale must be
  // set by the time it returns.
  popup->GetComponent<Engine::RectTransform>()->SetSizeDelta({800, 350});
  SolitaireMessenger::Broadcast<SolitaireOrientation>(SolitaireMessengerEvents::OrientationChanged,
                                                      SolitaireOrientation::Landscape);
  EXPECT_FLOAT_EQ(content->LocalScale().y, (350.0f - 2 * PopupDisplayHandler::ScreenMargin) / 700.0f);
}

TEST_F(PopupDisplayHandlerTest, TheForceHandlerFadesAndDeactivatesWithoutTheBackKey) {
  auto* popup = MakePopup<ForceDisplayHandler>("Forced");
  popup->GetGameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(popup->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 0);
  StepFade();
  EXPECT_FLOAT_EQ(popup->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
  // MakePopup gives this object a BackButtonHandler too, so the empty list comes from the force
  // handler not registering it.
  EXPECT_TRUE(manager->GetHandlers().empty());
  popup->OnClose();
  StepFade();
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(popup->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 0);
}

}  // namespace
