/*
 * Arranges the new-game menu once in Start: it sizes the panel first, then settles the easy-to-win
 * panel and the notices, then shifts the listed panels for the cross-promotion. If easy-to-win is
 * off at that time, a bus listener stays registered until a reply finds it on or the component is
 * destroyed. The vertical distance measured in Start then undoes the earlier move.
 */
#include "core/aids/MenuOrganizer.h"

#include "core/aids/AidsOutlets.h"
#include "core/aids/EasyToWinManager.h"
#include "core/board/DeviceMeasurements.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {
Engine::RectTransform* RectOf(Engine::GameObject* object) {
  return object ? dynamic_cast<Engine::RectTransform*>(object->GetTransform()) : nullptr;
}
}  // namespace

void MenuOrganizer::DescribeReferences(Engine::References& refs) {
  refs.Required("_panelRectTransform", _panelRectTransform);
  refs.Required("_easyToWinPanel", _easyToWinPanel);
  refs.Required("_tosPpPanel", _tosPpPanel);
  refs.Required("_adConsentPanel", _adConsentPanel);
  refs.Required("_mainCanvasObject", _mainCanvasObject);
  refs.Required("_newGamePanelObject", _newGamePanelObject);
  refs.Required("_crossPromoObject", _crossPromoObject);
  refs.Optional("_panelObjectList", _panelObjectList);
}

void MenuOrganizer::OnDestroy() {
  _listeners.RemoveAll();
}

void MenuOrganizer::MoveNoticePanels(float dy) {
  for (Engine::GameObject* panel : {_tosPpPanel, _adConsentPanel}) {
    if (!panel) { continue; }
    Engine::Transform* t = panel->GetTransform();
    Engine::Vector3 p = t->Position();
    t->SetPosition({p.x, p.y + dy, p.z});
  }
}

void MenuOrganizer::Start() {
  EnlargePanelForMenuBanner();
  // The distance has to be measured before the notices move. With _easyToWinPanel at y 500 and
  // _tosPpPanel at 300 it is -200, so -_yDiff lifts both notices by 200 and _yDiff later brings
  // them back.
  if (_tosPpPanel && _easyToWinPanel) {
    _yDiff = _tosPpPanel->GetTransform()->Position().y - _easyToWinPanel->GetTransform()->Position().y;
  }
  if (!EasyToWinManager::Instance().IsEasyToWinActive()) {
    if (_easyToWinPanel) { _easyToWinPanel->SetActive(false); }
    MoveNoticePanels(-_yDiff);
    _listeners.Add(SolitaireMessengerEvents::ExperimentsAvailable,
                   Callback<>(this, &MenuOrganizer::OnExperimentsAvailable));
  }
  if (AidsOutlets::Current().IsCrossPromoActive()) {
    if (_crossPromoObject) { _crossPromoObject->SetActive(true); }
    for (Engine::GameObject* o : _panelObjectList) {
      if (!o) { continue; }
      Engine::Vector3 p = o->GetTransform()->LocalPosition();
      o->GetTransform()->SetLocalPosition({p.x, p.y + CrossPromoShift, p.z});
    }
  }
}

void MenuOrganizer::OnExperimentsAvailable() {
  // A reply that leaves the feature off keeps the listener for the next one. The reply that turns
  // it on drops the listener, as a second run would move the notices again.
  if (!EasyToWinManager::Instance().IsEasyToWinActive()) { return; }
  if (_easyToWinPanel) { _easyToWinPanel->SetActive(true); }
  MoveNoticePanels(_yDiff);
  _listeners.RemoveAll();
}

void MenuOrganizer::EnlargePanelForMenuBanner() {
  Engine::RectTransform* panel = RectOf(_newGamePanelObject);
  Engine::RectTransform* canvas = RectOf(_mainCanvasObject);
  float screenWidth = static_cast<float>(Engine::Screen::Width());
  if (panel && canvas && canvas->Size().x > 0.0f && screenWidth > 0.0f) {
    float needed =
        DeviceMeasurements::CalculateDevicePixel(BannerWidthDp) * AidsOutlets::Current().MenuBannerZoomRatio();
    // Panel width in screen pixels. With a canvas 1000 units wide on a 500-pixel screen, a
    // 640-unit panel shows 320 pixels; if the banner needs 400, the missing 80 become 160 units
    // and the size delta is set to 800.
    float shown = panel->Size().x / canvas->Size().x * screenWidth;
    float extra = needed - shown;
    if (extra > 0.0f) { panel->SetSizeDelta({extra / screenWidth * canvas->Size().x + PanelBaseWidth, PanelHeight}); }
  }
  // Runs even when nothing was widened, and last, so that the cap to the canvas width comes after
  // the widening.
  UpdateWidth();
}

void MenuOrganizer::UpdateWidth() {
  Engine::RectTransform* canvas = RectOf(_mainCanvasObject);
  if (!_panelRectTransform || !canvas) { return; }
  float width = canvas->Size().x;
  if (_panelRectTransform->Size().x > width) {
    _panelRectTransform->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
  }
}
