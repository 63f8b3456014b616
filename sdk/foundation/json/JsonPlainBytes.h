#pragma once

// The bytes both writers copy into a string as they are, found and copied several at a time: printable
// ASCII except the quote and the backslash. Every other byte is escaped or checked as UTF-8 by the
// writer itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Qavix::Core::Json {

namespace JsonPlainBytesDetail {

constexpr std::array<bool, 256> MakeTable() {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return plain;
}

}  // namespace JsonPlainBytesDetail

struct JsonPlainBytes {
  static constexpr std::array<bool, 256> Table = JsonPlainBytesDetail::MakeTable();

  // Whether every byte of a word of 4 or 8 bytes is plain.
  template <typename Word>
  static bool All(Word word) {
    constexpr Word ones = static_cast<Word>(0x0101010101010101ull);
    constexpr Word highs = static_cast<Word>(0x8080808080808080ull);
    // A byte below `limit` (at most 0x80) sets its high bit here, and only such a byte.
    const auto anyBelow = [](Word w, Word limit) { return static_cast<Word>((w - ones * limit) & ~w & highs); };
    const auto anyEqual = [&](Word byte) { return anyBelow(static_cast<Word>(word ^ (ones * byte)), 1); };
    return ((word & highs) | anyBelow(word, 0x20) | anyEqual(0x7F) | anyEqual('"') | anyEqual('\\')) == 0;
  }

  // The length of the plain run at the start of `text`, copied to `at` (which has room for all of
  // `text`); the copy may write up to the end of that room.
  static size_t CopyRun(char* at, std::string_view text) {
    const char* from = text.data();
    const size_t size = text.size();
    size_t i = 0;
    while (i + 8 <= size) {
      uint64_t word;
      std::memcpy(&word, from + i, sizeof word);
      if (!All(word)) break;
      std::memcpy(at + i, &word, sizeof word);
      i += 8;
    }
    if (i + 4 <= size) {
      uint32_t word;
      std::memcpy(&word, from + i, sizeof word);
      if (All(word)) {
        std::memcpy(at + i, &word, sizeof word);
        i += 4;
      }
    }
    while (i < size && Table[static_cast<unsigned char>(from[i])]) {
      at[i] = from[i];
      ++i;
    }
    return i;
  }
};

}  // namespace Qavix::Core::Json
