/*
 * Checks that a tableau squeezes its cards so that the longest pile fits the window, and loosens
 * them again when there is room. Build sets up a camera, a main canvas and one tableau for a
 * window size and hands over nineteen cards; the tests then measure the card positions in the
 * world. The spacing is judged through OpenRatio, the share of a card's height that stays visible
 * under the next one. Camera and tableau share one placeholders object and depend on the current
 * orientation, so measurements make sense only after Build.
 */
#include "core/board/Tableau.h"

#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/cards/Card.h"
#include "core/cards/RawIndicesTestSupport.h"
#include "engine/camera/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/platform/ScreenState.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "shell/main/MainCanvas.h"
#include "shell/main/MainCanvasPlaceholders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;

// Height of a card in world units. Positions are card centres, so half of it leads to the lower
// edge.
constexpr float H = 0.45f;

// One tableau in a real camera's view, holding the longest pile a game can have: six face-down
// cards under a run from King to Ace.
class TableauSqueezeTest : public ::testing::Test {
 protected:
  void SetUp() override { SolitaireMessenger::ClearRegistrations(); }
  void TearDown() override { SolitaireMessenger::ClearRegistrations(); }

  void Build(int width, int height) {
    // The old application has to be gone before the new one is constructed. Assigning the new one
    // directly would have both alive for a moment.
    app.reset();
    Engine::ApplicationOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.dpi = 160;
    app = std::make_unique<Engine::Application>(options);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(Engine::Camera::MainCameraTag);
    camera->AddComponent<Engine::Camera>();
    auto placeholders = std::make_shared<MainCanvasPlaceholders>();
    camera->AddComponent<SolitaireCamera>()->_placeholders = placeholders;
    GameObject::Create("ScreenCanvas")->AddComponent<MainCanvas>()->GetGameObject()->SetTag(MainCanvas::Tag);
    GameObject* object = GameObject::Create("Tableau");
    object->GetTransform()->SetLocalPosition({0.93f, -0.55f, 0});
    tableau = object->AddComponent<Tableau>();
    tableau->_placeholders = placeholders;
    // The last of the seven tableau numbers, matching the position at the right of the table. It
    // is set, like the placeholders, before the tableau is prepared, and the cards come after
    // that.
    tableau->rawIndex = 106;
    tableau->PrepareTableau();
    std::vector<Card*> closed;
    std::vector<Card*> open;
    GameShadowTableau shadow;
    // Card objects and raw indices are added in step, so an entry in one list belongs to the entry
    // at the same place in the other. The closed cards are diamonds because the run below uses
    // only hearts and spades, which keeps the indices distinct.
    for (int k = 0; k < 6; ++k) {
      closed.push_back(NewCard());
      shadow.closeCards.push_back(Diamond(1 + k));
    }
    // Odd ranks are hearts and even ranks spades, which gives thirteen open cards in alternating
    // colours from the red king down to the red ace.
    for (int rank = 13; rank >= 1; --rank) {
      open.push_back(NewCard());
      shadow.openCards.push_back(rank % 2 ? Heart(rank) : Spade(rank));
    }
    tableau->StartFromShadowPresentation(shadow, closed, open);
    app->StepFrames(2);
  }
  // The collider is added before the card, and the touch strip test reads its size and offset
  // later.
  Card* NewCard() {
    GameObject* o = GameObject::Create("Card");
    o->AddComponent<Engine::BoxCollider2D>();
    return o->AddComponent<Card>();
  }
  // Follows the chain from the first open card until no card follows, so the king comes first and
  // the ace last. The result is empty if no card is open, and LastBottom must not be called then.
  std::vector<Card*> Run() const {
    std::vector<Card*> out;
    for (Card* c = tableau->GetFirstOpenCard(); c; c = c->followingCard) { out.push_back(c); }
    return out;
  }
  // The edge the pile must keep above: the toolbar in portrait, the screen's bottom edge in landscape.
  static float Limit() {
    return SolitaireCamera::CurrentOrientation == SolitaireOrientation::Portrait ? MainCanvas::GetToolbarStartY()
                                                                                 : SolitaireCamera::GetScreenBottomY();
  }
  float LastBottom() const { return Run().back()->GetTransform()->Position().y - H / 2; }

  std::unique_ptr<Engine::Application> app;
  Tableau* tableau = nullptr;
};

// The windows range from tall and narrow to very flat. The flat ones force the strongest squeeze,
// while the upper bound on the ratio makes sure that a roomy window does not spread the pile
// without limit.
TEST_F(TableauSqueezeTest, TheLastCardOfTheLongestPileStaysOnScreenWhateverTheWindowsShape) {
  struct Case {
    int width;
    int height;
  };
  constexpr Case cases[] = {{320, 480},  {540, 960},  {1080, 1920}, {1000, 1000}, {1280, 720},
                            {1280, 576}, {1280, 400}, {2400, 1080}, {1920, 1080}, {400, 1280}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Build(c.width, c.height);
    EXPECT_GE(LastBottom(), Limit());
    EXPECT_LE(tableau->OpenRatio(), Tableau::PortraitOpenPrevBigCardVisibleRatio);
    // Every card keeps the spacing of the layout, so each one shows a strip.
    std::vector<Card*> run = Run();
    // Starts at the second card and compares it with the one it lies on, which gives twelve steps
    // for thirteen cards. A ratio of 0.2, for example, would mean a step of 0.09.
    for (std::size_t d = 1; d < run.size(); ++d) {
      float step = run[d - 1]->GetTransform()->Position().y - run[d]->GetTransform()->Position().y;
      EXPECT_NEAR(step, H * tableau->OpenRatio(), 1e-4);
      EXPECT_GT(step, 0.0f);
    }
    // The next Build replaces the application, so listeners of the present camera and tableau are
    // dropped before their objects go.
    SolitaireMessenger::ClearRegistrations();
  }
}

TEST_F(TableauSqueezeTest, AWindowGrownTallerLoosensThePileAndItsTouchStripsAgain) {
  Build(1280, 400);
  float tight = tableau->OpenRatio();
  // The flat window has to squeeze the pile for real; otherwise a looser pile after the resize
  // would prove nothing.
  ASSERT_LT(tight, Tableau::PrevOpenSmallCardVisibleRatio);
  // Changes the window of the running application instead of building a new one, so the tableau
  // must notice it by itself within the next frames.
  app->Screen().Resize(1280, 1000);
  app->StepFrames(2);
  EXPECT_GT(tableau->OpenRatio(), tight);
  EXPECT_GE(LastBottom(), Limit());
  // A covered card takes touches on the strip it shows, no less.
  Card* covered = Run().front();
  auto* area = covered->GetComponent<Engine::BoxCollider2D>();
  EXPECT_EQ(covered->inputCapacity, InputCapacity::TOP_CUSTOM);
  EXPECT_NEAR(area->Size().y, H * tableau->OpenRatio(), 1e-4);
  // The strip lies at the top of the card, so its centre moves up by half of the hidden part. With
  // a ratio of 0.2 the strip is 0.09 high and its centre is 0.18 above the card's, which puts its
  // upper edge at 0.225, half the card height.
  EXPECT_NEAR(area->Offset().y, (1 - tableau->OpenRatio()) * 0.5f * H, 1e-4);
}

}  // namespace
