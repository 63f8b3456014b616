/*
 * Runs a shuffle in two stages. ShuffleCards rearranges the piles within one call, while tweens
 * show moves that finish later; CompleteShuffle, a routine, waits for the tweens, lays the piles
 * out and lifts the two static blockers of ShuffleManager one after the other. StartShuffle guards
 * the way in: with an empty supply the tap leads to a tooltip, a popup or a rewarded ad instead,
 * and the popup's choice to watch comes back through the bus event registered in Awake.
 */
#include "core/aids/ShuffleCoordinator.h"

#include "core/aids/AidToolbarFlows.h"
#include "core/aids/AidsOutlets.h"
#include "core/aids/HintCoordinator.h"
#include "core/aids/MainBoardLookup.h"
#include "core/aids/ShuffleManager.h"
#include "core/board/Board.h"
#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/game/Setting.h"
#include "core/game/SettingDraw3CardHelper.h"
#include "core/game/SettingsManager.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"

namespace {
int RemainingShuffles() {
  return ShuffleManager::Instance().GetRemainingShuffleAmount();
}

void Tooltip(AidsOutlets::TooltipType type) {
  AidsOutlets::Current().ShowTooltip(type, AidsOutlets::TooltipContent::Shuffle);
}
}  // namespace

ShuffleCoordinator* ShuffleCoordinator::MainCoordinator() {
  static Engine::Handle<ShuffleCoordinator> cached;
  return FindOnMainBoard(cached);
}

void ShuffleCoordinator::Awake() {
  _listeners.Add(SolitaireMessengerEvents::ShuffleActionPopupWatchAd,
                 Callback<>(this, [this] { StartRewardedAdForShuffle(); }));
}

void ShuffleCoordinator::OnDestroy() {
  _listeners.RemoveAll();
}

void ShuffleCoordinator::DescribeReferences(Engine::References& refs) {
  BoardAid::DescribeReferences(refs);
  refs.Required("_shuffleButtonRectTransform", _shuffleButtonRectTransform);
}

bool ShuffleCoordinator::IsConnectionExist() const {
  return Engine::Reachability::IsOnline();
}

void ShuffleCoordinator::StartShuffle() {
  if (ShuffleManager::ShuffleRunningButtonBlocker) { return; }
  ShuffleManager& shuffles = ShuffleManager::Instance();
  const AidsOutlets& outlets = AidsOutlets::Current();
  if (shuffles.GetRemainingShuffleAmount() <= 0) {
    if (!IsConnectionExist()) {
      Tooltip(AidsOutlets::TooltipType::Offline);
    } else if (shuffles.CanWinShuffle()) {
      if (!shuffles.ShouldShowAdPopup() && outlets.IsRewardedAdReady(false)) {
        StartRewardedAdForShuffle();
      } else {
        outlets.ShowActionPopup(AidsOutlets::ActionPopupContent::Shuffle);
      }
    } else {
      Tooltip(AidsOutlets::TooltipType::AdLimit);
      outlets.Track("LimitSeen", "shuffle", RemainingShuffles());
    }
    return;
  }
  // A refused shuffle costs nothing, as DidShuffle is reached only after the cards were
  // rearranged. It comes before the popup routine, which reads the amount left after this use.
  if (ShuffleCards()) {
    shuffles.DidShuffle();
    StartRoutine(ShowShuffleAdPopupIfNecessary());
  }
}

Engine::Routine ShuffleCoordinator::ShowShuffleAdPopupIfNecessary() {
  ShuffleManager& shuffles = ShuffleManager::Instance();
  // The conditions are read at once, right after the shuffle; the popup itself waits 2.7 + 0.5 =
  // 3.2 s, the time at which CompleteShuffle frees the toolbar.
  if (shuffles.GetRemainingShuffleAmount() > 0 || !IsConnectionExist() || !shuffles.CanWinShuffle() ||
      !shuffles.ShouldShowAdPopup()) {
    co_return;
  }
  co_yield Engine::WaitForSeconds{CompleteDelay + ButtonReleaseDelay};
  AidsOutlets::Current().ShowActionPopup(AidsOutlets::ActionPopupContent::Shuffle);
}

