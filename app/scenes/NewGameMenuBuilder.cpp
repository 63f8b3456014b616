#include "app/scenes/NewGameMenuBuilder.h"

#include "ads/CrossPromoPanel.h"
#include "app/scenes/PopupsBuilder.h"
#include "app/scenes/UiParts.h"
#include "app/scenes/WidthFit.h"
#include "core/aids/EasyToWinCountdownText.h"
#include "core/aids/EasyToWinMenuView.h"
#include "core/aids/MenuOrganizer.h"
#include "core/platform/BackButtonHandler.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "shell/legal/AdConsentPanel.h"
#include "shell/legal/TosPpInfoPanel.h"
#include "shell/main/CanvasActions.h"
#include "shell/menu/NewGameMenu.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using UiParts::AddImage;
using UiParts::AddText;
using UiParts::Rect;
using UiParts::Stretch;
namespace UI = Engine::UI;

constexpr float PanelWidth = 690.0f;
constexpr float EntryHeight = 92.0f;
constexpr float RowSpacing = 14.0f;
const Engine::Color PanelColor{0.07f, 0.09f, 0.12f, 0.94f};
const Engine::Color EntryColor = Engine::Color::FromBytes(34, 139, 84);
const Engine::Color NoticeColor = Engine::Color::FromBytes(214, 220, 228);

// A row of the panel's column with a fixed height.
RectTransform* Row(GameObject* panel, const char* name, float height) {
  RectTransform* rt = Rect(panel, name, {0, 1}, {1, 1}, {0.5f, 1}, {0, height});
  auto* element = rt->GetGameObject()->AddComponent<UI::LayoutElement>();
  element->SetPreferredHeight(height);
  element->SetMinHeight(height);
  return rt;
}

UI::Label* Notice(RectTransform* row) {
  UI::Label* text = AddText(row, 23, UI::HorizontalAlignment::Center);
  text->SetColor(NoticeColor);
  text->SetWordWrapping(true);
  // The text takes the taps: a tap is resolved to the link under it.
  text->SetRaycastTarget(true);
  return text;
}

UiParts::PillButton Entry(GameObject* panel, const char* name, std::vector<UI::Image*>& backgrounds,
                          std::function<void()> action) {
  UiParts::PillButton b = UiParts::AddPillButton(Row(panel, name, EntryHeight), EntryColor, 32, std::move(action));
  backgrounds.push_back(b.background);
  return b;
}

void BuildEasyToWinViews(const UiParts::PillButton& entry) {
  GameObject* o = entry.rect->GetGameObject();
  // The caption of the pill button is the open view's title.
  auto* view = o->AddComponent<EasyToWinMenuView>();
  view->_openView = entry.caption->GetGameObject();
  view->_openTitleText = entry.caption;
  RectTransform* closed = Stretch(o, "Closed");
  view->_closeView = closed->GetGameObject();
  RectTransform* title = Rect(closed->GetGameObject(), "Title", {0, 0.5f}, {0.6f, 1}, {0.5f, 0.5f}, {-24, 0});
  view->_closeTitleText = AddText(title, 28, UI::HorizontalAlignment::Center, true);
  RectTransform* countdown = Rect(closed->GetGameObject(), "Countdown", {0, 0}, {0.6f, 0.5f}, {0.5f, 0.5f}, {-24, 0});
  auto* counter = countdown->GetGameObject()->AddComponent<EasyToWinCountdownText>();
  counter->_countdownText = AddText(countdown, 22, UI::HorizontalAlignment::Center);
  view->_easyToWinCountdownText = counter;
  RectTransform* watch = Rect(closed->GetGameObject(), "Watch", {0.6f, 0}, {1, 1}, {0.5f, 0.5f}, {-16, -16});
  AddImage(watch, "pill", Engine::Color{1, 1, 1, 0.2f}, true)->SetRaycastTarget(false);
  view->_watchParent = watch->GetGameObject();
  view->_watchSkipText = AddText(Stretch(watch->GetGameObject(), "Text"), 24, UI::HorizontalAlignment::Center, true);
  RectTransform* loading = Rect(closed->GetGameObject(), "Loading", {0.6f, 0}, {1, 1}, {0.5f, 0.5f}, {-16, -16});
  AddImage(loading, "pill", Engine::Color{1, 1, 1, 0.12f}, true)->SetRaycastTarget(false);
  view->_loadingParent = loading->GetGameObject();
  view->_loadingAdText = AddText(Stretch(loading->GetGameObject(), "Text"), 24, UI::HorizontalAlignment::Center);
  closed->GetGameObject()->SetActive(false);
}

}  // namespace

