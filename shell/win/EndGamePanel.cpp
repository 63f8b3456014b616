/*
 * Presents the results of a finished game and then the menu that follows them. Show resets the
 * view and calls UpdateStats, which arranges the confetti and starts the delayed count-up; the
 * play button leads to ShowMenu, which settles the legal panels, fades the stats out and brings in
 * three buttons. ShowCounted reaches the same results view with the final figures at once. The
 * layout, stats and confetti routines are kept in members so that a new run can stop the previous
 * one. Figures and records come from the main board; without one they keep their defaults.
 */
#include "shell/win/EndGamePanel.h"

#include "ads/AdSdkHelper.h"
#include "core/aids/EasyToWinCountdownText.h"
#include "core/aids/EasyToWinManager.h"
#include "core/board/Board.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/game/GameEngine.h"
#include "core/game/SettingsManager.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Input.h"
#include "engine/platform/Reachability.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "operations/AdConsentManager.h"
#include "operations/OperationServices.h"
#include "operations/QTrackEvents.h"
#include "operations/TosPpManager.h"
#include "shell/main/CanvasActions.h"
#include "shell/toolbar/UpperTranslation.h"
#include "shell/win/EndGameCanvas.h"
#include "ui/SafeAreaRect.h"

#include <algorithm>
#include <cctype>

namespace {

using Engine::Localization;
using Engine::Tweens;
using Type = EndGameStat::StatDataType;

// Does nothing for an unset handle, so callers need no check of their own.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (object) { object->SetActive(active); }
}

}  // namespace

// Listeners, running routines and the confetti counter are not carried over, and neither is
// _endGameCanvas, so a copy needs Init before its menu can close the screen.
EndGamePanel::EndGamePanel(const EndGamePanel& other)
    : Engine::Component(),
      _statsObject(other._statsObject),
      _menuObject(other._menuObject),
      _headerText(other._headerText),
      _gameModeText(other._gameModeText),
      _playButtonText(other._playButtonText),
      _easyToWinButtonText(other._easyToWinButtonText),
      _newGameButtonText(other._newGameButtonText),
      _replayButtonText(other._replayButtonText),
      _time(other._time),
      _score(other._score),
      _move(other._move),
      _playButton(other._playButton),
      _easyToPlayButton(other._easyToPlayButton),
      _newGameButton(other._newGameButton),
      _replayButton(other._replayButton),
      _statsGroup(other._statsGroup),
      _easyToWinGroup(other._easyToWinGroup),
      _newGameGroup(other._newGameGroup),
      _replayGroup(other._replayGroup),
      _kingParent(other._kingParent),
      _sunBurstObject(other._sunBurstObject),
      _topRectTransform(other._topRectTransform),
      _safeAreaRectTransform(other._safeAreaRectTransform),
      _easyToWinAdParent(other._easyToWinAdParent),
      _adWatchObject(other._adWatchObject),
      _loadingObject(other._loadingObject),
      _easyToWinCountdownText(other._easyToWinCountdownText),
      _tosPpPanel(other._tosPpPanel),
      _adConsentPanel(other._adConsentPanel),
      _topButtonSprite(other._topButtonSprite),
      _midButtonSprite(other._midButtonSprite),
      _particles(other._particles),
      _layoutGroup(other._layoutGroup),
      _statsFadeOutDuration(other._statsFadeOutDuration),
      _menuFadeInDuration(other._menuFadeInDuration),
      _menuInitialScale(other._menuInitialScale) {}

void EndGamePanel::DescribeReferences(Engine::References& refs) {
  refs.Required("_statsObject", _statsObject);
  refs.Required("_menuObject", _menuObject);
  refs.Required("_time", _time);
  refs.Required("_score", _score);
  refs.Required("_move", _move);
  refs.Required("_playButton", _playButton);
  refs.Required("_easyToPlayButton", _easyToPlayButton);
  refs.Required("_newGameButton", _newGameButton);
  refs.Required("_replayButton", _replayButton);
  refs.Required("_statsGroup", _statsGroup);
  refs.Required("_easyToWinGroup", _easyToWinGroup);
  refs.Required("_newGameGroup", _newGameGroup);
  refs.Required("_replayGroup", _replayGroup);
  refs.Required("_kingParent", _kingParent);
  refs.Required("_sunBurstObject", _sunBurstObject);
  // The content is laid out by hand where it has no layout group: then portrait sets no padding.
  refs.Optional("_layoutGroup", _layoutGroup);
  refs.Required("_topRectTransform", _topRectTransform);
  refs.Required("_safeAreaRectTransform", _safeAreaRectTransform);
  refs.Required("_easyToWinAdParent", _easyToWinAdParent);
  refs.Required("_adWatchObject", _adWatchObject);
  refs.Required("_loadingObject", _loadingObject);
  refs.Required("_easyToWinCountdownText", _easyToWinCountdownText);
  refs.Required("_tosPpPanel", _tosPpPanel);
  refs.Required("_adConsentPanel", _adConsentPanel);
  refs.Required("_topButtonSprite", _topButtonSprite);
  refs.Required("_midButtonSprite", _midButtonSprite);
  refs.Required("_particles", _particles);
  refs.Required("_endGameCanvas", _endGameCanvas);
}

