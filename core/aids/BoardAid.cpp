/*
 * Searches the board's foundations and tableaus in list order and returns the first whose own test
 * accepts the card, so the order of the lists decides between several fitting holders.
 */
#include "core/aids/BoardAid.h"

#include "core/board/Foundation.h"
#include "core/board/Stock.h"
#include "core/board/Tableau.h"
#include "core/board/Talon.h"
#include "engine/runtime/References.h"

void BoardAid::DescribeReferences(Engine::References& refs) {
  refs.Required("_foundations", _foundations);
  refs.Required("_tableaus", _tableaus);
  refs.Required("_stock", _stock);
  refs.Required("_talon", _talon);
}

Foundation* BoardAid::FirstAcceptingFoundation(Card* card) const {
  if (!card) { return nullptr; }
  // Entries are used without a null test, so the scene must fill each one.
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
