/*
 * Turns the board snapshot and the move log into JSON text and back. The writers build a tree of
 * arrays and objects from the records and serialize it in one go; the readers parse a text, pick
 * values out by key and give nothing once a value has the wrong kind. Reading judges form alone:
 * card ranges, duplicates and the number of piles pass through unchecked, so the caller has to
 * test them. No state is kept between calls.
 */
#include "core/game/GameSaveJson.h"

#include "core/game/JsonRecordReading.h"
#include "sdk/foundation/json/Json.h"

#include <memory>

namespace Json = Qavix::Core::Json;

namespace {

using JsonRecordReading::Parse;
using JsonRecordReading::ReadInt;
using JsonRecordReading::ReadObjectList;

Json::JsonValue IntList(const std::vector<int>& values) {
  auto list = std::make_shared<Json::JsonArray>();
  list->reserve(values.size());
  for (int value : values) { list->emplace_back(value); }
  return Json::JsonValue(std::move(list));
}

// Appends to `out`, so callers pass an empty vector. A missing key (null pointer) and a JSON null
// both succeed and add nothing; [3,7] adds two entries, while 5 or [3,"x"] fails. After a failure
// `out` may still hold the numbers before the bad one.
bool ReadIntList(const Json::JsonValue* value, std::vector<int>& out) {
  if (!value) { return true; }
  const Json::JsonArray* list = value->Array();
  if (!list) { return value->IsNull(); }
  out.reserve(list->size());
  for (const Json::JsonValue& item : *list) {
    int number;
    if (!ReadInt(item, number)) { return false; }
    out.push_back(number);
  }
  return true;
}

}  // namespace

// The key names must match those in ReadShadowBoard: a name not found there counts as an empty
// list, so a mismatch would lose cards without failing the read.
std::string GameSaveJson::WriteShadowBoard(const GameShadowBoard& board) {
  auto foundations = std::make_shared<Json::JsonArray>();
  for (const GameShadowFoundation& foundation : board.foundations) {
    foundations->emplace_back(Json::JsonObject{{"foundation", IntList(foundation.foundation)}});
  }
  auto tableaus = std::make_shared<Json::JsonArray>();
  for (const GameShadowTableau& tableau : board.tableaus) {
    tableaus->emplace_back(
        Json::JsonObject{{"closeCards", IntList(tableau.closeCards)}, {"openCards", IntList(tableau.openCards)}});
  }
  Json::JsonObject document{{"stock", IntList(board.stock)},
                            {"talon", IntList(board.talon)},
                            {"foundations", Json::JsonValue(std::move(foundations))},
                            {"tableaus", Json::JsonValue(std::move(tableaus))}};
  return Json::Serialize(Json::JsonValue(std::move(document)));
}

std::string GameSaveJson::WriteActionList(const GameActionList& actions) {
  auto list = std::make_shared<Json::JsonArray>();
  list->reserve(actions.gameActions.size());
  for (const GameAction& action : actions.gameActions) {
    list->emplace_back(Json::JsonObject{{"FromCardHolderRawIndex", action.FromCardHolderRawIndex},
                                        {"ToCardHolderRawIndex", action.ToCardHolderRawIndex},
                                        {"CardRawIndex", action.CardRawIndex},
                                        {"DidBreakHolderStructure", action.DidBreakHolderStructure},
                                        {"ActionIndex", action.ActionIndex}});
  }
  return Json::Serialize(Json::JsonValue(Json::JsonObject{{"gameActions", Json::JsonValue(std::move(list))}}));
}

// The text {} gives a board with no cards and no piles, not nothing; a caller cannot take a
// returned board for a complete one.
std::optional<GameShadowBoard> GameSaveJson::ReadShadowBoard(std::string_view text) {
  const Json::JsonValue document = Parse(text);
  const Json::JsonObject* root = document.Object();
  if (!root) { return std::nullopt; }
  GameShadowBoard board;
  // The chain stops at the first list that fails, and the half-filled board is then dropped below.
  const bool ok = ReadIntList(root->Find("stock"), board.stock) && ReadIntList(root->Find("talon"), board.talon) &&
                  ReadObjectList(*root, "foundations",
                                 [&board](const Json::JsonObject& object) {
                                   GameShadowFoundation foundation;
                                   if (!ReadIntList(object.Find("foundation"), foundation.foundation)) { return false; }
                                   board.foundations.push_back(std::move(foundation));
                                   return true;
                                 }) &&
                  ReadObjectList(*root, "tableaus", [&board](const Json::JsonObject& object) {
                    GameShadowTableau tableau;
                    if (!ReadIntList(object.Find("closeCards"), tableau.closeCards) ||
                        !ReadIntList(object.Find("openCards"), tableau.openCards)) {
                      return false;
                    }
                    board.tableaus.push_back(std::move(tableau));
                    return true;
                  });
  if (!ok) { return std::nullopt; }
  return board;
}

std::optional<GameActionList> GameSaveJson::ReadActionList(std::string_view text) {
  const Json::JsonValue document = Parse(text);
  const Json::JsonObject* root = document.Object();
  if (!root) { return std::nullopt; }
  GameActionList actions;
  const bool ok = ReadObjectList(*root, "gameActions", [&actions](const Json::JsonObject& object) {
    GameAction action;
    const struct {
      const char* key;
      int* field;
    } ints[] = {{"FromCardHolderRawIndex", &action.FromCardHolderRawIndex},
                {"ToCardHolderRawIndex", &action.ToCardHolderRawIndex},
                {"CardRawIndex", &action.CardRawIndex},
                {"ActionIndex", &action.ActionIndex}};
    for (const auto& entry : ints) {
      // An absent key leaves the field at the value a new GameAction has. A present one must be a
      // whole number within int: 12 and 12.0 are read, 12.5 and null fail the whole log.
      if (const Json::JsonValue* value = object.Find(entry.key); value && !ReadInt(*value, *entry.field)) {
        return false;
      }
    }
    // Only true or false is taken; a 0 or 1 here makes the whole log unreadable.
    if (const Json::JsonValue* value = object.Find("DidBreakHolderStructure")) {
      const bool* flag = value->AsBool();
      if (!flag) { return false; }
      action.DidBreakHolderStructure = *flag;
    }
    actions.gameActions.push_back(action);
    return true;
  });
  if (!ok) { return std::nullopt; }
  return actions;
}
