/*
 * Builds the popup canvas and two popup templates in an inactive holder on it. Both templates
 * start from BuildPopupFrame, which makes the backdrop, the panel and the display handler; the
 * builder then stacks rows in the panel and puts the resulting buttons and labels into the popup
 * component's fields. The alert template goes to the PopupLayer component, while the confirmation
 * and the layer's rectangle are kept in static handles, so building a second layer replaces what
 * the two getters return.
 */
#include "app/scenes/PopupsBuilder.h"

#include "app/scenes/UiParts.h"
#include "core/platform/BackButtonHandler.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/legal/AdConsentConfirmPopup.h"
#include "shell/popups/AlertPopup.h"
#include "shell/popups/PopupDisplayHandler.h"
#include "shell/popups/PopupLayer.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using UiParts::AddImage;
using UiParts::AddPillButton;
using UiParts::AddText;
using UiParts::Rect;
using UiParts::Stretch;
namespace UI = Engine::UI;

// The dark green of the settings sheet's popups, so that every popup of the game looks one.
const Engine::Color PanelColor = Engine::Color::FromBytes(28, 78, 42);
const Engine::Color InkColor = Engine::Color::White();
const Engine::Color PrimaryColor = Engine::Color::FromBytes(40, 140, 80);
const Engine::Color SecondaryColor = Engine::Color::FromBytes(30, 58, 38);
const Engine::Color LinkColor = Engine::Color::FromBytes(227, 168, 55);

// Returns a reference so that BuildPopupLayer can assign through it; the handle itself is created
// on the first call.
Engine::Handle<GameObject>& StoredConfirmTemplate() {
  static Engine::Handle<GameObject> stored;
  return stored;
}

Engine::Handle<RectTransform>& StoredLayerRect() {
  static Engine::Handle<RectTransform> stored;
  return stored;
}

// The panel takes its rows' height, so a hidden button leaves no gap.
void MakeColumn(RectTransform* content) {
  UiParts::MakeColumn(content, 38, 18);
}

// The height goes in twice: once as the rectangle's own size and once as the preferred height that
// the column layout reads. The width of 0 is relative to anchors at both sides, so the row is as
// wide as the panel.
RectTransform* Row(RectTransform* content, const char* name, float height) {
  RectTransform* rt = Rect(content->GetGameObject(), name, {0, 1}, {1, 1}, {0.5f, 1}, {0, height});
  rt->GetGameObject()->AddComponent<UI::LayoutElement>()->SetPreferredHeight(height);
  return rt;
}

UI::Label* Line(RectTransform* content, const char* name, float height, float size, bool bold) {
  UI::Label* label = AddText(Row(content, name, height), size, UI::HorizontalAlignment::Center, bold);
  label->SetColor(InkColor);
  label->SetWordWrapping(true);
  return label;
}

UiParts::PillButton RowButton(RectTransform* content, const char* name, Engine::Color color) {
  return AddPillButton(Row(content, name, 84), color, 30);
}

AlertPopup* BuildAlertTemplate(GameObject* holder) {
  RectTransform* content = nullptr;
  PopupDisplayHandler* display = PopupsBuilder::BuildPopupFrame(holder, "Alert", 620, 470, content);
  // Set on the template, so that a popup copied from it is destroyed when it closes, while the
  // template stays for the next one.
  display->destroyOnClose = true;
  MakeColumn(content);
  auto* alert = display->GetGameObject()->AddComponent<AlertPopup>();
  alert->_titleText = Line(content, "Title", 56, 38, true);
  alert->_descriptionText = Line(content, "Description", 130, 28, false);
  UiParts::PillButton submit = RowButton(content, "Submit", PrimaryColor);
  UiParts::PillButton cancel = RowButton(content, "Cancel", SecondaryColor);
  alert->_submitButton = submit.button;
  alert->_submitButtonText = submit.caption;
  alert->_cancelButton = cancel.button;
  alert->_cancelButtonText = cancel.caption;
  RectTransform* close = Rect(content->GetGameObject(), "Close", {1, 1}, {1, 1}, {1, 1}, {64, 64}, {-12, -12});
  // Without this the column would treat the close button as one more row and move it out of the
  // corner.
  close->GetGameObject()->AddComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
  UI::Image* icon = AddImage(close, "icon_close", InkColor);
  alert->_closeButton = close->GetGameObject()->AddComponent<UI::Button>();
  // The icon is the graphic that shows the button's pressed and highlighted states.
  alert->_closeButton->SetTargetGraphic(icon);
  return alert;
}

