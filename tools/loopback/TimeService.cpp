#include "tools/loopback/TimeService.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "tools/loopback/ServicesServer.h"

namespace Loopback {

namespace {

constexpr const char* MonthNames[] = {"january", "february", "march",     "april",   "may",      "june",
                                      "july",    "august",   "september", "october", "november", "december"};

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

ScriptedReply TimeService::Answer() const {
  nlohmann::ordered_json body;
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
  const int shift = (month * 31 + day) % 52;
  std::string line;
  for (int i = 0; i < 52; ++i) {
    if (i > 0) line += ',';
    line += std::to_string((i + shift) % 52 + 1);
  }
  return line;
}

std::string TimeService::MonthLines(int month) {
  std::string text;
  for (int day = 1; day <= MostDays(month); ++day) {
    if (day > 1) text += '\n';
    text += DealLine(month, day);
  }
  return text;
}

ExperimentConfig TimeService::ListsExperimentConfig() {
  ExperimentConfig config;
  config.variant = "default";
  for (int month = 1; month <= 12; ++month) config.variables[MonthNames[month - 1]] = MonthLines(month);
  return config;
}

}  // namespace Loopback