NewGameMenu* NewGameMenuBuilder::Build(GameObject* screen, float toolbarHeight) {
  RectTransform* root = Stretch(screen, "NewGameMenu");
  // Under the toolbars, so the panel slides up from behind them.
  if (GameObject* toolbar = screen->FindChild("Toolbar")) {
    root->GetGameObject()->SetSiblingIndex(toolbar->SiblingIndex());
  }
  auto* menu = root->GetGameObject()->AddComponent<NewGameMenu>();
  root->GetGameObject()->AddComponent<BackButtonHandler>();
  menu->AnimationDuration = 0.3f;
  menu->_defaultButtonBackgroundColor = EntryColor;
  menu->UpdateVerticalOffset(toolbarHeight + NewGameMenu::BottomPadding);

  RectTransform* dim = Stretch(root->GetGameObject(), "Dim");
  AddImage(dim, nullptr, Engine::Color{0, 0, 0, 0});
  dim->GetGameObject()->AddComponent<UI::Button>()->OnClick().AddListener([menu] { menu->Close(); });
  menu->_dimmedBackground = dim->GetGameObject();

  RectTransform* container = Stretch(root->GetGameObject(), "Container");
  container->GetGameObject()->AddComponent<UI::Mask>();
  menu->_parentRectTransform = container;

  // Pivot x stays 1, so the panel is placed by its right edge: half its width right of the centre.
  RectTransform* panel =
      Rect(container->GetGameObject(), "Panel", {0.5f, 0}, {0.5f, 0}, {1, 1}, {PanelWidth, 0}, {PanelWidth * 0.5f, 0});
  AddImage(panel, "panel", PanelColor, true);
  UiParts::MakeColumn(panel, 24, RowSpacing);
  // In a window narrower than the panel it takes the window's width, less a margin on each side.
  auto* fit = container->GetGameObject()->AddComponent<WidthFit>();
  fit->child = panel;
  fit->width = PanelWidth;
  fit->margin = 15;
  menu->_panelRectTransform = panel;
  GameObject* p = panel->GetGameObject();

  // The sibling game's promotion heads the panel while it runs; with the spacing it lifts the rows by
  // MenuOrganizer::CrossPromoShift.
  RectTransform* promo = Row(p, "CrossPromo", MenuOrganizer::CrossPromoShift - RowSpacing);
  // A tap anywhere on the promotion opens the sibling game's store page.
  auto* promoButton = promo->GetGameObject()->AddComponent<UI::Button>();
  promoButton->SetTargetGraphic(AddImage(promo, "pill", Engine::Color{1, 1, 1, 0.08f}, true));
  promoButton->OnClick().AddListener([] { CanvasActions::BrindlowCrossPromoTapped(); });
  auto* promoPanel = promo->GetGameObject()->AddComponent<CrossPromoPanel>();
  promoPanel->_titleText = AddText(Rect(promo->GetGameObject(), "Title", {0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {-32, 0}), 30,
                                   UI::HorizontalAlignment::Center, true);
  promoPanel->_infoText = Notice(Rect(promo->GetGameObject(), "Info", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {-32, 0}));
  promo->GetGameObject()->SetActive(false);

  RectTransform* terms = Row(p, "TermsNotice", 84);
  terms->GetGameObject()->AddComponent<TosPpInfoPanel>()->_legalText = Notice(terms);
  menu->_tosPpInfoPanel = terms->GetGameObject();

  RectTransform* consentRow = Row(p, "AdConsentNotice", 104);
  auto* consent = consentRow->GetGameObject()->AddComponent<AdConsentPanel>();
  consent->_adConsentText = Notice(consentRow);
  consent->_confirmPopupPrefab = PopupsBuilder::ConfirmPopupTemplate();
  consent->_rectTransform = PopupsBuilder::LayerRect();
  menu->_adConsentInfoPanel = consentRow->GetGameObject();

  std::vector<UI::Image*> backgrounds;
  menu->_newGameText = Entry(p, "NewGame", backgrounds, [menu] {
                         CanvasActions::NewGame();
                         menu->OnNewGame();
                       }).caption;
  menu->_replayGameText = Entry(p, "Replay", backgrounds, [menu] {
                            CanvasActions::ReplayGame();
                            menu->OnReplayGame();
                          }).caption;
  BuildEasyToWinViews(Entry(p, "EasyToWin", backgrounds, [menu] {
    CanvasActions::EasyToWinGame();
    menu->OnEasyToWinGame();
  }));
  menu->_buttonBackgroundImages = backgrounds;

  // The panel's arrangement: the easy-to-win entry only while the feature is on, the promotion while it runs,
  // the width for the menu banner. The column places the rows, so no panel is shifted by hand.
  auto* organizer = p->AddComponent<MenuOrganizer>();
  organizer->_panelRectTransform = panel;
  organizer->_newGamePanelObject = p;
  organizer->_mainCanvasObject = screen;
  organizer->_easyToWinPanel = p->FindChild("EasyToWin");
  organizer->_tosPpPanel = terms->GetGameObject();
  organizer->_adConsentPanel = consentRow->GetGameObject();
  organizer->_crossPromoObject = promo->GetGameObject();
  return menu;
}
