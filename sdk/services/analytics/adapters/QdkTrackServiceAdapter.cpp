#include "sdk/services/analytics/adapters/QdkTrackServiceAdapter.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "sdk/services/common/ServiceSession.h"
#include "sdk/services/track/TrackEnums.h"

namespace Qavix::Metrics::Analytics::Adapters {

namespace Track = Qavix::Qdk::Services::Track;

QdkTrackServiceAdapter::QdkTrackServiceAdapter(
    std::shared_ptr<Qavix::Qdk::Services::Common::IServiceClient> serviceClient,
    std::shared_ptr<Track::BatchedTrackServiceBase> batchedTrackService)
    : mQdkServiceClient(std::move(serviceClient)),
      mQdkTrackService(batchedTrackService),
      mQdkBatchedTrackService(std::move(batchedTrackService)) {}

std::optional<Track::Taxonomy> QdkTrackServiceAdapter::ToTrackTaxonomy(const OptTaxonomy& taxonomy) {
  if (!taxonomy) return std::nullopt;
  return Track::Taxonomy(taxonomy->Kingdom, taxonomy->Phylum, taxonomy->Class, taxonomy->Family, taxonomy->Genus);
}

Track::TrackTimePoint QdkTrackServiceAdapter::ToTrackTime(const DateTime& time) {
  const std::int64_t ticks = time.Ticks() - DateTime::UnixEpochTicks;
  return Track::TrackTimePoint(std::chrono::duration_cast<Track::TrackTimePoint::duration>(
      std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks)));
}

Track::OptTime QdkTrackServiceAdapter::ToTrackTime(const OptDateTime& time) {
  if (!time) return std::nullopt;
  return ToTrackTime(*time);
}

std::int64_t QdkTrackServiceAdapter::ToInt32Amount(double amount) {
  if (std::isnan(amount)) return 0;
  const double t = std::trunc(amount);
  if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int64_t>(t);
}

int QdkTrackServiceAdapter::ParseLevel(const std::string& level) {
  int value = 0;
  const char* begin = level.data();
  const char* end = begin + level.size();
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || begin == end) return -1;
  return value;
}

void QdkTrackServiceAdapter::Chain(const Track::TrackTask& task, OnSuccess onSuccess) {
  if (!onSuccess) return;
  task.ContinueWith([onSuccess = std::move(onSuccess)](const Track::TrackTask& t) {
    if (!t.IsCompletedSuccessfully()) return;
    if (t.Result().IsSuccessful()) onSuccess();
  });
}