void EndGamePanel::Awake() {
  using E = SolitaireMessengerEvents;
  _listeners.Add(E::RewardedAdLoadStateUpdated, Callback<>(this, &EndGamePanel::UpdateAdButtonState));
  // These five share one full refresh, since UpdateEasyToWinView works out the button's state from
  // the manager and needs nothing from the message.
  for (std::string_view refresh : {E::EasyToWinDrainedWhileInFlow, E::EasyToWinCountdownDidFinish,
                                   E::EasyToWinRewardedAdWatched, E::NewGameMenuWillAppear, E::ExperimentsAvailable}) {
    _listeners.Add(refresh, Callback<>(this, &EndGamePanel::UpdateEasyToWinView));
  }
  _listeners.Add(E::AdConsentConfirmPopupCompleted, Callback<>(this, &EndGamePanel::OnAdConsentConfirmPopupCompleted));
  if (_playButton) {
    _playButton->OnClick().AddListener([this] { ShowMenu(); });
  }
  if (_headerText) { _headerText->SetText(UpperTranslation("Results")); }
  if (_playButtonText) { _playButtonText->SetText(Localization::Translate("DailyChallengePlay")); }
  if (_newGameButtonText) { _newGameButtonText->SetText(Localization::Translate("NewGame")); }
  if (_replayButtonText) { _replayButtonText->SetText(Localization::Translate("ReplayGame")); }
  if (_easyToPlayButton) {
    _easyToPlayButton->OnClick().AddListener([this] { OnEasyToWinTapped(); });
  }
  if (_newGameButton) {
    _newGameButton->OnClick().AddListener([this] { OnNewGameTapped(); });
  }
  if (_replayButton) {
    _replayButton->OnClick().AddListener([this] { OnReplayTapped(); });
  }
}

void EndGamePanel::OnDestroy() {
  _listeners.RemoveAll();
}

void EndGamePanel::Init(EndGameCanvas* canvas) {
  _endGameCanvas = canvas;
}

// Leaves out unset handles, so callers can loop without null checks; the order is time, score,
// move.
std::vector<EndGameStat*> EndGamePanel::Stats() const {
  std::vector<EndGameStat*> stats;
  for (EndGameStat* s : {_time.Get(), _score.Get(), _move.Get()}) {
    if (s) { stats.push_back(s); }
  }
  return stats;
}

// A touch anywhere completes the running count-ups, so an impatient player sees the results at once.
void EndGamePanel::Update() {
  if (Engine::Input::TouchCount() == 0) { return; }
  for (EndGameStat* s : Stats()) { s->Kill(); }
}

void EndGamePanel::Show() {
  GetGameObject()->SetActive(true);
  SetActive(_statsObject, true);
  if (_playButton) { _playButton->GetGameObject()->SetActive(true); }
  SetActive(_menuObject, false);
  SetKingAndHeaderTextState(true);
  // ShowMenu fades this group to 0, so it has to be set back to full for the next results.
  if (_statsGroup) { _statsGroup->SetAlpha(1.0f); }
  UpdateLayout();
  // Stopped before it is started again, so that only one layout pass is pending however often the
  // panel is shown or resized.
  StopRoutine(_layoutRoutine);
  _layoutRoutine = StartRoutine(UpdateLayoutPadding());
  UpdateStats();
  UpdateEasyToWinView();
}

