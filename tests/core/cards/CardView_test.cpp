/*
 * Checks which labels a card view shows and which sprites its background renderers draw. The base
 * fixture builds a card by hand and wires the view's fields; the derived one adds named normal
 * sprites and installs a fake themed deck. Initialize gives the view its card, UpdateDeck makes it
 * choose sprites again, and Open and Close switch the full background between front and back.
 * Sprites are told apart by name alone.
 */
#include "core/cards/CardView.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/cards/IDeckArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/text/WorldLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::WorldLabel;

// Builds one face layout under the card, with a separate child object for each label so that a
// label can be switched off without touching the others.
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
    // The card stays inactive until its faces and renderers are wired, so that whatever the view
    // does on activation finds them set.
    card->SetActive(false);
    view = card->AddComponent<CardView>();
    view->_bigCardFace = MakeFace(card, "BigFace");
    view->_smallCardFace = MakeFace(card, "SmallFace");
    // The list holds the addresses of the view's pointer fields, so the loop below fills the
    // fields themselves.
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
  // The card object owns the component; this is only a borrowed pointer.
  CardView* view = nullptr;
};

TEST_F(CardViewTest, TheCornerIndexShowsTheSuitUnderTheRank) {
  CardModel ten;
  ten.Initialize(36);  // 10 of hearts
  view->Initialize(ten);
  for (CardView::Face* face : {&view->_bigCardFace, &view->_smallCardFace}) {
    EXPECT_EQ(face->rank->GetText(), "10");
    // The suit is text, not a sprite: "!" is the character that stands for hearts here.
    EXPECT_EQ(face->indexSuit->GetText(), "!");
    EXPECT_EQ(face->indexSuit->GetColor(), Engine::Color(1, 0, 0, 1));
  }
}

TEST_F(CardViewTest, ACoveredCardHidesWhatLiesBelowItsVisibleStripAndShowsItAgainWhenUncovered) {
  CardModel queen;
  // Index 12 is the queen of spades.
  queen.Initialize(12);
  view->Initialize(queen);
  view->Open(false, nullptr, false);
  CardView::Face& face = view->_bigCardFace;
  // Covering switches off the center suit and the corner suit, while the rank and the suit beside
  // it stay visible. The reset below must bring both back.
  view->OptimizeOpenBackground();
  EXPECT_FALSE(face.suitCenter->Enabled());
  EXPECT_FALSE(face.indexSuit->Enabled()) << "the corner suit would peek out cut above the next card";
  EXPECT_TRUE(face.rank->Enabled());
  EXPECT_TRUE(face.suit->Enabled());
  view->ResetOpenBackground();
  EXPECT_TRUE(face.suitCenter->Enabled());
  EXPECT_TRUE(face.indexSuit->Enabled());
}

// The pixels do not matter; the name is what the tests compare.
Engine::Render::SpritePtr Art(const std::string& name) {
  return Engine::Render::Sprite::FromSurface(name, Engine::Render::Surface(2, 2));
}

// A themed deck whose atlas holds only what the test gives it.
class FakeDeckArt final : public IDeckArt {
 public:
  bool themed = true;
  std::vector<Engine::Render::SpritePtr> faces, largeOpened, smallOpened;
  // Sprites a test does not set stay null, which the view must read as missing from the deck.
  Engine::Render::SpritePtr back, stock, tabletClosed, phoneClosed;

  bool IsThemed() const override { return themed; }
  Engine::Render::SpritePtr FaceSprite(int index) const override { return At(faces, index); }
  Engine::Render::SpritePtr LargeOpenedSprite(int index) const override { return At(largeOpened, index); }
  Engine::Render::SpritePtr SmallOpenedSprite(int index) const override { return At(smallOpened, index); }
  Engine::Render::SpritePtr BackFaceSprite() const override { return back; }
  Engine::Render::SpritePtr StockSprite() const override { return stock; }
  Engine::Render::SpritePtr TabletClosedSprite() const override { return tabletClosed; }
  Engine::Render::SpritePtr PhoneClosedSprite() const override { return phoneClosed; }

