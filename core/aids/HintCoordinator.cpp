/*
 * Finds possible moves on the board and plays them one after another as a flying card copy with a
 * frame. StartHint checks the supply of hints, ShowHints searches and starts a routine, and that
 * routine makes the copy, waits, and launches a tween sequence that cleans up after itself. The
 * copy, the frame, the routine handles and the sequences are shared state, so a new presentation
 * first cancels the old one. A pending video popup is only flagged when the last hint is spent and
 * appears at a later cancel.
 */
#include "core/aids/HintCoordinator.h"

#include "core/aids/AidToolbarFlows.h"
#include "core/aids/AidsOutlets.h"
#include "core/aids/HintClone.h"
#include "core/aids/HintManager.h"
#include "core/aids/MainBoardLookup.h"
#include "core/aids/ShuffleManager.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/game/SettingDraw3CardHelper.h"
#include "engine/platform/Reachability.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace {
int RemainingHints() {
  return HintManager::Instance().GetRemainingHintAmount();
}
}  // namespace

// Copies only the scene references. Routines, sequences, the flying copy, the popup flag and the
// listeners start empty, so a copied coordinator never stops or destroys what the other one is
// presenting.
HintCoordinator::HintCoordinator(const HintCoordinator& other)
    : BoardAid(other), _hintIndicator(other._hintIndicator), _hintButtonRectTransform(other._hintButtonRectTransform) {}

HintCoordinator* HintCoordinator::MainCoordinator() {
  static Engine::Handle<HintCoordinator> cached;
  return FindOnMainBoard(cached);
}

void HintCoordinator::Awake() {
  _listeners.Add(SolitaireMessengerEvents::HintActionPopupWatchAd,
                 Callback<>(this, &HintCoordinator::OnHintActionPopupWatchAd));
  HideFrame();
}

void HintCoordinator::OnDestroy() {
  _listeners.RemoveAll();
  DestroyHintClone();
}

void HintCoordinator::DescribeReferences(Engine::References& refs) {
  BoardAid::DescribeReferences(refs);
  refs.Required("_hintIndicator", _hintIndicator);
  refs.Required("_hintButtonRectTransform", _hintButtonRectTransform);
}

// ---- Searches ----

bool HintCoordinator::IsNextCard(const Card* card, const Card* lastCard) {
  return Tableau::IsNextCard(card, lastCard);
}

// The order of the list is the order of presentation: the waste card first, then moves to
// foundations, then moves between tableaus. A tableau can add two hints, one for its last card and
// one for its first open card.
std::vector<Hint> HintCoordinator::GetSingleMoveHints() const {
  std::vector<Hint> hints;
  hints.reserve(15);
  for (Tableau* t : _tableaus) {
    Card* last = t->GetLastCard();
    if (Foundation* f = AskFoundationsForValidMove(last)) { hints.emplace_back(last, f); }
  }
  for (Tableau* t : _tableaus) {
    Card* base = t->GetFirstOpenCard();
    Tableau* target = AskTableausForValidMove(base);
    // A King that already lies at the bottom of its pile gains nothing by moving to another empty pile.
    if (target && (!Tableau::IsCardKing(base) || t->IsStructureBreakerCard(base))) { hints.emplace_back(base, target); }
  }
  if (Card* waste = _talon ? _talon->GetLastDrawnCard() : nullptr) {
    // The waste card gives at most one hint; a tableau is asked only when no foundation takes the
    // card.
    if (Foundation* f = AskFoundationsForValidMove(waste)) {
      hints.insert(hints.begin(), Hint(waste, f));
    } else if (Tableau* t = AskTableausForValidMove(waste)) {
      hints.insert(hints.begin(), Hint(waste, t));
    }
  }
  return hints;
}

// Looks for a foundation top that can go back to a tableau and there receive the waste card. Only
// the first of the two moves becomes a hint, and without a waste card the list is empty.
std::vector<Hint> HintCoordinator::GetDoubleMoveHints() const {
  std::vector<Hint> hints;
  Card* waste = _talon ? _talon->GetLastDrawnCard() : nullptr;
  if (!waste) { return hints; }
  for (Foundation* f : _foundations) {
    Card* top = f->GetTopCard();
    Tableau* target = AskTableausForValidMove(top);
    if (target && IsNextCard(waste, top)) { hints.emplace_back(top, target); }
  }
  return hints;
}

