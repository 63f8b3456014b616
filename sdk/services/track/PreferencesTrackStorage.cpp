/*
 * Wraps a PreferencesJobStorage of track calls and passes each job it loads on to this object's
 * own two events.
 */
#include "sdk/services/track/PreferencesTrackStorage.h"

#include "sdk/services/track/TrackJobSerializer.h"

namespace Qavix::Qdk::Services::Track {

PreferencesTrackStorage::PreferencesTrackStorage(std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
                                                 std::shared_ptr<const TrackCallFactoryBase> trackCallFactory,
                                                 const std::string& storagePrefix, int maxConcurrentBatches)
    : _store(std::make_unique<PreferencesJobStorage<TrackCallPtr>>(
          std::move(prefs), maxConcurrentBatches, storagePrefix + "PreferencesTrackStorage-",
          std::make_shared<TrackJobSerializer>(std::move(trackCallFactory)))) {
  // The lambda keeps this, so the object must stay at its address while the store can raise.
  _store->OnJobLoaded.Add([this](const void*, const JobEventArgs<TrackCallPtr>& e) {
    OnJobLoaded.Raise(this, e);
    TrackCallEventArgs args{e.Job};
    OnTrackCallsLoaded.Raise(this, args);
  });
}

void PreferencesTrackStorage::Init() {
  // The inner store's listener check is already met by the lambda above; without this one, Init
  // would delete saved batches unheard.
  if (!TrackPreconditions::Check(OnTrackCallsLoaded.HasListeners() || OnJobLoaded.HasListeners(), "OnJobLoaded"))
    return;
  _store->Init();
}

}  // namespace Qavix::Qdk::Services::Track
