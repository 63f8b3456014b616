/*
 * Runs one tableau pile: closed cards in a vector from bottom to top, and above them the open run,
 * a chain that starts at openCard and goes on through followingCard. Each run card is also a
 * transform child of the one below it, so moving a card carries everything on top of it. Cards
 * enter through ReceiveCard, which first takes them from their old holder, and RemoveCard turns up
 * the next closed card when the whole run leaves. The spacing is kept as two ratios of the card
 * height, worked out by UpdatePrevCardVisibleRatio and applied by UpdateCardPositions. Bus
 * messages about arrivals, layout, camera and deck make the pile check its spacing again.
 */
#include "core/board/Tableau.h"

#include "core/aids/ShuffleManager.h"
#include "core/board/CardMoveAnimation.h"
#include "core/board/DeviceMeasurements.h"
#include "core/board/SolitaireCamera.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/cards/CardView.h"
#include "core/game/SettingAnimationHelper.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <limits>

namespace {
// Card height; the spacing ratios in this class are fractions of it.
constexpr float H = Card::CardSize.y;
// Gap kept between the last card and the edge it must stay above, so its border stays in sight.
constexpr float BottomMargin = 0.02f;
}  // namespace

void Tableau::DescribeReferences(Engine::References& refs) {
  refs.Required("backgroundObject", backgroundObject);
  refs.Required("_placeholders", _placeholders);
}

void Tableau::ShowBackground(bool visible) {
  if (backgroundObject && backgroundObject->ActiveSelf() != visible) { backgroundObject->SetActive(visible); }
}

void Tableau::PrepareTableau() {
  UpdatePrevCardVisibleRatio();
  // The method may be called again for a later game; a second set of listeners would run every
  // reaction twice.
  if (!_listeners.Empty()) { return; }
  _listeners.Add(SolitaireMessengerEvents::DeckCustomizationUpdateDeckType, Callback<>(this, [this] {
                   UpdatePrevCardVisibleRatio();
                   UpdateCardPositions(false);
                   SqueezeCardsIfNecessary(false);
                   OptimizeFaces();
                 }));
  // The message is not tied to a pile, so an arrival anywhere makes this pile check itself. This
  // is the one listener that slides the cards to their new spacing; the others place them at once.
  _listeners.Add(SolitaireMessengerEvents::CardTargetAnimationDidFinish,
                 Callback<>(this, [this] { SqueezeCardsIfNecessary(true); }));
  _listeners.Add(SolitaireMessengerEvents::LayoutUpdated, Callback<>(this, [this] { SqueezeCardsIfNecessary(false); }));
  _listeners.Add(SolitaireMessengerEvents::CameraPlacementUpdated,
                 Callback<>(this, [this] { SqueezeCardsIfNecessary(false); }));
  _listeners.Add(SolitaireMessengerEvents::AutoWinClicked, Callback<>(this, [this] {
                   _disableSqueezeForAutoWin = true;
                   SqueezeCardsIfNecessary(false);
                 }));
  _listeners.Add(SolitaireMessengerEvents::AutoWinEnded,
                 Callback<>(this, [this] { _disableSqueezeForAutoWin = false; }));
}

void Tableau::OnDestroy() {
  _listeners.RemoveAll();
}

Card* Tableau::GetLastCard() const {
  return openCard ? openCard->GetLastCard() : nullptr;
}

int Tableau::OpenCardsAmount() const {
  int n = 0;
  for (Card* c = openCard; c; c = c->followingCard) { ++n; }
  return n;
}

bool Tableau::IsCardKing(const Card* card) {
  return card->GetRankType() == RankType::King;
}

bool Tableau::IsNextCard(const Card* card, const Card* lastCard) {
  // A red six goes on a black seven: 7 == 6 + 1 and the colours differ. The separate test for the
  // ace keeps everything off it, whatever number the enum gives it.
  return lastCard->GetRankType() != RankType::Ace &&
         static_cast<int>(lastCard->GetRankType()) == static_cast<int>(card->GetRankType()) + 1 &&
         lastCard->GetColorType() != card->GetColorType();
}

