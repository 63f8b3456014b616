/*
 * Wires the analytics parts together, hands them out and shuts them down. The constructor checks
 * its three arguments and then creates the parts in dependency order, with the one shared state
 * and hooks object passed to those that need them. The getters give out shared pointers until
 * Dispose is called and null afterwards. Dispose goes from the service, which uses the others,
 * down to the shared state.
 */
#include "sdk/services/analytics/AnalyticsPackage.h"

#include "sdk/foundation/results/Preconditions.h"

namespace Qavix::Metrics::Analytics {

using Qavix::Core::Preconditions;

AnalyticsPackage::AnalyticsPackage(AnalyticsSettingsPtr settings,
                                   std::shared_ptr<Adapters::TrackServiceBase> trackService,
                                   std::shared_ptr<Qavix::Core::Util::PreferencesBase> preferences) {
  // The results are joined with &= and not &&, so that the later arguments are still checked after
  // an earlier one fails.
  bool ok = Preconditions::NotNull(settings, "settings");
  ok &= static_cast<bool>(Preconditions::NotNull(trackService, "trackService"));
  ok &= static_cast<bool>(Preconditions::NotNull(preferences, "preferences"));
  // Leaves the part pointers null. The getters then return null, and Dispose skips them through
  // its own null tests.
  if (!ok) return;
  // Has to be read before settings is moved into the shared state on the next line.
  const bool trackNonCritical = settings->TrackNonCritical;
  mSharedState =
      std::make_shared<Analytics::SharedState>(std::move(settings), std::move(trackService), std::move(preferences));
  mHooks = std::make_shared<Analytics::AnalyticsHooks>();
  mSampler = std::make_shared<Analytics::AnalyticsSampler>(trackNonCritical);
  // The telemetry comes before the service because the service takes it as an argument. Inside
  // this class the plain part names mean the getter methods, hence the Analytics:: prefix on the
  // types.
  mTelemetry = std::make_shared<Analytics::AnalyticsTelemetry>(mSharedState, mHooks);
  mService = std::make_shared<Analytics::AnalyticsService>(mSharedState, mHooks, mSampler, mTelemetry);
}

AnalyticsPackage::~AnalyticsPackage() = default;

std::shared_ptr<AnalyticsService> AnalyticsPackage::AnalyticsService() const {
  // The check passes while mDisposed is false. After disposal it reports the misuse and the caller
  // gets null, even though the part itself still exists.
  if (!Preconditions::False(mDisposed, "AnalyticsPackage was already disposed when getting AnalyticsService")) {
    return nullptr;
  }
  return mService;
}

std::shared_ptr<AnalyticsHooks> AnalyticsPackage::AnalyticsHooks() const {
  if (!Preconditions::False(mDisposed, "AnalyticsPackage was already disposed when getting AnalyticsHooks")) {
    return nullptr;
  }
  return mHooks;
}

std::shared_ptr<AnalyticsSampler> AnalyticsPackage::AnalyticsSampler() const {
  if (!Preconditions::False(mDisposed, "AnalyticsPackage was already disposed when getting AnalyticsSampler")) {
    return nullptr;
  }
  return mSampler;
}

std::shared_ptr<AnalyticsTelemetry> AnalyticsPackage::AnalyticsTelemetry() const {
  if (!Preconditions::False(mDisposed, "AnalyticsPackage was already disposed when getting AnalyticsTelemetry")) {
    return nullptr;
  }
  return mTelemetry;
}

void AnalyticsPackage::Dispose(bool disposing) {
  if (mDisposed) return;
  // Set before the parts are disposed, so a call that comes back in here during the work returns
  // at once.
  mDisposed = true;
  // With disposing false the package is just marked, and its parts are left alone.
  if (!disposing) return;
  // The service goes first because its own Dispose still unbinds the acquisition adapter from the
  // hooks. The shared state, which the telemetry and the service both hold, goes last.
  if (mService) mService->Dispose();
  if (mTelemetry) mTelemetry->Dispose();
  if (mSampler) mSampler->Dispose();
  if (mHooks) mHooks->Dispose();
  if (mSharedState) mSharedState->Dispose();
}

}  // namespace Qavix::Metrics::Analytics
