/*
 * Runs the new-game menu against the operations layer and checks its slide animation, its notices
 * and what its entries trigger. Start configures the experiments, launches, waits for their
 * answer, settles the terms and then builds the menu, since the menu's notices depend on those
 * states. A tap goes through CanvasActions first and the menu's handler second; the first can hold
 * back the game start while the second moves the menu on. Results are read from the recorded
 * messages, the preferences, the queued analytics and the active state of the objects.
 */
#include "shell/menu/NewGameMenu.h"

#include "core/aids/EasyToWinManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/BackButtonHandler.h"
#include "core/platform/BackButtonManager.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/AdConsentManager.h"
#include "operations/TosPpManager.h"
#include "shell/main/CanvasActions.h"
#include "tests/operations/OperationsFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using OperationsTest::OperationsFixture;
using E = SolitaireMessengerEvents;

// The menu of the main screen as the scene wires it, on the real operations layer: the loopback
// services answer the game's experiments, with or without the ad-consent dialog switched on.
class NewGameMenuTest : public OperationsFixture {
 protected:
  void SetUp() override {
    OperationsFixture::SetUp();
    // Drops what was recorded during the base set-up, so the counts in a test start from nothing.
    _heard.clear();
    for (std::string_view m : {E::NewGameMenuWillAppear, E::ShouldShowMenuBannerAd, E::ShouldHideMenuBannerAd,
                               E::NewGameClicked, E::ReplayGameClicked}) {
      SolitaireMessenger::AddListener(m, Callback<>(this, [this, m] { _heard.emplace_back(m); }));
    }
    // This message carries a bool, so it is recorded as one of two words. That lets the opening
    // test compare the order of showing and hiding in a single list.
    SolitaireMessenger::AddListener(E::NewGameMenuVisibilityChanged, Callback<bool>(this, [this](bool shown) {
                                      _heard.push_back(shown ? "Visible" : "Hidden");
                                    }));
  }
  void TearDown() override {
    ShuffleManager::ShuffleRunningButtonBlocker = false;
    OperationsFixture::TearDown();
  }

  // Brings the game to the state a case needs. The experiments go to the server before Launch, so
  // the first answer already holds them, and the terms are accepted before BuildMenu, so the menu
  // meets them from its first opening.
  void Start(bool consentAsked, bool termsAccepted) {
    if (consentAsked) {
      _server->SetExperiment(AdConsentManager::DialogExperiment, {"Variant1", {{"cooldownSeconds", "86400"}}, {}});
      _server->SetExperiment(AdConsentManager::PolicyExperiment,
                             {AdConsentManager::PolicyVariant, {{"showDialog", "true"}, {"policyVersion", "2"}}, {}});
    }
    // The wait compares with this count, so an earlier broadcast of the same message cannot end it
    // too soon.
    int before = Heard(E::ExperimentsAvailable);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Heard(E::ExperimentsAvailable) > before; }));
    // Confirms that the experiments had the wanted effect before a test relies on it; with a wrong
    // consent state the later notice checks would mean nothing.
    ASSERT_EQ(Consent().ShouldShowAdConsent(), consentAsked);
    if (termsAccepted) { _services->TosPpManager()->AcceptTosPP(); }
    BuildMenu();
  }

  void BuildMenu() {
    GameObject* root = GameObject::Create("Menu");
    // The root stays inactive until the fields are filled, so the components do not wake with null
    // references.
    root->SetActive(false);
    root->AddComponent<RectTransform>();
    menu = root->AddComponent<NewGameMenu>();
    root->AddComponent<BackButtonHandler>();
    backKeys = GameObject::Create("Main Camera")->AddComponent<BackButtonManager>();
    // Slide depends on this value: it runs for 0.25 s, which leaves 0.05 s beyond the animation. A
    // longer duration here needs a longer Slide.
    menu->AnimationDuration = 0.2f;
    GameObject* dim = GameObject::Create("Dim", root);
    dim->AddComponent<RectTransform>();
    dimImage = dim->AddComponent<Engine::UI::Image>();
    menu->_dimmedBackground = dim;
    auto* container = GameObject::Create("Container", root)->AddComponent<RectTransform>();
    menu->_parentRectTransform = container;
    panel = GameObject::Create("Panel", container->GetGameObject())->AddComponent<RectTransform>();
    panel->SetSizeDelta({600, 400});
    menu->_panelRectTransform = panel;
    menu->_tosPpInfoPanel = GameObject::Create("Terms", panel->GetGameObject());
    menu->_adConsentInfoPanel = GameObject::Create("Consent", panel->GetGameObject());
    for (const char* name : {"NewGame", "Replay", "EasyToWin"}) {
      auto* image = GameObject::Create(name, panel->GetGameObject())->AddComponent<Engine::UI::Image>();
      menu->_buttonBackgroundImages.push_back(image);
    }
    menu->_defaultButtonBackgroundColor = Engine::Color::FromBytes(34, 139, 84);
    // Passed in while the root is still inactive; the opening test checks that the offset is in
    // force once the menu opens.
    menu->UpdateVerticalOffset(-138);
    root->SetActive(true);
    _app->Step();
  }

  AdConsentManager& Consent() { return *_services->AdConsentManager(); }
  bool Shown(GameObject* o) const { return o->ActiveInHierarchy(); }
  // One entry tap as the scene binds it: the canvas action first, the menu's handler second.
  void TapNewGame() {
    CanvasActions::NewGame();
    menu->OnNewGame();
  }
  void Slide() { RunFor(0.25f); }
  // The opt-in events queued for the analytics, by their action.
  std::vector<std::string> ConsentEvents() const {
    std::vector<std::string> out;
    for (const auto& call : QueuedWithCounter("data_request")) {
      if (call.Text("kingdom") == "opt_in") { out.push_back(call.Text("phylum") + "/" + call.Text("genus")); }
    }
    return out;
  }

  NewGameMenu* menu = nullptr;
  BackButtonManager* backKeys = nullptr;
  RectTransform* panel = nullptr;
  Engine::UI::Image* dimImage = nullptr;
};