void EndGamePanel::ShowCounted() {
  GetGameObject()->SetActive(true);
  SetKingAndHeaderTextState(true);
  UpdateLayout();
  StopRoutine(_layoutRoutine);
  _layoutRoutine = StartRoutine(UpdateLayoutPadding());
  UpdateEasyToWinView();
  // The results show at once as counted, with their records; the count and the confetti are not played again.
  SetActive(_statsObject, true);
  if (_playButton) { _playButton->GetGameObject()->SetActive(true); }
  // The panel opens on the results even if the other orientation's panel had already gone on to
  // its menu.
  SetActive(_menuObject, false);
  if (_statsGroup) { _statsGroup->SetAlpha(1.0f); }
  // Run for the icon positions, caption fit and mode text. It also starts the count and perhaps
  // the confetti, so the two stops have to follow it; both routines are then still in their
  // delays.
  UpdateStats();
  StopRoutine(_statsRoutine);
  StopRoutine(_confettiRoutine);
  GameEndStats records;
  CurrentGameScore score;
  if (Board* board = Board::MainBoard()) {
    records = board->GetGameEngine().GetGameEndStats();
    score = board->GetGameEngine().GetCurrentGameScore();
  }
  // UpdateStats may have just attached the confetti to the record animation. It is detached before
  // the figures are set, or a record could set it off again.
  for (EndGameStat* stat : Stats()) { stat->OnHighScoreAnimationStart.clear(); }
  if (_time) { _time->UpdateStat(score.Duration, records.IsBestDuration, Type::Time, 0.0f, 0.0f); }
  if (_score) { _score->UpdateStat(score.Score, records.IsBestScore, Type::Int, 0.0f, 0.0f); }
  if (_move) { _move->UpdateStat(score.MoveCount, records.IsBestMoveCount, Type::Int, 0.0f, 0.0f); }
}

void EndGamePanel::OnRectTransformDimensionsChange() {
  if (!IsActiveAndEnabled()) { return; }
  UpdateLayout();
  StopRoutine(_layoutRoutine);
  _layoutRoutine = StartRoutine(UpdateLayoutPadding());
}

void EndGamePanel::Hide() {
  GetGameObject()->SetActive(false);
}

void EndGamePanel::UpdateLayout() {
  if (_safeAreaRectTransform) { SafeAreaRect::ApplyToRectTransform(_safeAreaRectTransform.Get(), SafeAreaEdges::All); }
}

// The scale never goes above 1: a 1440 by 1080 area for a 1920 by 1080 layout gives 0.75 from the
// width, while a 2400 by 1200 area gives 1.
float EndGamePanel::PanelScale(float width, float height, float layoutWidth, float layoutHeight) {
  // A window shorter than the layout shrinks it to the height; one narrower than the layout (a landscape
  // window squarer than 16:9) shrinks it to the width, so neither the figure nor the results leave the screen.
  return std::min({1.0f, height / layoutHeight, width / layoutWidth});
}

// The padding is the height beyond ReferenceHeight, held between the two limits and cut to a whole
// number, so a layout 40.7 units taller gets 40 where the limits allow it.
int EndGamePanel::PortraitTopPadding(float layoutHeight) {
  return static_cast<int>(
      std::clamp(layoutHeight - ReferenceHeight, MinPortraitLayoutPadding, MaxPortraitLayoutPadding));
}