bool ShuffleCoordinator::ShuffleCards() {
  bool stockAndWasteEmpty = (!_stock || _stock->GetCardAmount() == 0) && (!_talon || _talon->GetCardAmount() == 0);
  // A shuffle needs cards in the stock or waste and at least one face-down tableau card. The check
  // comes before anything is changed, so false means an untouched board.
  if (stockAndWasteEmpty || GetClosedCardsInTableausAmount() == 0) {
    Tooltip(AidsOutlets::TooltipType::NotExist);
    AidsOutlets::Current().Track("NotAvailable", "shuffle", RemainingShuffles());
    return false;
  }
  HintCoordinator::CancelCurrentHintsWithAdPopup(false);
  ShuffleManager::ShuffleRunningButtonBlocker = true;
  ShuffleManager::ShuffleRunningCardBlocker = true;
  AidsOutlets::Current().Track("AttributionShuffle", "shuffle");
  // The order of these three steps matters. The waste must be back in the stock before places are
  // counted from its end. AnimateAndShuffleCards records the face-down cards that CheatShuffle
  // uses and puts the stock in random order, which would scatter the chosen faces if it came
  // afterwards.
  CloseDrawnCards();
  AnimateAndShuffleCards();
  CheatShuffle();
  StartRoutine(CompleteShuffle());
  return true;
}

int ShuffleCoordinator::GetClosedCardsInTableausAmount() const {
  int n = 0;
  for (Tableau* t : _tableaus) { n += t->CloseCardsAmount(); }
  return n;
}

void ShuffleCoordinator::CloseDrawnCards() {
  if (_stock) { _stock->ReceiveAllCardFromTalonForShuffle(); }
}

void ShuffleCoordinator::AnimateAndShuffleCards() {
  _faceDownBeforeExchanges.clear();
  std::vector<Card*> flyers;
  std::vector<Card*> swappers;
  for (Tableau* t : _tableaus) {
    t->UpdateOpenCardSortOrderForShuffle();
    t->DeactivateShortClosedCardsBackground();
    const std::vector<Card*>& closed = t->GetCloseCards();
    // Odd indexes fly and even ones trade places: of five face-down cards, 1 and 3 are flyers and
    // 0, 2 and 4 are swappers.
    for (std::size_t j = 0; j < closed.size(); ++j) { (j % 2 == 1 ? flyers : swappers).push_back(closed[j]); }
    _faceDownBeforeExchanges.insert(_faceDownBeforeExchanges.end(), closed.begin(), closed.end());
  }
  const float s = SettingsManager::Instance().GetSetting(Setting::LeftHand) ? -1.0f : 1.0f;
  const Engine::Vector3 stockPosition = _stock ? _stock->GetTransform()->Position() : Engine::Vector3{};

  for (std::size_t k = 0; k < flyers.size(); ++k) {
    Card* card = flyers[k];
    Engine::Transform& transform = *card->GetTransform();
    // Flyers do not change piles; the return flight below needs this position, so it is stored
    // before the tween moves the card.
    card->ShuffleOriginalPosition = transform.Position();
    Engine::Tweens::Move(transform, {stockPosition.x, stockPosition.y, card->ShuffleOriginalPosition.z}, FlightSeconds);
    if (k < 4) {
      float r = Engine::Random::Range(30.0f, 60.0f);
      float u = Engine::Random::Range(-0.2f, -0.15f);
      Engine::Sequence wobble = Engine::Tweens::NewSequence();
      wobble.AppendInterval(1.0f + static_cast<float>(k) / 9.0f);
      wobble.Append(Engine::Tweens::Rotate(transform, {0, 0, s * r}, 0.25f));
      wobble.Join(Engine::Tweens::MoveX(transform, stockPosition.x + s * u, 0.25f));
      wobble.Append(Engine::Tweens::Rotate(transform, {0, 0, 0}, 0.25f));
      wobble.Join(Engine::Tweens::MoveX(transform, stockPosition.x, 0.25f));
      wobble.SetTarget(Engine::Tweens::Address(*card));
    }
  }

  ShuffleList(swappers);
  const int n = static_cast<int>(swappers.size());
  // Pairs are taken from both ends inwards, so no card is in two of them: seven swappers give 0-6,
  // 1-5 and 2-4 and leave 3 alone; twelve give five pairs among the first ten.
  const int pairs = n > 10 ? MaxPairs : (n >= 2 ? n / 2 : 0);
  const int m = std::min(n, 10);
  for (int k = 0; k < pairs; ++k) {
    Card* outgoing = swappers[static_cast<std::size_t>(k)];
    Card* incoming = swappers[static_cast<std::size_t>(m - 1 - k)];
    // Both holders are read before the first exchange, so the second call still addresses the
    // original pile.
    auto* outgoingTableau = dynamic_cast<Tableau*>(outgoing->Holder);
    auto* incomingTableau = dynamic_cast<Tableau*>(incoming->Holder);
    if (!outgoingTableau || !incomingTableau) { continue; }
    outgoingTableau->ExchangeCardForShuffle(outgoing, incoming);
    incomingTableau->ExchangeCardForShuffle(incoming, outgoing);
  }

  for (Card* card : flyers) {
    // The return starts at 1.8 s and takes 0.9 s, so it lands at 2.7 s, which is CompleteDelay. A
    // change to one of these constants must keep that sum, or the piles are laid out while cards
    // still fly.
    Engine::Tweens::Move(*card->GetTransform(), card->ShuffleOriginalPosition, FlightSeconds).SetDelay(ReturnDelay);
  }
  if (_stock) { ShuffleList(_stock->GetCards()); }
}