bool Tableau::DoesAcceptCard(Card* card) {
  // Only the open run is looked at. The target card is the run's last one, not openCard, which is
  // its lowest.
  if (!openCard) { return IsCardKing(card); }
  return IsNextCard(card, GetLastCard());
}

bool Tableau::IsStructureBreakerCard(Card* card) {
  // Taking this card away makes RemoveCard turn up a closed one. An undo has to know that, so that
  // ReceiveUndoCard can close it again.
  return card == openCard && !closeCards.empty();
}

float Tableau::GetSubY() const {
  // Lower end of the drop zone, relative to the pile's origin. It reaches past the visible pile:
  // with closed ratio 0.05, open ratio 0.2, two closed and three open cards it is -1.7 H, while
  // the last card's lower edge is at -1.0 H.
  return -H - H * _closePrevCardVisibleRatio * static_cast<float>(closeCards.size()) -
         H * _openPrevCardVisibleRatio * static_cast<float>(OpenCardsAmount());
}

bool Tableau::DoesRectCollideWithCard(Card* card) {
  Engine::Vector3 p = card->GetTransform()->Position();
  Engine::Vector3 t = GetTransform()->Position();
  // The centre of the dragged card is tested, not its whole area, and it must lie strictly inside
  // the zone.
  return t.x - Card::GetHalfWidth() < p.x && p.x < t.x + Card::GetHalfWidth() && t.y + GetSubY() < p.y &&
         p.y < t.y + Card::GetHalfHeight();
}

Engine::Vector3 Tableau::GetNextCardPositionForCard(Card* newcard) {
  Engine::Vector3 t = GetTransform()->Position();
  int steps = 0;
  // The count stops at the card if it is already in the run and otherwise covers the whole run. So
  // the same method gives a card's own slot, or the next free one for a newcomer.
  for (Card* c = openCard; c && c != newcard; c = c->followingCard) { ++steps; }
  float y = t.y - H * _closePrevCardVisibleRatio * static_cast<float>(closeCards.size()) -
            H * _openPrevCardVisibleRatio * static_cast<float>(steps);
  return {t.x, y, t.z};
}

bool Tableau::UpdatePrevCardVisibleRatio() {
  return UpdatePrevCardVisibleRatio(0);
}

// Starts from the spacing wanted for the deck, device and squeeze state and lowers it to what
// fits; it never goes above the wanted one. Cards about to join are counted in, so their target
// already has the final spacing. The return value says whether a ratio changed; moving the cards
// is left to the caller.
bool Tableau::UpdatePrevCardVisibleRatio(int incomingCards) {
  float open = (_squeezed || CardView::CurrentDeckType() == DeckType::NormalSmall)
                   ? PrevOpenSmallCardVisibleRatio
                   : PortraitOpenPrevBigCardVisibleRatio;
  float closed =
      (_squeezed || DeviceMeasurements::IsTablet()) ? TabletClosePrevCardVisibleRatio : PhoneClosePrevCardVisibleRatio;
  int runCards = OpenCardsAmount() + incomingCards;
  float fitted = FittedOpenRatio(runCards, closed);
  // The closed cards give way first: if the open ones would drop below a readable strip, the
  // closed ratio is tightened and the fit worked out again with the room gained.
  if (fitted < std::min(open, ReadableOpenRatio) && closed > TightClosePrevCardVisibleRatio) {
    closed = TightClosePrevCardVisibleRatio;
    fitted = FittedOpenRatio(runCards, closed);
  }
  open = std::min(open, fitted);
  bool changed = open != _openPrevCardVisibleRatio || closed != _closePrevCardVisibleRatio;
  _openPrevCardVisibleRatio = open;
  _closePrevCardVisibleRatio = closed;
  return changed;
}

float Tableau::VisibleBottomY() const {
  // In portrait the toolbar limits the pile, in landscape the bottom edge of the screen.
  if (SolitaireCamera::CurrentOrientation == SolitaireOrientation::Portrait) { return ToolbarStartY(); }
  return SolitaireCamera::GetScreenBottomY();
}