// Runs a frame after UpdateLayout applied the safe area, so the sizes are read after that change.
// It scales the whole panel to fit, then gives spare height to the top area in landscape or sets
// the top padding in portrait.
Engine::Routine EndGamePanel::UpdateLayoutPadding() {
  co_yield Engine::NextFrame{};
  bool portrait = SolitaireCamera::CurrentOrientation == SolitaireOrientation::Portrait;
  float ref = portrait ? 1920.0f : 1080.0f;
  float refWidth = portrait ? 1080.0f : 1920.0f;
  // Without a safe-area rect the reference size stands in, which makes the scale 1.
  float h = _safeAreaRectTransform ? _safeAreaRectTransform->GetRect().height : ref;
  float w = _safeAreaRectTransform ? _safeAreaRectTransform->GetRect().width : refWidth;
  float scale = PanelScale(w, h, refWidth, ref);
  GetGameObject()->GetTransform()->SetLocalScale({scale, scale, scale});
  if (!portrait && _topRectTransform) {
    float width = _topRectTransform->GetRect().width;
    // Height beyond the reference goes to the top area: with h at 1280 against 1080 it becomes 200
    // taller than LandscapeDefaultTopSize, and with h at 1080 or less it keeps that size.
    float top = h > ref ? h - ref + LandscapeDefaultTopSize : LandscapeDefaultTopSize;
    // The area grows both in size and in scale, so its visible height is top times topScale, the
    // product used for grown below.
    float topScale = top / LandscapeDefaultTopSize;
    _topRectTransform->SetSizeDelta({width, top});
    _topRectTransform->GetGameObject()->GetTransform()->SetLocalScale({topScale, topScale, topScale});
    Engine::Transform* parent = _topRectTransform->GetGameObject()->GetTransform()->Parent();
    if (auto* rect = parent ? parent->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr) {
      // The grown area stands taller than its size by its scale; the layout steps down by half of that,
      // as far as the room below it in the window goes, so the figure grows into free space and the
      // whole stays centred.
      float grown = top * topScale - LandscapeDefaultTopSize;
      // Dividing by scale turns the safe-area height into the scaled panel's own units; half of
      // what the layout leaves over is the room on one side.
      float roomBelow = std::max(0.0f, (h / scale - rect->GetRect().height) * 0.5f);
      // With grown at 100 and roomBelow at 30 the layout moves down by 30, not 50.
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, -std::min(grown * 0.5f, roomBelow)});
      Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
  }
  if (portrait && _layoutGroup) {
    auto* rect = _layoutGroup->GetGameObject()->GetComponent<Engine::RectTransform>();
    float layoutHeight = rect ? rect->GetRect().height : 0.0f;
    _layoutGroup->SetPadding({0, 0, static_cast<float>(PortraitTopPadding(layoutHeight)), 0});
  }
}

// The x is negative and clears the widest value, so the icons of all rows line up in one column:
// widths 120, 80 and 0 give -IncreaseIconOffset - 120.
float EndGamePanel::IncreaseIconX(float timeWidth, float scoreWidth, float moveWidth) {
  return -IncreaseIconOffset - std::max({timeWidth, scoreWidth, moveWidth});
}

// Prepares what need not wait for the count: the confetti trigger, the shared icon column, the
// caption fit and the mode text. The figures themselves are left to DelayedStatsUpdate, whose
// earlier run is stopped first.
void EndGamePanel::UpdateStats() {
  GameEndStats records;
  CurrentGameScore score;
  if (Board* board = Board::MainBoard()) {
    records = board->GetGameEngine().GetGameEndStats();
    score = board->GetGameEngine().GetCurrentGameScore();
  }
  // Cleared first, or each showing would add another confetti callback to the same stats.
  for (EndGameStat* s : Stats()) { s->OnHighScoreAnimationStart.clear(); }
  StopRoutine(_confettiRoutine);
  // With a record the confetti waits for a stat's record animation; without one that moment would
  // not come, so a timed routine plays it instead.
  if (records.IsBestDuration || records.IsBestScore || records.IsBestMoveCount) {
    for (EndGameStat* s : Stats()) {
      s->OnHighScoreAnimationStart.push_back([this] { PlayConfettiAnimation(); });
    }
  } else {
    _confettiRoutine = StartRoutine(DelayedConfettiAnimation(ConfettiAnimationDelay));
  }
  auto width = [](EndGameStat* s, bool best, int value, Type type) {
    // Only a stat with a record counts towards the icon column; the others weigh in as 0.
    return s && best ? s->GetStatValueWidth(value, type) : 0.0f;
  };
  float x = IncreaseIconX(width(_time.Get(), records.IsBestDuration, score.Duration, Type::Time),
                          width(_score.Get(), records.IsBestScore, score.Score, Type::Int),
                          width(_move.Get(), records.IsBestMoveCount, score.MoveCount, Type::Int));
  for (EndGameStat* s : Stats()) { s->SetIncreaseIconXPos(x); }
  auto fit = [](EndGameStat* s, bool best, int value, Type type) {
    // The width is that of the final value, taken before the count starts, so the caption need not
    // be fitted again as the digits grow.
    if (s) { s->FitCaption(best, s->GetStatValueWidth(value, type)); }
  };
  fit(_time.Get(), records.IsBestDuration, score.Duration, Type::Time);
  fit(_score.Get(), records.IsBestScore, score.Score, Type::Int);
  fit(_move.Get(), records.IsBestMoveCount, score.MoveCount, Type::Int);
  StopRoutine(_statsRoutine);
  _statsRoutine = StartRoutine(DelayedStatsUpdate(StatsUpdateDelay));
  if (_gameModeText) {
    bool draw3 = SettingsManager::Instance().GetSetting(Setting::Draw3Card);
    _gameModeText->SetText(Localization::Translate(draw3 ? "Card3" : "Card1"));
  }
}