bool ShuffleCoordinator::ShouldAcceptCard(Card* card, const std::vector<Card*>& acceptedCards) const {
  if (!acceptedCards.empty()) {
    // A card that matches the first accepted one in both colour type and rank type is rejected
    // even if it has a move. Later accepted cards are not compared with each other.
    const Card* first = acceptedCards.front();
    if (first->GetColorType() == card->GetColorType() && first->GetRankType() == card->GetRankType()) { return false; }
  }
  return AskTableausForValidMove(card) || AskFoundationsForValidMove(card);
}

Card* ShuffleCoordinator::StockCardAt(int index) const {
  // Gives null for an index outside the stock, which ExchangeIdentities ignores, so the placement
  // methods below need no range checks of their own.
  if (!_stock || index < 0 || index >= _stock->GetCardAmount()) { return nullptr; }
  return _stock->GetCards()[static_cast<std::size_t>(index)];
}

Card* ShuffleCoordinator::GetFirstAcceptedCardPlacement(bool draw3Card) const {
  int n = _stock ? _stock->GetCardAmount() : 0;
  // Places count from the end of the list. With 24 cards and single draws, the two accepted cards
  // go to 23 and 22 and the two rejected to 21 and 20. In draw-three mode the accepted go to 21
  // and 22 and the rejected to 23 and 18, the third card of a draw being the playable one.
  return StockCardAt(draw3Card ? (n < 3 ? 0 : n - 3) : n - 1);
}

Card* ShuffleCoordinator::GetSecondAcceptedCardPlacement(bool draw3Card) const {
  int n = _stock ? _stock->GetCardAmount() : 0;
  return StockCardAt(draw3Card ? (n < 3 ? 1 : n - 2) : n - 2);
}

Card* ShuffleCoordinator::GetFirstUnacceptedCardPlacement(bool draw3Card) const {
  int n = _stock ? _stock->GetCardAmount() : 0;
  return StockCardAt(draw3Card ? n - 1 : n - 3);
}

Card* ShuffleCoordinator::GetSecondUnacceptedCardPlacement(bool draw3Card) const {
  int n = _stock ? _stock->GetCardAmount() : 0;
  return StockCardAt(draw3Card ? (n < 6 ? 0 : n - 6) : n - 4);
}

