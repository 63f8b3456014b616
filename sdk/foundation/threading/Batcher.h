#pragma once

// Collects jobs in a bounded first-in-first-out queue and hands them in batches to a run function.
// Policy:
// - A batch leaves on a heartbeat when MaxBatchSize jobs are queued, or IntervalTimeSpan after the
//   previous batch was formed, and only while fewer than MaxConcurrentBatches are in flight; the
//   first batch (and the first after SendBatchImmediately) leaves on the first beat that finds a
//   job. One pass may send several batches. Intervals run on the monotonic clock.
// - A batch the run function hands straight back for a retry (it cannot leave now: offline, before
//   login) stops the size trigger: until a batch leaves, only the interval makes a beat due, so a
//   full queue that cannot be sent is not cycled on every beat.
// - A full queue drops its OLDEST job (OnJobDropped, QueueSizeExceeded); the new job is kept.
// - OnBeforeBatch handlers may cancel jobs of the batch about to leave (OnJobDropped, Canceled).
// - CountedRetry re-queues each job at the back with one more retry, dropping those that reached
//   MaxRetries (MaxRetriesReached); UncountedRetry re-queues them unchanged; there is no back-off.
// - Paused, beats send nothing; Add still queues; SendBatchImmediately sends anyway.
// - Handlers and the run function are not guarded: an exception leaves the pass, but only after
//   the pass has put every detached job back in order and cleared its updating flag.
// - After each beat and each Add, the batcher tells the heartbeat when its next batch is due
//   (BeatAgainWithin), so a heartbeat that skips beats while nothing is due still beats by then; a queue
//   handed straight back asks for none.
// Everything runs on the heartbeat's thread (the main thread in the game); there are no locks.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/IMonotonicClock.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/threading/BatcherSettings.h"
#include "sdk/foundation/threading/BatcherTypes.h"
#include "sdk/foundation/threading/IHeartBeat.h"
#include "sdk/foundation/util/Notification.h"

namespace Qavix::Core::Threading {

template <typename TJob>
class Batcher {
 public:
  using DroppedNotification = Util::Notification<const Batcher&, const JobDroppedEventArgs<TJob>&>;
  using BeforeBatchNotification = Util::Notification<const Batcher&, const JobBatchEventArgs<TJob>&>;
  // "Never": the first due check after construction always passes.
  static constexpr std::chrono::nanoseconds Never = std::chrono::nanoseconds::min();

  // `runJob` is any of the three run-function forms. With a missing heartbeat or run function the
  // batcher reports the failed precondition, is not on the heartbeat and must not be used.
  template <typename F>
  Batcher(std::shared_ptr<IHeartBeat> heartBeat, F runJob, std::shared_ptr<BatcherSettings> settings = nullptr,
          Engine::Tasks::IMonotonicClock* clock = nullptr)
      : _clock(clock ? *clock : Engine::Tasks::SystemClock()) {
    RunJobRetryTypeDelegate<TJob> run = Wrap(std::move(runJob));
    const bool hasBeat = Preconditions::NotNull(heartBeat.get(), "heartBeat");
    const bool hasRun = Preconditions::True(static_cast<bool>(run), "runJob");
    if (!hasBeat || !hasRun) return;
    _settings = settings ? std::move(settings) : std::make_shared<BatcherSettings>(BatcherSettings::Defaults());
    _runJob = std::move(run);
    _heartBeat = std::move(heartBeat);
    _beatToken = _heartBeat->AddHeartBeat([this] { OnBeat(); });
  }
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;
  virtual ~Batcher() {
    *_alive = false;
    Dispose(true);
  }

  void Dispose() { Dispose(true); }
  virtual void Dispose(bool disposing) {
    if (_disposed) return;
    if (disposing && _heartBeat && _beatToken) _heartBeat->RemoveHeartBeat(*_beatToken);
    _beatToken.reset();
    _disposed = true;
  }

  DroppedNotification& OnJobDropped() { return _onJobDropped; }
  BeforeBatchNotification& OnBeforeBatch() { return _onBeforeBatch; }

