#pragma once

// The writers of each call type's keys, in the order the track service expects them, and the app
// load id rules.
//
// App load ids: bytes 8..15 of a random GUID read as a little-endian signed 64-bit number; bit 0
// cleared for a server (even ids) or set for a client (odd ids); the smallest 64-bit value is
// never produced (2 is added). The server load id of an id is the id with bit 0 cleared, same rule.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/services/track/Taxonomy.h"
#include "sdk/services/track/TrackCallArgs.h"
#include "sdk/services/track/TrackJsonFragment.h"

namespace Qavix::Qdk::Services::Track {

class TrackUtils {
 public:
  static bool WriteCount(TrackJsonFragment& json, const std::string& counter, std::optional<std::int64_t> value,
                         const std::optional<Taxonomy>& taxonomy, const OptText& attribute,
                         std::optional<bool> sampleByUser, std::optional<double> sampleRate, OptTime clientDeviceTs,
                         const OptText& overrideAppId);
  static bool WriteCountDetail(TrackJsonFragment& json, const CountDetailArgs& a);
  static bool WritePerf(TrackJsonFragment& json, const PerfArgs& a);
  static bool WriteLanguage(TrackJsonFragment& json, const LanguageArgs& a);
  static bool WriteSession(TrackJsonFragment& json, const SessionArgs& a);
  static bool WriteInstall(TrackJsonFragment& json, const InstallArgs& a);
  static bool WriteUninstall(TrackJsonFragment& json, const UninstallArgs& a);
  static bool WriteMilestone(TrackJsonFragment& json, const MilestoneArgs& a);
  static bool WriteLevel(TrackJsonFragment& json, const LevelArgs& a);
  static bool WriteVisit(TrackJsonFragment& json, const VisitArgs& a);
  static bool WriteAssociate(TrackJsonFragment& json, const AssociateArgs& a);
  static bool WriteEconomy(TrackJsonFragment& json, const EconomyArgs& a);
  static bool WritePayment(TrackJsonFragment& json, const PaymentArgs& a);
  static bool WriteDemographic(TrackJsonFragment& json, const DemographicArgs& a);
  static bool WriteMessage(TrackJsonFragment& json, const MessageArgs& a);
  static bool WriteMessageClick(TrackJsonFragment& json, const MessageClickArgs& a);
  static bool WriteMessageClickSendKey(TrackJsonFragment& json, const MessageClickSendKeyArgs& a);

  static bool WriteNumFriends(TrackJsonFragment& json, const NumFriendsArgs& a);
  static bool WriteEncryptAssociate(TrackJsonFragment& json, const EncryptAssociateArgs& a);
  static bool WriteSocialNetworkTransition(TrackJsonFragment& json, const SocialNetworkTransitionArgs& a);
  static bool WriteVisitSendKey(TrackJsonFragment& json, const VisitSendKeyArgs& a);
  static bool WritePreInstall(TrackJsonFragment& json, const PreInstallArgs& a);
  static bool WriteSendKeyInstall(TrackJsonFragment& json, const SendKeyInstallArgs& a);
  static bool WriteUserAgent(TrackJsonFragment& json, const UserAgentArgs& a);

  static bool WriteAppFriend(TrackJsonFragment& json, const AppFriendArgs& a);
  static bool WriteAuth(TrackJsonFragment& json, const AuthArgs& a);
  static bool WriteMessageSendKey(TrackJsonFragment& json, const MessageSendKeyArgs& a);
  static bool WriteSocial(TrackJsonFragment& json, const SocialArgs& a);
  static bool WriteGoodsPurchase(TrackJsonFragment& json, const GoodsArgs& a);
  static bool WriteGoodsUse(TrackJsonFragment& json, const GoodsArgs& a);

  // The fields an encrypt-associate call may name, in this order.
  static const std::vector<std::string>& EncryptAssociateAllowedEncryptFields();

  // The send-key request writers; false (nothing usable written) when a check fails.
  static bool WriteBuildSendKey(TrackJsonFragment& json, const BuildSendKeyArgs& args);
  static bool WriteRebuildSendKey(TrackJsonFragment& json, const RebuildSendKeyArgs& args);

  // "kingdom".."genus", each only when the level is not empty.
  static void WriteTaxonomy(TrackJsonFragment& json, const std::optional<Taxonomy>& taxonomy);
  // "overrideKingdom".."overrideGenus", each only when set.
  static void WriteOverrideTaxonomy(TrackJsonFragment& json, const std::optional<Taxonomy>& taxonomy);
  // Integer Unix seconds of the time, or of now when none is given.
  static std::int64_t Timestamp(OptTime time);

  static std::int64_t GenerateAppLoadId(bool generateForServer);
  static std::int64_t AppLoadIdFromGuidBytes(const unsigned char (&guid)[16], bool generateForServer);
  static std::int64_t ComputeServerLoadId(std::int64_t appLoadId);
  // A random GUID in its 36-character lower-case text form.
  static std::string NewGuidText();
  // At most the first `characters` characters of UTF-8 text, never cutting one in two.
  static std::string Utf8Prefix(const std::string& text, std::size_t characters);
};

}  // namespace Qavix::Qdk::Services::Track
