/*
 * Answers the time route with the injected clock's reading and an optional event window, and
 * builds the deal text of the daily-challenge lists. Setters and the answer share one mutex, so
 * the window can be switched while requests are served. The deal builders are static and keep no
 * state: the experiment config joins month texts, which join day lines.
 */
#include "tools/loopback/TimeService.h"

#include <charconv>
#include <string_view>

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

#include "tools/loopback/ServicesServer.h"

namespace Loopback {

namespace {

constexpr const char* MonthNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                      "july",    "august",   "september", "october", "november", "december"};

// The month must be 1 to 12, as it indexes the table unchecked; February gets 29 so that leap
// years are covered.
int MostDays(int month) {
  static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return days[month - 1];
}

}  // namespace

TimeService::TimeService(std::function<std::int64_t()> clock) : _clock(std::move(clock)) {}

void TimeService::SetSpecialEvent(SpecialEventWindow window) {
  std::lock_guard lock(_mutex);
  _event = window;
}

void TimeService::ClearSpecialEvent() {
  std::lock_guard lock(_mutex);
  _event.reset();
}

bool TimeService::HasSpecialEvent() const {
  std::lock_guard lock(_mutex);
  return _event.has_value();
}

SpecialEventWindow TimeService::RunningEvent(std::int64_t now, int id, int hours) {
  SpecialEventWindow window;
  window.id = id;
  window.start = now - 3600;
  // Widening before the multiplication keeps a large hour count from overflowing int. With now
  // 10000 and 48 hours, start is 6400 and end is 182800.
  window.end = now + static_cast<std::int64_t>(hours) * 3600;
  window.next_event_start = window.end + 7 * 24 * 3600;
  return window;
}

std::optional<SpecialEventWindow> TimeService::ParseRunningEvent(const std::string& spec, std::int64_t now) {
  auto number = [](std::string_view text, int& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed and the value positive, so "7x", "0", an empty part as in
    // "7:" and a number too big for int are all refused.
    return error == std::errc() && end == text.data() + text.size() && out > 0;
  };
  const std::string_view all(spec);
  const std::size_t colon = all.find(':');
  int id = 0;
  int hours = 48;
  if (!number(all.substr(0, colon), id)) { return std::nullopt; }
  if (colon != std::string_view::npos && !number(all.substr(colon + 1), hours)) { return std::nullopt; }
  return RunningEvent(now, id, hours);
}

ScriptedReply TimeService::Answer() const {
  nlohmann::ordered_json body;
  // The clock is called before the lock is taken, so the owner's callback never runs under this
  // mutex.
  body["timestamp"] = _clock();
  {
    std::lock_guard lock(_mutex);
    if (_event) {
      body["special_event"] = {{"id", _event->id},
                               {"start", _event->start},
                               {"end", _event->end},
                               {"next_event_start", _event->next_event_start}};
    }
  }
  ScriptedReply reply;
  reply.status = 200;
  reply.body = body.dump();
  reply.contentType = "application/json";
  return reply;
}

std::string TimeService::DealLine(int month, int day) {
  // Month 1, day 1 gives shift 32, so the line runs 33 to 52 and then 1 to 32. Shifts within a
  // month differ, since it has fewer than 52 days.
  const int shift = (month * 31 + day) % 52;
  std::string line;
  for (int i = 0; i < 52; ++i) {
    if (i > 0) line += ',';
    line += std::to_string((i + shift) % 52 + 1);
  }
  return line;
}

std::string TimeService::EasyDealLine() {
  // Card numbers: 1-13 spades, 14-26 clubs, 27-39 hearts, 40-52 diamonds, ace first.
  std::vector<int> order;
  for (int rank = 1; rank <= 13; ++rank) {
    order.push_back(13 + rank);
    order.push_back(39 + rank);
  }
  order.push_back(13);
  order.push_back(39);
  // Pile p takes the next p + 1 cards of that order; its first card lies on top, last in the deal.
  std::vector<int> deck;
  std::size_t next = 0;
  for (std::size_t pile = 0; pile < 7; ++pile) {
    // Each pile's slice is written backwards to put its first card on top: the second pile takes
    // 40, 15 and is dealt as 15, 40. The seven piles use up all 28 cards of the order, and the 24
    // stock cards below complete the deck.
    for (std::size_t k = pile + 1; k > 0; --k) deck.push_back(order[next + k - 1]);
    next += pile + 1;
  }
  for (int rank = 1; rank <= 12; ++rank) deck.push_back(rank);
  for (int rank = 1; rank <= 12; ++rank) deck.push_back(26 + rank);
  std::string line;
  for (std::size_t i = 0; i < deck.size(); ++i) {
    if (i > 0) line += ',';
    line += std::to_string(deck[i]);
  }
  return line;
}

std::string TimeService::MonthLines(int month, bool easyDeals) {
  std::string text;
  for (int day = 1; day <= MostDays(month); ++day) {
    // Newlines only separate days, so the text has no empty last line.
    if (day > 1) text += '\n';
    text += easyDeals ? EasyDealLine() : DealLine(month, day);
  }
  return text;
}

ExperimentConfig TimeService::ListsExperimentConfig(bool easyDeals) {
  ExperimentConfig config;
  config.variant = "default";
  for (int month = 1; month <= 12; ++month) config.variables[MonthNames[month - 1]] = MonthLines(month, easyDeals);
  return config;
}

}  // namespace Loopback
