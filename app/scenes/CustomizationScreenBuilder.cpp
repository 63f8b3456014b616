/*
 * Builds the customization screen as one canvas with two layers: a panel with the title, tabs and
 * scrolling card list, and a full-screen background preview beside it. The builder only lays out
 * and wires; button callbacks call the screen or the preview, which receive pointers to the parts
 * they drive. Both layers end up inactive while the root stays active, and the caller gets the
 * screen component to open later.
 */
#include "app/scenes/CustomizationScreenBuilder.h"

#include "core/platform/BackButtonHandler.h"
#include "core/platform/TKLSwipeDetector.h"
#include "customization/BackgroundPreviewPanel.h"
#include "customization/CustomizationUi.h"
#include "customization/DeckCustomizationCanvas.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelSizeGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <string>

namespace Ui = CustomizationUi;
using Engine::Color;

namespace {
const Color Backdrop = Color::FromBytes(20, 64, 32);
constexpr Color UseColour = DeckCustomizationCanvas::UseColour;
constexpr Color TabOffColour = DeckCustomizationCanvas::TabOffColour;
// Kept free at each side of a tab's caption: a tab 200 wide leaves 200 - 2 * 12 = 176 for the
// text.
constexpr float TabCaptionInset = 12;
}  // namespace

DeckCustomizationCanvas* CustomizationScreenBuilder::Build() {
  Engine::GameObject* root = Engine::GameObject::Create("CustomizationCanvas");
  root->SetTag(DeckCustomizationCanvas::Tag);
  root->AddComponent<Engine::RectTransform>();
  auto* canvas = root->AddComponent<Engine::UI::Canvas>();
  // Draws this screen over canvases with a lower sorting order.
  canvas->SetSortingOrder(50);
  auto* screen = root->AddComponent<DeckCustomizationCanvas>();
  // Added before the preview is wired, because the preview looks this same handler up on the root.
  root->AddComponent<BackButtonHandler>();
  // A swipe from the left edge closes the screen, as the settings sheet's does.
  screen->_swipeDetector = root->AddComponent<TKLSwipeDetector>();
  // Starts disabled because the screen starts closed; a swipe must not be taken for closing a
  // screen that is not open.
  screen->_swipeDetector->SetEnabled(false);

  Engine::RectTransform* panel = Ui::Rect(root, "Panel", {0, 0}, {1, 1});
  screen->_panel = panel->GetGameObject();
  // The backdrop takes the touches that miss the controls, so they do not reach what lies under
  // the screen.
  Ui::Panel(panel, Backdrop)->SetRaycastTarget(true);
  // The title follows the back button, so a narrow window never puts one over the other.
  screen->_title = Ui::Text(Ui::Rect(panel->GetGameObject(), "Title", {0, 1}, {1, 1}, {132, -90}, {-16, -20}),
                            Ui::Term("DCHeader"), 40, Color::White(), true);
  screen->_title->SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  Ui::Button(Ui::Rect(panel->GetGameObject(), "BackButton", {0, 1}, {0, 1}, {12, -84}, {112, -28}), "<", TabOffColour,
             [screen] { screen->Hide(); });
  // Each tab fills half the width, with 16 left free at the outer edge and 4 at the middle, which
  // puts a gap of 8 between the two. The decks tab starts in the highlighted colour, matching page
  // 0.
  Engine::UI::Button* decks =
      Ui::Button(Ui::Rect(panel->GetGameObject(), "DecksTab", {0, 1}, {0.5f, 1}, {16, -160}, {-4, -100}),
                 Ui::Term("DCDecks"), UseColour, [screen] {
                   // Page 0 is the decks and page 1 the backgrounds. The seen-from-tab event
                   // belongs to the tap itself and follows the change of page.
                   screen->Show(0);
                   DeckCustomizationCanvas::SendDeckCustomizationSeenFromTabEvent();
                 });
  Engine::UI::Button* backgrounds =
      Ui::Button(Ui::Rect(panel->GetGameObject(), "BackgroundsTab", {0.5f, 1}, {1, 1}, {4, -160}, {-16, -100}),
                 Ui::Term("DCBackgrounds"), TabOffColour, [screen] {
                   screen->Show(1);
                   DeckCustomizationCanvas::SendBackgroundCustomizationSeenFromTabEvent();
                 });
  // The two captions read as one control: they keep clear of the pills' round ends and share one size, so a
  // window too narrow for "Backgrounds" at its size takes both captions down together.
  auto* captions = panel->GetGameObject()->AddComponent<Engine::UI::LabelSizeGroup>();
  for (Engine::UI::Button* tab : {decks, backgrounds}) {
    // Ui::Button puts the caption's label under the button; it is used without a null check, so a
    // tab built here must have one.
    auto* caption = tab->GetGameObject()->GetComponentInChildren<Engine::UI::Label>();
    caption->GetRectTransform()->SetOffsetMin({TabCaptionInset, 0});
    caption->GetRectTransform()->SetOffsetMax({-TabCaptionInset, 0});
    // On one line a long caption has to shrink, which the size group then applies to both; with
    // wrapping it could break into two lines instead.
    caption->SetWordWrapping(false);
    captions->Add(caption);
  }
  screen->_deckTabImage = decks->GetGameObject()->GetComponent<Engine::UI::Image>();
  screen->_backgroundTabImage = backgrounds->GetGameObject()->GetComponent<Engine::UI::Image>();
  // The cards scroll inside a clipped viewport; the list is the content, as tall as its rows.
  Engine::RectTransform* viewport = Ui::Rect(panel->GetGameObject(), "Viewport", {0, 0}, {1, 1}, {12, 12}, {-12, -172});
  // The mask takes its shape from this image, so the image has to be there although the mask is
  // told not to show it. The viewport's top edge at -172 leaves 12 below the tabs, which end at
  // -160.
  viewport->GetGameObject()->AddComponent<Engine::UI::Image>()->SetColor(Color(1, 1, 1, 0.01f));
  viewport->GetGameObject()->AddComponent<Engine::UI::Mask>()->SetShowMaskGraphic(false);
  // Anchored to the viewport's top edge across its full width; the height of 100 is only a
  // starting value.
  screen->_list = Ui::Rect(viewport->GetGameObject(), "List", {0, 1}, {1, 1}, {0, -100}, {0, 0});
  screen->_list->SetPivot({0.5f, 1.0f});  // scrolled by its top edge
  auto* scroll = viewport->GetGameObject()->AddComponent<Engine::UI::ScrollRect>();
  scroll->SetViewport(viewport);
  scroll->SetContent(screen->_list);
  scroll->SetHorizontal(false);

  // A sibling of the panel, not a child, so either can be shown or hidden without the other;
  // created later, it is drawn over the panel.
  Engine::RectTransform* preview = Ui::Rect(root, "BackgroundPreview", {0, 0}, {1, 1});
  screen->_preview = preview->GetGameObject()->AddComponent<BackgroundPreviewPanel>();
  auto* previewImage = preview->GetGameObject()->AddComponent<Engine::UI::Image>();
  screen->_preview->_background = previewImage;
  screen->_preview->_canvasGroup = preview->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
  // Screen and preview share one back button handler, so whichever of them is in front has to be
  // the one answering it.
  screen->_preview->_backButtonHandler = root->GetComponent<BackButtonHandler>();
  // Any touch beside its buttons closes the preview once it has faded in.
  {
    BackgroundPreviewPanel* panelToClose = screen->_preview;
    auto* touch = preview->GetGameObject()->AddComponent<Engine::UI::Button>();
    // The button covers the whole preview, so a pressed or highlighted tint would colour the
    // background being previewed.
    touch->SetTransition(Engine::UI::Selectable::Transition::None);
    touch->OnClick().AddListener([panelToClose] { panelToClose->Touched(); });
  }
  for (int i = 0; i < 4; ++i) {
    // Cards are 0.16 of the width with steps of 0.2, so the gaps are 0.04: the first spans 0.12 to
    // 0.28 and the last 0.72 to 0.88, leaving 0.12 free on both sides. A different count or width
    // needs a new start to stay centred.
    const float x = 0.12f + 0.2f * static_cast<float>(i);
    Engine::RectTransform* card =
        Ui::Rect(preview->GetGameObject(), "SampleCard" + std::to_string(i), {x, 0.55f}, {x + 0.16f, 0.69f});
    auto* image = card->GetGameObject()->AddComponent<Engine::UI::Image>();
    // The anchors follow the window's shape, so without this the card faces would be stretched
    // along with it.
    image->SetPreserveAspect(true);
    screen->_preview->_cards.push_back(image);
  }
  // Empty at first, since no background has been chosen when the screen is built.
  screen->_preview->_title = Ui::Text(Ui::Rect(preview->GetGameObject(), "Name", {0, 1}, {1, 1}, {0, -90}, {0, -20}),
                                      "", 36, Color::White(), true);
  BackgroundPreviewPanel* previewPanel = screen->_preview;
  // The two buttons mirror each other around the middle, 0.1 to 0.45 and 0.55 to 0.9 of the width.
  // They are children of the preview, so a tap on one goes to it before the full-screen button
  // behind.
  Ui::Button(Ui::Rect(preview->GetGameObject(), "PreviewUse", {0.1f, 0}, {0.45f, 0}, {0, 40}, {0, 110}),
             Ui::Term("DCUse"), UseColour, [previewPanel] { previewPanel->Use(); });
  Ui::Button(Ui::Rect(preview->GetGameObject(), "PreviewClose", {0.55f, 0}, {0.9f, 0}, {0, 40}, {0, 110}),
             Ui::Term("DCClose"), TabOffColour, [previewPanel] { previewPanel->Hide(); });
  // Hidden only after everything is wired. The root is left active, so the screen component on it
  // can still be reached and shown.
  preview->GetGameObject()->SetActive(false);
  screen->_panel->SetActive(false);
  return screen;
}
