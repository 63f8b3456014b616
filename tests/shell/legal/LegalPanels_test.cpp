/*
 * Taps links in the legal notices and follows each tap to its result: a recorded URL, a popup
 * copied from a template, a stored decision or a message on the bus. The order of the links in the
 * localized text gives the indices that the panels act on. Declining asks for the banner to be
 * hidden and makes a popup; the popup's decision is stored, announced, and hides the notices on
 * screen. The fixture logs three messages in _heard, which tests clear when they want to count
 * from a given moment.
 */
#include "shell/legal/AdConsentPanel.h"

#include "core/bus/SolitaireMessengerEvents.h"
#include "core/platform/BackButtonHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "operations/AdConsentManager.h"
#include "operations/TosPpManager.h"
#include "shell/legal/AdConsentConfirmPopup.h"
#include "shell/legal/TosPpInfoPanel.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "tests/operations/OperationsFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using E = SolitaireMessengerEvents;

// The notices on a screen-sized canvas of an offline operations layer; taps are made at the centre
// of a link's area as the label laid it out, or on the plain text after the links.
class LegalPanelsTest : public OperationsTest::OperationsFixture {
 protected:
  void SetUp() override {
    OperationsFixture::SetUp();
    Offline();
    Launch();
    // The terms are added before any notice is made, so a notice finds them when it wakes. Both
    // texts begin with a link and end in plain words, which leaves a place to tap that belongs to
    // no link.
    Engine::Localization::Current().AddTerms(
        "en", {{TosPpManager::FormattedLegalTextKey, "<link=tos>Terms</link> and <link=pp>Privacy</link> apply here"},
               {AdConsentManager::FormattedAdConsentTextKey,
                "<link=no>Decline</link> or <link=more>learn more</link> about it"}});
    Engine::UrlOpener::SetRecording(true);
    // The list of opened URLs is static, so it is emptied here and again in TearDown to keep tests
    // from seeing each other's entries.
    Engine::UrlOpener::ClearOpened();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    for (std::string_view m : {E::ShouldShowBannerAd, E::ShouldHideBannerAd, E::AdConsentConfirmPopupCompleted}) {
      // The lambda copies m because the loop variable is gone by the time a message arrives.
      SolitaireMessenger::AddListener(m, Callback<>(this, [this, m] { _heard.emplace_back(m); }));
    }
  }
  void TearDown() override {
    Engine::UrlOpener::ClearOpened();
    OperationsFixture::TearDown();
  }

