/*
 * Parses id text strictly and builds Qid values from it. The text constructor runs ParseInt64
 * first and then the same above-0 check as the numeric one, so "-5" parses but is not stored.
 */
#include "sdk/services/common/Qid.h"

#include <cctype>
#include <charconv>

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Qdk::Services::Common {

using Qavix::Core::Preconditions;

std::optional<std::int64_t> ParseInt64(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const std::string& s = *text;
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
  // from_chars takes a leading minus but not a plus, so the plus is skipped by hand.
  if (begin < end && s[begin] == '+') {
    ++begin;
    // "+-5" is not a number.
    if (begin < end && s[begin] == '-') return std::nullopt;
  }
  if (begin == end) return std::nullopt;
  std::int64_t value = 0;
  auto [ptr, ec] = std::from_chars(s.data() + begin, s.data() + end, value);
  // from_chars stops at the first character that does not fit, so "42x" reads 42 with ptr short of
  // the end and is refused; a value outside 64 bits sets ec.
  if (ec != std::errc() || ptr != s.data() + end) return std::nullopt;
  return value;
}

Qid::Qid(std::int64_t qid) {
  if (Preconditions::True(qid > 0, "qid > 0")) _qid = qid;
}

Qid::Qid(const std::optional<std::string>& text) {
  auto parsed = ParseInt64(text);
  if (!parsed) {
    Preconditions::True(false, "unable to parse '{0}' as long", text.value_or(""));
    return;
  }
  if (Preconditions::True(*parsed > 0, "qid > 0")) _qid = *parsed;
}

}  // namespace Qavix::Qdk::Services::Common