void QdkTrackServiceAdapter::LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy,
                                      const OptText& attribute, OnSuccess onSuccess) {
  Chain(mQdkTrackService->LogCount(counter, value, ToTrackTaxonomy(taxonomy), attribute), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogCount(const std::string& counter, std::int64_t value, const OptTaxonomy& taxonomy,
                                      const OptDateTime& overrideFromTime, const OptText& attribute,
                                      OnSuccess onSuccess) {
  Chain(mQdkTrackService->LogCount(counter, value, ToTrackTaxonomy(taxonomy), attribute, std::nullopt, std::nullopt,
                                   ToTrackTime(overrideFromTime)),
        std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogLevel(const std::string& level, OnSuccess onSuccess,
                                      const OptDateTime& clientDeviceTs) {
  Track::LevelArgs args;
  args.level = ParseLevel(level);
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  Chain(mQdkTrackService->LogLevel(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogMessage(const std::string& channel, const std::string& status,
                                        const OptDateTime& clientDeviceTs, const OptTaxonomy& taxonomy,
                                        OnSuccess onSuccess) {
  Track::MessageArgs args;
  std::vector<std::string> toQidList;
  if (mQdkServiceClient) {
    if (const auto session = mQdkServiceClient->Session()) toQidList.push_back(session->Qid().ToString());
  }
  args.toQidList = std::move(toQidList);
  args.channel = channel;
  args.overrideFromTime = ToTrackTime(clientDeviceTs);
  args.overrideTaxonomy = ToTrackTaxonomy(taxonomy);
  args.status = status;
  Chain(mQdkTrackService->LogMessage(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogMessageClick(const std::string& channel, const std::string& clickType,
                                             const OptTaxonomy& taxonomy, OnSuccess onSuccess,
                                             const OptDateTime& clientDeviceTs) {
  Track::MessageClickArgs args;
  args.overrideChannel = channel;
  args.clickType1 = clickType;
  args.overrideTaxonomy = ToTrackTaxonomy(taxonomy);
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  Chain(mQdkTrackService->LogMessageClick(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogMessageClickSendKey(const std::string& sendKey, const std::string& clickType,
                                                    OnSuccess onSuccess, const OptDateTime& clientDeviceTs) {
  Track::MessageClickSendKeyArgs args;
  args.sendKey = sendKey;
  args.clickType1 = clickType;
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  Chain(mQdkTrackService->LogMessageClickSendKey(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogInstall(const std::string& channel, const OptDateTime& overrideFromTime,
                                        OnSuccess onSuccess) {
  Track::InstallArgs args;
  args.channel = channel;
  args.overrideFromTime = ToTrackTime(overrideFromTime);
  Chain(mQdkTrackService->LogInstall(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogLanguage(const std::string& language, bool isChanged, const OptTaxonomy& taxonomy,
                                         OnSuccess onSuccess, const OptDateTime& clientDeviceTs) {
  Track::LanguageArgs args;
  args.language = language;
  args.taxonomy = ToTrackTaxonomy(taxonomy);
  args.isChanged = isChanged;
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  Chain(mQdkTrackService->LogLanguage(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogVisit(const std::string& channel, bool isActive, OnSuccess onSuccess,
                                      const OptDateTime& clientDeviceTs) {
  Track::VisitArgs args;
  args.isActive = isActive;
  args.channel = channel;
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  Chain(mQdkTrackService->LogVisit(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogSession(const DateTime& startSession, const DateTime& endSession,
                                        const OptDateTime& activeTime, const OptTaxonomy& taxonomy,
                                        const OptText& attribute1, OnSuccess onSuccess,
                                        const OptDateTime& clientDeviceTs) {
  Track::SessionArgs args;
  args.startTs = ToTrackTime(startSession);
  args.endTs = ToTrackTime(endSession);
  args.activeTime = ToTrackTime(activeTime);
  args.taxonomy = ToTrackTaxonomy(taxonomy);
  args.attribute1 = attribute1;
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  Chain(mQdkTrackService->LogSession(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogAssociate(const std::string& attribute, const std::string& value,
                                          const OptTaxonomy& taxonomy, OnSuccess onSuccess,
                                          const OptDateTime& clientDeviceTs) {
  Track::AssociateArgs args;
  args.attribute = attribute;
  args.value1 = value;
  args.taxonomy = ToTrackTaxonomy(taxonomy);
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  Chain(mQdkTrackService->LogAssociate(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogEconomy(double amount1, const std::string& currency1, const std::string& currencyFlow,
                                        double totalAmount, double amount2, double amount3, const OptTaxonomy& taxonomy,
                                        OnSuccess onSuccess, const OptDateTime& clientDeviceTs) {
  Track::EconomyArgs args;
  args.amount1 = ToInt32Amount(amount1);
  args.currency1 = currency1;
  args.taxonomy = ToTrackTaxonomy(taxonomy);
  args.currencyFlow = currencyFlow;
  args.amount2 = ToInt32Amount(amount2);
  args.amount3 = ToInt32Amount(amount3);
  args.totalAmount = ToInt32Amount(totalAmount);
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  Chain(mQdkTrackService->LogEconomy(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogPayment(const std::string& transactionId, const std::string& currency1, double amount1,
                                        const std::string& /*currency2*/, double amount2, OnSuccess onSuccess,
                                        const OptDateTime& clientDeviceTs) {
  Track::PaymentArgs args;
  args.amount1 = ToInt32Amount(amount1);
  args.currency1 = currency1;
  args.provider = Track::Provider::Android;
  args.transId = transactionId;
  args.amount2 = ToInt32Amount(amount2);
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  Chain(mQdkTrackService->LogPayment(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::LogDemographic(const Demographic& d, OnSuccess onSuccess,
                                            const OptDateTime& clientDeviceTs) {
  Track::DemographicArgs args;
  args.age = d.Age;
  args.firstName = d.FirstName;
  args.lastName = d.LastName;
  args.userName = d.UserName;
  args.gender = Track::TrackEnums::StringToGender(d.Gender.value_or(std::string()));
  args.email = d.Email;
  args.locale = d.Locale;
  args.timezone = d.Timezone;
  args.clientDeviceTs = ToTrackTime(clientDeviceTs);
  args.ageMax = d.AgeMax;
  args.ageMin = d.AgeMin;
  args.city = d.City;
  args.state = d.State;
  args.country = d.Country;
  args.zip = d.Zipcode;
  args.ip = d.Ip;
  args.ipCountry = d.IpCountry;
  args.phone = d.Phone;
  args.pictureUrl = d.PictureURL;
  if (d.EmailStatus) args.emailStatus = *d.EmailStatus ? "true" : "false";
  args.education = d.Education;
  args.birthdate = ToTrackTime(d.Birthdate);
  Chain(mQdkTrackService->LogDemographic(args), std::move(onSuccess));
}

void QdkTrackServiceAdapter::SendImmediately() {
  if (mQdkBatchedTrackService) mQdkBatchedTrackService->SendImmediately();
}

std::optional<std::int64_t> QdkTrackServiceAdapter::AppLoadId() {
  return mQdkTrackService->AppLoadId();
}
std::optional<std::int64_t> QdkTrackServiceAdapter::InitializeAppLoadId() {
  return mQdkTrackService->InitializeAppLoadId();
}
std::optional<std::int64_t> QdkTrackServiceAdapter::RefreshAppLoadId() {
  return mQdkTrackService->RefreshAppLoadId();
}

}  // namespace Qavix::Metrics::Analytics::Adapters