  bool IsPaused() const { return _isPaused; }
  void SetIsPaused(bool paused) {
    _isPaused = paused;
    AskForBeat();
  }
  void Pause() { _isPaused = true; }
  void Resume() {
    _isPaused = false;
    AskForBeat();
  }
  // On the batcher's monotonic clock; Never before the first batch.
  std::chrono::nanoseconds TimeOfLastBatch() const { return _timeOfLastBatch; }
  void SetTimeOfLastBatch(std::chrono::nanoseconds value) { _timeOfLastBatch = value; }

  void Add(TJob job) {
    if (!CheckNotDisposed()) return;
    Enqueue(QueuedJob{std::move(job), 0});
    AskForBeat();
  }
  template <typename Range>
  void Add(const Range* jobs) {
    const bool live = CheckNotDisposed();
    const bool present = Preconditions::NotNull(jobs, "jobs");
    if (!live || !present) return;
    for (const auto& job : *jobs) Enqueue(QueuedJob{job, 0});
    AskForBeat();
  }
  void Add(const std::vector<TJob>& jobs) { Add(&jobs); }

  void SendBatchImmediately() {
    if (!CheckNotDisposed()) return;
    _timeOfLastBatch = Never;
    ProcessQueue(true);
  }

  int MaxQueuedJobs() const { return Read(&BatcherSettings::MaxQueuedJobs); }
  void SetMaxQueuedJobs(int value) { Write(&BatcherSettings::SetMaxQueuedJobs, value, value > 0, "value > 0"); }
  int MaxConcurrentBatches() const { return Read(&BatcherSettings::MaxConcurrentBatches); }
  void SetMaxConcurrentBatches(int value) {
    Write(&BatcherSettings::SetMaxConcurrentBatches, value, value > 0, "value > 0");
  }
  int MaxBatchSize() const { return Read(&BatcherSettings::MaxBatchSize); }
  void SetMaxBatchSize(int value) { Write(&BatcherSettings::SetMaxBatchSize, value, value > 0, "value > 0"); }
  int MaxRetries() const { return Read(&BatcherSettings::MaxRetries); }
  void SetMaxRetries(int value) { Write(&BatcherSettings::SetMaxRetries, value, value >= 0, "value >= 0"); }
  std::chrono::nanoseconds IntervalTimeSpan() const {
    if (!CheckNotDisposed() || !_settings) return std::chrono::nanoseconds::zero();
    return _settings->IntervalTimeSpan();
  }
  void SetIntervalTimeSpan(std::chrono::nanoseconds value) {
    Write(&BatcherSettings::SetIntervalTimeSpan, value, value >= std::chrono::nanoseconds::zero(),
          "value >= TimeSpan.Zero");
  }
  float Interval() const { return DurationToSeconds(IntervalTimeSpan()); }
  void SetInterval(float seconds) { SetIntervalTimeSpan(SecondsToDuration(seconds)); }

  int QueuedJobs() const { return _disposed ? 0 : static_cast<int>(_queuedJobs.size()); }
  int RunningBatches() const { return _numRunning; }

  // Takes batches off the queue for the caller, without events, run function or bookkeeping.
  std::vector<std::vector<TJob>> DrainBatches() {
    std::vector<std::vector<TJob>> batches;
    if (!CheckNotDisposed()) return batches;
    while (!_queuedJobs.empty() && _numRunning < _settings->MaxConcurrentBatches()) {
      std::vector<TJob> batch;
      const std::size_t size = BatchSize();
      while (!_queuedJobs.empty() && batch.size() < size) {
        batch.push_back(std::move(_queuedJobs.front().job));
        _queuedJobs.pop_front();
      }
      batches.push_back(std::move(batch));
    }
    return batches;
  }

 private:
  struct QueuedJob {
    TJob job;
    int retries = 0;
  };
  using Queue = std::deque<QueuedJob>;

