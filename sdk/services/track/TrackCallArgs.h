/*
 * Plain records that carry the arguments of a track call to TrackCallFactoryBase, plus two that
 * describe send keys. They hold data only: nothing is checked here, and the factory judges the
 * values when it builds the call. An optional member can tell "not given" from an empty or zero
 * value, whereas a forgotten plain member arrives as its default, such as 0, empty text or a
 * preset enum value. The records are aggregates, so moving or inserting a member changes the
 * meaning of positional initialisers.
 */
#pragma once

// The arguments of the typed track calls other than the count call: one record per call type,
// every optional member left out of the call when unset.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/services/track/Taxonomy.h"
#include "sdk/services/track/TrackEnums.h"

namespace Qavix::Qdk::Services::Track {

using TrackTimePoint = std::chrono::system_clock::time_point;
using OptText = std::optional<std::string>;
using OptTime = std::optional<TrackTimePoint>;

// The position in a vector picks the key: the third entry of stringValues becomes "string3". A
// value cannot be skipped without shifting the later ones, and there are keys for eight entries
// per vector.
struct CountDetailArgs {
  std::vector<std::string> stringValues{};  // "string1".."string8"
  std::vector<double> numberValues{};       // "number1".."number8"
  std::optional<bool> sampleByUser{};
  std::optional<double> sampleRate{};
  OptTime clientDeviceTs{};
};

struct PerfArgs {
  PerfMetric metric = PerfMetric::Api;
  std::optional<double> value{};
  std::optional<bool> sampleByUser{};
  std::optional<double> sampleRate{};
  std::optional<Taxonomy> taxonomy{};
  OptTime clientDeviceTs{};
};

struct LanguageArgs {
  std::string language{};
  std::optional<Taxonomy> taxonomy{};
  std::optional<bool> isChanged{};
  OptTime clientDeviceTs{};
  OptText value1{};
  OptText value2{};
};

// startTs and endTs are plain time points: left alone they hold the clock's epoch, not the current
// time, and nothing here checks that the start comes before the end.
struct SessionArgs {
  TrackTimePoint startTs{};
  TrackTimePoint endTs{};
  OptTime activeTime{};
  std::optional<Taxonomy> taxonomy{};
  OptText attribute1{};
  OptTime clientDeviceTs{};
};

struct InstallArgs {
  std::string channel{};
  OptTime overrideFromTime{};
  std::optional<Taxonomy> taxonomy{};
  OptText externalSendId{};
  OptText sendKey{};
  OptText fromPlayerId{};
};

struct UninstallArgs {
  OptTime clientDeviceTs{};
};

struct MilestoneArgs {
  std::string milestone{};
  std::string value{};
  OptTime clientDeviceTs{};
};

struct LevelArgs {
  int level = 0;
  OptTime clientDeviceTs{};
};

struct VisitArgs {
  std::optional<bool> isActive{};
  OptText channel{};
  OptTime clientDeviceTs{};
  std::optional<std::int64_t> fromQid{};
  std::optional<std::int64_t> fromSnid{};
  OptTime fromTs{};
  OptText externalSendId{};
  OptText fromPlayerId{};
  std::optional<Taxonomy> taxonomy{};
};

// The four values differ in type: value1 and value4 are text, value2 and value3 are integers. Only
// attribute and value1 are plain members, so a forgotten one arrives as empty text.
struct AssociateArgs {
  std::string attribute{};
  std::string value1{};
  std::optional<Taxonomy> taxonomy{};
  std::optional<std::int64_t> value2{};
  std::optional<std::int64_t> value3{};
  OptText value4{};
  OptTime clientDeviceTs{};
  std::optional<std::int64_t> overrideSnid{};
  std::optional<std::int64_t> qid{};
};

// Amounts and currencies of the same number are not declared side by side, and amount4 comes after
// currency4; designated initialisers must follow this order.
struct EconomyArgs {
  std::int64_t amount1 = 0;
  std::string currency1{};
  std::optional<Taxonomy> taxonomy{};
  OptText currencyFlow{};
  std::optional<std::int64_t> amount2{};
  std::optional<std::int64_t> amount3{};
  std::optional<std::int64_t> totalAmount{};
  OptTime clientDeviceTs{};
  OptText currency2{};
  OptText currency3{};
  OptText currency4{};
  std::optional<std::int64_t> amount4{};
};

// provider is preset to Android, so a payment through another provider has to name it, or the
// record says Android without any error.
struct PaymentArgs {
  std::int64_t amount1 = 0;
  std::string currency1{};
  Provider provider = Provider::Android;
  OptText transId{};
  std::optional<std::int64_t> amount2{};
  OptTime clientDeviceTs{};
  OptText status{};
  OptText kingdom{};
  OptText phylum{};
};

// age, ageMax and ageMin are independent optionals: an age of 0 is a value, not a missing one.
// gender is plain and falls back to Gender::Unknown.
struct DemographicArgs {
  std::optional<int> age{};
  OptText firstName{};
  OptText lastName{};
  OptText userName{};
  Gender gender = Gender::Unknown;
  OptText email{};
  OptText locale{};
  OptText timezone{};
  OptTime clientDeviceTs{};
  std::optional<int> ageMax{};
  std::optional<int> ageMin{};
  OptText city{};
  OptText state{};
  OptText country{};
  OptText zip{};
  OptText ip{};
  OptText ipCountry{};
  OptText phone{};
  OptText pictureUrl{};
  OptText emailStatus{};
  OptText education{};  // at most 45 characters
  // The written form has no time of day, so two time points on the same date give the same text.
  OptTime birthdate{};  // written as "yyyy-MM-dd"
};

// toQidList can be absent, or present and empty, which are two different states; targetPlayerIds
// is a plain vector, where an empty list is the only way to say none.
struct MessageArgs {
  std::optional<std::vector<std::string>> toQidList{};  // decimal account ids
  std::string channel{};
  OptTime overrideFromTime{};
  std::optional<Taxonomy> overrideTaxonomy{};
  OptText status{};
  OptText sendKey{};
  OptText overrideKey1{}, overrideKey2{}, overrideKey3{}, overrideKey4{}, overrideKey5{};
  OptText overrideExternalSendId{};
  std::optional<std::int64_t> overrideToClientId{};
  std::optional<std::int64_t> overrideToGameId{};
  std::optional<std::int64_t> overrideToSnid{};
  OptText fromPlayerId{};
  std::vector<std::string> targetPlayerIds{};  // decimal player ids
};

struct MessageClickArgs {
  OptText overrideChannel{};
  OptText clickType1{};
  std::optional<Taxonomy> overrideTaxonomy{};
  OptTime clientDeviceTs{};
  OptText sendKey{};
  OptText overrideKey1{}, overrideKey2{}, overrideKey3{}, overrideKey4{}, overrideKey5{};
  OptText clickType2{}, clickType3{};
  OptText overrideExternalSendId{};
  std::optional<std::int64_t> overrideFromSnid{};
  std::optional<std::int64_t> overrideFromQid{};
  std::optional<std::int64_t> sendPrimarySn{};
  std::optional<std::int64_t> sendPrimaryQid{};
  OptText targetPlayerId{};
  OptText sendPlayerId{};
};

struct MessageClickSendKeyArgs {
  std::string sendKey{};
  OptText clickType1{};
  OptTime clientDeviceTs{};
  OptText clickType2{}, clickType3{};
  std::optional<std::int64_t> sendPrimarySn{};
  std::optional<std::int64_t> sendPrimaryQid{};
};

struct NumFriendsArgs {
  NumFriendsMetric metric = NumFriendsMetric::NumNeighbor;
  std::int64_t numFriends = 0;
  OptTime clientDeviceTs{};
  OptText experimentName{};
};

struct EncryptAssociateArgs {
  std::vector<std::string> encryptFields{};  // names from TrackServiceConstants' allowed list
  std::string key{};
  std::string value{};
  OptTime clientDeviceTs{};
  std::optional<Taxonomy> taxonomy{};
  std::optional<std::int64_t> value3{};
  OptText value4{};
  std::optional<std::int64_t> overrideSnid{};
  std::optional<std::int64_t> qid{};
};

// The prior pair differs in type: priorSnid is a number that defaults to 0, priorQid is text that
// defaults to empty. A forgotten member therefore looks the same as one set to that default.
struct SocialNetworkTransitionArgs {
  std::int64_t priorSnid = 0;  // "value2"
  std::string priorQid{};      // "value3", decimal text
  OptTime clientDeviceTs{};
};

struct VisitSendKeyArgs {
  OptText sendKey{};
  std::optional<bool> isActive{};
  OptText overrideAppId{};
  OptTime clientDeviceTs{};
};

struct PreInstallArgs {
  std::optional<Taxonomy> taxonomy{};
  OptText fromPlayerId{};
  OptTime clientDeviceTs{};
};

// Both "installSendKey" and "preinstallSendkey".
struct SendKeyInstallArgs {
  // One record serves two call types, so the factory method that receives it, not a member,
  // decides which call is made.
  std::string sendKey{};
  OptText externalSendId{};
  OptTime clientDeviceTs{};
};

struct UserAgentArgs {
  std::string userAgent{};
  OptText browser{};
  OptText version{};
  OptText os{};
  OptText locale{};
  OptTime clientDeviceTs{};
};

// Friends can be listed by account id, by player id or by both, as the two lists are separate
// optionals. action is preset to Add, so any other action has to be stated.
struct AppFriendArgs {
  AppFriendAction action = AppFriendAction::Add;
  std::optional<std::vector<std::string>> friendQidList{};
  std::optional<std::vector<std::string>> friendPlayerIds{};
  std::optional<std::int64_t> friendGameId{};
  std::optional<Taxonomy> taxonomy{};
  OptTime clientDeviceTs{};
};

// No member is plain, so a default record names nothing at all. authTime is a bare integer rather
// than a time point, so the type does not fix its unit.
struct AuthArgs {
  OptText authFlow{};
  std::optional<std::int64_t> authTime{};
  OptText ssoStatus{};
  OptText ip{};
  OptText connectedSnUid{};
  std::optional<std::int64_t> connectedSnid{};
  std::optional<std::int64_t> connectedQid{};
  OptText sessionId{};
  OptTime clientDeviceTs{};
};

struct MessageSendKeyArgs {
  std::string sendKey{};
  std::string status{};
  std::optional<std::vector<std::string>> toQidList{};
  std::optional<std::vector<std::string>> targetPlayerIds{};
  OptTime clientDeviceTs{};
};

// action is free text here, where AppFriendArgs uses an enum, so the compiler catches no
// misspelling.
struct SocialArgs {
  std::string action{};
  std::optional<std::vector<std::string>> targetQidList{};
  std::optional<std::vector<std::string>> targetPlayerIds{};
  std::optional<std::int64_t> amount{};
  OptText actionObject{};
  OptText attribute1{};
  std::optional<bool> sampleByUser{};
  std::optional<double> sampleRate{};
  std::optional<std::int64_t> targetClientId{};
  std::optional<std::int64_t> targetGameId{};
  std::optional<std::int64_t> targetSnid{};
  std::optional<Taxonomy> taxonomy{};
  OptTime clientDeviceTs{};
};

// Both "goodsPurchase" (itemCode, imageUrl) and "goodsUse" (useType).
struct GoodsArgs {
  // The record does not know which call it is for: the compiler accepts useType on a purchase and
  // itemCode on a use.
  std::string goodsName{};
  GoodsType goodsType = GoodsType::Consumable;
  GoodsSubtype goodsSubType = GoodsSubtype::Null;
  std::optional<std::int64_t> amount1{};
  std::optional<std::int64_t> totalAmount{};
  OptText currency1{}, currency2{}, currency3{}, currency4{};
  OptText currencyFlow{};
  std::optional<double> sampleRate{};
  OptText value1{}, value2{}, value3{}, value4{};
  std::optional<std::int64_t> paidAmount{}, paidBalance{}, freeAmount{}, freeBalance{};
  std::optional<Taxonomy> taxonomy{};
  OptText itemCode{};
  OptText imageUrl{};
  OptText useType{};
  OptTime clientDeviceTs{};
};

// What a send key is built from (the service makes the key).
struct BuildSendKeyArgs {
  std::string channel{};
  std::optional<Taxonomy> taxonomy{};
  OptText externalSendId{};
  std::optional<std::int64_t> fromClientId{};
  std::optional<std::int64_t> toClientId{};
  std::optional<std::int64_t> toGameId{};
  std::optional<std::int64_t> toSnid{};
  // Text, unlike the integer toClientId, toGameId and toSnid, so a numeric account id has to be
  // converted before it is stored here.
  OptText toQid{};  // decimal account id
  OptText fromPlayerId{}, targetPlayerId{}, sendPlayerId{};
};

// An older send key and what changes in the new one.
struct RebuildSendKeyArgs {
  // The only plain member. The overrides start unset, which is a different state from an override
  // set to empty text.
  std::string sendKeyOld{};
  std::optional<Taxonomy> overrideTaxonomy{};
  OptText overrideChannel{};
  OptText overrideExternalSendId{};
  std::optional<bool> setNewSendTime{};
  OptText overrideKey1{}, overrideKey2{}, overrideKey3{}, overrideKey4{}, overrideKey5{};
  std::optional<std::int64_t> overrideFromClientId{};
  std::optional<std::int64_t> overrideToClientId{};
  std::optional<std::int64_t> overrideToGameId{};
  std::optional<std::int64_t> overrideToSnid{};
  OptText overrideToQid{};
  OptText overrideFromPlayerId{}, overrideTargetPlayerId{}, overrideSendPlayerId{};
};

}  // namespace Qavix::Qdk::Services::Track
