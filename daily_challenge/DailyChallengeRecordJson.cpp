/*
 * Turns the daily-challenge records into JSON text and back, and reads the time server's reply.
 * Writers build a JsonObject per record and serialize it; readers go through ReadDocument, which
 * hands the root object to a lambda that fills the result and returns false to refuse the
 * document. Integer keys are read through small tables pairing a key with a pointer to its field,
 * so one loop serves all the records. The key strings are spelled out separately in each writer
 * and reader and must stay the same on both sides: a key renamed on one side only would count as
 * absent and leave its field at the default without an error.
 */
#include "daily_challenge/DailyChallengeRecordJson.h"

#include "core/game/JsonRecordReading.h"
#include "sdk/foundation/json/Json.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace Json = Qavix::Core::Json;

namespace {

using JsonRecordReading::ListOf;
using JsonRecordReading::Parse;
using JsonRecordReading::ReadDocument;
using JsonRecordReading::ReadInt;
using JsonRecordReading::ReadList;
using JsonRecordReading::ReadObjectList;
using JsonRecordReading::ReadWhole;

// One row of a reading table. The pointer is not owned and must outlive the ReadInts call, which
// holds here because each table is a local beside the object it points into.
struct IntField {
  const char* key;
  int* field;
};
struct LongField {
  const char* key;
  std::int64_t* field;
};

// Absent keys keep their field; a present key of the wrong kind fails the document.
template <std::size_t N>
bool ReadInts(const Json::JsonObject& object, const IntField (&fields)[N]) {
  // Rows are applied in order, so a failure can leave earlier fields already changed. Callers must
  // discard the object when this returns false.
  for (const IntField& entry : fields) {
    const Json::JsonValue* value = object.Find(entry.key);
    if (!value) { continue; }
    std::int64_t number = 0;
    // The number is read into 64 bits with the limits of int, so the cast below cannot lose
    // anything: 2147483648 is refused and does not wrap to a negative value.
    if (!ReadWhole(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), number)) { return false; }
    *entry.field = static_cast<int>(number);
  }
  return true;
}

template <std::size_t N>
bool ReadLongs(const Json::JsonObject& object, const LongField (&fields)[N]) {
  for (const LongField& entry : fields) {
    const Json::JsonValue* value = object.Find(entry.key);
    if (!value) { continue; }
    // No narrowing is needed for 64-bit fields, so the value goes straight into the field.
    if (!ReadWhole(*value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                   *entry.field)) {
      return false;
    }
  }
  return true;
}

// A document holding one list of records under `key`.
template <typename Item, typename Read>
std::optional<std::vector<Item>> ReadListDocument(std::string_view text, std::string_view key, Read read) {
  // The key and the entry reader are captured for use during this call only. Each entry starts as
  // a fresh Item, so a key absent from one entry cannot pick up the value of the entry before it.
  return ReadDocument<std::vector<Item>>(text, [key, &read](const Json::JsonObject& root, std::vector<Item>& items) {
    // The writer always writes the list: a document without it is not one of these records.
    const Json::JsonValue* list = root.Find(key);
    // The explicit test for an array comes first; an empty list passes it and gives an empty
    // vector, which is different from nullopt.
    return list && list->Array() && ReadObjectList(root, key, [&items, &read](const Json::JsonObject& object) {
             Item item{};
             if (!read(object, item)) { return false; }
             items.push_back(std::move(item));
             return true;
           });
  });
}

// The month's day lists are written in index order with no day numbers, so a day's place in the
// list is the only record of which day it is.
Json::JsonValue WriteMonth(const MonthlyProgress& month) {
  return Json::JsonObject{
      {"monthId", month.monthId},
      {"bronzeTrophyLimit", month.bronzeTrophyLimit},
      {"silverTrophyLimit", month.silverTrophyLimit},
      {"totalWin", month.totalWin},
      {"totalDays", month.totalDays},
      {"dailyProgress", ListOf(month.dailyProgress, [](bool solved) { return Json::JsonValue(solved); })},
      {"dailyStats", ListOf(month.dailyStats, [](const CurrentGameScore& score) {
         return Json::JsonValue(
             Json::JsonObject{{"Duration", score.Duration}, {"Score", score.Score}, {"MoveCount", score.MoveCount}});
       })}};
}

// Appends to the month's lists, so it must be given a month whose lists are empty, as
// ReadListDocument does. The lists may differ in length from each other and from totalDays; the
// store fits them afterwards.
bool ReadMonth(const Json::JsonObject& object, MonthlyProgress& month) {
  const IntField ints[] = {{"monthId", &month.monthId},
                           {"bronzeTrophyLimit", &month.bronzeTrophyLimit},
                           {"silverTrophyLimit", &month.silverTrophyLimit},
                           {"totalWin", &month.totalWin},
                           {"totalDays", &month.totalDays}};
  return ReadInts(object, ints) &&
         ReadList(object, "dailyProgress",
                  [&month](const Json::JsonValue& item) {
                    // AsBool gives a null pointer for a value that is no boolean, so a 1 in place
                    // of true fails the document.
                    const bool* solved = item.AsBool();
                    if (!solved) { return false; }
                    month.dailyProgress.push_back(*solved);
                    return true;
                  }) &&
         ReadObjectList(object, "dailyStats", [&month](const Json::JsonObject& entry) {
           // Made anew for each entry and added only once all its numbers were read, so no
           // half-read stats enter the list.
           CurrentGameScore score;
           const IntField fields[] = {
               {"Duration", &score.Duration}, {"Score", &score.Score}, {"MoveCount", &score.MoveCount}};
           if (!ReadInts(entry, fields)) { return false; }
           month.dailyStats.push_back(score);
           return true;
         });
}

