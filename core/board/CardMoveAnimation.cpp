/*
 * Moves one card by a tween, framed by a start and a finish message. The short Run only adds the
 * configured duration and a step that sets the final pile index; the long one does the work for
 * both.
 */
#include "core/board/CardMoveAnimation.h"

#include "core/bus/SolitaireMessenger.h"
#include "core/bus/SolitaireMessengerEvents.h"
#include "core/cards/Card.h"
#include "core/game/Deck.h"
#include "core/game/SettingAnimationHelper.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"

void CardMoveAnimation::Run(Card* card, Engine::Vector3 target, int finalPileIndex, std::function<void()> afterFinish) {
  Run(
      card, target, SettingAnimationHelper::Instance().GetTargetAnimationDuration(),
      [card, finalPileIndex] { card->UpdatePileIndex(finalPileIndex); }, std::move(afterFinish));
}

void CardMoveAnimation::Run(Card* card, Engine::Vector3 target, float duration, std::function<void()> onComplete,
                            std::function<void()> afterFinish) {
  SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardTargetAnimationDidStart);
  // The raised index lasts until onComplete replaces it; with an empty onComplete the card keeps
  // it.
  card->UpdatePileIndex(Deck::CardCount);
  card->UpdateMovingState(true);
  Engine::Tweens::Move(*card->GetTransform(), target, duration)
      .OnComplete([card, onComplete = std::move(onComplete), afterFinish = std::move(afterFinish)] {
        // The index is settled before the finish message, and afterFinish comes last, so it finds
        // the card no longer marked as moving.
        if (onComplete) { onComplete(); }
        card->UpdateMovingState(false);
        SolitaireMessenger::Broadcast<>(SolitaireMessengerEvents::CardTargetAnimationDidFinish);
        if (afterFinish) { afterFinish(); }
      });
}