void ShuffleCoordinator::ExchangeIdentities(Card* a, Card* b) {
  if (!a || !b || a == b) { return; }
  // The card objects stay in their piles and swap raw indexes. Both are read first, since the
  // first update overwrites one of them.
  int ra = a->GetRawIndex();
  int rb = b->GetRawIndex();
  a->UpdateWithRawIndex(rb);
  b->UpdateWithRawIndex(ra);
}

void ShuffleCoordinator::CheatShuffle() {
  // The piles took their exchanged cards at once, but the favourable faces are chosen in the order the
  // face-down cards lay before the exchanges.
  std::vector<Card*> pool;
  // Swapping empties the member, so the recorded pointers serve one shuffle; a call without a
  // preceding AnimateAndShuffleCards falls back to the piles as they are now.
  pool.swap(_faceDownBeforeExchanges);
  if (pool.empty()) {
    for (Tableau* t : _tableaus) {
      const std::vector<Card*>& closed = t->GetCloseCards();
      pool.insert(pool.end(), closed.begin(), closed.end());
    }
  }
  if (_stock) { pool.insert(pool.end(), _stock->GetCards().begin(), _stock->GetCards().end()); }
  std::vector<Card*> accepted;
  std::vector<Card*> rejected;
  for (Card* c : pool) { (ShouldAcceptCard(c, accepted) ? accepted : rejected).push_back(c); }

  if (accepted.size() > 1) {
    // The face the previous shuffle brought up first goes last, so two shuffles in a row offer different cards.
    if (accepted.front()->GetRawIndex() == _lastShuffleAcceptedTrueValue) {
      std::rotate(accepted.begin(), accepted.begin() + 1, accepted.end());
    }
    // Remembered before the exchanges below, which can change the raw index of this card object.
    _lastShuffleAcceptedTrueValue = accepted.front()->GetRawIndex();
  }

  const bool draw3 = SettingDraw3CardHelper::Instance().Is3CardActive();
  const int n = _stock ? _stock->GetCardAmount() : 0;
  if (!accepted.empty()) { ExchangeIdentities(GetFirstAcceptedCardPlacement(draw3), accepted[0]); }
  if (accepted.size() > 1 && n > 1) { ExchangeIdentities(GetSecondAcceptedCardPlacement(draw3), accepted[1]); }
  // The minimum sizes keep rejected cards off the accepted places. In draw-three mode a stock of
  // two would put this one at index 1, the second accepted place, and a stock of three would put
  // the next one at 0, the first accepted place.
  if (!rejected.empty() && n >= 3) { ExchangeIdentities(GetFirstUnacceptedCardPlacement(draw3), rejected[0]); }
  if (rejected.size() > 1 && n >= 4) { ExchangeIdentities(GetSecondUnacceptedCardPlacement(draw3), rejected[1]); }
}

Engine::Routine ShuffleCoordinator::CompleteShuffle() {
  co_yield Engine::WaitForSeconds{CompleteDelay};
  // A reset of the board (a new deal) clears the blockers: the shuffle it interrupted has nothing left to finish.
  if (!ShuffleManager::ShuffleRunningCardBlocker) { co_return; }
  for (Tableau* t : _tableaus) {
    t->UpdateCardOrdersAfterShuffle();
    t->ActivateShortClosedCardsBackground();
  }
  if (Board* board = Board::MainBoard()) { board->CardsAreShuffled(); }
  // Card and stock input is refused while this is set, so it is cleared before the automatic tap
  // on the stock. The button blocker stays for another half second.
  ShuffleManager::ShuffleRunningCardBlocker = false;
  if (_stock) { _stock->AutoTapForShuffle(); }
  co_yield Engine::WaitForSeconds{ButtonReleaseDelay};
  ShuffleManager::ShuffleRunningButtonBlocker = false;
}

void ShuffleCoordinator::StartRewardedAdForShuffle() {
  AidToolbarFlows::StartRewardedAd(*this, "shuffle", AidsOutlets::RewardedTarget::Shuffle,
                                   AidsOutlets::TooltipContent::Shuffle);
}

void ShuffleCoordinator::JumpButton() {
  AidToolbarFlows::JumpButton(_shuffleButtonRectTransform);
}
