/*
 * Declares the track-call factory whose calls hold their data as JSON text. Callers can work
 * through TrackCallFactoryBase, and each method hands back a new call or null when the input is
 * refused. The FromString pair restores calls from text, while the Create methods build new
 * events. The class adds no data members and its methods are const, so one instance can serve many
 * callers.
 */
#pragma once

#include "sdk/services/track/TrackCallFactoryBase.h"

namespace Qavix::Qdk::Services::Track {

// A new event needs an override here, a writer in TrackUtils and an entry in TrackApi.
class JsonTrackCallFactory : public TrackCallFactoryBase {
 public:
  // The source is the bare list of JSON pairs without enclosing braces, and the tag is stored on
  // the call as given.
  TrackCallPtr FromString(const std::string& source, const std::string& type, TrackCallTag tag) const override;
  TrackCallPtr FromString(const std::string& source, const std::string& type, const std::string& batchUuid,
                          int batchIndex, TrackCallTag tag) const override;

  // Default arguments are chosen by the static type of the object, not by the override that runs.
  // A call through TrackCallFactoryBase therefore uses the defaults declared there, so keep the
  // two lists the same.
  TrackCallPtr CreateCountTrack(const std::string& counter, std::optional<std::int64_t> value,
                                const std::optional<Taxonomy>& taxonomy, const OptText& attribute,
                                std::optional<bool> sampleByUser = std::nullopt,
                                std::optional<double> sampleRate = std::nullopt,
                                OptTime overrideFromTime = std::nullopt,
                                const OptText& overrideAppId = std::nullopt) const override;
  // The struct-based creators tag their calls TrackCallTag::None; only FromString lets the caller
  // choose another tag.
  TrackCallPtr CreateCountDetailTrack(const CountDetailArgs& args) const override;
  TrackCallPtr CreatePerfTrack(const PerfArgs& args) const override;
  TrackCallPtr CreateLanguageTrack(const LanguageArgs& args) const override;
  TrackCallPtr CreateDemographicTrack(const DemographicArgs& args) const override;
  TrackCallPtr CreateAssociateTrack(const AssociateArgs& args) const override;
  TrackCallPtr CreateVisitTrack(const VisitArgs& args) const override;
  TrackCallPtr CreateSessionTrack(const SessionArgs& args) const override;
  TrackCallPtr CreateInstallTrack(const InstallArgs& args) const override;
  TrackCallPtr CreateUninstallTrack(const UninstallArgs& args) const override;
  TrackCallPtr CreateMilestoneTrack(const MilestoneArgs& args) const override;
  TrackCallPtr CreateLevelTrack(const LevelArgs& args) const override;
  TrackCallPtr CreateEconomyTrack(const EconomyArgs& args) const override;
  TrackCallPtr CreatePaymentTrack(const PaymentArgs& args) const override;
  TrackCallPtr CreateMessageTrack(const MessageArgs& args) const override;
  TrackCallPtr CreateMessageClickSendKeyTrack(const MessageClickSendKeyArgs& args) const override;
  TrackCallPtr CreateMessageClickTrack(const MessageClickArgs& args) const override;
  TrackCallPtr CreateNumFriendsTrack(const NumFriendsArgs& args) const override;
  TrackCallPtr CreateEncryptAssociateTrack(const EncryptAssociateArgs& args) const override;
  TrackCallPtr CreateSocialNetworkTransitionTrack(const SocialNetworkTransitionArgs& args) const override;
  TrackCallPtr CreateVisitSendKeyTrack(const VisitSendKeyArgs& args) const override;
  TrackCallPtr CreatePreInstallTrack(const PreInstallArgs& args) const override;
  // Takes the same struct as CreatePreinstallSendkeyTrack, so choosing the method is what chooses
  // the event type.
  TrackCallPtr CreateInstallSendKeyTrack(const SendKeyInstallArgs& args) const override;
  TrackCallPtr CreatePreinstallSendkeyTrack(const SendKeyInstallArgs& args) const override;
  TrackCallPtr CreateUserAgentTrack(const UserAgentArgs& args) const override;
  TrackCallPtr CreateAppFriendTrack(const AppFriendArgs& args) const override;
  TrackCallPtr CreateAuthTrack(const AuthArgs& args) const override;
  TrackCallPtr CreateMessageSendKeyTrack(const MessageSendKeyArgs& args) const override;
  TrackCallPtr CreateSocialTrack(const SocialArgs& args) const override;
  TrackCallPtr CreateGoodsPurchaseTrack(const GoodsArgs& args) const override;
  TrackCallPtr CreateGoodsUseTrack(const GoodsArgs& args) const override;
};

}  // namespace Qavix::Qdk::Services::Track
