/*
 * Ties the main screen's layout and controls to the message bus. Awake fetches the canvas
 * components and subscribes; from then on a camera placement refreshes the scale, then the
 * safe-area layout, then the scoreboard, while game messages switch buttons, the toast and the win
 * text. The static height queries find the canvas through ScreenCanvas, measure the first toolbar
 * in canvas units, scale that to pixels and convert it to a world height through the main camera.
 */
#include "shell/main/MainCanvas.h"

#include "core/board/Board.h"
#include "core/board/BoardState.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/SettingsManager.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/main/SafeAreaToolbar.h"
#include "shell/menu/NewGameMenu.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/SafeAreaEdges.h"
#include "ui/SafeAreaRect.h"

#include <limits>
#include <string>

// Listeners, canvas components and banner measurements are not carried over: Awake fetches the
// components on the copy's own object and subscribes the copy itself.
MainCanvas::MainCanvas(const MainCanvas& other)
    : Engine::Component(other),
      _undoButton(other._undoButton),
      _playButton(other._playButton),
      _hintButton(other._hintButton),
      _shuffleButton(other._shuffleButton),
      _dailyButton(other._dailyButton),
      _autoWinButton(other._autoWinButton),
      _settingsButton(other._settingsButton),
      _wonText(other._wonText),
      _toast(other._toast),
      _splitToolbarGameButtons(other._splitToolbarGameButtons),
      _toolbars(other._toolbars),
      _bestScores(other._bestScores),
      _safeAreaContainer(other._safeAreaContainer),
      _scoreboardRectTransform(other._scoreboardRectTransform),
      _timerRectTransform(other._timerRectTransform),
      _toolbarBackgrounds(other._toolbarBackgrounds),
      _defaultColor(other._defaultColor) {}

Engine::Handle<MainCanvas>& MainCanvas::Cached() {
  static Engine::Handle<MainCanvas> cached;
  return cached;
}

MainCanvas* MainCanvas::ScreenCanvas() {
  Engine::Handle<MainCanvas>& cached = Cached();
  // The tag search runs only while the handle is empty, and again on each call until it succeeds.
  if (!cached) {
    Engine::GameObject* object = Engine::GameObject::FindWithTag(Tag);
    cached = object ? object->GetComponent<MainCanvas>() : nullptr;
  }
  return cached.Get();
}

void MainCanvas::DescribeReferences(Engine::References& refs) {
  refs.Required("_wonText", _wonText);
  refs.Required("_toast", _toast);
  refs.Required("_splitToolbarGameButtons", _splitToolbarGameButtons);
  refs.Required("_toolbars", _toolbars);
  refs.Required("_safeAreaContainer", _safeAreaContainer);
  refs.Required("_scoreboardRectTransform", _scoreboardRectTransform);
  refs.Required("_timerRectTransform", _timerRectTransform);
  refs.Required("_toolbarBackgrounds", _toolbarBackgrounds);
  refs.Required("_bestScores", _bestScores);
}