float Tableau::ToolbarStartY() const {
  return _placeholders ? _placeholders->ToolbarStartY() : SolitaireCamera::GetScreenBottomY();
}

float Tableau::TimerTopY() const {
  return _placeholders ? _placeholders->TimerTopY() : SolitaireCamera::GetScreenBottomY();
}

float Tableau::FittedOpenRatio(int runCards, float closedRatio) const {
  float limit = VisibleBottomY();
  // A run of one card has no strip to fit, and without a camera the limit is the lowest float.
  // Both answer with the largest float, so the wanted ratio stands. Half the lowest value serves
  // as the bound to avoid an exact comparison.
  if (runCards < 2 || limit <= std::numeric_limits<float>::lowest() * 0.5f) {
    return std::numeric_limits<float>::max();
  }
  float top = GetTransform()->Position().y + Card::GetHalfHeight();
  // What is left for the covered open cards, after the margin, the last card in full and the
  // closed strips. With H = 1, 3 units from top to limit and four closed cards at 0.1, it is 3 -
  // 0.02 - 1 - 0.4 = 1.58; a run of six shares it among five strips, 0.316 each. Where nothing is
  // left the ratio is 0, not negative.
  float room = top - limit - BottomMargin - H - H * closedRatio * static_cast<float>(closeCards.size());
  return std::max(0.0f, room / (H * static_cast<float>(runCards - 1)));
}

void Tableau::SetRunPileIndices() {
  // The run is numbered on from the closed cards: with three of them at 0 to 2, it starts at 3.
  if (openCard) { openCard->UpdatePileIndex(CloseCardsAmount()); }
}

void Tableau::OptimizeFaces() {
  // Only the last card shows its whole face, so it gets the full background back and the covered
  // ones the reduced one.
  for (Card* c = openCard; c; c = c->followingCard) {
    if (c->followingCard) {
      c->OptimizeOpenBackground();
    } else {
      c->ResetOpenBackground();
    }
  }
}

// Takes a card together with all that follows it in its chain. On loading it is placed at once,
// without a flight or its messages; otherwise the links are set now and only the picture catches
// up, so the rules already see the card here while it flies.
void Tableau::ReceiveCard(Card* card, bool isLoadGame) {
  if (card->Holder) {
    auto* from = dynamic_cast<Tableau*>(card->Holder);
    // A run from a pile with another squeeze state arrives with that pile's spacing. The flag
    // makes the next squeeze check place the cards even if this pile's own ratios have not
    // changed.
    if (from && from->_squeezed != _squeezed) { _shouldChangeSqueezeState = true; }
    // The old holder must let go before the card is linked here, as it finds the card through its
    // own chain.
    card->Holder->RemoveCard(card);
  }
  int incoming = 0;
  for (Card* c = card; c; c = c->followingCard) { ++incoming; }
  if (UpdatePrevCardVisibleRatio(incoming)) { _shouldChangeSqueezeState = true; }
  for (Card* c = card; c; c = c->followingCard) { c->Holder = this; }
  if (openCard) { openCard->StopWiggle(); }
  Card* last = GetLastCard();
  card->GetTransform()->SetParent(last ? last->GetTransform() : GetTransform(), true);
  int finalIndex = CloseCardsAmount();
  Engine::Vector3 target = GetNextCardPositionForCard(card);
  // The card that was last is now covered and keeps touches on its visible strip only. This has to
  // come before the new card is linked, or the loop would also reach the last card of the arriving
  // run and take away its full touch area.
  for (Card* c = openCard; c; c = c->followingCard) {
    if (c->inputCapacity == InputCapacity::FULL) {
      c->SetInputCapacity(InputCapacity::TOP_CUSTOM, _openPrevCardVisibleRatio);
    }
  }
  if (last) {
    last->followingCard = card;
  } else {
    openCard = card;
  }
  if (isLoadGame) {
    card->GetTransform()->SetPosition(target);
    SetRunPileIndices();
  } else {
    // The flight can outlast this pile, so its callbacks hold the life record and do nothing once
    // it is no longer alive.
    auto life = Life();
    CardMoveAnimation::Run(
        card, target, SettingAnimationHelper::Instance().GetTargetAnimationDuration(),
        [this, life, card] {
          if (!life->alive) { return; }
          SetRunPileIndices();
          // The spacing may have changed during the flight, so the slots are worked out anew
          // instead of relying on the old target.
          PlaceRunFrom(card);
        },
        [this, life] {
          if (life->alive) { OptimizeFaces(); }
        });
    (void)finalIndex;
  }
  if (!closeCards.empty()) { ShowBackground(false); }
  OptimizeFaces();
}