bool HintCoordinator::IsRecycleHintAvailable() const {
  int stockCards = _stock ? _stock->GetCardAmount() : 0;
  int n = stockCards + (_talon ? _talon->GetCardAmount() : 0);
  bool draw3 = SettingDraw3CardHelper::Instance().Is3CardActive();
  // Recycling helps only if it can bring up a different card. With three-card draw, an empty stock
  // and 3 waste cards give n = 3 and no hint, while 4 waste cards do. A single card left in the
  // stock still counts, through the last line.
  if (n > (draw3 ? 3 : 1)) { return true; }
  return stockCards > 0;
}

// ---- Presentation ----

bool HintCoordinator::IsConnectionExist() const {
  return Engine::Reachability::IsOnline();
}

void HintCoordinator::StartHint() {
  if (ShuffleManager::ShuffleRunningButtonBlocker) { return; }
  HintManager& hints = HintManager::Instance();
  const AidsOutlets& outlets = AidsOutlets::Current();
  if (hints.CanShowHint()) {
    // Only a presented list is charged. Flashing the stock or showing the tooltip returns false
    // and costs nothing. The popup decision comes after the charge because it looks at the amount
    // then left.
    if (ShowHints()) {
      hints.DidShowHint();
      DecideForHintAdPopup();
    }
    return;
  }
  // Being offline is tested before the video limit, so an offline player sees the offline tooltip
  // even when the limit is used up.
  if (!IsConnectionExist()) {
    outlets.ShowTooltip(AidsOutlets::TooltipType::Offline, AidsOutlets::TooltipContent::Hint);
  } else if (hints.CanWinHint()) {
    // The video starts directly only when no popup is due and a video is ready; otherwise the
    // popup comes first. Clearing the flag then keeps a later cancel from showing the same popup
    // again.
    if (!hints.ShouldShowAdPopup() && outlets.IsRewardedAdReady(false)) {
      StartRewardedAdForHint();
    } else {
      outlets.ShowActionPopup(AidsOutlets::ActionPopupContent::Hint);
      _shouldShowHintAdPopup = false;
    }
  } else {
    outlets.ShowTooltip(AidsOutlets::TooltipType::AdLimit, AidsOutlets::TooltipContent::Hint);
    outlets.Track("LimitSeen", "hint", RemainingHints());
  }
}

bool HintCoordinator::ShowHints() {
  if (_hintClone) { return false; }
  CancelHintAnimationsHere();
  std::vector<Hint> single = GetSingleMoveHints();
  std::vector<Hint> dbl = GetDoubleMoveHints();
  // Double moves are a fallback, presented only when the board has no single move at all.
  std::vector<Hint>& chosen = single.empty() ? dbl : single;
  if (!chosen.empty()) {
    _hintAnimationFrameRoutines.push_back(StartRoutine(ShowHintsRoutine(std::move(chosen))));
    return true;
  }
  if (IsRecycleHintAvailable() && _stock) {
    Engine::Vector3 p = _stock->GetTransform()->Position();
    _hintAnimationFrameRoutines.push_back(StartRoutine(ShowHintAnimationOnRect({p.x, p.y}, Card::CardSize, 0.0f)));
  } else {
    AidsOutlets::Current().ShowTooltip(AidsOutlets::TooltipType::NotExist, AidsOutlets::TooltipContent::Hint);
    AidsOutlets::Current().Track("NotAvailable", "hint", RemainingHints());
  }
  return false;
}

void HintCoordinator::DecideForHintAdPopup() {
  HintManager& hints = HintManager::Instance();
  // Sets a flag instead of opening the popup, since the last hint has only just begun to play.
  if (hints.GetRemainingHintAmount() == 0 && IsConnectionExist() && hints.CanWinHint() && hints.ShouldShowAdPopup()) {
    _shouldShowHintAdPopup = true;
  }
}

