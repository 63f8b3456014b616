/*
 * Turns the day's mission list into JSON text and back, and reads the remote templates, reward
 * bundles and difficulty letters. Each public reader hands ReadDocument a lambda that fills one
 * record from the root object; the lambda works down through ReadItems, ReadChild and the field
 * readers. Their answers are chained with &&, so a single false from the deepest field travels up
 * to the root and ends the read. Only the mission list is also written, so WriteMission and
 * ReadMission have to agree on their keys.
 */
#include "customization/missions/DailyMissionJson.h"

#include "core/game/JsonRecordReading.h"
#include "sdk/foundation/json/Json.h"

#include <memory>

namespace Json = Qavix::Core::Json;

namespace {

using JsonRecordReading::ListOf;
using JsonRecordReading::ReadDocument;
using JsonRecordReading::ReadInt;
using JsonRecordReading::ReadList;
using JsonRecordReading::ReadObjectList;

bool ReadText(const Json::JsonObject& object, std::string_view key, std::string& out) {
  return JsonRecordReading::ReadTextField(object, key, out);
}

bool ReadNumber(const Json::JsonObject& object, std::string_view key, int& out) {
  return JsonRecordReading::ReadIntField(object, key, out);
}

bool ReadFlag(const Json::JsonObject& object, std::string_view key, bool& out) {
  return JsonRecordReading::ReadFlagField(object, key, out);
}

// Reads a nested object through `read`. An absent or null child counts as success and leaves the
// caller's fields as they were, whereas a child of another kind, such as a number, fails the
// record that holds it.
template <typename Read>
bool ReadChild(const Json::JsonObject& object, std::string_view key, Read read) {
  const Json::JsonValue* value = object.Find(key);
  if (!value || value->IsNull()) { return true; }
  const Json::JsonObject* child = value->Object();
  return child && read(*child);
}

// Each entry is read into a fresh, value-initialized item, so a key missing from one entry cannot
// pick up the value of the entry before it. The item joins the list only after `read` has
// succeeded; otherwise the false is passed back and the item is dropped.
template <typename Item, typename Read>
bool ReadItems(const Json::JsonObject& parent, std::string_view key, std::vector<Item>& items, Read read) {
  return ReadObjectList(parent, key, [&items, &read](const Json::JsonObject& object) {
    Item item{};
    if (!read(object, item)) { return false; }
    items.push_back(std::move(item));
    return true;
  });
}

// Checks the kind only: any string passes as a letter, and a short or empty list is accepted. It
// is the factory that refuses to draw from a level with fewer than three letters.
bool ReadLetters(const Json::JsonObject& parent, std::string_view key, std::vector<std::string>& letters) {
  return ReadList(parent, key, [&letters](const Json::JsonValue& item) {
    const std::string* letter = item.AsString();
    if (!letter) { return false; }
    letters.push_back(*letter);
    return true;
  });
}

// The keys must stay the ones ReadMission looks up. After a rename, a list stored earlier would
// still be readable, but the renamed field would come back empty or 0, so a player's progress
// could vanish without any report.
Json::JsonValue WriteMission(const DailyMissionData& mission) {
  return Json::JsonObject{
      {"code", mission.code},
      {"descriptionKey", mission.descriptionKey},
      {"dailyMissionParameter", Json::JsonObject{{"difficulty", mission.dailyMissionParameter.difficulty},
                                                 {"parameter", mission.dailyMissionParameter.parameter}}},
      {"dailyMissionRewards", ListOf(mission.dailyMissionRewards,
                                     [](const DailyMissionReward& reward) {
                                       return Json::JsonValue(Json::JsonObject{{"type", reward.type},
                                                                               {"amount", reward.amount},
                                                                               {"optionalKey", reward.optionalKey}});
                                     })},
      {"dailyMissionProgress", Json::JsonObject{{"currentStep", mission.dailyMissionProgress.currentStep},
                                                {"targetStep", mission.dailyMissionProgress.targetStep}}},
      {"isRewardCollected", mission.isRewardCollected}};
}

// Stops at the first field of the wrong kind, which can leave `mission` half filled; ReadItems
// then does not append it. Ranges are not checked here: a currentStep of -3 is read as it stands,
// and the persistent store mends such counts afterwards.
bool ReadMission(const Json::JsonObject& object, DailyMissionData& mission) {
  return ReadText(object, "code", mission.code) && ReadText(object, "descriptionKey", mission.descriptionKey) &&
         ReadChild(object, "dailyMissionParameter",
                   [&mission](const Json::JsonObject& parameter) {
                     return ReadText(parameter, "difficulty", mission.dailyMissionParameter.difficulty) &&
                            ReadNumber(parameter, "parameter", mission.dailyMissionParameter.parameter);
                   }) &&
         ReadItems(object, "dailyMissionRewards", mission.dailyMissionRewards,
                   [](const Json::JsonObject& entry, DailyMissionReward& reward) {
                     return ReadText(entry, "type", reward.type) && ReadNumber(entry, "amount", reward.amount) &&
                            ReadText(entry, "optionalKey", reward.optionalKey);
                   }) &&
         ReadChild(object, "dailyMissionProgress",
                   [&mission](const Json::JsonObject& progress) {
                     return ReadNumber(progress, "currentStep", mission.dailyMissionProgress.currentStep) &&
                            ReadNumber(progress, "targetStep", mission.dailyMissionProgress.targetStep);
                   }) &&
         ReadFlag(object, "isRewardCollected", mission.isRewardCollected);
}

// A template whose parameters are absent still reads successfully, with an empty list; the factory
// leaves it out when it is configured.
bool ReadType(const Json::JsonObject& object, DailyMissionType& type) {
  return ReadText(object, "code", type.code) && ReadText(object, "descriptionKey", type.descriptionKey) &&
         ReadItems(object, "parameters", type.parameters,
                   [](const Json::JsonObject& entry, DailyMissionTypeParameter& parameter) {
                     return ReadText(entry, "difficulty", parameter.difficulty) &&
                            ReadNumber(entry, "parameter", parameter.parameter);
                   });
}

// A bundle's rewards have just a type and an amount. The optionalKey exists only on the rewards of
// a stored mission, so it is not looked for here.
bool ReadBundle(const Json::JsonObject& object, DailyMissionTypeReward& bundle) {
  return ReadItems(object, "rewards", bundle.rewards,
                   [](const Json::JsonObject& entry, DailyMissionTypeSingleReward& reward) {
                     return ReadText(entry, "type", reward.type) && ReadNumber(entry, "amount", reward.amount);
                   });
}

}  // namespace

