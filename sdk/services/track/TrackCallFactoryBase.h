/*
 * Separates describing a track call from sending it: callers fill in arguments, receive a
 * TrackCallPtr and pass it on to the service themselves. RefreshAppLoadId shows the path: it gets
 * the factory from the track service, creates two count calls, keeps those that are not null and
 * gives them to LogBatch together. The FromString overloads serve the other source of calls, the
 * text stored in queue files.
 */
#pragma once

// Turns typed arguments into track calls. Every creation returns null when the arguments fail the
// call type's checks; the caller treats a null call as not made.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/services/track/TrackCallArgs.h"
#include "sdk/services/track/TrackCallBase.h"

namespace Qavix::Qdk::Services::Track {

// The creation methods are const, so an implementation that needs state changing between calls has
// to mark it mutable or hold it elsewhere.
class TrackCallFactoryBase {
 public:
  virtual ~TrackCallFactoryBase() = default;

  // A call from its stored text (queue files).
  virtual TrackCallPtr FromString(const std::string& source, const std::string& type, TrackCallTag tag) const = 0;
  // This overload also restores the batch uuid and index of a call that was sent before, so the
  // server can recognise a retry as the same record. A class that overrides only one overload
  // hides the other from callers using that class directly.
  virtual TrackCallPtr FromString(const std::string& source, const std::string& type, const std::string& batchUuid,
                                  int batchIndex, TrackCallTag tag) const = 0;

  // Default arguments of a virtual method come from the static type it is called through, so an
  // override should repeat these values exactly. The first four parameters have none: a caller
  // passes std::nullopt openly, as RefreshAppLoadId does for taxonomy and attribute.
  virtual TrackCallPtr CreateCountTrack(const std::string& counter, std::optional<std::int64_t> value,
                                        const std::optional<Taxonomy>& taxonomy, const OptText& attribute,
                                        std::optional<bool> sampleByUser = std::nullopt,
                                        std::optional<double> sampleRate = std::nullopt,
                                        OptTime overrideFromTime = std::nullopt,
                                        const OptText& overrideAppId = std::nullopt) const = 0;
  virtual TrackCallPtr CreateCountDetailTrack(const CountDetailArgs& args) const = 0;
  virtual TrackCallPtr CreatePerfTrack(const PerfArgs& args) const = 0;
  virtual TrackCallPtr CreateLanguageTrack(const LanguageArgs& args) const = 0;
  virtual TrackCallPtr CreateDemographicTrack(const DemographicArgs& args) const = 0;
  virtual TrackCallPtr CreateAssociateTrack(const AssociateArgs& args) const = 0;
  virtual TrackCallPtr CreateVisitTrack(const VisitArgs& args) const = 0;
  virtual TrackCallPtr CreateSessionTrack(const SessionArgs& args) const = 0;
  virtual TrackCallPtr CreateInstallTrack(const InstallArgs& args) const = 0;
  virtual TrackCallPtr CreateUninstallTrack(const UninstallArgs& args) const = 0;
  virtual TrackCallPtr CreateMilestoneTrack(const MilestoneArgs& args) const = 0;
  virtual TrackCallPtr CreateLevelTrack(const LevelArgs& args) const = 0;
  virtual TrackCallPtr CreateEconomyTrack(const EconomyArgs& args) const = 0;
  virtual TrackCallPtr CreatePaymentTrack(const PaymentArgs& args) const = 0;
  virtual TrackCallPtr CreateMessageTrack(const MessageArgs& args) const = 0;
  virtual TrackCallPtr CreateMessageClickSendKeyTrack(const MessageClickSendKeyArgs& args) const = 0;
  virtual TrackCallPtr CreateMessageClickTrack(const MessageClickArgs& args) const = 0;
  virtual TrackCallPtr CreateNumFriendsTrack(const NumFriendsArgs& args) const = 0;
  virtual TrackCallPtr CreateEncryptAssociateTrack(const EncryptAssociateArgs& args) const = 0;
  virtual TrackCallPtr CreateSocialNetworkTransitionTrack(const SocialNetworkTransitionArgs& args) const = 0;
  virtual TrackCallPtr CreateVisitSendKeyTrack(const VisitSendKeyArgs& args) const = 0;
  virtual TrackCallPtr CreatePreInstallTrack(const PreInstallArgs& args) const = 0;
  // This and the next method take the same record, so mixing them up compiles and asks for the
  // other call type.
  virtual TrackCallPtr CreateInstallSendKeyTrack(const SendKeyInstallArgs& args) const = 0;
  virtual TrackCallPtr CreatePreinstallSendkeyTrack(const SendKeyInstallArgs& args) const = 0;
  virtual TrackCallPtr CreateUserAgentTrack(const UserAgentArgs& args) const = 0;
  virtual TrackCallPtr CreateAppFriendTrack(const AppFriendArgs& args) const = 0;
  virtual TrackCallPtr CreateAuthTrack(const AuthArgs& args) const = 0;
  virtual TrackCallPtr CreateMessageSendKeyTrack(const MessageSendKeyArgs& args) const = 0;
  virtual TrackCallPtr CreateSocialTrack(const SocialArgs& args) const = 0;
  // The purchase and use methods share GoodsArgs in the same way; the choice of method is what
  // tells the two calls apart.
  virtual TrackCallPtr CreateGoodsPurchaseTrack(const GoodsArgs& args) const = 0;
  virtual TrackCallPtr CreateGoodsUseTrack(const GoodsArgs& args) const = 0;
};

}  // namespace Qavix::Qdk::Services::Track
