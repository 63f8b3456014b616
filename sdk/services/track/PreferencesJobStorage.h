#pragma once

// Keeps queued jobs as strings in the preferences store, one key per batch (a persisted format;
// no package builds this store, the file store is the one in use):
//   <prefix><batchId>      the batch's serialized jobs, oldest first, separated by "\n"
//   <prefix><batchId>-cnt  jobs stored into that batch since it became current (keeps counting past
//                          MaxCallsPerBatch, while the string keeps only the newest MaxCallsPerBatch)
//   <prefix>MaxBatchId     the highest batch id that ever received a job
// Init reads every batch back (a piece that does not deserialize is skipped and counted), raises
// OnJobLoaded for each job at once, and deletes the batch strings. Preference errors while storing
// are swallowed: the job is simply not kept. Everything runs on the caller's (main) thread.

#include <exception>
#include <memory>
#include <string>

#include "sdk/foundation/util/PreferencesBase.h"
#include "sdk/services/track/IBatchedJobStorage.h"
#include "sdk/services/track/IJobSerializer.h"
#include "sdk/services/track/TrackPreconditions.h"

namespace Qavix::Qdk::Services::Track {

// Names the store's category for the SDK logger.
struct PreferencesJobStorageLog {};

template <typename TJob>
class PreferencesJobStorage : public IBatchedJobStorage<TJob> {
 public:
  PreferencesJobStorage(std::shared_ptr<Qavix::Core::Util::PreferencesBase> prefs, int maxConcurrentBatches,
                        std::string prefsPrefix, std::shared_ptr<const IJobSerializer<TJob>> serializer)
      : PrefsPrefix(std::move(prefsPrefix)),
        PrefsMaxBatchIdKey(PrefsPrefix + "MaxBatchId"),
        _prefs(std::move(prefs)),
        _maxConcurrentBatches(maxConcurrentBatches),
        _serializer(std::move(serializer)) {
    bool ok = TrackPreconditions::Check(_prefs != nullptr, "prefs");
    ok = TrackPreconditions::Check(!PrefsPrefix.empty(), "prefsPrefix") && ok;
    ok = TrackPreconditions::Check(_serializer != nullptr, "serializer") && ok;
    _usable = ok;
  }
  ~PreferencesJobStorage() override { Dispose(); }

  const std::string PrefsPrefix;
  const std::string PrefsMaxBatchIdKey;
  int MaxCallsPerBatch = 100;
  bool SavePreferences = true;

  bool IsDisposed() const override { return _disposed; }
  int SkippedCount() const { return _skipped; }
  int CurrentBatchId() const { return _currentBatchId; }

  void Init() override {
    bool ok = TrackPreconditions::Check(_usable && !_initialized && !_disposed, "!initialized && !disposed");
    ok = TrackPreconditions::Check(this->OnJobLoaded.HasListeners(), "OnJobLoaded") && ok;
    if (!ok) return;
    _initialized = true;
    const int maxId = _prefs->GetInt(PrefsMaxBatchIdKey, _maxConcurrentBatches);
    for (int id = 0; id <= maxId; ++id) {
      const std::string key = BatchKey(id);
      const std::string batch = _prefs->GetString(key, "");
      std::size_t start = 0;
      while (start < batch.size()) {
        auto end = batch.find('\n', start);
        if (end == std::string::npos) end = batch.size();
        const std::string piece = batch.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        TJob job{};
        const auto comma = piece.rfind(',');
        if (comma != std::string::npos) {
          try {
            job = _serializer->Deserialize(piece.substr(0, comma), piece.substr(comma + 1));
          } catch (...) { job = TJob{}; }
        }
        if (!job) {
          ++_skipped;
          continue;
        }
        JobEventArgs<TJob> args{std::move(job)};
        this->OnJobLoaded.Raise(this, args);
      }
      _prefs->DeleteKey(key);
    }
  }

  void Store(const TJob& job) override {
    bool ok = TrackPreconditions::Check(static_cast<bool>(job), "!job.Equals(default(TJob))");
    ok = TrackPreconditions::Check(_initialized && !_disposed, "Store: initialized && !disposed") && ok;
    if (!ok) return;
    try {
      const std::string line = _serializer->Serialize(job);
      const std::string key = BatchKey(_currentBatchId);
      const int c = _prefs->GetInt(CountKey(_currentBatchId), 0);
      if (c == 0) {
        _prefs->SetString(key, line);
      } else {
        std::string batch = _prefs->GetString(key, "");
        if (c >= MaxCallsPerBatch) {
          const auto first = batch.find('\n');
          batch = first == std::string::npos ? std::string() : batch.substr(first + 1);
        }
        if (!batch.empty()) batch.push_back('\n');
        batch += line;
        _prefs->SetString(key, batch);
      }
      _prefs->SetInt(CountKey(_currentBatchId), c + 1);
      if (_prefs->GetInt(PrefsMaxBatchIdKey, 0) < _currentBatchId) _prefs->SetInt(PrefsMaxBatchIdKey, _currentBatchId);
      if (SavePreferences) _prefs->Save();
    } catch (...) {
      // Not kept; the job still goes out with its batch.
    }
  }

  int BeginBatch() override {
    if (!TrackPreconditions::Check(_initialized && !_disposed, "BeginBatch: initialized && !disposed")) return 0;
    const int old = _currentBatchId;
    _currentBatchId = old + 1 > _maxConcurrentBatches ? 0 : old + 1;
    // The next Store overwrites the string, because the count then reads 0.
    _prefs->DeleteKey(CountKey(_currentBatchId));
    return old;
  }

  void EndBatch(int batchId) override {
    if (!TrackPreconditions::Check(_initialized && !_disposed, "EndBatch: initialized && !disposed")) return;
    try {
      _prefs->DeleteKey(BatchKey(batchId));
      _prefs->DeleteKey(CountKey(batchId));
      if (SavePreferences) _prefs->Save();
    } catch (...) {}
  }

  void Dispose() override {
    if (_disposed) return;
    _disposed = true;
    if (_usable && SavePreferences) _prefs->Save();
  }

  std::string BatchKey(int id) const { return PrefsPrefix + std::to_string(id); }
  std::string CountKey(int id) const { return PrefsPrefix + std::to_string(id) + "-cnt"; }

 private:
  std::shared_ptr<Qavix::Core::Util::PreferencesBase> _prefs;
  int _maxConcurrentBatches;
  std::shared_ptr<const IJobSerializer<TJob>> _serializer;
  bool _usable = false;
  bool _initialized = false;
  bool _disposed = false;
  int _currentBatchId = 0;
  int _skipped = 0;
};

}  // namespace Qavix::Qdk::Services::Track
