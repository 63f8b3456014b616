#pragma once

// The preferences form of a track-call store: keys "<storagePrefix>PreferencesTrackStorage-<id>",
// lines in the queue-file format. No package builds it.

#include <memory>
#include <string>

#include "sdk/foundation/util/PreferencesBase.h"
#include "sdk/services/track/IBatchedTrackStorage.h"
#include "sdk/services/track/PreferencesJobStorage.h"
#include "sdk/services/track/TrackCallFactoryBase.h"

namespace Qavix::Qdk::Services::Track {

class PreferencesTrackStorage : public IBatchedTrackStorage {
 public:
  PreferencesTrackStorage(std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs,
                          std::shared_ptr<const TrackCallFactoryBase> trackCallFactory,
                          const std::string& storagePrefix, int maxConcurrentBatches);

  bool IsDisposed() const override { return _store->IsDisposed(); }
  // Loaded jobs are raised inside Init, so a listener must be there first.
  void Init() override;
  void Store(const TrackCallPtr& job) override { _store->Store(job); }
  int BeginBatch() override { return _store->BeginBatch(); }
  void EndBatch(int batchId) override { _store->EndBatch(batchId); }
  void Dispose() override { _store->Dispose(); }

  PreferencesJobStorage<TrackCallPtr>& Inner() { return *_store; }

 private:
  std::unique_ptr<PreferencesJobStorage<TrackCallPtr>> _store;
};

}  // namespace Qavix::Qdk::Services::Track