TEST_F(NewGameMenuTest, OpeningSlidesThePanelInOverTheDimAndClosingTakesItOutAgain) {
  Start(false, true);
  EXPECT_FALSE(menu->IsActive()) << "the container is hidden at start";
  menu->Open();
  EXPECT_TRUE(menu->IsActive());
  // The offset changes sign and loses the panel's padding: -138 becomes 138 - BottomPadding.
  EXPECT_EQ(menu->_parentRectTransform->OffsetMin().y, 138 - NewGameMenu::BottomPadding)
      << "the toolbar's offset of -138 holds the container 138 up";
  EXPECT_FALSE(Shown(menu->_tosPpInfoPanel));
  EXPECT_FALSE(Shown(menu->_adConsentInfoPanel));
  EXPECT_FALSE(Consent().IsVisibleAdConsent()) << "no consent asked: no notice was shown, none counts as shown";
  EXPECT_EQ(Heard(E::ShouldShowMenuBannerAd), 0) << "not before the slide-in ends";
  Slide();
  // Pivot y tells the two rest states apart: 0 with the panel slid in, 1 with it slid out.
  EXPECT_FLOAT_EQ(panel->Pivot().y, 0);
  EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, NewGameMenu::BottomPadding);
  EXPECT_NEAR(dimImage->GetColor().a, NewGameMenu::DimAlpha, 1e-4);
  EXPECT_EQ(Heard(E::ShouldShowMenuBannerAd), 1);
  menu->Close();
  // The banner is told to hide as soon as Close is called, while the container stays active until
  // the animation is over.
  EXPECT_EQ(Heard(E::ShouldHideMenuBannerAd), 1);
  EXPECT_TRUE(menu->IsActive()) << "until the slide-out ends";
  Slide();
  EXPECT_FALSE(menu->IsActive());
  EXPECT_FALSE(Shown(menu->_dimmedBackground));
  EXPECT_FLOAT_EQ(panel->Pivot().y, 1);
  std::vector<std::string> order;
  for (const auto& m : _heard) {
    // The banner messages are left out here because they are counted separately above.
    if (m == "Visible" || m == "Hidden" || m == E::NewGameMenuWillAppear) { order.push_back(m); }
  }
  EXPECT_EQ(order, (std::vector<std::string>{std::string(E::NewGameMenuWillAppear), "Visible", "Hidden"}));
}

TEST_F(NewGameMenuTest, TheBackKeyClosesTheOpenMenuAndOpeningAgainDoesNotEnterItTwice) {
  Start(false, true);
  menu->Open();
  Slide();
  // A second Open on an open menu must not add another back-key handler; otherwise one back key
  // would leave an entry behind and the list would not be empty afterwards.
  menu->Open();
  EXPECT_EQ(backKeys->GetHandlers().size(), 1u);
  backKeys->OnBackKey();
  EXPECT_TRUE(backKeys->GetHandlers().empty());
  Slide();
  EXPECT_FALSE(menu->IsActive());
}

TEST_F(NewGameMenuTest, WhileAShuffleRunsPlayDoesNotOpenTheMenu) {
  Start(false, true);
  // The block is a static flag, so it outlasts the menu; TearDown clears it for the next test.
  ShuffleManager::ShuffleRunningButtonBlocker = true;
  menu->Open();
  EXPECT_FALSE(menu->IsActive());
  EXPECT_EQ(Heard(E::NewGameMenuWillAppear), 0);
}