void HintCoordinator::StartRewardedAdForHint() {
  AidToolbarFlows::StartRewardedAd(*this, "hint", AidsOutlets::RewardedTarget::Hint, AidsOutlets::TooltipContent::Hint);
}

void HintCoordinator::OnHintActionPopupWatchAd() {
  StartRewardedAdForHint();
}

// Takes the list by value: the routine outlives the call to ShowHints, so a reference to that
// method's local list would dangle after the first wait.
Engine::Routine HintCoordinator::ShowHintsRoutine(std::vector<Hint> hints) {
  const int count = static_cast<int>(hints.size());
  for (int index = 0; index < count; ++index) {
    const Hint& hint = hints[static_cast<std::size_t>(index)];
    ShowHintAnimation(hint, index, count);
    co_yield Engine::WaitForSeconds{StartDelay};
    StartHintFlight(hint);
    // The interval must stay longer than the flight sequence, which lasts 1.25 s because of its
    // fade. At 1.6 s the old hint has cleaned up before the next copy is made; otherwise its
    // finish callback would destroy the new copy.
    co_yield Engine::WaitForSeconds{HintInterval};
  }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::PresentingHintEnded);
}

void HintCoordinator::ShowHintAnimation(const Hint& hint, int index, int totalCount) {
  DestroyHintClone();
  Card* card = hint.Card;
  _hintClone = HintClone::Make(card, HintClonePileIndex);
  if (_hintIndicator) {
    Engine::Vector2 framePosition = card->GetTransformIncludingFollowingCards();
    Engine::Vector2 size = card->GetSize();
    Engine::Transform* frame = _hintIndicator->GetTransform();
    frame->SetPosition({framePosition.x, framePosition.y, frame->Position().z});
    _hintIndicator->SetSize({size.x + FrameMargin, size.y + FrameMargin});
    // One below the index the copy starts at, 207 against 208.
    _hintIndicator->SetSortingOrder(HintClonePileIndex - 1);
    _hintIndicator->GetGameObject()->SetActive(true);
    // The previous flight faded the frame, so its alpha must be restored.
    SetFrameAlpha(1.0f);
  }
  // The pair is counted from 1: the first of three hints is sent as {1, 3}.
  SolitaireMessenger::Broadcast<std::pair<int, int>>(SolitaireMessengerEvents::PresentingHint, {index + 1, totalCount});
}

void HintCoordinator::StartHintFlight(const Hint& hint) {
  if (!_hintClone) { return; }
  Engine::Vector2 cardTarget = hint.GetTargetPosition();
  Engine::Vector2 frameTarget = cardTarget;
  // The copy is placed by its base card, but the frame surrounds the whole run, so its target
  // moves by half the run's length. A distance of -0.6, for instance, shifts y by -0.3.
  if (hint.ToTableau) { frameTarget.y += 0.5f * hint.Card->GetDistanceBetweenFirstAndLast(); }

  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  Engine::Transform* cloneTransform = _hintClone->GetTransform();
  sequence.Join(
      Engine::Tweens::Move(*cloneTransform, {cardTarget.x, cardTarget.y, cloneTransform->Position().z}, FlightSeconds));
  sequence.Join(HintClone::Fade(_hintClone.Get(), FadeAlpha, FadeSeconds));
  if (_hintIndicator) {
    Engine::Transform* frame = _hintIndicator->GetTransform();
    sequence.Join(Engine::Tweens::Move(*frame, {frameTarget.x, frameTarget.y, frame->Position().z}, FlightSeconds));
    sequence.Join(Engine::Tweens::Fade(*_hintIndicator, FadeAlpha, FadeSeconds));
  }
  auto life = Life();
  // Runs on completion and on a kill, so it may run twice; hiding the frame and destroying the
  // copy are both harmless to repeat. The life record guards against a callback that comes after
  // the coordinator is gone.
  auto finish = [this, life] {
    if (!life->alive) { return; }
    HideFrame();
    DestroyHintClone();
  };
  sequence.OnComplete(finish);
  sequence.OnKill(finish);
  _sequences.push_back(sequence);
}

