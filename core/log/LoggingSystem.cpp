/*
 * Buffers log lines in shared state and writes them in batches. Append stamps a line, stores it,
 * and either queues a flush on the pool or arms a single autosave timer. Both routes, like Flush
 * and ReadLogs, end in ClearBuffer, which takes the whole buffer under the flush lock, writes it
 * line by line and tells the listeners. Timer and pool callbacks hold the state by shared pointer,
 * so it lives until they finish.
 */
#include "core/log/LoggingSystem.h"

#include "core/log/ConsoleOutput.h"
#include "core/log/LogTime.h"

#include <utility>

LoggingSystem::LoggingSystem() : _state(std::make_shared<State>()) {}

LoggingSystem::~LoggingSystem() {
  Terminate();
  if (_callbacksRegistered) { UnsubscribeEngineErrors(_engineErrorsSubscription); }
}

std::uint64_t LoggingSystem::AddLogListener(LogListener listener) {
  std::lock_guard<std::mutex> guard(_state->listenerMutex);
  const std::uint64_t id = _state->nextListenerId++;
  _state->listeners.emplace_back(id, std::move(listener));
  return id;
}

void LoggingSystem::RemoveLogListener(std::uint64_t id) {
  std::lock_guard<std::mutex> guard(_state->listenerMutex);
  auto& list = _state->listeners;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->first == id) {
      list.erase(it);
      return;
    }
  }
}

void LoggingSystem::Initialize(LoggerConfig config) {
  // A set writer marks the system as initialized. It is read without a lock, so Initialize must
  // finish before other threads use the object.
  if (_state->writer) { return; }
  _state->config = std::move(config);
  _state->isRunning = true;
  _state->writer = std::make_unique<LogFileIO>(_state->config, _state->fileSystemSyncer);
  if (_state->config.EnableNativeLogs) { EnableNativeLogs(); }
}

void LoggingSystem::EnableNativeLogs() {
  if (_callbacksRegistered) { return; }
  _callbacksRegistered = true;
  // A weak pointer keeps the subscription from holding the state alive; an engine error that
  // arrives after the state is gone is ignored.
  std::weak_ptr<State> weak = _state;
  _engineErrorsSubscription = SubscribeEngineErrors([weak](const std::string& message, const std::string& stackTrace) {
    if (std::shared_ptr<State> state = weak.lock()) {
      Append(state, stackTrace.empty() ? message : message + "\n" + stackTrace, LogLevel::Error);
    }
  });
}

void LoggingSystem::Log(std::string message, LogLevel type) {
  Append(_state, std::move(message), type);
}

void LoggingSystem::Append(const std::shared_ptr<State>& shared, std::string message, LogLevel type) {
  State& state = *shared;
  if (!state.writer) { return; }
  if (state.config.EnableConsoleLogs) { WriteConsole(message); }
  LogMessage line{type, std::move(message), LogTime::FormatLineTime(state.config.TimeProvider->GetTime())};
  bool flushNow;
  {
    std::lock_guard<std::mutex> guard(state.bufferMutex);
    state.currentMessages.push_back(std::move(line));
    // With a MaxEntryCount of 10, the tenth waiting line asks for a flush. The decision is made
    // under the mutex, but the flush is queued after its release.
    flushNow = static_cast<int>(state.currentMessages.size()) >= state.config.MaxEntryCount ||
               state.config.AutoSaveInterval <= std::chrono::milliseconds::zero();
  }
  if (flushNow) {
    QueueFlush(shared);
  } else if (!state.autosaveArmed.exchange(true)) {
    ScheduleAutosave(shared);
  }
}

std::string LoggingSystem::ReadLogs() {
  if (!_state->writer) { return std::string(); }
  // Flushing first puts the lines still in memory into the files before they are read. Both steps
  // block the caller.
  Flush();
  Engine::Tasks::Task<std::string> read = _state->writer->ReadLogs();
  read.Wait();
  return read.IsCompletedSuccessfully() ? read.Result() : std::string();
}

void LoggingSystem::Terminate() {
  // Stops the autosave but writes nothing itself. The writer stays, so waiting lines can still go
  // out through Flush or a full buffer.
  _state->isRunning = false;
  _state->autosaveCancel.Cancel();
}

void LoggingSystem::Flush() {
  if (_state->writer) { ClearBuffer(_state).Wait(); }
}

std::string LoggingSystem::CurrentLogFile() const {
  return _state->writer ? _state->writer->CurrentLogFile() : std::string();
}

Engine::Tasks::Task<bool> LoggingSystem::ClearBuffer(const std::shared_ptr<State>& state) {
  return state->lock.Lock([state] {
    {
      std::lock_guard<std::mutex> guard(state->bufferMutex);
      // The other vector is empty here, because each flush clears it before giving up the flush
      // lock. Swapping therefore leaves an empty buffer and blocks logging threads only for a
      // moment, not for the writing.
      std::swap(state->currentMessages, state->messagesBeingWritten);
    }
    bool completed = true;
    try {
      for (const LogMessage& message : state->messagesBeingWritten) {
        const std::string line = message.Format();
        state->writer->WriteToFile(line).Wait();
        // Listeners are copied and called outside the mutex, so one may add or remove listeners
        // during its call. One removed meanwhile may still get this line.
        std::vector<LogListener> listeners;
        {
          std::lock_guard<std::mutex> guard(state->listenerMutex);
          for (const auto& entry : state->listeners) { listeners.push_back(entry.second); }
        }
        for (const LogListener& listener : listeners) { listener(line); }
      }
    } catch (...) { completed = false; }
    state->messagesBeingWritten.clear();
    return Engine::Tasks::Task<bool>::FromResult(completed);
  });
}

void LoggingSystem::QueueFlush(const std::shared_ptr<State>& state) {
  // One queued flush at a time is enough: it takes every line waiting when it starts.
  if (state->flushQueued.exchange(true)) { return; }
  Engine::Tasks::ThreadPool::Default().Post([state] {
    // Reset before the buffer is taken. If it were reset afterwards, a line added between the swap
    // and the reset would find a flush marked as queued and get none of its own.
    state->flushQueued = false;
    ClearBuffer(state).Wait();
  });
}

// Runs one delay per arming and does not repeat by itself. With 10000 ms, lines at 0 s and 4 s are
// both written at about 10 s; a line at 12 s then arms the next autosave, due at about 22 s.
void LoggingSystem::ScheduleAutosave(const std::shared_ptr<State>& state) {
  if (!state->isRunning || state->autosaveStopped) { return; }
  try {
    Engine::Tasks::Task<>::Delay(state->config.AutoSaveInterval, state->autosaveCancel.Token(), state->config.Clock)
        .OnCompleted([state] {
          if (!state->isRunning || state->autosaveCancel.IsCancellationRequested()) { return; }
          // Disarmed before the buffer is taken: a line that comes after arms the next autosave.
          state->autosaveArmed = false;
          try {
            ClearBuffer(state).Wait();
          } catch (...) {
            state->autosaveStopped = true;  // the autosave ends quietly, as it would with a broken file
          }
        });
  } catch (...) {}
}
