/*
 * Picks the landing point of a suggested move, trying the tableau first and giving the origin when
 * neither target is set.
 */
#include "core/aids/Hint.h"

#include "core/board/Foundation.h"
#include "core/board/Tableau.h"
#include "engine/runtime/Transform.h"

Engine::Vector2 Hint::GetTargetPosition() const {
  if (ToTableau) {
    Engine::Vector3 p = ToTableau->GetNextCardPositionForCard(Card);
    return {p.x, p.y};
  }
  if (ToFoundation) {
    Engine::Vector3 p = ToFoundation->GetTransform()->Position();
    return {p.x, p.y};
  }
  return {0.0f, 0.0f};
}
