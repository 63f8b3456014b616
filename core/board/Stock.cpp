/*
 * Keeps the undrawn cards in one list whose back is the top of the stock, and moves them to the
 * tableaus, to the waste and back. A new deck is dealt from the front of the list and the rest is
 * then reversed, so that from there on every draw takes from the back. Tap is the common path for
 * the player and the shuffle aid; the undo methods run its two halves, the draw and the turning of
 * the waste, backwards. The number and the background picture are derived from the list and must
 * be refreshed after each change to it.
 */
#include "core/board/Stock.h"

#include "core/aids/HintCoordinator.h"
#include "core/aids/HintManager.h"
#include "core/aids/ShuffleManager.h"
#include "core/board/Board.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/cards/IDeckArt.h"
#include "core/game/SettingDraw3CardHelper.h"
#include "core/platform/SolitaireAudioManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Transform.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

void Stock::Awake() {
  if (_remainingCardNumberText) {
    _remainingCardNumberText->SetSortingLayerName("Card");
    // One above the order 155 that UpdateBackground gives the card picture, so the number is drawn
    // on top of it.
    _remainingCardNumberText->SetSortingOrder(156);
  }
  _listeners.Add(SolitaireMessengerEvents::DeckCustomizationUpdateDeckType, Callback<>(this, [this] { UpdateDeck(); }));
  UpdateDeck();
}

void Stock::OnDestroy() {
  _listeners.RemoveAll();
}

void Stock::DescribeReferences(Engine::References& refs) {
  refs.Required("talon", talon);
  refs.Required("_backgroundPicture", _backgroundPicture);
  refs.Required("_refreshCardHolderSprite", _refreshCardHolderSprite);
  refs.Required("_outOfCardsCardHolderSprite", _outOfCardsCardHolderSprite);
  refs.Required("_cardHolderSprite", _cardHolderSprite);
  refs.Required("_defaultCardHolderSprite", _defaultCardHolderSprite);
  refs.Required("_touchArea", _touchArea);
  refs.Required("_remainingCardNumberText", _remainingCardNumberText);
}

void Stock::PutInStock(Card* card) {
  card->GetTransform()->SetPosition(GetTransform()->Position());
  card->GetTransform()->SetParent(GetTransform(), true);
  card->GetGameObject()->SetActive(false);
}

void Stock::EndFlightIntoStock(Card* card) {
  Engine::Tweens::Complete(*card->GetTransform());
}

void Stock::ReceiveGameDeck(const std::vector<Card*>& deck) {
  for (Card* card : deck) {
    // The deck's order is kept: its first card ends up at the front, where the deal starts.
    cards.push_back(card);
    PutInStock(card);
  }
}

void Stock::DistributeCards(const std::vector<Tableau*>& tableaus, bool noAnimation) {
  if (!noAnimation) {
    if (SolitaireAudioManager* audio = SolitaireAudioManager::MainAudioManager()) { audio->PlayDealAudio(); }
  }
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardDistributeAnimationDidStart);
  for (std::size_t i = 0; i < tableaus.size(); ++i) {
    std::vector<Card*> pile;
    // Pile i takes i + 1 cards, so seven piles take 28 of 52 and leave 24. A short deck just
    // leaves the later piles short or empty.
    for (std::size_t k = 0; k <= i && !cards.empty(); ++k) {
      Card* card = cards.front();
      cards.erase(cards.begin());
      card->GetGameObject()->SetActive(true);
      pile.push_back(card);
    }
    tableaus[i]->ReceiveClosedCards(pile, noAnimation);
  }
  // The deal took from the front, draws take from the back. With the deck numbered 0 to 51, cards
  // 0 to 27 are dealt and card 28 now lies at the back, to be drawn first.
  std::reverse(cards.begin(), cards.end());
  UpdateRemainingCardNumber();
  UpdateBackground();
}

void Stock::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  Tap();
}

void Stock::AutoTapForShuffle() {
  Tap();
}

