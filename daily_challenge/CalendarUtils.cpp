/*
 * Turns a number of seconds into countdown text, and also looks up monthly progress and splits
 * text into sentences. Split breaks the span into parts, and the largest part that is not zero
 * usually decides which units are shown. The string methods join numbers and unit texts; the char
 * array methods build a fixed number of characters and let Deliver write them into a caller's
 * template. Both take their units from one cache, which CheckLocalization has to fill first.
 */
#include "daily_challenge/CalendarUtils.h"

#include "daily_challenge/DailyChallengeManager.h"
#include "engine/resources/Localization.h"

#include <algorithm>
#include <array>

namespace {

struct Initials {
  std::string day;
  std::string hour;
  std::string minute;
  std::string second;
};

// One cache for the whole process, empty until CheckLocalization fills it.
Initials& CachedInitials() {
  static Initials initials;
  return initials;
}

// The parts of a span: whole days, then the hours, minutes and seconds components.
struct Parts {
  std::int64_t days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

// 93784 s gives 1 day, 2 hours, 3 minutes and 4 seconds: 93784 / 3600 is 26, and 26 % 24 leaves 2.
// Zero and negative spans give all zeros, so the later code never meets a negative part.
Parts Split(std::int64_t total) {
  Parts parts;
  if (total <= 0) { return parts; }
  parts.days = total / 86400;
  parts.hours = static_cast<int>(total / 3600 % 24);
  parts.minutes = static_cast<int>(total / 60 % 60);
  parts.seconds = static_cast<int>(total % 60);
  return parts;
}

// "D2" with padding; otherwise "N0": the plain number with group separators.
std::string Number(std::int64_t value, bool usePadding) {
  // Padded, 5 becomes "05" and 1234 stays "1234"; unpadded, 1234567 becomes "1,234,567".
  std::string digits = std::to_string(value);
  if (usePadding) {
    if (digits.size() < 2) { digits.insert(0, 2 - digits.size(), '0'); }
    return digits;
  }
  std::string grouped;
  const std::size_t size = digits.size();
  for (std::size_t i = 0; i < size; ++i) {
    // A separator goes where a multiple of three digits is left; i > 0 keeps "123" from starting
    // with one.
    if (i > 0 && (size - i) % 3 == 0) { grouped += ','; }
    grouped += digits[i];
  }
  return grouped;
}

char Initial(const std::string& initial) {
  // A template has one position per unit, so one char is taken; a blank fills the position when
  // there is no text.
  return initial.empty() ? ' ' : initial[0];
}

// A value shown as two digits; larger values cannot be shown and stand at 99.
void PutTwoDigits(char* out, std::int64_t value) {
  // Clamped before the cast, so a large day count cannot overflow the int: 7 gives "07", 120 gives
  // "99".
  const int shown = static_cast<int>(std::clamp<std::int64_t>(value, 0, 99));
  out[0] = static_cast<char>('0' + shown / 10);
  out[1] = static_cast<char>('0' + shown % 10);
}

// The template fits when it has exactly one index per character to write and each index lies
// inside `chars`. This check is what allows Deliver to write without testing bounds.
bool FitsTemplate(const std::vector<char>& chars, const std::vector<int>& indexes, std::size_t slots) {
  if (indexes.size() != slots) { return false; }
  return std::all_of(indexes.begin(), indexes.end(),
                     [&chars](int index) { return index >= 0 && static_cast<std::size_t>(index) < chars.size(); });
}

// Writes the scratch characters into the template's positions, or replaces a template that does not
// fit with the padded long text.
template <std::size_t N>
void Deliver(std::int64_t seconds, std::vector<char>& chars, const std::vector<int>& indexes,
             const std::array<char, N>& scratch) {
  // The fallback changes the length of `chars` and may move its storage, so callers must not keep
  // pointers into it across a call.
  if (!FitsTemplate(chars, indexes, N)) {
    const std::string text = CalendarUtils::TimeStampToFormattedLocalizedString(seconds, true, true, "");
    chars.assign(text.begin(), text.end());
    return;
  }
  for (std::size_t i = 0; i < N; ++i) { chars[static_cast<std::size_t>(indexes[i])] = scratch[i]; }
}

// Three two-digit groups, each followed by its unit letter when `units` is given.
template <std::size_t N>
std::array<char, N> Groups(std::int64_t a, int b, int c, const char* units) {
  // N sets how many groups are written: 6 without units makes three, 6 with units two, 4 without
  // units two, and values beyond that are ignored. N must be a multiple of the group width and
  // give at most three groups, and `units` needs a letter for each group written.
  std::array<char, N> out{};
  const std::int64_t values[] = {a, b, c};
  const std::size_t width = units ? 3 : 2;
  for (std::size_t g = 0; g * width < N; ++g) {
    PutTwoDigits(&out[g * width], values[g]);
    if (units) { out[g * width + 2] = units[g]; }
  }
  return out;
}

}  // namespace

void CalendarUtils::CheckLocalization() {
  Initials& initials = CachedInitials();
  // All four are fetched again as long as one is empty; once complete, they are kept for the rest
  // of the run.
  if (!initials.day.empty() && !initials.hour.empty() && !initials.minute.empty() && !initials.second.empty()) {
    return;
  }
  initials.day = Engine::Localization::Translate("DailyChallengeCountDownDayInitial");
  initials.hour = Engine::Localization::Translate("DailyChallengeCountDownHourInitial");
  initials.minute = Engine::Localization::Translate("DailyChallengeCountDownMinuteInitial");
  initials.second = Engine::Localization::Translate("DailyChallengeCountDownSecondInitial");
}

std::string CalendarUtils::TimeSpanToLocalizedString(Seconds span, bool usePadding, bool useLongFormat,
                                                     std::string_view format) {
  CheckLocalization();
  const Initials& i = CachedInitials();
  const std::int64_t total = span.count();
  const Parts p = Split(total);
  const std::string D = Number(p.days, usePadding), H = Number(p.hours, usePadding), M = Number(p.minutes, usePadding),
                    S = Number(p.seconds, usePadding), zero = Number(0, usePadding);
  std::vector<std::string> args;
  std::string plain;
  if (total <= 0) {
    args = useLongFormat ? std::vector<std::string>{zero, i.hour, zero, i.minute, zero, i.second}
                         : std::vector<std::string>{zero, i.minute, zero, i.second};
    return Engine::Localization::FormatText(format, args);
  }
  if (p.days >= 1) {
    // The arguments are pairs of number and unit, largest first: four in the short form, six in
    // the long one. A format must suit every size of span, because its first pair may be days,
    // hours or minutes. With d, h, m and s as units, 93784 s padded reads "01d 02h", or "01d 02h
    // 03m" in the long form.
    args = {D, i.day, H, i.hour};
    plain = D + i.day + " " + H + i.hour;
    if (useLongFormat) {
      args.insert(args.end(), {M, i.minute});
      plain += " " + M + i.minute;
    }
  } else if (p.hours >= 1) {
    args = {H, i.hour, M, i.minute};
    plain = H + i.hour + " " + M + i.minute;
    if (useLongFormat) {
      args.insert(args.end(), {S, i.second});
      plain += " " + S + i.second;
    }
  } else {
    args = {M, i.minute, S, i.second};
    plain = M + i.minute + " " + S + i.second;
    if (useLongFormat) {
      // Below an hour the long form gains a zero hour in front, not a smaller unit behind, which
      // keeps six arguments: 125 s padded reads "00h 02m 05s".
      args.insert(args.begin(), {zero, i.hour});
      plain = zero + i.hour + " " + plain;
    }
  }
  return format.empty() ? plain : Engine::Localization::FormatText(format, args);
}

std::string CalendarUtils::TimeStampToFormattedLocalizedString(std::int64_t seconds, bool usePadding,
                                                               bool useLongFormat, std::string_view format) {
  return TimeSpanToLocalizedString(Seconds(seconds), usePadding, useLongFormat, format);
}

// Gives how many more seconds a countdown shows the same short text. With days the text ends in
// hours, so 93784 gives 184: at 93600 it still reads 1 day 2 hours, and one second later it
// changes. With hours it ends in minutes, so 7384 gives 4. Below an hour the seconds are shown and
// the answer is 0.
std::int64_t CalendarUtils::SecondsUntilShortTextChanges(Seconds span) {
  const std::int64_t total = span.count();
  if (total <= 0) { return 0; }
  const Parts p = Split(total);
  if (p.days >= 1) { return total % 3600; }
  if (p.hours >= 1) { return total % 60; }
  return 0;
}

std::string CalendarUtils::TimeStampToLocalizedString(std::int64_t seconds, bool usePadding, bool useLongFormat) {
  return TimeStampToFormattedLocalizedString(seconds, usePadding, useLongFormat, "");
}

void CalendarUtils::TimeStampToLongFormatCharArray(std::int64_t seconds, std::vector<char>& chars,
                                                   const std::vector<int>& indexes) {
  const Parts p = Split(seconds);
  // Six digits: days, hours, minutes from one day up, otherwise hours, minutes, seconds. Both
  // 93784 and 3723 give 010203, so the digits alone do not tell which units are meant.
  Deliver(
      seconds, chars, indexes,
      p.days >= 1 ? Groups<6>(p.days, p.hours, p.minutes, nullptr) : Groups<6>(p.hours, p.minutes, p.seconds, nullptr));
}

void CalendarUtils::TimeStampToShortFormatCharArray(std::int64_t seconds, std::vector<char>& chars,
                                                    const std::vector<int>& indexes) {
  const Parts p = Split(seconds);
  // Four digits: 7384 gives 0203 as hours and minutes, 184 gives 0304 as minutes and seconds. The
  // third value is filler that Groups<4> does not reach.
  Deliver(seconds, chars, indexes,
          p.hours > 0 ? Groups<4>(p.hours, p.minutes, 0, nullptr) : Groups<4>(p.minutes, p.seconds, 0, nullptr));
}

void CalendarUtils::TimeStampToLongFormatLocalizedCharArray(std::int64_t seconds, std::vector<char>& chars,
                                                            const std::vector<int>& indexes) {
  CheckLocalization();
  const Initials& i = CachedInitials();
  const Parts p = Split(seconds);
  // The letters must stand in the order of the values passed to Groups below. 7384 with h, m and s
  // gives 02h03m04s; any gap between groups has to come from the template itself.
  const char dhm[] = {Initial(i.day), Initial(i.hour), Initial(i.minute)};
  const char hms[] = {Initial(i.hour), Initial(i.minute), Initial(i.second)};
  Deliver(seconds, chars, indexes,
          p.days >= 1 ? Groups<9>(p.days, p.hours, p.minutes, dhm) : Groups<9>(p.hours, p.minutes, p.seconds, hms));
}

void CalendarUtils::TimeStampToShortFormatLocalizedCharArray(std::int64_t seconds, std::vector<char>& chars,
                                                             const std::vector<int>& indexes) {
  CheckLocalization();
  const Initials& i = CachedInitials();
  const Parts p = Split(seconds);
  // Six characters hold two groups, so the third letter is never read. 93784 with d and h gives
  // 01d02h.
  const char dh[] = {Initial(i.day), Initial(i.hour), ' '};
  const char hm[] = {Initial(i.hour), Initial(i.minute), ' '};
  const char ms[] = {Initial(i.minute), Initial(i.second), ' '};
  std::array<char, 6> out;
  if (p.days >= 1) {
    out = Groups<6>(p.days, p.hours, 0, dh);
  } else if (p.hours >= 1) {
    out = Groups<6>(p.hours, p.minutes, 0, hm);
  } else {
    out = Groups<6>(p.minutes, p.seconds, 0, ms);
  }
  Deliver(seconds, chars, indexes, out);
}

void CalendarUtils::TimeStampToShortFormatUnpaddedLocalizedCharArray(std::int64_t seconds, std::vector<char>& chars,
                                                                     const std::vector<int>& indexes) {
  CheckLocalization();
  const Initials& i = CachedInitials();
  const Parts p = Split(seconds);
  // Starts from minutes and seconds, the case for spans below an hour; longer spans replace both
  // values and both units together.
  std::int64_t first = p.minutes, second = p.seconds;
  char firstUnit = Initial(i.minute), secondUnit = Initial(i.second);
  if (p.days >= 1) {
    first = p.days, second = p.hours, firstUnit = Initial(i.day), secondUnit = Initial(i.hour);
  } else if (p.hours >= 1) {
    first = p.hours, second = p.minutes, firstUnit = Initial(i.hour), secondUnit = Initial(i.minute);
  }
  std::array<char, 7> out;
  // Seven is the longest result: two digits and a unit, a gap, two digits and a unit. Shorter
  // results keep their blanks at the end, which wipe characters left from a longer text: 93784
  // gives "1d 2h" and two blanks.
  out.fill(' ');
  std::size_t at = 0;
  const auto put = [&out, &at](std::int64_t value, char unit) {
    char digits[2];
    PutTwoDigits(digits, value);
    // The leading digit is written only from 10 up, so `at` moves on by two or three characters
    // per call.
    if (value >= 10) { out[at++] = digits[0]; }
    out[at++] = digits[1];
    out[at++] = unit;
  };
  put(first, firstUnit);
  // Steps over one position, leaving the blank from the fill as the gap.
  ++at;
  put(second, secondUnit);
  Deliver(seconds, chars, indexes, out);
}

int CalendarUtils::GetMonthDifference(const DateTime& from, const DateTime& to) {
  // Counts calendar months and ignores days: December to the next February is 12 + 2 − 12 = 2, and
  // the last day of a month to the following day is 1. Negative when `to` lies in an earlier
  // month.
  return (to.Year() - from.Year()) * 12 + to.Month() - from.Month();
}

const MonthlyProgress* CalendarUtils::CalendarOffsetToProgress(int offset) {
  ::MonthlyProgressKeeper& keeper = DailyChallengeManager::Instance().MonthlyProgressKeeper();
  // Only offsets 0, −1 and −2 have a record; any other offset, a future month included, gives
  // null, as does a month whose record is empty. The result points into the keeper's own data, so
  // use it before that record changes.
  const std::optional<MonthlyProgress>* record = nullptr;
  if (offset == 0) {
    record = &keeper.CurrentMonth;
  } else if (offset == -1) {
    record = &keeper.PreviousMonth;
  } else if (offset == -2) {
    record = &keeper.PrePreviousMonth;
  }
  return record && *record ? &**record : nullptr;
}

const MonthlyProgress* CalendarUtils::MonthDifferenceToProgress(const DateTime& from, const DateTime& to) {
  // `from` is the current month and `to` the one asked for; the other way round, last month would
  // give +1 and no record.
  return CalendarOffsetToProgress(GetMonthDifference(from, to));
}

// Cuts at a whitespace character right after '.', '!' or '?', so "3.5" stays whole. Only that one
// character is dropped; further ones open the next sentence. An empty text gives one empty
// sentence, and so does the end of a text whose last character was a cut.
std::vector<std::string> CalendarUtils::GetSentences(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  std::vector<std::string> sentences;
  std::size_t start = 0;
  for (std::size_t at = 1; at < text.size(); ++at) {
    const char before = text[at - 1];
    if (isSpace(text[at]) && (before == '.' || before == '!' || before == '?')) {
      sentences.emplace_back(text.substr(start, at - start));
      start = at + 1;
    }
  }
  sentences.emplace_back(text.substr(std::min(start, text.size())));
  return sentences;
}

// Puts a line break where each cut was, so "Hi. Go now." becomes two lines, and "Hi. " ends with a
// line break.
std::string CalendarUtils::GetSentenceDividedString(std::string_view text) {
  const std::vector<std::string> sentences = GetSentences(text);
  std::string joined;
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    if (i > 0) { joined += '\n'; }
    joined += sentences[i];
  }
  return joined;
}
