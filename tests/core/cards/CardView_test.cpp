#include "core/cards/CardView.h"

#include "core/bus/SolitaireMessenger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/WorldLabel.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::WorldLabel;

CardView::Face MakeFace(GameObject* card, const char* name) {
  CardView::Face face;
  face.object = GameObject::Create(name, card);
  face.rank = GameObject::Create("Rank", face.object)->AddComponent<WorldLabel>();
  face.suit = GameObject::Create("Suit", face.object)->AddComponent<WorldLabel>();
  face.suitCenter = GameObject::Create("SuitCenter", face.object)->AddComponent<WorldLabel>();
  face.indexSuit = GameObject::Create("IndexSuit", face.object)->AddComponent<WorldLabel>();
  return face;
}

// A card view with both normal layouts and the five background renderers, as the game scene builds it.
class CardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SolitaireMessenger::ClearRegistrations();
    GameObject* card = GameObject::Create("Card");
    card->SetActive(false);
    view = card->AddComponent<CardView>();
    view->_bigCardFace = MakeFace(card, "BigFace");
    view->_smallCardFace = MakeFace(card, "SmallFace");
    Engine::SpriteRenderer** renderers[] = {&view->_fullBackground, &view->_openLargeBackground,
                                            &view->_openSmallBackground, &view->_tabletShortBackground,
                                            &view->_phoneShortBackground};
    for (Engine::SpriteRenderer** r : renderers) {
      *r = GameObject::Create("Renderer", card)->AddComponent<Engine::SpriteRenderer>();
    }
    card->SetActive(true);
    view->UpdateDeck();
  }
  void TearDown() override { SolitaireMessenger::ClearRegistrations(); }

  Engine::Application app;
  CardView* view = nullptr;
};

TEST_F(CardViewTest, TheCornerIndexShowsTheSuitUnderTheRank) {
  CardModel ten;
  ten.Initialize(36);  // 10 of hearts
  view->Initialize(ten);
  for (CardView::Face* face : {&view->_bigCardFace, &view->_smallCardFace}) {
    EXPECT_EQ(face->rank->GetText(), "10");
    EXPECT_EQ(face->indexSuit->GetText(), "!");
    EXPECT_EQ(face->indexSuit->GetColor(), Engine::Color(1, 0, 0, 1));
  }
}

TEST_F(CardViewTest, ACoveredCardHidesWhatLiesBelowItsVisibleStripAndShowsItAgainWhenUncovered) {
  CardModel queen;
  queen.Initialize(12);
  view->Initialize(queen);
  view->Open(false, nullptr, false);
  CardView::Face& face = view->_bigCardFace;
  view->OptimizeOpenBackground();
  EXPECT_FALSE(face.suitCenter->Enabled());
  EXPECT_FALSE(face.indexSuit->Enabled()) << "the corner suit would peek out cut above the next card";
  EXPECT_TRUE(face.rank->Enabled());
  EXPECT_TRUE(face.suit->Enabled());
  view->ResetOpenBackground();
  EXPECT_TRUE(face.suitCenter->Enabled());
  EXPECT_TRUE(face.indexSuit->Enabled());
}

}  // namespace
