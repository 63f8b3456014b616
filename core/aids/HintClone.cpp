/*
 * Copies a card object with its children, strips it to its drawn parts and places it over the
 * original, then fades those parts together. Make leaves the new object to its caller to destroy;
 * Fade only builds a tween on it.
 */
#include "core/aids/HintClone.h"

#include "core/cards/Card.h"
#include "core/cards/CardView.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/text/WorldLabel.h"
#include "engine/tween/Tweens.h"

#include <memory>

Engine::GameObject* HintClone::Make(Card* card, int pileIndex) {
  Engine::GameObject* clone = Engine::GameObject::Instantiate(card->GetGameObject());
  clone->SetName("HintClone");
  for (Card* copied : clone->GetComponentsInChildren<Card>(true)) { Engine::GameObject::DestroyImmediate(copied); }
  for (auto* area : clone->GetComponentsInChildren<Engine::BoxCollider2D>(true)) {
    Engine::GameObject::DestroyImmediate(area);
  }
  int index = pileIndex;
  // The first view found takes pileIndex and the others count up: 208 with three views gives 208,
  // 209 and 210.
  for (CardView* view : clone->GetComponentsInChildren<CardView>(true)) { view->UpdatePileIndex(index++); }
  clone->GetTransform()->SetPosition(card->GetTransform()->Position());
  return clone;
}

Engine::Tween HintClone::Fade(Engine::GameObject* clone, float alpha, float seconds) {
  auto sprites = clone->GetComponentsInChildren<Engine::SpriteRenderer>(true);
  auto labels = clone->GetComponentsInChildren<Engine::WorldLabel>(true);
  auto life = clone->Life();
  // Getter and setter share this value, which starts at 1 whatever alpha the parts have.
  auto current = std::make_shared<float>(1.0f);
  Engine::Tween tween = Engine::Tweens::To([current] { return *current; },
                                           [current, sprites, labels, life](float a) {
                                             *current = a;
                                             // The setter holds raw sprite and label pointers,
                                             // which must not be touched once the clone is gone.
                                             if (!life->alive) { return; }
                                             for (auto* s : sprites) { s->SetTweenAlpha(a); }
                                             for (auto* l : labels) { l->SetTweenAlpha(a); }
                                           },
                                           alpha, seconds);
  tween.SetLink(clone);
  return tween;
}
