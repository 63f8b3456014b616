/*
 * Turns pointer events on a card into calls to its holder and the board, and keeps its collider,
 * sort order and animation flags in step with its view. A press records the grip offset and raises
 * the card, drag events move it, and a release after a drag goes to the board as a drop, while a
 * plain click goes there as a tap. Methods that act on a run walk the followingCard chain from
 * this card down. The wiggle and moving flags are kept per card and block its input while set.
 */
#include "core/cards/Card.h"

#include "core/aids/HintCoordinator.h"
#include "core/aids/ShuffleManager.h"
#include "core/board/Board.h"
#include "core/board/ICardHolder.h"
#include "core/board/Tableau.h"
#include "core/cards/CardView.h"
#include "core/platform/SolitaireAudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/PointerEventData.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"

// Holder, followingCard and the wiggle, move and drag state are left out, so a copy starts in no
// pile, with nothing lying on it and no animation of its own.
Card::Card(const Card& other)
    : Engine::Component(other),
      ShuffleOriginalPosition(other.ShuffleOriginalPosition),
      inputCapacity(other.inputCapacity),
      CardOpen(other.CardOpen),
      _model(other._model),
      _cardView(other._cardView),
      _boxCollider2D(other._boxCollider2D) {}

void Card::Awake() {
  if (!_cardView) { _cardView = GetComponent<CardView>(); }
  if (!_boxCollider2D) { _boxCollider2D = GetComponent<Engine::BoxCollider2D>(); }
}

void Card::DescribeReferences(Engine::References& refs) {
  refs.Optional("_cardView", _cardView);
  refs.Optional("_boxCollider2D", _boxCollider2D);
}

// The model must be set before the view reads it. The view only renews its texts and their colour
// here; sprites picked by index change with the next UpdateCardView.
void Card::UpdateWithRawIndex(int rawIndex) {
  GetGameObject()->SetName(std::to_string(rawIndex));
  _model.Initialize(rawIndex);
  if (_cardView) { _cardView->Initialize(_model); }
  Close();
}

void Card::Open(bool animation, std::function<void()> onComplete, bool inGameAnimation) {
  // The wiggle flag doubles as the block on input during the turn: the collider is enabled at the
  // end of this method, but IsInputBlocked holds until the view reports completion.
  _isWiggleAnimationActive = true;
  CardOpen = true;
  auto life = Life();
  if (_cardView) {
    _cardView->Open(
        animation,
        [this, life, onComplete] {
          // The callback may outlive the card, so the member is touched only while the card is
          // alive. The caller's onComplete runs either way.
          if (life->alive) { _isWiggleAnimationActive = false; }
          if (onComplete) { onComplete(); }
        },
        inGameAnimation);
  } else {
    _isWiggleAnimationActive = false;
    if (onComplete) { onComplete(); }
  }
  SetInputCapacity(InputCapacity::FULL);
}

void Card::Close() {
  CardOpen = false;
  if (_cardView) {
    _cardView->Close();
    // The view's own Close does not re-enable the full background, which ShowShortBack or
    // OptimizeOpenBackground may have hidden; this call does.
    _cardView->ResetOpenBackground();
  }
  SetInputCapacity(InputCapacity::NONE);
}

void Card::ResetCard() {
  Close();
  followingCard = nullptr;
  Holder = nullptr;
  _isWiggleAnimationActive = false;
  _isMoving = false;
}

// A closed card gets NONE whatever the caller asks for, so CardOpen has to be set before input is
// granted, as Open does.
void Card::SetInputCapacity(InputCapacity capacity, float activeAreaPercentage) {
  if (!CardOpen) {
    inputCapacity = InputCapacity::NONE;
    if (_boxCollider2D) { _boxCollider2D->SetEnabled(false); }
    return;
  }
  inputCapacity = capacity;
  if (!_boxCollider2D) { return; }
  switch (capacity) {
    case InputCapacity::NONE:
      _boxCollider2D->SetEnabled(false);
      break;
    case InputCapacity::FULL:
      _boxCollider2D->SetEnabled(true);
      _boxCollider2D->SetOffset({0.0f, 0.0f});
      _boxCollider2D->SetSize(CardSize);
      break;
    case InputCapacity::TOP_CUSTOM: {
      _boxCollider2D->SetEnabled(true);
      float h = _boxCollider2D->Size().y;
      Engine::Vector2 offset = _boxCollider2D->Offset();
      // Shrinks the box to its top strip while the upper edge stays put. With a height of 0.45 and
      // a share of 0.2 the centre moves up by 0.18 and the height becomes 0.09, so the top remains
      // at 0.225. The share applies to the collider's present height, which FULL sets back to
      // CardSize.
      _boxCollider2D->SetOffset({offset.x, offset.y + (1.0f - activeAreaPercentage) * 0.5f * h});
      _boxCollider2D->SetSize({_boxCollider2D->Size().x, activeAreaPercentage * h});
      break;
    }
  }
}