void MainCanvas::Awake() {
  // Fetched before anything else, since UpdateLayout at the end of Awake returns at once without
  // the safe-area canvas.
  _canvas = GetGameObject()->GetComponent<Engine::UI::Canvas>();
  _safeAreaCanvas = GetGameObject()->GetComponent<SafeAreaCanvas>();
  _canvasScaler = GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
  using E = SolitaireMessengerEvents;
  _listeners.Add(E::CameraPlacementUpdated, Callback<>(this, &MainCanvas::OnCameraPlacementUpdated));
  // The board may have become auto-winnable before this object subscribed, so its present state is
  // read once instead of relying on the message alone.
  CheckAutoWinState();
  _listeners.Add(E::AutoWinAvailable, Callback<>(this, &MainCanvas::OnAutoWinAvailable));
  _listeners.Add(E::AutoWinClicked, Callback<>(this, &MainCanvas::OnAutoWinHidden));
  _listeners.Add(E::AutoWinEnded, Callback<>(this, &MainCanvas::OnAutoWinHidden));
  _listeners.Add(E::CardTargetAnimationDidStart, Callback<>(this, &MainCanvas::OnCardMovementAnimationDidStart));
  _listeners.Add(E::CardTargetAnimationDidFinish, Callback<>(this, &MainCanvas::OnCardMovementAnimationDidFinish));
  _listeners.Add(E::CardWinAnimationDidStart, Callback<>(this, &MainCanvas::OnCardMovementAnimationDidStart));
  _listeners.Add(E::CardWinAnimationDidFinish, Callback<>(this, &MainCanvas::OnCardMovementAnimationDidFinish));
  _listeners.Add(E::TaskQueueActivated, Callback<>(this, &MainCanvas::OnCardMovementAnimationDidStart));
  _listeners.Add(E::TaskQueueDeactivated, Callback<>(this, &MainCanvas::OnCardMovementAnimationDidFinish));
  _listeners.Add(E::GameWon, Callback<>(this, &MainCanvas::OnAutoWinHidden));
  _listeners.Add(E::NewGameClicked, Callback<>(this, &MainCanvas::OnGameStarted));
  _listeners.Add(E::ReplayGameClicked, Callback<>(this, &MainCanvas::OnGameStarted));
  _listeners.Add(E::UpdateToolbarColor, Callback<std::vector<int>>(this, &MainCanvas::OnUpdateToolbarColor));
  _listeners.Add(E::MainCanvasVisibilityChanged, Callback<bool>(this, &MainCanvas::OnMainCanvasVisibilityChanged));
  _listeners.Add(E::PresentingHint, Callback<std::pair<int, int>>(this, &MainCanvas::OnPresentingHint));
  _listeners.Add(E::PresentingHintEnded, Callback<>(this, &MainCanvas::OnPresentingHintEnded));
  UpdateLayout();
}

void MainCanvas::Start() {
  UpdateScoreboardPlacement();
  auto label = [](const Engine::Handle<Engine::UI::Label>& l, const char* term) {
    if (l) { l->SetText(Engine::Localization::Translate(term)); }
  };
  label(_undoText, "Undo");
  label(_hintText, "Hint");
  label(_shuffleText, "Shuffle");
  label(_dailyText, "Daily");
  label(_settingsText, "Settings");
  label(_playText, "Play");
  label(_wonRichText, "Winner");
  label(_autoWinText, "AutoWin");
}

void MainCanvas::OnDestroy() {
  _listeners.RemoveAll();
}

float MainCanvas::ScaleFactor() const {
  // The scaler is asked first because a new factor reaches it before the canvas takes it over.
  // With neither component the factor is 1, which makes canvas units equal to pixels.
  if (_canvasScaler) { return _canvasScaler->ScaleFactor(); }
  return _canvas ? _canvas->ScaleFactor() : 1.0f;
}

Engine::RectTransform* MainCanvas::ReferenceToolbar() const {
  // The first toolbar in the list stands for all of them in the height queries.
  if (_toolbars.empty() || !_toolbars.front()) { return nullptr; }
  return _toolbars.front()->GetRectTransform();
}

void MainCanvas::OnCameraPlacementUpdated() {
  // The scale is set first, because the layout and the scoreboard placement that follow are
  // measured with it.
  if (_safeAreaCanvas) { _safeAreaCanvas->UpdateLayout(SolitaireCamera::CurrentOrientation); }
  UpdateLayout();
  UpdateScoreboardPlacement();
}

void MainCanvas::FitScaleToScreen() {
  // Sets the scale alone and hands it to the canvas at once, so pixel measurements taken right
  // after this call use the new factor; toolbars, menu and safe-area container stay as they are
  // until UpdateLayout.
  if (_safeAreaCanvas) { _safeAreaCanvas->UpdateLayout(SolitaireCamera::GetOrientation()); }
  if (_canvas) { _canvas->SetScaleFactor(ScaleFactor()); }
}

void MainCanvas::UpdateLayout() {
  // Without a safe-area canvas there is no inset to measure, so the whole pass is skipped, the
  // LayoutUpdated message included.
  if (!_safeAreaCanvas) { return; }
  // The canvas follows a new scale factor only when it next refreshes; the insets and anchors below
  // are measured against the new one.
  if (_canvas) { _canvas->SetScaleFactor(ScaleFactor()); }
  float bottomInset = _safeAreaCanvas->Bounds().y;
  // The toolbars take the new inset before the first one's height is read for the menu below.
  for (const auto& toolbar : _toolbars) {
    if (toolbar) { toolbar->UpdateForSafeArea(bottomInset); }
  }
  // The new-game menu begins at the toolbar's upper edge, which the bottom inset moves up.
  if (auto* menu = GetComponentInChildren<NewGameMenu>(true); menu && !_toolbars.empty() && _toolbars[0]) {
    if (auto* bar = _toolbars[0]->GetComponent<Engine::RectTransform>()) {
      // A bar 90 units high gives the menu an offset of 96.
      menu->UpdateVerticalOffset(bar->Size().y + NewGameMenuOffset);
    }
  }
  SafeAreaRect::ApplyToRectTransform(_safeAreaContainer.Get(), SafeAreaEdges::All);
  StartRoutine(PostLayoutUpdated());
}

