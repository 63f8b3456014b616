// The two saved-game documents (the board and the move log) read from any text: each reads as a
// record or as nothing, the validator judges any record read, and what is read writes back to a
// document that reads again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game/GameSaveJson.h"
#include "core/game/SavedGameValidator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto board = GameSaveJson::ReadShadowBoard(text)) {
    (void)SavedGameValidator::IsUsable(*board);
    if (!GameSaveJson::ReadShadowBoard(GameSaveJson::WriteShadowBoard(*board))) __builtin_trap();
  }
  if (auto moves = GameSaveJson::ReadActionList(text)) {
    (void)SavedGameValidator::IsUsable(*moves);
    if (!GameSaveJson::ReadActionList(GameSaveJson::WriteActionList(*moves))) __builtin_trap();
  }
  return 0;
}