// Blinks the frame twice without a flying copy: 0.525 s on, 0.45 s off, 0.525 s on, 1.5 s in all
// after the delay. As no copy exists, a new request is not ignored meanwhile but restarts the
// presentation.
Engine::Routine HintCoordinator::ShowHintAnimationOnRect(Engine::Vector2 position, Engine::Vector2 size, float delay) {
  if (delay > 0.0f) { co_yield Engine::WaitForSeconds{delay}; }
  if (!_hintIndicator) { co_return; }
  Engine::Transform* frame = _hintIndicator->GetTransform();
  frame->SetPosition({position.x, position.y, frame->Position().z});
  _hintIndicator->SetSortingOrder(HintClonePileIndex);
  _hintIndicator->SetSize({size.x + FrameMargin, size.y + FrameMargin});
  _hintIndicator->GetGameObject()->SetActive(true);
  SetFrameAlpha(1.0f);
  co_yield Engine::WaitForSeconds{0.525f};
  SetFrameAlpha(0.0f);
  co_yield Engine::WaitForSeconds{0.45f};
  SetFrameAlpha(1.0f);
  co_yield Engine::WaitForSeconds{0.525f};
  SetFrameAlpha(0.0f);
  HideFrame();
}

Engine::Routine HintCoordinator::ShowHintAdPopupIfNecessary() {
  if (_shouldShowHintAdPopup) {
    co_yield Engine::WaitForSeconds{0.5f};
    AidsOutlets::Current().ShowActionPopup(AidsOutlets::ActionPopupContent::Hint);
  }
  _shouldShowHintAdPopup = false;
}

void HintCoordinator::CancelHintAnimations() {
  if (HintCoordinator* c = MainCoordinator()) { c->CancelHintAnimationsHere(); }
}

void HintCoordinator::CancelCurrentHintsWithAdPopup(bool showAdPopup) {
  if (HintCoordinator* c = MainCoordinator()) { c->CancelCurrentHintsWithAdPopupHere(showAdPopup); }
}

// The full stop: routines end first so that none can launch another flight, then the sequences,
// the copy and the frame go. Listeners hear the end message even if nothing was being presented.
void HintCoordinator::CancelHintAnimationsHere() {
  for (const Engine::RoutineHandle& r : _hintAnimationFrameRoutines) { StopRoutine(r); }
  _hintAnimationFrameRoutines.clear();
  std::vector<Engine::Sequence> sequences;
  // The member is emptied before the kills, because each kill can run the finish callback while
  // this loop is going.
  sequences.swap(_sequences);
  for (Engine::Sequence& s : sequences) { s.Kill(false); }
  DestroyHintClone();
  HideFrame();
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::PresentingHintEnded);
  CancelCurrentHintsWithAdPopupHere(true);
}

// The lighter stop: it drops the hints still to come and makes the frame invisible, but sends no
// message and does not kill sequences.
void HintCoordinator::CancelCurrentHintsWithAdPopupHere(bool showAdPopup) {
  for (const Engine::RoutineHandle& r : _hintAnimationFrameRoutines) { StopRoutine(r); }
  _hintAnimationFrameRoutines.clear();
  SetFrameAlpha(0.0f);
  if (showAdPopup) { StartRoutine(ShowHintAdPopupIfNecessary()); }
}

void HintCoordinator::JumpButton() {
  AidToolbarFlows::JumpButton(_hintButtonRectTransform);
}

void HintCoordinator::DestroyHintClone() {
  Engine::GameObject* clone = _hintClone.Get();
  // The handle is cleared before the destruction, so a nested call finds no copy and does nothing.
  _hintClone.Reset();
  if (clone && !clone->IsDestroyed()) { Engine::GameObject::Destroy(clone); }
}

void HintCoordinator::SetFrameAlpha(float alpha) {
  if (_hintIndicator) { _hintIndicator->SetColor(_hintIndicator->GetColor().WithAlpha(alpha)); }
}

void HintCoordinator::HideFrame() {
  if (_hintIndicator) { _hintIndicator->GetGameObject()->SetActive(false); }
}
