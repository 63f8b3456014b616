/*
 * Cross-fades two toolbar groups according to whether the board reports an overlap in landscape.
 * Bus events lead to OnOverlap, directly or through a routine that yields once, and OnOverlap
 * picks the bar for ShowBar, which switches input, builds one tween sequence and broadcasts the
 * result. _sequence holds the running transition, so each call to ShowBar ends the previous one
 * before starting its own. A new game skips the overlap check and asks for the normal bar
 * directly.
 */
#include "shell/main/ToolbarHelper.h"

#include "core/board/Board.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/main/CanvasShrinker.h"

// The copy gets scene data only: sharing _sequence would let one toolbar kill the other's
// transition, and the listeners are bound to the source.
ToolbarHelper::ToolbarHelper(const ToolbarHelper& other)
    : Engine::Component(other),
      _normalBarGroup(other._normalBarGroup),
      _splittedBarGroup(other._splittedBarGroup),
      _canvasShrinker(other._canvasShrinker),
      _splittedBarRectTransforms(other._splittedBarRectTransforms),
      _fadeDuration(other._fadeDuration) {}

void ToolbarHelper::Awake() {
  using E = SolitaireMessengerEvents;
  _listeners.Add(E::NewGameClicked, Callback<>(this, &ToolbarHelper::OnGameStart));
  _listeners.Add(E::CardTargetAnimationDidFinish, Callback<>(this, [this] { OnOverlap(true); }));
  _listeners.Add(E::CardDistributeAnimationDidFinish, Callback<>(this, [this] { OnOverlap(true); }));
  _listeners.Add(E::OrientationChanged, Callback<SolitaireOrientation>(this, &ToolbarHelper::OnOrientationChanged));
  // A resize within the orientation moves the columns against the toolbar as well.
  _listeners.Add(E::CameraPlacementUpdated, Callback<>(this, [this] { StartRoutine(DelayedOnOverlap()); }));
  // Sets the starting state directly, without a tween: normal bar opaque, split bar transparent
  // and closed to input until a check selects it.
  if (_normalBarGroup) { _normalBarGroup->SetAlpha(1); }
  if (_splittedBarGroup) {
    _splittedBarGroup->SetAlpha(0);
    _splittedBarGroup->SetBlocksRaycasts(false);
    _splittedBarGroup->SetInteractable(false);
  }
}

void ToolbarHelper::Start() {
  StartRoutine(DelayedOnOverlap());
}

void ToolbarHelper::OnDestroy() {
  _listeners.RemoveAll();
}

void ToolbarHelper::OnOrientationChanged(SolitaireOrientation /*orientation*/) {
  StartRoutine(DelayedOnOverlap());
}

// Yields once, so overlap and orientation are read when the routine resumes and not inside the
// event that started it.
Engine::Routine ToolbarHelper::DelayedOnOverlap() {
  co_yield nullptr;
  OnOverlap(false);
}

void ToolbarHelper::OnGameStart() {
  ShowNormalBar(false);
}

void ToolbarHelper::OnOverlap(bool useAnimation) {
  Board* board = Board::MainBoard();
  bool overlap = board && board->CheckToolbarOverlap();
  if (overlap && SolitaireCamera::CurrentOrientation == SolitaireOrientation::Landscape) {
    ShowSplittedBar(useAnimation);
  } else {
    ShowNormalBar(useAnimation);
  }
}

void ToolbarHelper::ShowNormalBar(bool useAnimation) {
  ShowBar(false, useAnimation);
}

void ToolbarHelper::ShowSplittedBar(bool useAnimation) {
  ShowBar(true, useAnimation);
}

// A re-evaluation that changes nothing starts no tween: an idle toolbar costs no redraw.
void ToolbarHelper::ShowBar(bool split, bool useAnimation) {
  // The shrinker hears of the new state before its amount is read, so the piece widths below use
  // what it reports afterwards: an amount of 20 gives 290 + 20 = 310.
  if (_canvasShrinker) { _canvasShrinker->OnToolbarSplitStateChanged(split, useAnimation); }
  float s = _canvasShrinker ? _canvasShrinker->GetShrinkAmount() : 0.0f;
  _sequence.Kill(false);
  Engine::UI::CanvasGroup* outgoing = split ? _normalBarGroup.Get() : _splittedBarGroup.Get();
  Engine::UI::CanvasGroup* incoming = split ? _splittedBarGroup.Get() : _normalBarGroup.Get();
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  bool any = false;
  if (outgoing) {
    // Input is switched off before the fade starts, so a bar that is still partly visible no
    // longer reacts to taps.
    outgoing->SetBlocksRaycasts(false);
    outgoing->SetInteractable(false);
    if (outgoing->Alpha() != 0.0f) {
      sequence.Append(Engine::Tweens::Fade(*outgoing, 0.0f, _fadeDuration));
      any = true;
    }
  }
  if (useAnimation) {
    for (size_t i = 0; i < _splittedBarRectTransforms.size() && i < 2; ++i) {
      Engine::RectTransform* piece = _splittedBarRectTransforms[i].Get();
      if (!piece || piece->SizeDelta().x == _toolbarDefaultWidth + s) { continue; }
      sequence.Join(
          Engine::Tweens::SizeDeltaTo(*piece, {_toolbarDefaultWidth + s, piece->SizeDelta().y}, _fadeDuration));
      any = true;
    }
  }
  if (incoming) {
    incoming->SetBlocksRaycasts(true);
    incoming->SetInteractable(true);
    if (incoming->Alpha() != 1.0f) {
      sequence.Join(Engine::Tweens::Fade(*incoming, 1.0f, _fadeDuration));
      any = true;
    }
  }
  if (any) {
    _sequence = sequence;
  } else {
    sequence.Kill(false);
  }
  _splitShown = split;
  // Sent on each call, even when the state is the same as before and no tween was started.
  SolitaireMessenger::Broadcast<bool>(SolitaireMessengerEvents::ToolbarSplitStateChanged, split);
}