  Engine::UI::Label* Text(GameObject* o) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({500, 60});
    auto* label = o->AddComponent<Engine::UI::Label>();
    label->SetFontSize(20);
    return label;
  }

  // Taps the label at link `index`, or past the end of the text for -1.
  template <class Panel>
  void Tap(Panel* panel, Engine::UI::Label* label, int index) {
    // Lays the text out now; the link areas read below depend on the current text and size, and no
    // frame has to pass first.
    label->ForceMeshUpdate();
    const auto& areas = label->Block().Layout().linkAreas;
    auto corners = label->GetRectTransform()->GetWorldCorners();
    Engine::Vector2 topLeft{corners[1].x, corners[1].y};
    Engine::PointerEventData event;
    if (index < 0) {
      event.position = {corners[2].x - 2, corners[2].y + 2};
    } else {
      // The checked at() throws if the text has no such link, so a wrong index fails the test
      // instead of reading beyond the list.
      const auto& r = areas.at(static_cast<std::size_t>(index)).rect;
      // Link areas are measured downwards from the label's top left corner while world y grows
      // upwards, hence the minus. With the corner at (-250, 30) and a link at x 0, y 0, 60 wide
      // and 24 high, the tap lands at (-220, 18).
      event.position = {topLeft.x + r.x + r.w / 2, topLeft.y - (r.y + r.h / 2)};
    }
    panel->OnPointerClick(event);
  }

  // The confirmation popup's template: stored active under an inactive holder.
  GameObject* ConfirmTemplate() {
    // The inactive holder keeps the template asleep while it is wired, yet the popup's own active
    // flag stays set. A copy placed under the active canvas is therefore awake at once, without a
    // further SetActive.
    GameObject* holder = GameObject::Create("Templates");
    holder->SetActive(false);
    GameObject* popup = GameObject::Create("Confirm", holder);
    popup->AddComponent<RectTransform>();
    // A scale other than 1 lets a test tell whether the template's own scale was kept, multiplied
    // or replaced.
    popup->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    popup->AddComponent<Engine::UI::CanvasGroup>();
    popup->AddComponent<BackButtonHandler>();
    // With this flag a closed popup is destroyed and not just hidden, which the decision test
    // observes through a handle.
    popup->AddComponent<PopupDisplayHandler>()->destroyOnClose = true;
    auto* confirm = popup->AddComponent<AdConsentConfirmPopup>();
    // The name matters beyond display: the decision test finds its button by it.
    auto button = [&](const char* name) {
      GameObject* b = GameObject::Create(name, popup);
      b->AddComponent<RectTransform>();
      return b->AddComponent<Engine::UI::Button>();
    };
    confirm->_confirmButton = button("Confirm");
    confirm->_personalizeAdsButton = button("Personalize");
    confirm->_learnMoreButton = button("LearnMore");
    return popup;
  }

  AdConsentPanel* Notice(const char* name) {
    GameObject* o = GameObject::Create(name, canvas);
    // Kept inactive until the label and the rect are set, so the panel does not wake with empty
    // fields.
    o->SetActive(false);
    auto* panel = o->AddComponent<AdConsentPanel>();
    panel->_adConsentText = Text(o);
    panel->_rectTransform = canvas->GetComponent<RectTransform>();
    o->SetActive(true);
    return panel;
  }

  std::vector<AdConsentConfirmPopup*> Popups() const {
    // The template's holder is outside the canvas, so the search finds the copies and never the
    // template.
    return canvas->GetComponentsInChildren<AdConsentConfirmPopup>();
  }

  GameObject* canvas = nullptr;
};