Engine::Routine MainCanvas::PostLayoutUpdated() {
  // Listeners hear of the new layout only at the end of the frame, after the rest of the frame's
  // work, and not in the middle of UpdateLayout.
  co_yield Engine::EndOfFrame{};
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::LayoutUpdated);
}

// No banner is shown before the ads subsystem places one, so the band it takes is empty.
float MainCanvas::GetBannerOffsetInPixels() {
  return 0.0f;
}

void MainCanvas::UpdateScoreboardPlacement() {
  float offset = GetBannerOffsetInPixels();
  if (_scoreboardRectTransform) {
    Engine::Vector3 p = _scoreboardRectTransform->Position();
    // Only the change since the last call is applied, so repeated calls do not push the scoreboard
    // further down. If the offset went from 0 to 50 it would drop by 50, stay there on the next
    // call, and rise by 50 once the offset was 0 again.
    _scoreboardRectTransform->SetPosition({p.x, p.y - (offset - _previousBannerOffsetInPixels), p.z});
  }
  _previousBannerOffsetInPixels = offset;
}

void MainCanvas::UpdateBannerHeight() {
  Engine::Rect safe = Engine::Screen::SafeArea();
  // The band between the screen's top and the safe area's top, in pixels: a screen 2000 high with
  // a safe area at y 60 and 1840 high gives 2000 - 1840 - 60 = 100.
  _bannerHeight = static_cast<float>(Engine::Screen::Height()) - safe.height - safe.y + GetBannerOffsetInPixels();
}

Engine::Vector2 MainCanvas::BoardPlaceholderPosition() {
  // Measured anew at each call, since the safe area may have changed since the last one.
  UpdateBannerHeight();
  float s = 0.0f;
  // A hidden scoreboard takes no room, so the board then begins directly under the top band.
  if (!SettingsManager::Instance().GetSetting(Setting::HideScoreboard) && _scoreboardRectTransform) {
    s = _scoreboardRectTransform->GetRect().height;
  }
  // The scoreboard's height is in canvas units and the rest in pixels, hence the factor: 2000 -
  // 100 - 80 * 1.5 = 1780.
  return {0.0f, static_cast<float>(Engine::Screen::Height()) - _bannerHeight - s * ScaleFactor()};
}

float MainCanvas::WorldYOfScreenY(float screenY) {
  Engine::Camera* camera = Engine::Camera::Main();
  // With no camera to convert through, the answer is the lowest finite float, which lies under any
  // height the board could use.
  if (!camera) { return -std::numeric_limits<float>::max(); }
  Engine::Vector3 cameraPosition = camera->GetTransform()->Position();
  // The third value is the depth from the camera to the plane z = 0: a camera at z = -10 passes
  // 10.
  Engine::Vector3 world = camera->ScreenToWorldPoint({0.0f, screenY, -cameraPosition.z});
  return world.y;
}

float MainCanvas::GetToolbarStartY() {
  MainCanvas* canvas = ScreenCanvas();
  Engine::RectTransform* toolbar = canvas ? canvas->ReferenceToolbar() : nullptr;
  // The toolbar's edge is in canvas units and becomes a screen height in pixels: 100 at a factor
  // of 1.5 gives 150. Without a canvas or toolbar the bottom of the screen, 0, is used. A toolbar
  // is found only through a canvas, so the canvas is not null where its factor is read.
  return WorldYOfScreenY(toolbar ? toolbar->GetRect().YMax() * canvas->ScaleFactor() : 0.0f);
}

