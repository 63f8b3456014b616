#pragma once

#include "core/cards/CardModel.h"

#include <string>

// The glyph texts of a card face. The card-face font draws '$', '#', '!' and '"' as spade,
// diamond, heart and club.
class SolitaireCardFrontTextHelper {
 public:
  static std::string RankToSymbol(RankType rank);
  static std::string SuitToSymbol(SuitType suit);
  // The rich text of the centre of a small-layout face.
  static std::string SuitCenterForSmallCard(const CardModel& model);
};