  template <typename F>
  static RunJobRetryTypeDelegate<TJob> Wrap(F runJob) {
    using Jobs = const std::vector<TJob>&;
    if constexpr (std::is_invocable_v<F&, Jobs, std::function<void(BatchRetryType)>>) {
      return RunJobRetryTypeDelegate<TJob>(std::move(runJob));
    } else if constexpr (std::is_invocable_v<F&, Jobs, std::function<void(bool)>>) {
      RunJobRetryDelegate<TJob> inner(std::move(runJob));
      if (!inner) return {};
      return [inner](Jobs jobs, std::function<void(BatchRetryType)> done) {
        inner(jobs, [done](bool retry) { done(retry ? BatchRetryType::CountedRetry : BatchRetryType::None); });
      };
    } else {
      static_assert(std::is_invocable_v<F&, Jobs, std::function<void()>>, "not a batch run function");
      RunJobDelegate<TJob> inner(std::move(runJob));
      if (!inner) return {};
      return [inner](Jobs jobs, std::function<void(BatchRetryType)> done) {
        inner(jobs, [done] { done(BatchRetryType::None); });
      };
    }
  }

  bool CheckNotDisposed() const { return static_cast<bool>(Preconditions::False(_disposed, "disposed")); }

  int Read(int (BatcherSettings::*getter)() const) const {
    if (!CheckNotDisposed() || !_settings) return 0;
    return ((*_settings).*getter)();
  }
  template <typename V>
  void Write(void (BatcherSettings::*setter)(V), V value, bool valid, const char* check) {
    const bool live = CheckNotDisposed();
    const bool ok = Preconditions::True(valid, check);
    if (live && ok && _settings) ((*_settings).*setter)(value);
  }

  std::size_t BatchSize() const {
    const int size = _settings->MaxBatchSize();
    return size > 0 ? static_cast<std::size_t>(size) : 1;
  }

  void Enqueue(QueuedJob entry) {
    const auto limit = static_cast<std::size_t>(std::max(0, _settings ? _settings->MaxQueuedJobs() : 0));
    while (!_queuedJobs.empty() && _queuedJobs.size() >= limit) {
      QueuedJob oldest = std::move(_queuedJobs.front());
      _queuedJobs.pop_front();
      _onJobDropped.Raise(
          *this, JobDroppedEventArgs<TJob>{std::move(oldest.job), JobDroppedCause::QueueSizeExceeded, std::nullopt});
    }
    _queuedJobs.push_back(std::move(entry));
  }

  void OnBeat() {
    if (CheckNotDisposed() && !_isPaused) ProcessQueue(false);
    AskForBeat();
  }

  // When jobs wait and a batch may leave, the beat at which the next one is due. A batch in flight
  // ends through its callback, on a beat of its own; a queue handed straight back (offline, before login,
  // backing off) waits for a beat that comes for another reason, so a queue that cannot leave does not
  // wake an idle window.
  void AskForBeat() {
    if (_disposed || !_heartBeat || _isPaused || _heldBack || _queuedJobs.empty() ||
        _numRunning >= _settings->MaxConcurrentBatches()) {
      return;
    }
    std::chrono::nanoseconds within{0};
    if (_queuedJobs.size() < BatchSize() && _timeOfLastBatch != Never) {
      within = _timeOfLastBatch + _settings->IntervalTimeSpan() - _clock.Now();
    }
    _heartBeat->BeatAgainWithin(within);
  }

  bool IsDue(std::chrono::nanoseconds now) const {
    if (!_heldBack && _queuedJobs.size() >= BatchSize()) return true;
    return _timeOfLastBatch == Never || now - _timeOfLastBatch >= _settings->IntervalTimeSpan();
  }

  void ProcessQueue(bool ignorePaused) {
    if (_updating) return;
    _updating = true;
    const auto now = _clock.Now();
    if (_queuedJobs.empty() || _numRunning >= _settings->MaxConcurrentBatches() || !IsDue(now)) {
      _updating = false;
      return;
    }
    Queue passQueue;
    passQueue.swap(_queuedJobs);
    std::vector<QueuedJob> batch;
    bool formed = false;
    // Puts the pass queue back with late arrivals behind it. On a throw, the batch being formed
    // goes back to the front first, so no detached job is lost.
    auto restore = [&] {
      for (auto it = batch.rbegin(); it != batch.rend(); ++it) passQueue.push_front(std::move(*it));
      batch.clear();
      if (formed) _timeOfLastBatch = now;
      for (auto& late : _queuedJobs) passQueue.push_back(std::move(late));
      _queuedJobs.swap(passQueue);
      _updating = false;
    };
    try {
      while (!passQueue.empty()) {
        if (_numRunning >= _settings->MaxConcurrentBatches() || (_isPaused && !ignorePaused)) break;
        const std::size_t size = BatchSize();
        while (!passQueue.empty() && batch.size() < size) {
          batch.push_back(std::move(passQueue.front()));
          passQueue.pop_front();
        }
        if (_onBeforeBatch.HasSubscribers()) FilterCanceled(batch);
        if (!batch.empty()) RunBatch(batch);
        batch.clear();
        formed = true;
      }
    } catch (...) {
      restore();
      throw;
    }
    restore();
  }