 private:
  // An index outside the list gives null, just like an atlas without that sprite, so a short or
  // empty list is enough to test the fallback.
  static Engine::Render::SpritePtr At(const std::vector<Engine::Render::SpritePtr>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : nullptr;
  }
};

class CardViewArtTest : public CardViewTest {
 protected:
  void SetUp() override {
    // The base has to run first because it creates the view. It also calls UpdateDeck before the
    // normal sprites below are set, so a test must call UpdateDeck again to see them.
    CardViewTest::SetUp();
    view->_defaultFrontBigFace = Art("normal front");
    view->_bigCardBackgroundSprite = view->_defaultFrontBigFace;
    view->_defaultBackFace = Art("normal back");
    view->_defaultOpenLargeBackground = Art("normal open large");
    view->_defaultPhoneShortBackground = Art("normal short");
    art = std::make_shared<FakeDeckArt>();
    IDeckArt::Install(art);
  }
  void TearDown() override {
    // The installed art is global state and would otherwise carry over into later tests.
    IDeckArt::Install(nullptr);
    CardViewTest::TearDown();
  }

  std::string Shown(Engine::SpriteRenderer* renderer) const {
    return renderer->GetSprite() ? renderer->GetSprite()->Name() : "none";
  }

  // Shared with the installed deck, so a test can change its fields after Install and the view
  // sees the change at the next UpdateDeck.
  std::shared_ptr<FakeDeckArt> art;
};

// The cards draw the installed deck art while a themed deck is chosen; a sprite its atlas lacks, or any
// sprite while the normal deck is chosen or no art is installed, is the normal deck's.
TEST_F(CardViewArtTest, AThemedDeckDrawsItsOwnArtAndTheNormalDeckFillsWhatItLacks) {
  CardModel queen;
  queen.Initialize(12);
  view->Initialize(queen);
  // Twelve sprites cover indexes 0 to 11. Asking with the raw index 12 itself would miss and show
  // the normal front.
  art->faces.assign(12, Art("themed front"));
  art->back = Art("themed back");
  art->phoneClosed = Art("themed short");
  struct Case {
    const char* name;
    bool installed;
    bool themed;
    std::vector<Engine::Render::SpritePtr> largeOpened;
    const char* front;
    const char* back;
    const char* openLarge;
    const char* shortBack;
  };
  // The first two rows differ only in the partial faces, which shows that the fallback works
  // sprite by sprite and not for the deck as a whole. The last two reach the normal deck by
  // different routes: not chosen, and not installed.
  const Case cases[] = {
      {"themed, without partial faces",
       true,
       true,
       {},
       "themed front",
       "themed back",
       "normal open large",
       "themed short"},
      {"themed, with partial faces", true, true, std::vector<Engine::Render::SpritePtr>(12, Art("themed open")),
       "themed front", "themed back", "themed open", "themed short"},
      {"normal deck chosen", true, false, {}, "normal front", "normal back", "normal open large", "normal short"},
      {"no art installed", false, true, {}, "normal front", "normal back", "normal open large", "normal short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    art->themed = c.themed;
    art->largeOpened = c.largeOpened;
    IDeckArt::Install(c.installed ? art : nullptr);
    view->UpdateDeck();
    // Both conditions are needed; a themed deck that is not installed counts as normal.
    EXPECT_EQ(CardView::CurrentDeckType() == DeckType::Themed, c.installed && c.themed);
    EXPECT_EQ(Shown(view->_fullBackground), c.back) << "closed";
    EXPECT_EQ(Shown(view->_openLargeBackground), c.openLarge);
    EXPECT_EQ(Shown(view->_phoneShortBackground), c.shortBack);
    view->Open(false, nullptr, false);
    EXPECT_EQ(Shown(view->_fullBackground), c.front) << "open";
    // Closing puts the back on the full background again, so the next case can check the closed
    // card first.
    view->Close();
  }
}

}  // namespace