Engine::Routine EndGamePanel::DelayedConfettiAnimation(float delay) {
  co_yield Engine::WaitForSeconds{delay};
  PlayConfettiAnimation();
}

// The stats are reset before the wait, so figures from an earlier game are not on view during the
// delay. The results are read after it, from the board as it then stands.
Engine::Routine EndGamePanel::DelayedStatsUpdate(float delay) {
  if (_time) { _time->ResetStat(Type::Time); }
  if (_score) { _score->ResetStat(Type::Int); }
  if (_move) { _move->ResetStat(Type::Int); }
  co_yield Engine::WaitForSeconds{delay};
  GameEndStats records;
  CurrentGameScore score;
  if (Board* board = Board::MainBoard()) {
    records = board->GetGameEngine().GetGameEndStats();
    score = board->GetGameEngine().GetCurrentGameScore();
  }
  if (_time) { _time->UpdateStat(score.Duration, records.IsBestDuration, Type::Time, AnimationDuration, 0.0f); }
  if (_score) { _score->UpdateStat(score.Score, records.IsBestScore, Type::Int, AnimationDuration, 1.0f); }
  if (_move) { _move->UpdateStat(score.MoveCount, records.IsBestMoveCount, Type::Int, AnimationDuration, 2.0f); }
}

void EndGamePanel::PlayConfettiAnimation() {
  ++_confettiPlays;
  for (auto& p : _particles) {
    if (p) { p->Restart(); }
  }
}

// Chooses between three states: hands left, shown as a count such as " (3)" after the term; none
// left but a wait running, shown as the bare term with the ad area and the countdown; or the wait
// over, when the manager is told and the count is read again.
void EndGamePanel::UpdateEasyToWinView() {
  EasyToWinManager& manager = EasyToWinManager::Instance();
  int n = manager.RemainingHandAmount();
  manager.IsEasyToWinActive();
  std::string term = Localization::Translate("EasyToWin");
  auto withCount = [&term](int count) { return term + Localization::FormatText(" ({0})", {std::to_string(count)}); };
  if (n > 0) {
    if (_easyToWinButtonText) { _easyToWinButtonText->SetText(withCount(n)); }
    SetActive(_easyToWinAdParent, false);
  } else if (manager.RemainingTimeToReward() > 0) {
    if (_easyToWinButtonText) { _easyToWinButtonText->SetText(term); }
    SetActive(_easyToWinAdParent, true);
    UpdateAdButtonState();
    if (_easyToWinCountdownText) { _easyToWinCountdownText->_shouldCounting = true; }
  } else {
    // Has to come before the count is read again: n was taken earlier and is 0 or less here.
    manager.DidWaitedForTimer();
    if (_easyToWinButtonText) { _easyToWinButtonText->SetText(withCount(manager.RemainingHandAmount())); }
    SetActive(_easyToWinAdParent, false);
  }
}

// The two conditions are opposites, so one object shows while the other hides: online without an
// ad gives the loading sign, while a ready ad or being offline gives the watch control.
void EndGamePanel::UpdateAdButtonState() {
  bool ready = AdSdkHelper::IsRewardedAdReady(false);
  bool online = Engine::Reachability::IsOnline();
  SetActive(_loadingObject, online && !ready);
  SetActive(_adWatchObject, ready || !online);
}

void EndGamePanel::SetKingAndHeaderTextState(bool state) {
  SetActive(_kingParent, state);
  SetActive(_sunBurstObject, state);
  if (_headerText) { _headerText->GetGameObject()->SetActive(state); }
  if (_gameModeText) { _gameModeText->GetGameObject()->SetActive(state); }
}

void EndGamePanel::SetEasyToWinSprite(const Engine::Render::SpritePtr& sprite) {
  if (!_easyToPlayButton || !sprite) { return; }
  if (auto* image = _easyToPlayButton->GetGameObject()->GetComponent<Engine::UI::Image>()) { image->SetSprite(sprite); }
}