void Tableau::PlaceRunFrom(Card* card) {
  // The card may have moved on to another holder before this runs; its place is then no longer
  // this pile's concern.
  if (card->Holder != this) { return; }
  for (Card* c = card; c; c = c->followingCard) { c->GetTransform()->SetPosition(GetNextCardPositionForCard(c)); }
}

void Tableau::RemoveCard(Card* card) {
  // Also reached from OpenLastCard: the closed card it passes to ReceiveCard already has this pile
  // as holder, while no run exists, and nothing needs unlinking.
  if (!openCard) { return; }
  if (card != openCard) {
    for (Card* c = openCard; c; c = c->followingCard) {
      if (c->followingCard == card) {
        // Only the link to the card is cut. Its own followers stay chained to it and leave with
        // it.
        c->followingCard = nullptr;
        c->SetInputCapacity(InputCapacity::FULL);
        break;
      }
    }
    OptimizeFaces();
    return;
  }
  // Cleared before the next card is turned up; otherwise ReceiveCard would hang that card on the
  // end of the run that is leaving.
  openCard = nullptr;
  OpenLastCard(true, nullptr, true);
  if (closeCards.empty() && !openCard) { ShowBackground(true); }
}

void Tableau::OpenLastCard(bool animation, std::function<void()> onComplete, bool inGameAnimation) {
  if (!closeCards.empty()) {
    Card* card = closeCards.back();
    // Taken off the closed list first, because its slot and index are counted from that list's
    // size. The third of three closed cards then keeps its place at two strips and its index 2.
    closeCards.pop_back();
    ReceiveCard(card, true);
    card->Open(animation, std::move(onComplete), inGameAnimation);
    if (closeCards.empty()) { ShowBackground(true); }
  } else if (onComplete) {
    // With no closed card the callback still runs, so a caller waiting for it is not left hanging.
    onComplete();
  }
  ActivateShortClosedCardsBackground();
}

// Sends a card that never left the run back to its own slot, so no links or holders change.
void Tableau::TakeBackCard(Card* card) {
  UpdatePrevCardVisibleRatio();
  Engine::Vector3 target = GetNextCardPositionForCard(card);
  auto life = Life();
  CardMoveAnimation::Run(
      card, target, SettingAnimationHelper::Instance().GetTargetAnimationDuration(),
      [this, life, card] {
        if (!life->alive) { return; }
        SetRunPileIndices();
        PlaceRunFrom(card);
      },
      [this, life, card] {
        // During a wiggle the faces are left alone; OnCardWiggleAnimFinished sets them when it
        // ends.
        if (life->alive && !card->IsWiggleAnimationActive()) { OptimizeFaces(); }
      });
}

void Tableau::ReceiveUndoCard(Card* card, bool didBreakStructure) {
  // The card that the undone move had turned up goes back to the closed ones before the run
  // returns. The run then finds openCard empty, becomes the open run again and is placed one
  // closed strip further down. With two cards closed before, the turned one gets index 2.
  if (didBreakStructure && openCard) {
    Card* turned = openCard;
    openCard = nullptr;
    for (Card* c = turned; c;) {
      Card* next = c->followingCard;
      c->followingCard = nullptr;
      c = next;
    }
    turned->Close();
    turned->ResetOpenBackground();
    closeCards.push_back(turned);
    turned->GetTransform()->SetParent(GetTransform(), true);
    turned->UpdatePileIndex(CloseCardsAmount() - 1);
  }
  ReceiveCard(card, false);
  ActivateShortClosedCardsBackground();
}