TEST_F(LegalPanelsTest, TheTermsNoticeOpensThePageOfTheLinkUnderTheFinger) {
  GameObject* o = GameObject::Create("Terms", canvas);
  o->SetActive(false);
  auto* panel = o->AddComponent<TosPpInfoPanel>();
  panel->_legalText = Text(o);
  o->SetActive(true);
  // The dumped text has no link tags, which shows that the localized term was parsed as markup.
  EXPECT_EQ(panel->_legalText->DumpText(), "Terms and Privacy apply here");
  TosPpManager& terms = *_services->TosPpManager();
  struct Case {
    int link;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {-1, {}}, {TosPpInfoPanel::TosLinkIndex, {terms.GetTosURL()}}, {TosPpInfoPanel::PpLinkIndex, {terms.GetPpURL()}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    Engine::UrlOpener::ClearOpened();
    Tap(panel, panel->_legalText, c.link);
    EXPECT_EQ(Engine::UrlOpener::Opened(), c.opened);
  }
}

TEST_F(LegalPanelsTest, DecliningMakesAConfirmationPopupEachTimeScaledByTheOverride) {
  struct Case {
    float scaleOverride, scale;
  };
  // An override of 0 or -1 leaves the template's 0.5 as it is; a positive one multiplies it, so
  // 1.5 gives 0.5 * 1.5 = 0.75.
  for (Case c : {Case{0, 0.5f}, Case{-1, 0.5f}, Case{1.5f, 0.75f}}) {
    SCOPED_TRACE(c.scaleOverride);
    AdConsentPanel* notice = Notice("Consent");
    notice->_confirmPopupPrefab = ConfirmTemplate();
    notice->_scaleOverride = c.scaleOverride;
    _heard.clear();
    // Two taps with the first popup still open: nothing holds the second back, so there are two
    // popups and two hide messages.
    Tap(notice, notice->_adConsentText, AdConsentPanel::DeclineLinkIndex);
    Tap(notice, notice->_adConsentText, AdConsentPanel::DeclineLinkIndex);
    ASSERT_EQ(Popups().size(), 2u);
    // The list is taken once before the loop, so destroying popups inside it does not disturb the
    // walk. They must go, or the next case would count them as well.
    for (AdConsentConfirmPopup* popup : Popups()) {
      EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
      EXPECT_FLOAT_EQ(popup->GetTransform()->LocalScale().x, c.scale);
      GameObject::DestroyImmediate(popup->GetGameObject());
    }
    EXPECT_EQ(Heard(E::ShouldHideBannerAd), 2);
    EXPECT_TRUE(Engine::UrlOpener::Opened().empty());
    GameObject::DestroyImmediate(notice->GetGameObject());
  }
}

TEST_F(LegalPanelsTest, LearnMoreOpensTheAdsPolicyAndPlainTextDoesNothing) {
  AdConsentPanel* notice = Notice("Consent");
  notice->_confirmPopupPrefab = ConfirmTemplate();
  Tap(notice, notice->_adConsentText, -1);
  EXPECT_TRUE(Engine::UrlOpener::Opened().empty());
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(Heard(E::ShouldHideBannerAd), 0);
  Tap(notice, notice->_adConsentText, AdConsentPanel::LearnMoreLinkIndex);
  EXPECT_EQ(Engine::UrlOpener::Opened(), (std::vector<std::string>{_services->AdConsentManager()->GetLearnMoreURL()}));
  EXPECT_TRUE(Popups().empty());
}

TEST_F(LegalPanelsTest, TheConfirmationsDecisionIsStoredAndHidesEveryNoticeWhichAsksForTheBannerUnlessTold) {
  struct Case {
    const char* button;
    int stored;
  };
  // The stored value is 0 for the plain confirmation and 1 for personalized ads. The check reads
  // with a default of -1, so a decision that was never written matches neither.
  for (Case c : {Case{"Confirm", 0}, Case{"Personalize", 1}}) {
    SCOPED_TRACE(c.button);
    AdConsentPanel* first = Notice("First");
    AdConsentPanel* second = Notice("Second");
    // The second notice is never tapped; it is here to show that a decision reaches notices other
    // than the one that opened the popup.
    second->_dontShowBannerAd = true;
    first->_confirmPopupPrefab = ConfirmTemplate();
    Tap(first, first->_adConsentText, AdConsentPanel::DeclineLinkIndex);
    ASSERT_EQ(Popups().size(), 1u);
    AdConsentConfirmPopup* popup = Popups()[0];
    // The handle turns false when its object is destroyed, whereas a plain pointer could no longer
    // be looked at.
    Engine::Handle<GameObject> popupObject = popup->GetGameObject();
    RunFor(0.25f);
    // Drops the message sent by the decline tap, so the counts below belong to the decision alone.
    _heard.clear();
    popup->GetGameObject()->FindChild(c.button)->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(Engine::Preferences::GetInt(AdConsentManager::UserProvidedConsentKey, -1), c.stored);
    EXPECT_EQ(Heard(E::AdConsentConfirmPopupCompleted), 1);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(second->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Heard(E::ShouldShowBannerAd), 1) << "the second notice keeps the banner away";
    // The popup is still there right after the click; it needs a little time to close before it is
    // destroyed.
    RunFor(0.3f);
    EXPECT_FALSE(popupObject) << "the decision closed the popup";
    GameObject::DestroyImmediate(first->GetGameObject());
    GameObject::DestroyImmediate(second->GetGameObject());
  }
}

TEST_F(LegalPanelsTest, TheConfirmationsLearnMoreLeavesItOpenAndPostsNothing) {
  AdConsentPanel* notice = Notice("Consent");
  notice->_confirmPopupPrefab = ConfirmTemplate();
  Tap(notice, notice->_adConsentText, AdConsentPanel::DeclineLinkIndex);
  AdConsentConfirmPopup* popup = Popups().at(0);
  Engine::UrlOpener::ClearOpened();
  _heard.clear();
  popup->_learnMoreButton->Click();
  // The same span in which a decision destroys the popup, so finding it active afterwards means
  // that no closing was started.
  RunFor(0.3f);
  EXPECT_EQ(Engine::UrlOpener::Opened().size(), 1u);
  EXPECT_TRUE(_heard.empty());
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(notice->GetGameObject()->ActiveSelf());
}

}  // namespace