void Stock::ReceiveAllCardFromTalonForShuffle() {
  ReceiveAllCardFromTalon();
  UpdateRemainingCardNumber();
  UpdateBackground();
}

void Stock::Tap() {
  Board* board = Board::MainBoard();
  // No tap counts while cards are being moved by the automatic win, a deal or the shuffle aid;
  // each of them would have the lists change under it.
  if (!board || board->GetBoardState() == BoardState::BoardStateAutoWin || board->IsDealUnderWay() ||
      ShuffleManager::ShuffleRunningCardBlocker) {
    return;
  }
  // On a won board the stock works as a button for a new game.
  if (board->GetBoardState() == BoardState::BoardStateWon) {
    SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::NewGameClicked);
    Board::MenuNewGame();
    return;
  }
  HintCoordinator::CancelHintAnimations();
  // With the stock and the waste both empty there is nothing to draw or turn over, so no sound is
  // played and no move reported. Hints are cancelled before this, so even such a tap ends them.
  if (cards.empty() && (!talon || talon->HaveNoCardForStock())) { return; }
  HintManager::Instance().TappedAnyCard(true);
  if (SolitaireAudioManager* audio = SolitaireAudioManager::MainAudioManager()) { audio->PlayCardDrawAudio(); }
  ShuffleManager& shuffles = ShuffleManager::Instance();
  if (!cards.empty()) {
    shuffles.SetFollowingCardDrawAmount(shuffles.FollowingCardDrawAmount() + 1);
  } else {
    shuffles.SetFollowingCardDrawAmount(ShuffleManager::DrawsForJump);
    ReceiveAllCardFromTalon();
    // Turning the waste over is reported to the board before the draw that follows, so one tap on
    // an empty stock makes two reports.
    board->StockClicked(false, 1);
  }
  // Must be read before the cards leave, as it depends on how many are left. With two cards in
  // draw-three mode it is 2; after the draw it would be 0.
  int amount = Get3CardPlayAmount();
  SendTopCardToTalon();
  board->StockClicked(true, amount);
  UpdateRemainingCardNumber();
  UpdateBackground();
}

int Stock::Get3CardPlayAmount() const {
  int wanted = SettingDraw3CardHelper::Instance().Is3CardActive() ? 3 : 1;
  return std::min(GetCardAmount(), wanted);
}

void Stock::SendTopCardToTalon() {
  if (SettingDraw3CardHelper::Instance().Is3CardActive()) {
    Send3TopCardToTalon();
    return;
  }
  if (cards.empty() || !talon) { return; }
  Card* card = cards.back();
  EndFlightIntoStock(card);
  card->GetGameObject()->SetActive(true);
  card->Open(false, nullptr, false);
  talon->ReceiveCard(card, false);
  cards.pop_back();
}

void Stock::Send3TopCardToTalon() {
  // The batch is in drawing order: from a stock ending in a, b, c it holds c, b, a. Fewer than
  // three cards make a shorter batch.
  std::vector<Card*> batch;
  while (!cards.empty() && batch.size() < 3) {
    Card* card = cards.back();
    EndFlightIntoStock(card);
    card->GetGameObject()->SetActive(true);
    card->Open(false, nullptr, false);
    batch.push_back(card);
    cards.pop_back();
  }
  if (talon && !batch.empty()) { talon->Receive3Card(batch); }
}

void Stock::ReceiveAllCardFromTalon() {
  if (!talon) { return; }
  std::vector<Card*> returned = talon->GetCardsForStock(this);
  // The first card of the talon's list must end at the back, to be drawn next: x, y, z is added as
  // z, y, x. The number and background are left to the callers, and Tap refreshes them only after
  // its draw.
  std::reverse(returned.begin(), returned.end());
  for (Card* card : returned) {
    cards.push_back(card);
    card->GetGameObject()->SetActive(false);
  }
}

