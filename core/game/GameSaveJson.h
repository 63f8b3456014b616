#pragma once

#include "core/game/GameActionList.h"
#include "core/game/GameShadowBoard.h"

#include <optional>
#include <string>
#include <string_view>

// The two JSON documents of the saved game, written compact with the record fields as keys in
// field order, every list present, booleans as true/false and numbers as decimal integers:
//   {"stock":[..],"talon":[..],"foundations":[{"foundation":[..]},..],
//    "tableaus":[{"closeCards":[..],"openCards":[..]},..]}
//   {"gameActions":[{"FromCardHolderRawIndex":1,"ToCardHolderRawIndex":100,"CardRawIndex":12,
//    "DidBreakHolderStructure":false,"ActionIndex":1},..]}
// Reading maps keys by name: a missing key leaves its field empty, unknown keys are skipped, and a
// value of the wrong kind (or an integer outside 32 bits) makes the whole document unreadable.
class GameSaveJson {
 public:
  static std::string WriteShadowBoard(const GameShadowBoard& board);
  static std::string WriteActionList(const GameActionList& actions);

  // Nothing for a text that is not such a document (the empty text included).
  static std::optional<GameShadowBoard> ReadShadowBoard(std::string_view text);
  static std::optional<GameActionList> ReadActionList(std::string_view text);
};
