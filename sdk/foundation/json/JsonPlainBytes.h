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
  // `text`); the copy may write up to the end of that room. A text of four bytes or more is checked a
  // word at a time to its end, the last word overlapping the one before it.
  [[gnu::always_inline]] static size_t CopyRun(char* at, std::string_view text) {
    const char* from = text.data();
    const size_t size = text.size();
    size_t i = 0;
    if (size >= 8) {
      uint64_t word;
      for (; i + 8 <= size; i += 8) {
        std::memcpy(&word, from + i, sizeof word);
        if (!All(word)) return i + Bytes(at + i, from + i, 8);
        std::memcpy(at + i, &word, sizeof word);
      }
      if (i == size) return size;
      std::memcpy(&word, from + size - 8, sizeof word);
      if (!All(word)) return i + Bytes(at + i, from + i, size - i);
      std::memcpy(at + size - 8, &word, sizeof word);
      return size;
    }
    if (size >= 4) {
      uint32_t first, last;
      std::memcpy(&first, from, sizeof first);
      std::memcpy(&last, from + size - 4, sizeof last);
      if (!All(first) || !All(last)) return Bytes(at, from, size);
      std::memcpy(at, &first, sizeof first);
      std::memcpy(at + size - 4, &last, sizeof last);
      return size;
    }
    return Bytes(at, from, size);
  }

 private:
  // The plain bytes at the start of from[0, size), one by one.
  static size_t Bytes(char* at, const char* from, size_t size) {
    size_t i = 0;
    while (i < size && Table[static_cast<unsigned char>(from[i])]) {
      at[i] = from[i];
      ++i;
    }
    return i;
  }
};

}  // namespace Qavix::Core::Json