// The amount matters in draw-three mode only, where the cards are hidden at once. A single card
// stays active here, because it may still be flying back to the stock.
void Stock::UndoSendTopCardToTalon(int cardAmount) {
  if (!talon) { return; }
  if (SettingDraw3CardHelper::Instance().Is3CardActive()) {
    for (Card* card : talon->Get3CardForStock(this, cardAmount)) {
      cards.push_back(card);
      card->GetGameObject()->SetActive(false);
    }
  } else if (Card* card = talon->GetCardForStock(this)) {
    cards.push_back(card);
  }
  UpdateRemainingCardNumber();
  UpdateBackground();
}

void Stock::UndoReceiveAllCardFromTalon() {
  // Cards leave from the back, which undoes the reversal in ReceiveAllCardFromTalon: the waste
  // gets x, y, z again in that order.
  while (!cards.empty() && talon) {
    Card* card = cards.back();
    EndFlightIntoStock(card);
    card->GetGameObject()->SetActive(true);
    card->Open(false, nullptr, false);
    talon->ReceiveCard(card, true);
    cards.pop_back();
  }
  UpdateRemainingCardNumber();
  UpdateBackground();
}

void Stock::RemoveCard(Card* card) {
  auto it = std::find(cards.begin(), cards.end(), card);
  if (it != cards.end()) { cards.erase(it); }
  // The automatic completion takes the card from here and sends it on at once. Its flight into the stock is
  // dropped rather than ended: the end's finish message would run the completion's next step on this same card
  // before it has left.
  if (Engine::Tweens::Kill(*card->GetTransform()) > 0) { card->UpdateMovingState(false); }
  UpdateRemainingCardNumber();
  UpdateBackground();
}

// The indexes are in the order GetShadowPresentation writes them, front to back, so the last one
// is the next card drawn. Both lists must match entry by entry.
void Stock::StartFromShadowPresentation(const std::vector<int>& indexes, const std::vector<Card*>& cardObjects) {
  cards = cardObjects;
  for (std::size_t i = 0; i < cards.size() && i < indexes.size(); ++i) {
    PutInStock(cards[i]);
    cards[i]->UpdateWithRawIndex(indexes[i]);
  }
  UpdateRemainingCardNumber();
  UpdateBackground();
}

std::vector<int> Stock::GetShadowPresentation() const {
  std::vector<int> out;
  for (Card* c : cards) { out.push_back(c->GetRawIndex()); }
  return out;
}

void Stock::UpdateRemainingCardNumber() {
  if (_remainingCardNumberText) {
    _remainingCardNumberText->SetText(cards.empty() ? std::string() : std::to_string(cards.size()));
  }
}

void Stock::UpdateBackground() {
  if (!_backgroundPicture) { return; }
  if (!cards.empty()) {
    _backgroundPicture->SetSprite(_cardHolderSprite);
    _backgroundPicture->SetSortingLayerName("Card");
    _backgroundPicture->SetSortingOrder(155);
  } else {
    // An empty stock shows the refresh picture while the waste can still be turned over, and the
    // out-of-cards picture otherwise.
    bool wasteEmpty = !talon || talon->HaveNoCardForStock();
    _backgroundPicture->SetSprite(wasteEmpty ? _outOfCardsCardHolderSprite : _refreshCardHolderSprite);
    _backgroundPicture->SetSortingLayerName("Default");
    _backgroundPicture->SetSortingOrder(0);
  }
}

void Stock::UpdateDeck() {
  const IDeckArt* deck = IDeckArt::Installed();
  // A themed deck without a stock sprite is treated as a plain one, for the text colour as well as
  // the picture.
  Engine::Render::SpritePtr themedSprite = deck && deck->IsThemed() ? deck->StockSprite() : nullptr;
  const bool themed = themedSprite != nullptr;
  if (_remainingCardNumberText) {
    _remainingCardNumberText->SetColor(themed ? _themedDeckRemainingTextColor : _normalDeckRemainingTextColor);
  }
  _cardHolderSprite = themed ? themedSprite : _defaultCardHolderSprite;
  UpdateBackground();
}
