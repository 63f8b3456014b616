/*
 * Turns event arguments, or text that is already serialized, into JsonTrackCall objects. For a new
 * event, a TrackUtils writer fills an empty TrackJsonFragment, a TrackApi entry supplies the type
 * name, and JsonTrackCall::Make validates both and wraps them. For serialized text the writer step
 * is skipped, and type, tag and batch position come from the caller. The code here keeps no state
 * between calls, and a refusal at either stage reaches the caller as a null pointer, so results
 * must be tested before use.
 */
#include "sdk/services/track/JsonTrackCallFactory.h"

#include "sdk/services/track/JsonTrackCall.h"
#include "sdk/services/track/TrackApi.h"
#include "sdk/services/track/TrackUtils.h"

namespace Qavix::Qdk::Services::Track {

namespace {

// Shared path of the creators that take an argument struct. Args is deduced from both the writer
// and the struct, so pairing a writer with another event's struct does not compile. The api entry
// is not tied to them by type: a wrong entry would compile and send the right data under the wrong
// type name, so check that pairing by hand when adding an event. The writer must be a plain or
// static function, since it is passed as an ordinary function pointer.
template <typename Args>
TrackCallPtr Make(const TrackApi& api, bool (*write)(TrackJsonFragment&, const Args&), const Args& args) {
  TrackJsonFragment json;
  // A writer that returns false may have filled part of the fragment; the fragment is local, so it
  // is discarded here and never reaches a call.
  if (!write(json, args)) return nullptr;
  // A writer that reports success but leaves the fragment empty still ends in null, because
  // JsonTrackCall::Make refuses it.
  return JsonTrackCall::Make(std::move(json), api.TrackType(), TrackCallTag::None);
}

}  // namespace

// Rebuilds a call from text without running a writer, so the event's own argument rules are not
// applied again. Only the shape is checked: a fragment whose text is "a":1 passes, while one whose
// text is {"a":1} gives null because it starts with a brace.
TrackCallPtr JsonTrackCallFactory::FromString(const std::string& source, const std::string& type,
                                              TrackCallTag tag) const {
  return JsonTrackCall::Make(TrackJsonFragment(source), type, tag);
}

// Restores a call together with its earlier batch position. The batchIndex goes through without a
// range check here, while an empty batchUuid gives null.
TrackCallPtr JsonTrackCallFactory::FromString(const std::string& source, const std::string& type,
                                              const std::string& batchUuid, int batchIndex, TrackCallTag tag) const {
  return JsonTrackCall::Make(TrackJsonFragment(source), type, batchUuid, batchIndex, tag);
}

// Takes its values one by one instead of in a struct, so it cannot use the Make template above and
// repeats the same three steps. A change to those steps has to be made in both places.
TrackCallPtr JsonTrackCallFactory::CreateCountTrack(const std::string& counter, std::optional<std::int64_t> value,
                                                    const std::optional<Taxonomy>& taxonomy, const OptText& attribute,
                                                    std::optional<bool> sampleByUser, std::optional<double> sampleRate,
                                                    OptTime overrideFromTime, const OptText& overrideAppId) const {
  TrackJsonFragment json;
  // The optional values are handed on as they are, absent ones included, so the writer decides
  // what an absent value means for the event.
  if (!TrackUtils::WriteCount(json, counter, value, taxonomy, attribute, sampleByUser, sampleRate, overrideFromTime,
                              overrideAppId))
    return nullptr;
  return JsonTrackCall::Make(std::move(json), TrackApi::LogCount.TrackType(), TrackCallTag::None);
}

// From here on each creator only pairs a TrackApi entry with its writer; argument checks belong in
// the writer, not here.
TrackCallPtr JsonTrackCallFactory::CreateCountDetailTrack(const CountDetailArgs& a) const {
  return Make(TrackApi::LogCountDetail, &TrackUtils::WriteCountDetail, a);
}
TrackCallPtr JsonTrackCallFactory::CreatePerfTrack(const PerfArgs& a) const {
  return Make(TrackApi::LogPerf, &TrackUtils::WritePerf, a);
}
TrackCallPtr JsonTrackCallFactory::CreateLanguageTrack(const LanguageArgs& a) const {
  return Make(TrackApi::LogLanguage, &TrackUtils::WriteLanguage, a);
}
TrackCallPtr JsonTrackCallFactory::CreateDemographicTrack(const DemographicArgs& a) const {
  return Make(TrackApi::LogDemographic, &TrackUtils::WriteDemographic, a);
}
TrackCallPtr JsonTrackCallFactory::CreateAssociateTrack(const AssociateArgs& a) const {
  return Make(TrackApi::LogAssociate, &TrackUtils::WriteAssociate, a);
}
TrackCallPtr JsonTrackCallFactory::CreateVisitTrack(const VisitArgs& a) const {
  return Make(TrackApi::LogVisit, &TrackUtils::WriteVisit, a);
}
TrackCallPtr JsonTrackCallFactory::CreateSessionTrack(const SessionArgs& a) const {
  return Make(TrackApi::LogSession, &TrackUtils::WriteSession, a);
}
TrackCallPtr JsonTrackCallFactory::CreateInstallTrack(const InstallArgs& a) const {
  return Make(TrackApi::LogInstall, &TrackUtils::WriteInstall, a);
}
TrackCallPtr JsonTrackCallFactory::CreateUninstallTrack(const UninstallArgs& a) const {
  return Make(TrackApi::LogUninstall, &TrackUtils::WriteUninstall, a);
}
TrackCallPtr JsonTrackCallFactory::CreateMilestoneTrack(const MilestoneArgs& a) const {
  return Make(TrackApi::LogMilestone, &TrackUtils::WriteMilestone, a);
}
TrackCallPtr JsonTrackCallFactory::CreateLevelTrack(const LevelArgs& a) const {
  return Make(TrackApi::LogLevel, &TrackUtils::WriteLevel, a);
}
TrackCallPtr JsonTrackCallFactory::CreateEconomyTrack(const EconomyArgs& a) const {
  return Make(TrackApi::LogEconomy, &TrackUtils::WriteEconomy, a);
}
TrackCallPtr JsonTrackCallFactory::CreatePaymentTrack(const PaymentArgs& a) const {
  return Make(TrackApi::LogPayment, &TrackUtils::WritePayment, a);
}
TrackCallPtr JsonTrackCallFactory::CreateMessageTrack(const MessageArgs& a) const {
  return Make(TrackApi::LogMessage, &TrackUtils::WriteMessage, a);
}
TrackCallPtr JsonTrackCallFactory::CreateMessageClickSendKeyTrack(const MessageClickSendKeyArgs& a) const {
  return Make(TrackApi::LogMessageClickSendKey, &TrackUtils::WriteMessageClickSendKey, a);
}
TrackCallPtr JsonTrackCallFactory::CreateMessageClickTrack(const MessageClickArgs& a) const {
  return Make(TrackApi::LogMessageClick, &TrackUtils::WriteMessageClick, a);
}

TrackCallPtr JsonTrackCallFactory::CreateNumFriendsTrack(const NumFriendsArgs& a) const {
  return Make(TrackApi::LogNumFriends, &TrackUtils::WriteNumFriends, a);
}
TrackCallPtr JsonTrackCallFactory::CreateEncryptAssociateTrack(const EncryptAssociateArgs& a) const {
  return Make(TrackApi::LogEncryptAssociate, &TrackUtils::WriteEncryptAssociate, a);
}
TrackCallPtr JsonTrackCallFactory::CreateSocialNetworkTransitionTrack(const SocialNetworkTransitionArgs& a) const {
  return Make(TrackApi::LogSocialNetworkTransition, &TrackUtils::WriteSocialNetworkTransition, a);
}
TrackCallPtr JsonTrackCallFactory::CreateVisitSendKeyTrack(const VisitSendKeyArgs& a) const {
  return Make(TrackApi::LogVisitSendKey, &TrackUtils::WriteVisitSendKey, a);
}
TrackCallPtr JsonTrackCallFactory::CreatePreInstallTrack(const PreInstallArgs& a) const {
  return Make(TrackApi::LogPreInstall, &TrackUtils::WritePreInstall, a);
}
// Shares its struct and writer with CreatePreinstallSendkeyTrack. The two calls differ only in
// type name, so a change to WriteSendKeyInstall affects both events.
TrackCallPtr JsonTrackCallFactory::CreateInstallSendKeyTrack(const SendKeyInstallArgs& a) const {
  return Make(TrackApi::LogInstallSendKey, &TrackUtils::WriteSendKeyInstall, a);
}
TrackCallPtr JsonTrackCallFactory::CreatePreinstallSendkeyTrack(const SendKeyInstallArgs& a) const {
  return Make(TrackApi::LogPreinstallSendkey, &TrackUtils::WriteSendKeyInstall, a);
}
TrackCallPtr JsonTrackCallFactory::CreateUserAgentTrack(const UserAgentArgs& a) const {
  return Make(TrackApi::LogUserAgent, &TrackUtils::WriteUserAgent, a);
}
TrackCallPtr JsonTrackCallFactory::CreateAppFriendTrack(const AppFriendArgs& a) const {
  return Make(TrackApi::LogAppFriend, &TrackUtils::WriteAppFriend, a);
}
TrackCallPtr JsonTrackCallFactory::CreateAuthTrack(const AuthArgs& a) const {
  return Make(TrackApi::LogAuth, &TrackUtils::WriteAuth, a);
}
TrackCallPtr JsonTrackCallFactory::CreateMessageSendKeyTrack(const MessageSendKeyArgs& a) const {
  return Make(TrackApi::LogMessageSendKey, &TrackUtils::WriteMessageSendKey, a);
}
TrackCallPtr JsonTrackCallFactory::CreateSocialTrack(const SocialArgs& a) const {
  return Make(TrackApi::LogSocial, &TrackUtils::WriteSocial, a);
}
// Purchase and use share GoodsArgs but have separate writers, so the compiler would not notice if
// the two writers were swapped.
TrackCallPtr JsonTrackCallFactory::CreateGoodsPurchaseTrack(const GoodsArgs& a) const {
  return Make(TrackApi::LogGoodsPurchase, &TrackUtils::WriteGoodsPurchase, a);
}
TrackCallPtr JsonTrackCallFactory::CreateGoodsUseTrack(const GoodsArgs& a) const {
  return Make(TrackApi::LogGoodsUse, &TrackUtils::WriteGoodsUse, a);
}

}  // namespace Qavix::Qdk::Services::Track