void Card::UpdatePileIndex(int pileIndex) {
  // Each card takes three sorting steps: pile index 4 gives 12, its follower 15. The view draws
  // the texts one step above the backgrounds, still below the next card.
  int order = 3 * pileIndex;
  for (Card* c = this; c; c = c->followingCard) {
    if (c->_cardView) { c->_cardView->UpdateSortingOrders(order); }
    if (c->_boxCollider2D) { c->_boxCollider2D->SetSortingOrder(order); }
    order += 3;
  }
}

void Card::UpdateMovingState(bool isMoving) {
  for (Card* c = this; c; c = c->followingCard) { c->_isMoving = isMoving; }
}

void Card::UpdateWiggleState(bool isActive) {
  for (Card* c = this; c; c = c->followingCard) { c->_isWiggleAnimationActive = isActive; }
}

void Card::Wiggle() {
  // Each card shakes about its own centre, so the run is taken apart for the shake and joined
  // again when each card's shake ends.
  std::vector<Card*> run;
  for (Card* c = this; c; c = c->followingCard) { run.push_back(c); }
  for (Card* c : run) {
    if (auto* tableau = dynamic_cast<Tableau*>(c->Holder)) { tableau->UpdateOpenCardStateForWiggle(true); }
    c->_wiggleDetachedFollower = c->followingCard;
    // Going from the head down makes all cards of the run siblings: the second moves to the head's
    // parent, then the third to the second's parent, which by now is the same one. Otherwise a
    // card's rotation would also swing the cards below it.
    if (c->followingCard) { c->followingCard->GetTransform()->SetParent(c->GetTransform()->Parent(), true); }
    c->CreateWiggleSequence();
  }
}

void Card::CreateWiggleSequence() {
  auto life = Life();
  _wiggleComplete = [this, life] {
    if (!life->alive) { return; }
    // The follower is joined again before the tableau and the holder are told, so they find the
    // run whole at this link. Holder is read now, not when the shake began.
    if (_wiggleDetachedFollower) {
      _wiggleDetachedFollower->GetTransform()->SetParent(GetTransform(), true);
      _wiggleDetachedFollower = nullptr;
    }
    auto* tableau = dynamic_cast<Tableau*>(Holder);
    if (tableau) { tableau->UpdateOpenCardStateForWiggle(false); }
    if (Holder) { Holder->OnCardWiggleAnimFinished(); }
  };
  Engine::Transform& t = *GetTransform();
  // Three turns of 0.085 seconds, 0.255 in all, the last one back to zero so that the card ends up
  // straight.
  _wiggleSequence = Engine::Tweens::NewSequence()
                        .Append(Engine::Tweens::LocalRotate(t, {0, 0, 10}, 0.085f))
                        .Append(Engine::Tweens::LocalRotate(t, {0, 0, -10}, 0.085f))
                        .Append(Engine::Tweens::LocalRotate(t, {0, 0, 0}, 0.085f));
  _wiggleSequence.SetLink(GetGameObject()).SetTarget(Engine::Tweens::Address(t)).OnComplete([this, life] {
    if (life->alive && _wiggleComplete) {
      // The step may start the next wiggle, which replaces this one.
      std::function<void()> complete = std::move(_wiggleComplete);
      _wiggleComplete = nullptr;
      complete();
    }
  });
}

void Card::StopWiggle() {
  for (Card* c = this; c;) {
    // The next card is read before completing, because the wiggle's end step clears
    // _wiggleDetachedFollower. The detached follower goes first, as it is the link the shake was
    // started with.
    Card* next = c->_wiggleDetachedFollower ? c->_wiggleDetachedFollower : c->followingCard;
    if (c->_isWiggleAnimationActive && c->_wiggleSequence.IsActive()) {
      c->_wiggleSequence.Complete();
      c->GetTransform()->SetLocalEulerAngles({0, 0, 0});
    }
    c = next;
  }
}

void Card::ShowShortBack() {
  if (_cardView) { _cardView->ShowShortBack(); }
}

void Card::ShowLongBack() {
  if (_cardView) { _cardView->ShowLongBack(); }
}

void Card::OptimizeOpenBackground() {
  if (_cardView) { _cardView->OptimizeOpenBackground(); }
}

void Card::ResetOpenBackground() {
  if (_cardView) { _cardView->ResetOpenBackground(); }
}

void Card::UpdateCardView() {
  if (_cardView) { _cardView->UpdateDeck(); }
}

Card* Card::GetLastCard() {
  Card* c = this;
  while (c->followingCard) { c = c->followingCard; }
  return c;
}