// The terms come before the ad consent, which is not looked at until they are accepted. With no
// operations service or no TosPpManager the terms count as accepted, and with no consent manager
// no consent is asked for. While either panel is up, the king, sunburst and header are hidden and
// the easy-to-win button uses the middle sprite.
void EndGamePanel::UpdateLegalPanels() {
  SetActive(_tosPpPanel, false);
  SetActive(_adConsentPanel, false);
  OperationServices* operations = OperationServices::MainOperationServices();
  bool accepted = !operations || !operations->TosPpManager() || operations->TosPpManager()->AcceptedTosPp();
  SetActive(_tosPpPanel, !accepted);
  SetKingAndHeaderTextState(accepted);
  SetEasyToWinSprite(accepted ? _topButtonSprite : _midButtonSprite);
  if (!accepted) { return; }
  AdConsentManager* consent = operations ? operations->AdConsentManager() : nullptr;
  bool showConsent = consent && consent->ShouldShowAdConsent();
  SetActive(_adConsentPanel, showConsent);
  SetKingAndHeaderTextState(!showConsent);
  SetEasyToWinSprite(showConsent ? _midButtonSprite : _topButtonSprite);
  // Marked as displayed only when it is, as the new-game menu does.
  if (!showConsent) { return; }
  QTrackEvents::SendAdConsentDisplay();
  consent->DidShowAdConsent();
}

void EndGamePanel::ShowMenu() {
  UpdateLegalPanels();
  if (_playButton) { _playButton->GetGameObject()->SetActive(false); }
  if (_statsGroup) {
    // The callback holds its own handle to the stats object, so it does not reach through this
    // panel when the fade ends.
    Engine::Handle<Engine::GameObject> stats = _statsObject;
    Tweens::Fade(*_statsGroup, 0.0f, _statsFadeOutDuration).SetLink(this).OnComplete([stats] {
      SetActive(stats, false);
    });
  }
  SetActive(_menuObject, true);
  // The buttons come in one after another, in seconds: the first starts to widen at 0 and to
  // appear at 0.1, the last does both at 0.2.
  const float fadeDelays[] = {0.1f, 0.15f, 0.2f};
  const float scaleDelays[] = {0.0f, 0.1f, 0.2f};
  Engine::UI::CanvasGroup* groups[] = {_easyToWinGroup.Get(), _newGameGroup.Get(), _replayGroup.Get()};
  Engine::UI::Button* buttons[] = {_easyToPlayButton.Get(), _newGameButton.Get(), _replayButton.Get()};
  for (int i = 0; i < 3; ++i) {
    if (groups[i]) {
      groups[i]->SetAlpha(0.0f);
      Tweens::Fade(*groups[i], 1.0f, _menuFadeInDuration).SetDelay(fadeDelays[i]);
    }
    if (buttons[i]) {
      Engine::Transform* t = buttons[i]->GetGameObject()->GetTransform();
      // Only the width starts at _menuInitialScale; the OutBack ease carries it a little past 1
      // before it settles.
      t->SetLocalScale({_menuInitialScale, 1, 1});
      Tweens::ScaleX(*t, 1.0f, _menuFadeInDuration).SetEase(Engine::Ease::OutBack).SetDelay(scaleDelays[i]);
    }
  }
}

// Brings back the top sprite and the header that UpdateLegalPanels took away for the consent
// panel.
void EndGamePanel::OnAdConsentConfirmPopupCompleted() {
  SetEasyToWinSprite(_topButtonSprite);
  SetKingAndHeaderTextState(true);
}

// With no hands left the tap starts the ad flow and leaves the screen open; the
// EasyToWinRewardedAdWatched listener can then refresh the button. With hands left it starts the
// game and closes the screen.
void EndGamePanel::OnEasyToWinTapped() {
  if (EasyToWinManager::Instance().RemainingHandAmount() <= 0) {
    EasyToWinManager::Instance().StartRewardedAdFlow();
    return;
  }
  CanvasActions::EasyToWinGame();
  HideCanvas();
}

// The started game usually closed the screen already (it hears the game start); a start that was
// stopped (a notice still due) closes it here.
void EndGamePanel::HideCanvas() {
  // The IsShown test keeps Hide from sending its banner and visibility messages a second time when
  // the game start has already closed the screen.
  if (_endGameCanvas && _endGameCanvas->IsShown()) { _endGameCanvas->Hide(); }
}

void EndGamePanel::OnNewGameTapped() {
  CanvasActions::NewGame();
  HideCanvas();
}

void EndGamePanel::OnReplayTapped() {
  CanvasActions::ReplayGame();
  HideCanvas();
}