std::string DailyMissionJson::WriteMissionList(const DailyMissionDataWrapper& list) {
  return Json::Serialize(Json::JsonValue(Json::JsonObject{{"missions", ListOf(list.missions, WriteMission)}}));
}

// None means unreadable text, not an empty day: {"missions":[]} gives a wrapper with no missions,
// and the caller has to test for that separately.
std::optional<DailyMissionDataWrapper> DailyMissionJson::ReadMissionList(std::string_view text) {
  return ReadDocument<DailyMissionDataWrapper>(text, [](const Json::JsonObject& root, DailyMissionDataWrapper& list) {
    return ReadItems(root, "missions", list.missions, ReadMission);
  });
}

std::optional<DailyMissionTypeList> DailyMissionJson::ReadTypeList(std::string_view text) {
  return ReadDocument<DailyMissionTypeList>(text, [](const Json::JsonObject& root, DailyMissionTypeList& list) {
    return ReadItems(root, "missions", list.missions, ReadType);
  });
}

std::optional<DailyMissionTypeRewardList> DailyMissionJson::ReadRewardList(std::string_view text) {
  return ReadDocument<DailyMissionTypeRewardList>(
      text, [](const Json::JsonObject& root, DailyMissionTypeRewardList& list) {
        // The five grades are read independently, and one that is absent stays an empty list
        // instead of failing the text. The factory then builds no missions, because it needs
        // bundles for the grades.
        return ReadItems(root, "D", list.D, ReadBundle) && ReadItems(root, "C", list.C, ReadBundle) &&
               ReadItems(root, "B", list.B, ReadBundle) && ReadItems(root, "A", list.A, ReadBundle) &&
               ReadItems(root, "S", list.S, ReadBundle);
      });
}

std::optional<DailyMissionDifficultyDistribution> DailyMissionJson::ReadDistribution(std::string_view text) {
  return ReadDocument<DailyMissionDifficultyDistribution>(
      text, [](const Json::JsonObject& root, DailyMissionDifficultyDistribution& letters) {
        // The keys are the level names, and the letters under them keep the order they have in the
        // text, repeats included.
        return ReadLetters(root, "veryEasy", letters.veryEasy) && ReadLetters(root, "easy", letters.easy) &&
               ReadLetters(root, "normal", letters.normal) && ReadLetters(root, "hard", letters.hard) &&
               ReadLetters(root, "veryHard", letters.veryHard);
      });
}