// Measured from the upper edge of this card to the lower edge of the last one. A lone card gives
// 0.45; three cards spaced 0.1 downwards give 0.65.
Engine::Vector2 Card::GetSize() {
  float top = GetTransform()->Position().y + GetHalfHeight();
  float bottom = GetLastCard()->GetTransform()->Position().y - GetHalfHeight();
  return {CardSize.x, top - bottom};
}

// The midpoint between the first and last card's centres: heights of 1.0 and 0.8 give 0.9.
Engine::Vector2 Card::GetTransformIncludingFollowingCards() {
  Engine::Vector3 p = GetTransform()->Position();
  return {p.x, (p.y + GetLastCard()->GetTransform()->Position().y) * 0.5f};
}

// Signed: a run that hangs downwards gives a negative value, a lone card zero.
float Card::GetDistanceBetweenFirstAndLast() {
  return GetLastCard()->GetTransform()->Position().y - GetTransform()->Position().y;
}

// In a tableau the target is the slot for the next card; with another holder, or none, it is this
// card's own place.
Engine::Vector3 Card::GetHintTargetPosition(Card* forCard) {
  if (auto* tableau = dynamic_cast<Tableau*>(Holder)) { return tableau->GetNextCardPositionForCard(forCard); }
  return GetTransform()->Position();
}

// Without a board the won and dealing checks count as false. The shuffle blocker is static and so
// stops every card at once.
bool Card::IsInputBlocked() const {
  Board* board = Board::MainBoard();
  bool won = board && board->GetBoardState() == BoardState::BoardStateWon;
  bool dealing = board && board->IsDealUnderWay();
  return won || dealing || ShuffleManager::ShuffleRunningCardBlocker || _isWiggleAnimationActive || _isMoving;
}

Engine::Vector3 Card::ScreenToWorld(Engine::Vector2 screen) const {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) { return {screen.x, screen.y, 0.0f}; }
  // The depth is the distance from the camera to the plane z = 0: a camera at z = -10 gives 10.
  float depth = -camera->GetTransform()->Position().z;
  Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
  return {world.x, world.y, 0.0f};
}

void Card::OnPointerDown(Engine::PointerEventData& eventData) {
  _dragging = false;
  // The holder hears of the touch even when input is blocked, since this comes before the check. A
  // drag makes OnBeginDrag report it again, so one gesture can reach the holder twice.
  if (Holder) { Holder->OnCardTouchDown(this); }
  if (IsInputBlocked()) {
    eventData.CancelDrag();
    return;
  }
  HintCoordinator::CancelHintAnimations();
  if (SolitaireAudioManager* audio = SolitaireAudioManager::MainAudioManager()) { audio->PlayCardOnAudio(); }
  Engine::Vector3 position = GetTransform()->Position();
  Engine::Vector3 touch = ScreenToWorld(eventData.position);
  // Keeps the grip point: a card at (1.0, 2.0) touched at (0.9, 1.9) stores (0.1, 0.1), and OnDrag
  // adds it back so that the card does not jump to the finger.
  userInputOffset = {position.x - touch.x, position.y - touch.y, 0.0f};
  UpdatePileIndex(CardView::DragSortOrderIndex);
}

void Card::OnBeginDrag(Engine::PointerEventData& /*eventData*/) {
  _dragging = true;
  if (Holder) { Holder->OnCardTouchDown(this); }
  UpdatePileIndex(CardView::DragSortOrderIndex);
}

void Card::OnDrag(Engine::PointerEventData& eventData) {
  // Checked on every drag event, as a deal, a shuffle or a win can begin after the press was
  // accepted.
  if (IsInputBlocked()) {
    eventData.CancelDrag();
    return;
  }
  Engine::Vector3 touch = ScreenToWorld(eventData.position);
  Engine::Vector3 current = GetTransform()->Position();
  GetTransform()->SetPosition({touch.x + userInputOffset.x, touch.y + userInputOffset.y, current.z});
}

void Card::OnPointerUp(Engine::PointerEventData& eventData) {
  // Read before the flag is cleared, and cleared before the early return, so a blocked release
  // leaves no stale drag behind. A press without a drag is left to OnPointerClick.
  bool wasDragging = _dragging || eventData.Dragging();
  _dragging = false;
  if (IsInputBlocked() || !wasDragging || eventData.DragCancelled()) { return; }
  if (SolitaireAudioManager* audio = SolitaireAudioManager::MainAudioManager()) { audio->PlayCardOffAudio(); }
  if (Board* board = Board::MainBoard()) { board->CardDragged(this); }
}

void Card::OnPointerClick(Engine::PointerEventData& eventData) {
  if (IsInputBlocked() || eventData.Dragging()) { return; }
  if (Board* board = Board::MainBoard()) { board->CardClicked(this); }
}