void Tableau::OnCardTouchDown(Card* card) {
  if (OpenCardsAmount() < 2) { return; }
  for (Card* c = openCard; c; c = c->followingCard) {
    if (c->followingCard == card) {
      // The card under the touched one may be uncovered by a drag, so it gets its full face back
      // beforehand.
      c->ResetOpenBackground();
      return;
    }
  }
}

void Tableau::OnCardWiggleAnimFinished() {
  OptimizeFaces();
}

void Tableau::UpdateOpenCardStateForWiggle(bool isActive) {
  if (openCard) { openCard->UpdateWiggleState(isActive); }
}

void Tableau::ActivateShortClosedCardsBackground() {
  for (std::size_t k = 0; k < closeCards.size(); ++k) {
    // A closed card with another one above it shows only a strip, so the short back is enough for
    // it; the topmost gets the long one.
    if (k + 1 < closeCards.size()) {
      closeCards[k]->ShowShortBack();
    } else {
      closeCards[k]->ShowLongBack();
    }
  }
}

void Tableau::DeactivateShortClosedCardsBackground() {
  for (Card* c : closeCards) { c->ShowLongBack(); }
}

// Estimates how low the pile would reach at its normal spacing. It deliberately ignores the ratios
// in use: judged by the squeezed pile, the squeeze would seem unnecessary and be undone, only to
// be needed again. With three closed and five open cards on a phone, the closed strips count 0.3 H
// and the open ones 4 * q * H. An open card is expected, as n - 1 would otherwise be negative.
float Tableau::UnsqueezedBottom() const {
  int n = OpenCardsAmount();
  float p = DeviceMeasurements::IsTablet() ? 0.05f : 0.10f;
  float q = CardView::CurrentDeckType() == DeckType::NormalSmall ? PrevOpenSmallCardVisibleRatio
                                                                 : PortraitOpenPrevBigCardVisibleRatio;
  return -0.5f - p * H * static_cast<float>(closeCards.size()) - H - static_cast<float>(n - 1) * q * H;
}

float Tableau::SqueezedBottom() const {
  int n = OpenCardsAmount();
  return -0.5f - 0.05f * H * static_cast<float>(closeCards.size()) - H -
         static_cast<float>(n - 1) * PrevOpenSmallCardVisibleRatio * H;
}

bool Tableau::IsOverlappingWithToolBar() const {
  // True when even the squeezed spacing reaches below the toolbar's top.
  return openCard && SqueezedBottom() < ToolbarStartY();
}

bool Tableau::IsOverlappingWithTimer() const {
  return openCard && UnsqueezedBottom() < TimerTopY();
}

void Tableau::SqueezeCardsIfNecessary(bool animate) {
  if (!openCard || ShuffleManager::ShuffleRunningButtonBlocker) { return; }
  // Set before the ratios are worked out, since they depend on it. The toolbar decides in both
  // orientations here, whereas the final fit uses VisibleBottomY.
  _squeezed = UnsqueezedBottom() < ToolbarStartY() && !_disableSqueezeForAutoWin;
  // The cards are moved only if a ratio changed or a new run brought a foreign spacing, so the
  // frequent messages cost little.
  if (UpdatePrevCardVisibleRatio() || _shouldChangeSqueezeState) {
    _shouldChangeSqueezeState = false;
    UpdateCardPositions(animate);
  }
}

