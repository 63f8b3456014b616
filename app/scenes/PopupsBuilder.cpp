#include "app/scenes/PopupsBuilder.h"

#include "app/scenes/UiParts.h"
#include "core/platform/BackButtonHandler.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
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

const Engine::Color PanelColor = Engine::Color::FromBytes(250, 248, 242);
const Engine::Color InkColor = Engine::Color::FromBytes(34, 38, 46);
const Engine::Color PrimaryColor = Engine::Color::FromBytes(34, 139, 84);
const Engine::Color SecondaryColor = Engine::Color::FromBytes(96, 106, 122);

Engine::Handle<GameObject>& StoredConfirmTemplate() {
  static Engine::Handle<GameObject> stored;
  return stored;
}

Engine::Handle<RectTransform>& StoredLayerRect() {
  static Engine::Handle<RectTransform> stored;
  return stored;
}

UI::Label* Line(RectTransform* content, const char* name, float top, float height, float size, bool bold) {
  RectTransform* rt = Rect(content->GetGameObject(), name, {0, 1}, {1, 1}, {0.5f, 1}, {-64, height}, {0, -top});
  UI::Label* label = AddText(rt, size, UI::HorizontalAlignment::Center, bold);
  label->SetColor(InkColor);
  return label;
}

UiParts::PillButton BottomButton(RectTransform* content, const char* name, float bottom, Engine::Color color) {
  RectTransform* rt = Rect(content->GetGameObject(), name, {0, 0}, {1, 0}, {0.5f, 0}, {-80, 84}, {0, bottom});
  UiParts::PillButton b = AddPillButton(rt, color, 30);
  return b;
}

AlertPopup* BuildAlertTemplate(GameObject* holder) {
  RectTransform* content = nullptr;
  PopupDisplayHandler* display = PopupsBuilder::BuildPopupFrame(holder, "Alert", 620, 470, content);
  display->destroyOnClose = true;
  auto* alert = display->GetGameObject()->AddComponent<AlertPopup>();
  alert->_titleText = Line(content, "Title", 36, 56, 38, true);
  alert->_descriptionText = Line(content, "Description", 104, 150, 28, false);
  UiParts::PillButton submit = BottomButton(content, "Submit", 136, PrimaryColor);
  UiParts::PillButton cancel = BottomButton(content, "Cancel", 36, SecondaryColor);
  alert->_submitButton = submit.button;
  alert->_submitButtonText = submit.caption;
  alert->_cancelButton = cancel.button;
  alert->_cancelButtonText = cancel.caption;
  RectTransform* close = Rect(content->GetGameObject(), "Close", {1, 1}, {1, 1}, {1, 1}, {72, 72}, {-10, -10});
  UI::Image* icon = AddImage(close, "icon_close", InkColor);
  alert->_closeButton = close->GetGameObject()->AddComponent<UI::Button>();
  alert->_closeButton->SetTargetGraphic(icon);
  return alert;
}

GameObject* BuildConfirmTemplate(GameObject* holder) {
  RectTransform* content = nullptr;
  PopupDisplayHandler* display = PopupsBuilder::BuildPopupFrame(holder, "AdConsentConfirm", 640, 600, content);
  display->destroyOnClose = true;
  auto* confirm = display->GetGameObject()->AddComponent<AdConsentConfirmPopup>();
  confirm->_titleText = Line(content, "Title", 36, 56, 36, true);
  confirm->_descText = Line(content, "Description", 100, 180, 26, false);
  UiParts::PillButton ok = BottomButton(content, "Confirm", 236, SecondaryColor);
  UiParts::PillButton personalize = BottomButton(content, "PersonalizeAds", 136, PrimaryColor);
  UiParts::PillButton more = BottomButton(content, "LearnMore", 36, Engine::Color{0, 0, 0, 0});
  more.caption->SetColor(PrimaryColor);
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
  layer->AddComponent<UI::Canvas>()->SetSortingOrder(60);
  // 750 units across the screen's short side, as on the main screen.
  auto* scaler = layer->AddComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({750, 750});
  scaler->SetScreenMatchMode(UI::CanvasScaler::ScreenMatchMode::Expand);
  GameObject* templates = GameObject::Create("Templates", layer);
  templates->SetActive(false);
  auto* popups = layer->AddComponent<PopupLayer>();
  popups->_alertTemplate = BuildAlertTemplate(templates);
  StoredConfirmTemplate() = BuildConfirmTemplate(templates);
  StoredLayerRect() = rect;
  return layer;
}

GameObject* PopupsBuilder::ConfirmPopupTemplate() {
  return StoredConfirmTemplate().Get();
}

RectTransform* PopupsBuilder::LayerRect() {
  return StoredLayerRect().Get();
}
