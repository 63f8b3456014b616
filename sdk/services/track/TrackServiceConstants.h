#pragma once

// Names shared by the track call writers and the tracking heartbeat.

#include <array>
#include <string_view>

namespace Qavix::Qdk::Services::Track {

struct TrackServiceConstants {
  static constexpr int TrackHeartbeatDefaultIntervalSecs = 60;
  static constexpr std::array<std::string_view, 8> StringNames = {"string1", "string2", "string3", "string4",
                                                                  "string5", "string6", "string7", "string8"};
  static constexpr std::array<std::string_view, 8> NumberNames = {"number1", "number2", "number3", "number4",
                                                                  "number5", "number6", "number7", "number8"};
  // The fields an encrypt-associate call may name ("phylum" and "value3" are not among them).
  static constexpr std::array<std::string_view, 6> EncryptAssociateAllowedEncryptFields = {
      "value", "kingdom", "class", "family", "genus", "value4"};

  static constexpr std::string_view Counter = "counter";
  static constexpr std::string_view ClientDeviceTs = "clientDeviceTs";
  static constexpr std::string_view Value = "value";
  static constexpr std::string_view Attribute = "attribute";
  static constexpr std::string_view Kingdom = "kingdom";
  static constexpr std::string_view Phylum = "phylum";
  static constexpr std::string_view Class = "class";
  static constexpr std::string_view Family = "family";
  static constexpr std::string_view Genus = "genus";
  static constexpr std::string_view AppLoadId = "appLoadId";
  static constexpr std::string_view PlayerId = "playerId";
  static constexpr std::string_view QtrackEvent = "qtrackEvent";
  static constexpr std::string_view Index = "index";
  static constexpr std::string_view BatchUuid = "batchUuid";
  static constexpr std::string_view Records = "records";
  static constexpr std::string_view Batches = "batches";
};

}  // namespace Qavix::Qdk::Services::Track