GameObject* BuildConfirmTemplate(GameObject* holder) {
  RectTransform* content = nullptr;
  PopupDisplayHandler* display = PopupsBuilder::BuildPopupFrame(holder, "AdConsentConfirm", 640, 600, content);
  display->destroyOnClose = true;
  MakeColumn(content);
  auto* confirm = display->GetGameObject()->AddComponent<AdConsentConfirmPopup>();
  confirm->_titleText = Line(content, "Title", 56, 36, true);
  confirm->_descText = Line(content, "Description", 150, 26, false);
  UiParts::PillButton ok = RowButton(content, "Confirm", SecondaryColor);
  UiParts::PillButton personalize = RowButton(content, "PersonalizeAds", PrimaryColor);
  // Alpha 0 leaves the pill undrawn, so this button reads as a text link in LinkColor.
  UiParts::PillButton more = RowButton(content, "LearnMore", Engine::Color{0, 0, 0, 0});
  more.caption->SetColor(LinkColor);
  confirm->_confirmButton = ok.button;
  confirm->_confirmButtonText = ok.caption;
  confirm->_personalizeAdsButton = personalize.button;
  confirm->_personalizeAdsButtonText = personalize.caption;
  confirm->_learnMoreButton = more.button;
  confirm->_learnMoreButtonText = more.caption;
  return display->GetGameObject();
}

}  // namespace

PopupDisplayHandler* PopupsBuilder::BuildPopupFrame(GameObject* parent, const char* name, float width, float height,
                                                    RectTransform*& content) {
  // The root fills its parent, and the components that act on the whole popup, such as the opacity
  // group, sit on it; `content` is the smaller panel inside, which receives the rows.
  RectTransform* root = Stretch(parent, name);
  GameObject* o = root->GetGameObject();
  o->AddComponent<UI::CanvasGroup>();
  o->AddComponent<BackButtonHandler>();
  // The backdrop takes every tap, so nothing under an open popup can be reached.
  AddImage(root, nullptr, Engine::Color{0, 0, 0, 0.5f});
  content = Rect(o, "Content", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {width, height});
  AddImage(content, "panel", PanelColor, true);
  auto* display = o->AddComponent<PopupDisplayHandler>();
  display->_popupContent = content;
  return display;
}

GameObject* PopupsBuilder::BuildPopupLayer() {
  GameObject* layer = GameObject::Create(Tag);
  layer->SetTag(Tag);
  auto* rect = layer->AddComponent<RectTransform>();
  // Above the settings sheet, which sorts at 40, and below the settings popups' canvas at 70.
  layer->AddComponent<UI::Canvas>()->SetSortingOrder(60);
  // 750 units across the screen's short side, as on the main screen.
  auto* scaler = layer->AddComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({750, 750});
  // Expand uses the smaller of the two ratios: a 1500 by 3000 screen gives min(2, 4) = 2, so the
  // canvas measures 750 by 1500 units and a 640-unit panel fits across it.
  scaler->SetScreenMatchMode(UI::CanvasScaler::ScreenMatchMode::Expand);
  GameObject* templates = GameObject::Create("Templates", layer);
  // Switched off before the templates are built in it, so they are never shown themselves; their
  // own objects stay active, and a copy placed under an active parent is active at once.
  templates->SetActive(false);
  auto* popups = layer->AddComponent<PopupLayer>();
  popups->_alertTemplate = BuildAlertTemplate(templates);
  StoredConfirmTemplate() = BuildConfirmTemplate(templates);
  StoredLayerRect() = rect;
  return layer;
}

// Null until BuildPopupLayer has run.
GameObject* PopupsBuilder::ConfirmPopupTemplate() {
  return StoredConfirmTemplate().Get();
}

RectTransform* PopupsBuilder::LayerRect() {
  return StoredLayerRect().Get();
}
