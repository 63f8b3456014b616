/*
 * Follows the badges for new optional terms from the experiment to the settings row and the legal
 * popup. SetUp launches the app and waits until the terms manager has taken in versions 3 and 2.
 * Opening a document stores its version in the preferences, which clears that document's badge in
 * later popups. The row's badge goes only when both documents have been opened.
 */
#include "shell/settings/LegalPopup.h"

#include "core/platform/BackButtonHandler.h"
#include "core/platform/BackButtonManager.h"
#include "core/platform/SolitairePlayerPrefsKeys.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "operations/TosPpManager.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "shell/settings/ActionCellView.h"
#include "shell/settings/ScrollerController.h"
#include "tests/operations/OperationsFixture.h"
#include "tests/shell/settings/SettingsTestScene.h"

namespace {

using Engine::GameObject;
using Keys = SolitairePlayerPrefsKeys;

// The legal row and the legal popup against the real terms manager, which learns of optional new
// terms (terms 3, privacy 2) from the loopback experiments.
class LegalBadgeTest : public OperationsTest::OperationsFixture {
 protected:
  void SetUp() override {
    OperationsFixture::SetUp();
    // Set before Launch, because the launch is what fetches the experiments.
    _server->SetExperiment("Tos_PP_Update",
                           {"Variant1", {{"mandatory", "false"}, {"tos_version", "3"}, {"pp_version", "2"}}, {}});
    GameObject::Create("Main Camera")->AddComponent<BackButtonManager>();
    Launch();
    // A row or popup bound before this point would not know of the new versions and would show no
    // badge.
    ASSERT_TRUE(RunUntil([&] { return _services->TosPpManager()->ActivatedOptionalProcess(); }));
  }

  ActionCellView* LegalRow() {
    GameObject* o = Part(nullptr, "LegalRow");
    auto* row = o->AddComponent<ActionCellView>();
    row->_icon = Part(o, "Icon")->AddComponent<Engine::UI::Image>();
    row->_accessory = Part(o, "Badge");
    // Starts hidden, so a badge seen later was switched on by the binding.
    row->_accessory->SetActive(false);
    row->UpdateCell(ScrollerController::ActionItem(
        "Legal", Engine::Render::Sprite::FromSurface("info", Engine::Render::Surface(4, 4)), SettingItemType::Legal));
    return row;
  }

  LegalPopup* Popup() {
    GameObject* o = Part(nullptr, "Legal");
    // Kept inactive while its parts are added, so the popup wakes with both badges assigned.
    o->SetActive(false);
    o->AddComponent<Engine::UI::CanvasGroup>();
    o->AddComponent<BackButtonHandler>();
    o->AddComponent<PopupDisplayHandler>();
    auto* legal = o->AddComponent<LegalPopup>();
    legal->_tosAccessory = Part(o, "TosBadge");
    legal->_ppAccessory = Part(o, "PpBadge");
    legal->_tosAccessory->SetActive(false);
    legal->_ppAccessory->SetActive(false);
    o->SetActive(true);
    _app->Step();
    return legal;
  }
};

TEST_F(LegalBadgeTest, TheRowBadgeStaysUntilBothNewVersionsHaveBeenOpened) {
  ActionCellView* row = LegalRow();
  EXPECT_TRUE(row->_accessory->ActiveSelf());

  LegalPopup* legal = Popup();
  EXPECT_TRUE(legal->_tosAccessory->ActiveSelf());
  EXPECT_TRUE(legal->_ppAccessory->ActiveSelf());
  legal->OnTermsOfServiceAction();
  // The stored value is the version that was opened, 3, not a yes or no.
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::TosPpOptionalTosClicked), 3);
  EXPECT_TRUE(row->_accessory->ActiveSelf()) << "the privacy terms are still unseen";

  // Built from scratch, so its badges can only reflect what was stored, not the state of the first
  // popup.
  LegalPopup* again = Popup();
  EXPECT_FALSE(again->_tosAccessory->ActiveSelf());
  EXPECT_TRUE(again->_ppAccessory->ActiveSelf());
  again->OnPrivacyPolicyAction();
  EXPECT_EQ(Engine::Preferences::GetInt(Keys::TosPpOptionalPpClicked), 2);
  // The row was bound once, before either document was opened, and its badge still has to go
  // without a new binding.
  EXPECT_FALSE(row->_accessory->ActiveSelf());

  // Bound again later, the row finds both versions seen.
  ActionCellView* later = LegalRow();
  EXPECT_FALSE(later->_accessory->ActiveSelf());
}

}  // namespace