void Tableau::UpdateCardPositions(bool animate) {
  Engine::Vector3 t = GetTransform()->Position();
  auto place = [animate](Card* card, Engine::Vector3 p) {
    if (animate) {
      Engine::Tweens::Move(*card->GetTransform(), p, 0.2f);
    } else {
      card->GetTransform()->SetPosition(p);
    }
  };
  float c = static_cast<float>(closeCards.size());
  for (std::size_t k = 0; k < closeCards.size(); ++k) {
    place(closeCards[k], {t.x, t.y - H * _closePrevCardVisibleRatio * static_cast<float>(k), t.z});
  }
  // Run cards are children of the card below them, so each one's world target is set in order. The
  // touch strip of a covered card follows the new spacing, so that a pile loosened after a squeeze
  // still takes touches on all of what it shows.
  int d = 0;
  for (Card* card = openCard; card; card = card->followingCard, ++d) {
    place(card,
          {t.x, t.y - H * _closePrevCardVisibleRatio * c - H * _openPrevCardVisibleRatio * static_cast<float>(d), t.z});
    if (card->followingCard && card->inputCapacity == InputCapacity::TOP_CUSTOM) {
      card->SetInputCapacity(InputCapacity::FULL);
      card->SetInputCapacity(InputCapacity::TOP_CUSTOM, _openPrevCardVisibleRatio);
    }
  }
}

void Tableau::UpdateOpenCardSortOrderForShuffle() {
  // Raises the run to the sorting index of dragged cards for the shuffle;
  // UpdateCardOrdersAfterShuffle gives it its normal index back.
  if (openCard) { openCard->UpdatePileIndex(CardView::DragSortOrderIndex); }
}

// Does one half of an exchange: the incoming card flies to the outgoing one's place and takes over
// its slot on landing, 1.8 seconds after the call (0.9 of delay, 0.9 of flight). Where the
// outgoing card goes is not handled here. Only closed cards can be exchanged; for any other the
// call does nothing.
void Tableau::ExchangeCardForShuffle(Card* outgoing, Card* incoming) {
  auto slot = std::find(closeCards.begin(), closeCards.end(), outgoing);
  if (slot == closeCards.end() || !incoming) { return; }
  // The slot is fixed now: both halves of an exchange are asked for before either card lands, also
  // when both cards lie in this pile.
  std::size_t index = static_cast<std::size_t>(slot - closeCards.begin());
  Engine::Vector3 place = outgoing->GetTransform()->Position();
  auto life = Life();
  Engine::Tweens::Move(*incoming->GetTransform(), place, 0.9f)
      .SetDelay(0.9f)
      .OnComplete([this, life, index, outgoing, incoming] {
        // If a new deal or another change has replaced the card in the slot meanwhile, the landing
        // is ignored. With A in slot 1 and B in slot 3, the first landing puts B into slot 1; a
        // search for B would now stop there, but the stored index 3 still puts A in the right
        // slot.
        if (!life->alive || index >= closeCards.size() || closeCards[index] != outgoing) { return; }
        closeCards[index] = incoming;
        incoming->Holder = this;
        incoming->GetTransform()->SetParent(GetTransform(), true);
      });
}

void Tableau::UpdateCardOrdersAfterShuffle() {
  int index = 0;
  for (Card* c : closeCards) { c->UpdatePileIndex(index++); }
  if (openCard) { openCard->UpdatePileIndex(index); }
  UpdateCardPositions(false);
}

float Tableau::CalculateDistributeDuration(bool noAnimation, int r) {
  // This time and the delay below add up to 0.6 seconds for every pile: 0.4 + 0.2 for r = 0, 0.6 +
  // 0 for r = 6. Farther piles take longer to reach, yet all of them start to spread at the same
  // moment. Beyond r = 6 the delay would turn negative.
  return noAnimation ? 0.0f : static_cast<float>(r) / 30.0f + 0.4f;
}

float Tableau::CalculateDistributeDelayDuration(bool noAnimation, int r) {
  return noAnimation ? 0.0f : 0.2f - static_cast<float>(r) / 30.0f;
}

void Tableau::ReceiveClosedCards(const std::vector<Card*>& cards, bool noAnimation) {
  closeCards = cards;
  for (std::size_t k = 0; k < cards.size(); ++k) {
    ReceiveCloseCard(cards[k], static_cast<int>(k), false, noAnimation);
  }
  ActivateShortClosedCardsBackground();
  if (!closeCards.empty()) { ShowBackground(false); }
}

