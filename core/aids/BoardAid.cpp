#include "core/aids/BoardAid.h"

#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"

void BoardAid::RemapReferences(const Engine::ObjectRemap& map) {
  for (auto*& f : _foundations) { f = map(f); }
  for (auto*& t : _tableaus) { t = map(t); }
  _stock = map(_stock);
  _talon = map(_talon);
}

Foundation* BoardAid::FirstAcceptingFoundation(Card* card) const {
  if (!card) { return nullptr; }
  for (Foundation* f : _foundations) {
    if (f->DoesAcceptCard(card)) { return f; }
  }
  return nullptr;
}

Tableau* BoardAid::FirstAcceptingTableau(Card* card) const {
  if (!card) { return nullptr; }
  for (Tableau* t : _tableaus) {
    if (t->DoesAcceptCard(card)) { return t; }
  }
  return nullptr;
}