// The same five keys as a month's progress but without the day lists, which is why the store
// cannot recount the wins of a trophy month.
Json::JsonValue WriteTrophy(const TrophyMonth& month) {
  return Json::JsonObject{{"monthId", month.monthId},
                          {"bronzeTrophyLimit", month.bronzeTrophyLimit},
                          {"silverTrophyLimit", month.silverTrophyLimit},
                          {"totalWin", month.totalWin},
                          {"totalDays", month.totalDays}};
}

bool ReadTrophy(const Json::JsonObject& object, TrophyMonth& month) {
  const IntField ints[] = {{"monthId", &month.monthId},
                           {"bronzeTrophyLimit", &month.bronzeTrophyLimit},
                           {"silverTrophyLimit", &month.silverTrophyLimit},
                           {"totalWin", &month.totalWin},
                           {"totalDays", &month.totalDays}};
  return ReadInts(object, ints);
}

}  // namespace

// The months are written in the order given; sorting them is left to the caller.
std::string DailyChallengeRecordJson::WriteMonthlyProgresses(const std::vector<MonthlyProgress>& months) {
  return Json::Serialize(Json::JsonValue(Json::JsonObject{{"monthlyProgresses", ListOf(months, WriteMonth)}}));
}

std::optional<std::vector<MonthlyProgress>> DailyChallengeRecordJson::ReadMonthlyProgresses(std::string_view text) {
  return ReadListDocument<MonthlyProgress>(text, "monthlyProgresses", ReadMonth);
}

std::string DailyChallengeRecordJson::WriteTrophyMonths(const std::vector<TrophyMonth>& months) {
  return Json::Serialize(Json::JsonValue(Json::JsonObject{{"trophyMonths", ListOf(months, WriteTrophy)}}));
}

std::optional<std::vector<TrophyMonth>> DailyChallengeRecordJson::ReadTrophyMonths(std::string_view text) {
  return ReadListDocument<TrophyMonth>(text, "trophyMonths", ReadTrophy);
}

std::string DailyChallengeRecordJson::WriteRewardedAdInfo(const RewardedAdInfo& info) {
  return Json::Serialize(Json::JsonValue(
      Json::JsonObject{{"CurrentDayId", info.CurrentDayId},
                       {"UnlockedGameCount", info.UnlockedGameCount},
                       {"Days", ListOf(info.Days, [](const RewardedAdDay& day) {
                          return Json::JsonValue(Json::JsonObject{
                              {"DayId", day.DayId}, {"WatchCount", day.WatchCount}, {"IsUnlocked", day.IsUnlocked}});
                        })}}));
}

std::optional<RewardedAdInfo> DailyChallengeRecordJson::ReadRewardedAdInfo(std::string_view text) {
  return ReadDocument<RewardedAdInfo>(text, [](const Json::JsonObject& root, RewardedAdInfo& info) {
    const IntField ints[] = {{"CurrentDayId", &info.CurrentDayId}, {"UnlockedGameCount", &info.UnlockedGameCount}};
    const Json::JsonValue* days = root.Find("Days");
    // Days must be there even when no day has been stored, in which case it is an empty list. The
    // two counters may be absent and then keep their defaults.
    return days && days->Array() && ReadInts(root, ints) &&
           ReadObjectList(root, "Days", [&info](const Json::JsonObject& object) {
             RewardedAdDay day;
             const IntField fields[] = {{"DayId", &day.DayId}, {"WatchCount", &day.WatchCount}};
             if (!ReadInts(object, fields)) { return false; }
             // An absent flag keeps the default of RewardedAdDay, while a flag that is not a
             // boolean refuses the whole document.
             if (const Json::JsonValue* value = object.Find("IsUnlocked")) {
               const bool* unlocked = value->AsBool();
               if (!unlocked) { return false; }
               day.IsUnlocked = *unlocked;
             }
             info.Days.push_back(day);
             return true;
           });
  });
}

std::optional<TimeStampResult> DailyChallengeRecordJson::ReadTimeStampResult(std::string_view text) {
  return ReadDocument<TimeStampResult>(text, [](const Json::JsonObject& root, TimeStampResult& result) {
    const LongField stamp[] = {{"timestamp", &result.timestamp}};
    // A timestamp of the wrong kind fails the reply as a whole, in contrast to the event below,
    // because without the time the rest is of no use.
    if (!ReadLongs(root, stamp)) { return false; }
    const Json::JsonValue* event = root.Find("special_event");
    // No event, or an explicit null, is a normal reply: the result has no special_event and
    // specialEventRejected is not set.
    if (!event || event->IsNull()) { return true; }
    // A bad event costs the event only: the time is still good for the day's deal.
    const Json::JsonObject* window = event->Object();
    SpecialEventData data;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t next = 0;
    const IntField id[] = {{"id", &data.id}};
    const LongField times[] = {{"start", &start}, {"end", &end}, {"next_event_start", &next}};
    // The times are read as 64-bit numbers and then held to the 32-bit range. A start of
    // 2147483647 still fits, and 2147483648 rejects the event.
    const auto fits = [](std::int64_t value) {
      return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
    };
    // The null test must stay first, since the later terms dereference window; it is null when the
    // event is not an object. A time whose key is absent stays 0 and fits.
    if (!window || !ReadInts(*window, id) || !ReadLongs(*window, times) || !fits(start) || !fits(end) || !fits(next)) {
      result.specialEventRejected = true;
      return true;
    }
    // Copied to the result only after all checks, so a rejected event leaves nothing half filled
    // behind.
    data.start = start;
    data.end = end;
    data.next_event_start = next;
    result.special_event = data;
    return true;
  });
}