  void FilterCanceled(std::vector<QueuedJob>& batch) {
    std::vector<CancelableJob<TJob>> wrappers;
    wrappers.reserve(batch.size());
    for (const auto& entry : batch) wrappers.emplace_back(entry.job);
    _onBeforeBatch.Raise(*this, JobBatchEventArgs<TJob>{wrappers});
    std::vector<QueuedJob> kept;
    kept.reserve(batch.size());
    for (std::size_t i = 0; i < batch.size(); ++i) {
      if (i < wrappers.size() && wrappers[i].IsCanceled) {
        _onJobDropped.Raise(
            *this, JobDroppedEventArgs<TJob>{batch[i].job, JobDroppedCause::Canceled, wrappers[i].CancelReason});
      } else {
        kept.push_back(std::move(batch[i]));
      }
    }
    batch.swap(kept);
  }

  void RunBatch(std::vector<QueuedJob>& batch) {
    std::vector<TJob> jobs;
    jobs.reserve(batch.size());
    for (const auto& entry : batch) jobs.push_back(entry.job);
    auto entries = std::make_shared<std::vector<QueuedJob>>(batch);
    auto alive = _alive;
    auto reported = std::make_shared<bool>(false);
    auto inCall = std::make_shared<bool>(true);
    // Counted before the call, so a callback made inside the run function balances it.
    ++_numRunning;
    try {
      _runJob(jobs, [this, entries, alive, reported, inCall](BatchRetryType retry) {
        if (!*alive || *reported) return;
        *reported = true;
        _heldBack = *inCall && retry != BatchRetryType::None;
        Completed(*entries, retry);
        --_numRunning;
      });
      *inCall = false;
      if (!*reported) _heldBack = false;
    } catch (...) {
      // The batch did not leave: its jobs go back to the queue with the rest of the pass.
      if (!*reported) {
        *reported = true;
        --_numRunning;
      }
      throw;
    }
  }

  void Completed(std::vector<QueuedJob>& entries, BatchRetryType retry) {
    switch (retry) {
      case BatchRetryType::None:
        break;
      case BatchRetryType::CountedRetry: {
        const int maxRetries = _disposed ? 0 : _settings->MaxRetries();
        for (auto& entry : entries) {
          if (entry.retries >= maxRetries) {
            _onJobDropped.Raise(*this, JobDroppedEventArgs<TJob>{std::move(entry.job),
                                                                 JobDroppedCause::MaxRetriesReached, std::nullopt});
          } else {
            ++entry.retries;
            Enqueue(std::move(entry));
          }
        }
        break;
      }
      case BatchRetryType::UncountedRetry:
        if (!_disposed) {
          for (auto& entry : entries) Enqueue(std::move(entry));
        }
        break;
    }
  }

  std::shared_ptr<IHeartBeat> _heartBeat;
  std::optional<IHeartBeat::Token> _beatToken;
  RunJobRetryTypeDelegate<TJob> _runJob;
  std::shared_ptr<BatcherSettings> _settings;
  Engine::Tasks::IMonotonicClock& _clock;
  DroppedNotification _onJobDropped;
  BeforeBatchNotification _onBeforeBatch;
  bool _isPaused = false;
  std::chrono::nanoseconds _timeOfLastBatch = Never;
  Queue _queuedJobs;
  int _numRunning = 0;
  bool _disposed = false;
  bool _updating = false;
  // The last batch came straight back from the run function for a retry.
  bool _heldBack = false;
  // Late callbacks after the batcher itself is gone do nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Qavix::Core::Threading