// Walks the four combinations of terms and consent. The terms notice comes first: when both are
// open, the consent notice stays hidden until the terms are accepted. Only that combination needs
// two taps, one to accept the terms and bring up the consent notice, one to grant consent and
// start the game.
TEST_F(NewGameMenuTest, TheEntriesAcceptTheTermsAndGrantConsentAsTheFlowsSay) {
  struct Case {
    const char* name;
    bool consentAsked, termsAccepted;
    bool termsNoticeOnOpen, consentNoticeOnOpen;
    int tapsToStart;
  };
  const Case cases[] = {
      {"accepted, no consent", false, true, false, false, 1},
      {"accepted, consent asked", true, true, false, true, 1},
      {"not accepted, no consent", false, false, true, false, 1},
      {"not accepted, consent asked", true, false, true, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh game, so the fixture is restarted by hand. The first TearDown ends
    // the set-up made by the test framework, and the framework's own TearDown ends the last case.
    TearDown();
    SetUp();
    Start(c.consentAsked, c.termsAccepted);
    menu->Open();
    Slide();
    EXPECT_EQ(Shown(menu->_tosPpInfoPanel), c.termsNoticeOnOpen);
    EXPECT_EQ(Shown(menu->_adConsentInfoPanel), c.consentNoticeOnOpen);
    EXPECT_EQ(Heard(E::ShouldShowMenuBannerAd), c.consentAsked ? 0 : 1) << "no menu banner while consent is asked";
    if (c.tapsToStart == 2) {
      TapNewGame();
      EXPECT_EQ(Heard(E::NewGameClicked), 0) << "the gate stops the first tap";
      EXPECT_FALSE(Shown(menu->_tosPpInfoPanel));
      EXPECT_TRUE(Shown(menu->_adConsentInfoPanel)) << "the handler displays the consent notice";
      EXPECT_TRUE(_services->TosPpManager()->AcceptedTosPp());
      Slide();
      EXPECT_TRUE(menu->IsActive()) << "the menu stays open with the notice";
    }
    TapNewGame();
    EXPECT_EQ(Heard(E::NewGameClicked), 1);
    EXPECT_TRUE(_services->TosPpManager()->AcceptedTosPp());
    EXPECT_FALSE(Shown(menu->_adConsentInfoPanel));
    // The fallback of -1 shows that the key was not written, which is expected where consent was
    // not asked; 1 is the stored grant.
    EXPECT_EQ(Engine::Preferences::GetInt(AdConsentManager::UserProvidedConsentKey, -1), c.consentAsked ? 1 : -1);
    Slide();
    EXPECT_FALSE(menu->IsActive());
  }
}

TEST_F(NewGameMenuTest, ReplayReportsItsConsentAndEasyToWinReportsNone) {
  struct Case {
    const char* entry;
    std::vector<std::string> events;
  };
  // Opening the menu with the consent notice queues the view event in all three cases. The new and
  // replay entries add a click event of their own; easy-to-win stores the consent too but adds
  // none.
  const Case cases[] = {
      {"new", {"new_game_menu/view", "new_game/click"}},
      {"replay", {"new_game_menu/view", "replay_game/click"}},
      {"easy", {"new_game_menu/view"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    TearDown();
    SetUp();
    Start(true, true);
    menu->Open();
    // Copied into a std::string so that == compares the characters and not the pointers.
    std::string entry = c.entry;
    if (entry == "new") {
      TapNewGame();
    } else if (entry == "replay") {
      CanvasActions::ReplayGame();
      menu->OnReplayGame();
    } else {
      menu->OnEasyToWinGame();
    }
    EXPECT_EQ(Engine::Preferences::GetInt(AdConsentManager::UserProvidedConsentKey, -1), 1);
    EXPECT_EQ(ConsentEvents(), c.events);
  }
}

TEST_F(NewGameMenuTest, EasyToWinWithoutHandsOrAVideoLeavesTheMenuOpen) {
  Start(false, true);
  // Offline no video can start.
  Engine::Reachability::SetOnline(false);
  EasyToWinManager& easy = EasyToWinManager::Instance();
  // The two conditions that together keep the entry from starting a game are asserted first, so an
  // open menu at the end can be put down to them.
  ASSERT_LE(easy.RemainingHandAmount(), 0);
  ASSERT_FALSE(easy.CanStartRewardedAdFlow());
  menu->Open();
  Slide();
  menu->OnEasyToWinGame();
  Slide();
  EXPECT_TRUE(menu->IsActive());
}

TEST_F(NewGameMenuTest, TheDefaultBackgroundTintsEveryEntryWithTheDefaultColour) {
  Start(false, true);
  // Starts from pure red, which differs from the default colour in both channels checked: red 1
  // against 34 / 255, green 0 against 139 / 255. Without a repaint the test would fail.
  for (auto* image : menu->_buttonBackgroundImages) { image->SetColor({1, 0, 0, 1}); }
  SolitaireMessenger::Broadcast<>(E::BackgroundCustomizationUpdateBackgroundType);
  for (auto* image : menu->_buttonBackgroundImages) {
    EXPECT_FLOAT_EQ(image->GetColor().g, menu->_defaultButtonBackgroundColor.g);
    EXPECT_FLOAT_EQ(image->GetColor().r, menu->_defaultButtonBackgroundColor.r);
  }
}

}  // namespace