// Places a card already listed in closeCards; the list itself is not touched. In a deal the card
// flies to the pile's origin, waits for the other piles and then slides to its slot. Without
// animation the same sequence runs with zero times, so its completion still turns up the last
// card.
void Tableau::ReceiveCloseCard(Card* card, int index, bool isLoadGame, bool noAnimation) {
  int r = rawIndex - 100;
  card->Holder = this;
  card->GetTransform()->SetParent(GetTransform(), true);
  card->UpdatePileIndex(index);
  Engine::Vector3 t = GetTransform()->Position();
  Engine::Vector3 slot{t.x, t.y - H * _closePrevCardVisibleRatio * static_cast<float>(index), t.z};
  if (isLoadGame) {
    card->GetTransform()->SetPosition(slot);
    return;
  }
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  sequence.Append(Engine::Tweens::Move(*card->GetTransform(), t, CalculateDistributeDuration(noAnimation, r)));
  sequence.AppendInterval(CalculateDistributeDelayDuration(noAnimation, r));
  sequence.Append(Engine::Tweens::Move(*card->GetTransform(), slot, noAnimation ? 0.0f : 0.4f));
  sequence.AppendInterval(noAnimation ? 0.0f : 0.1f);
  auto life = Life();
  // Known by the card, so that a reset for the next deal can stop a deal still under way.
  sequence.SetTarget(Engine::Tweens::Address(*card));
  sequence.OnComplete([this, life, index, r, noAnimation] {
    // Pile r holds the indexes 0 to r, so only its top card gets past this test, and one card is
    // turned up per pile.
    if (!life->alive || index != r) { return; }
    // The seventh pile ends the deal: once its card is open, the finish message goes out.
    bool last = r == 6;
    OpenLastCard(
        !noAnimation,
        [last] {
          if (last) { SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardDistributeAnimationDidFinish); }
        },
        false);
  });
}

void Tableau::StartFromShadowPresentation(const GameShadowTableau& shadow, const std::vector<Card*>& closeCardObjects,
                                          const std::vector<Card*>& openCardObjects) {
  closeCards = closeCardObjects;
  for (std::size_t k = 0; k < closeCards.size(); ++k) {
    closeCards[k]->UpdateWithRawIndex(shadow.closeCards[k]);
    ReceiveCloseCard(closeCards[k], static_cast<int>(k), true, false);
  }
  // The open cards are added from the lowest up, each on top of the one before, which rebuilds the
  // chain. The saved lists need an entry for each card object.
  for (std::size_t i = 0; i < openCardObjects.size(); ++i) {
    Card* card = openCardObjects[i];
    card->UpdateWithRawIndex(shadow.openCards[i]);
    card->Open(false, nullptr, false);
    ReceiveCard(card, true);
  }
  // A saved pile with closed cards but no open one would have nothing to play from, so its top
  // card is turned up.
  if (!closeCards.empty() && openCardObjects.empty()) { OpenLastCard(false, nullptr, false); }
  ShowBackground(closeCards.empty() && !openCard);
  ActivateShortClosedCardsBackground();
  OptimizeFaces();
}

// Both lists run from bottom to top, the order in which StartFromShadowPresentation reads them.
GameShadowTableau Tableau::GetShadowPresentation() const {
  GameShadowTableau shadow;
  for (Card* c : closeCards) { shadow.closeCards.push_back(c->GetRawIndex()); }
  for (Card* c = openCard; c; c = c->followingCard) { shadow.openCards.push_back(c->GetRawIndex()); }
  return shadow;
}

void Tableau::ResetTableau() {
  _squeezed = false;
  _shouldChangeSqueezeState = false;
  _disableSqueezeForAutoWin = false;
  // Only the pile forgets its cards; their parents, holders and links stay as they are. The ratios
  // are worked out after this, so they are those of an empty, unsqueezed pile.
  closeCards.clear();
  openCard = nullptr;
  UpdatePrevCardVisibleRatio();
  ShowBackground(true);
}