float MainCanvas::GetToolbarBottomY() {
  MainCanvas* canvas = ScreenCanvas();
  Engine::RectTransform* toolbar = canvas ? canvas->ReferenceToolbar() : nullptr;
  return WorldYOfScreenY(toolbar ? toolbar->GetRect().y * canvas->ScaleFactor() : 0.0f);
}

float MainCanvas::GetTimerTopY() {
  MainCanvas* canvas = ScreenCanvas();
  Engine::RectTransform* toolbar = canvas ? canvas->ReferenceToolbar() : nullptr;
  // Without a toolbar the time line's height is left out too, and the answer is the screen's
  // bottom edge.
  if (!toolbar) { return WorldYOfScreenY(0.0f); }
  float timer = canvas->_timerRectTransform ? canvas->_timerRectTransform->GetRect().height : 0.0f;
  // Both heights are added in canvas units before scaling: a toolbar top of 100 and a timer of 20
  // at a factor of 1.5 give 180 pixels.
  return WorldYOfScreenY((toolbar->GetRect().YMax() + timer) * canvas->ScaleFactor());
}

void MainCanvas::CheckAutoWinState() {
  Board* board = Board::MainBoard();
  if (board && board->GetBoardState() == BoardState::BoardStateAutoWinnable) { OnAutoWinAvailable(); }
}

std::vector<Engine::UI::Button*> MainCanvas::GameButtons() const {
  // Buttons the scene leaves unset stay in the list as null, so whoever walks it must test each
  // entry.
  std::vector<Engine::UI::Button*> buttons{_undoButton.Get(), _playButton.Get(), _hintButton.Get(),
                                           _shuffleButton.Get(), _dailyButton.Get()};
  for (const auto& b : _splitToolbarGameButtons) { buttons.push_back(b.Get()); }
  return buttons;
}

void MainCanvas::SetGameButtonsInteractable(bool on) {
  for (Engine::UI::Button* button : GameButtons()) {
    if (button) { button->SetInteractable(on); }
  }
}

void MainCanvas::OnCardMovementAnimationDidStart() {
  SetGameButtonsInteractable(false);
}

void MainCanvas::OnCardMovementAnimationDidFinish() {
  SetGameButtonsInteractable(true);
}

void MainCanvas::OnAutoWinAvailable() {
  // The whole object is switched, not its interactable state, so the button appears and
  // disappears; a repeated message changes nothing.
  if (_autoWinButton) { _autoWinButton->GetGameObject()->SetActive(true); }
}

void MainCanvas::OnAutoWinHidden() {
  if (_autoWinButton) { _autoWinButton->GetGameObject()->SetActive(false); }
}

// New game and replay both come here, clearing what the last game may have left on the screen.
void MainCanvas::OnGameStarted() {
  if (_wonText) { _wonText->SetActive(false); }
  OnAutoWinHidden();
}

void MainCanvas::OnUpdateToolbarColor(std::vector<int> rgba) {
  Engine::Color color = _defaultColor;
  // Four channels from 0 to 255 are needed, so {255, 51, 0, 255} becomes {1, 0.2, 0, 1}. A shorter
  // list, an empty one included, brings back the default colour; values after the fourth are
  // ignored.
  if (rgba.size() > 3) {
    color = Engine::Color{static_cast<float>(rgba[0]) / 255.0f, static_cast<float>(rgba[1]) / 255.0f,
                          static_cast<float>(rgba[2]) / 255.0f, static_cast<float>(rgba[3]) / 255.0f};
  }
  for (const auto& image : _toolbarBackgrounds) {
    if (image) { image->SetColor(color); }
  }
}

void MainCanvas::OnMainCanvasVisibilityChanged(bool visible) {
  // Only the canvas component is switched; the object stays active and its listeners stay
  // subscribed.
  if (_canvas) { _canvas->SetEnabled(visible); }
}

void MainCanvas::OnPresentingHint(std::pair<int, int> hint) {
  if (_toastText) {
    // The pair fills the phrase in order, {2, 5} passing "2" and then "5". The text is set before
    // the toast is shown, so the previous hint's numbers do not appear first.
    _toastText->SetText(Engine::Localization::Current().Format(
        "Hint_Index", {std::to_string(hint.first), std::to_string(hint.second)}));
  }
  if (_toast) { _toast->SetActive(true); }
}

void MainCanvas::OnPresentingHintEnded() {
  if (_toast) { _toast->SetActive(false); }
}
