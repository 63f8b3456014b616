#pragma once

#include <cstdint>

// The special-event window of a time server reply, in Unix seconds.
struct SpecialEventData {
  int id = 0;
  std::int64_t start = 0;
  std::int64_t end = 0;
  std::int64_t next_event_start = 0;
};

// The time server's reply; fields it leaves out read 0.
struct TimeStampResult {
  std::int64_t timestamp = 0;
  SpecialEventData special_event;
  // "special_event" was there but one of its fields is not a whole number of 32 bits: the event is
  // dropped (all 0, no event) and the time stands.
  bool specialEventRejected = false;
};
