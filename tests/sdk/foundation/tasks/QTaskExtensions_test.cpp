/*
 * Tests the helpers that attach callbacks to tasks and decide what the returned task becomes. One
 * family runs the callback whatever happened before, while the forwarding ones skip it when the
 * antecedent was cancelled or faulted and pass that outcome on. Others treat an unsuccessful
 * Result like a failure, write into a caller's completion source, or record a trace of callbacks.
 * Tracing is static and must be enabled before the callbacks are attached, then disabled again for
 * later tests.
 */
#include "sdk/foundation/tasks/QTaskExtensions.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/foundation/results/Result.h"
#include "tests/engine/tasks/ExceptionText.h"

using Engine::Tasks::Task;
using Engine::Tasks::TaskCompletionSource;
using Engine::Tasks::TaskStatus;
using Qavix::Core::Result;
using Qavix::Core::Tasks::CallbackException;
using Qavix::Core::Tasks::QTaskExtensions;

namespace {

using Engine::Tasks::Testing::Error;
using Engine::Tasks::Testing::Message;

// Passed where a logger is expected; it has no members, so these calls need nothing from its type.
struct NoLogger {};

enum class Antecedent { Completed, Canceled, Faulted };

Task<int> Make(Antecedent kind) {
  switch (kind) {
    case Antecedent::Completed:
      return Task<int>::FromResult(5);
    case Antecedent::Canceled:
      return Task<int>::FromCanceled();
    case Antecedent::Faulted:
      break;
  }
  // The faulted case leaves the switch and builds a task with two exceptions, so a test can tell
  // whether both or just the first are passed on.
  TaskCompletionSource<int> source;
  source.SetException(std::vector<std::exception_ptr>{Error("first"), Error("second")});
  return source.Task();
}

// One row of the family tables: how the antecedent ended, whether the callback must run and how
// the returned task must end.
struct FamilyCase {
  const char* name;
  Antecedent antecedent;
  bool callbackRuns;
  TaskStatus returned;
};

TEST(QTaskExtensionsTest, FamiliesDifferOnlyWhenTheAntecedentFailed) {
  // Callback runs for the three outcomes, and the returned task reflects the callback alone, so a
  // faulted antecedent still gives RanToCompletion.
  constexpr FamilyCase kAlways[] = {
      {"completed", Antecedent::Completed, true, TaskStatus::RanToCompletion},
      {"canceled", Antecedent::Canceled, true, TaskStatus::RanToCompletion},
      {"faulted", Antecedent::Faulted, true, TaskStatus::RanToCompletion},
  };
  // Here the callback runs only after success; cancellation and fault go straight to the returned
  // task.
  constexpr FamilyCase kForward[] = {
      {"completed", Antecedent::Completed, true, TaskStatus::RanToCompletion},
      {"canceled", Antecedent::Canceled, false, TaskStatus::Canceled},
      {"faulted", Antecedent::Faulted, false, TaskStatus::Faulted},
  };
  for (const auto& c : kAlways) {
    SCOPED_TRACE(std::string("Callback ") + c.name);
    bool ran = false;
    auto antecedent = Make(c.antecedent);
    auto r = QTaskExtensions::Callback(antecedent, [&](const Task<int>&) { ran = true; });
    EXPECT_EQ(ran, c.callbackRuns);
    EXPECT_EQ(r.Status(), c.returned);
    antecedent.Exception();
  }
  for (const auto& c : kForward) {
    SCOPED_TRACE(std::string("CallbackOrForwardErrors ") + c.name);
    bool ran = false;
    auto r = QTaskExtensions::CallbackOrForwardErrors(Make(c.antecedent), [&](const Task<int>& t) {
      ran = true;
      return t.Result() + 1;
    });
    EXPECT_EQ(ran, c.callbackRuns);
    EXPECT_EQ(r.Status(), c.returned);
    if (r.IsFaulted()) {
      auto exceptions = r.Exception();
      ASSERT_EQ(exceptions.size(), 1u);  // only the first exception travels on
      EXPECT_EQ(Message(exceptions[0]), "first");
    } else if (r.IsCompletedSuccessfully()) {
      // The antecedent's 5 plus the 1 added by the callback.
      EXPECT_EQ(r.Result(), 6);
    }
  }
}

TEST(QTaskExtensionsTest, LoggingFamilyMarksForwardedFaultObserved) {
  auto r =
      QTaskExtensions::CallbackOrLogErrors(Make(Antecedent::Faulted), NoLogger{}, "ignored", [](const Task<int>&) {});
  ASSERT_TRUE(r.IsFaulted());
  // The logging variant still forwards the fault but marks it as observed, because it has been
  // dealt with; the plain variant below leaves it unobserved.
  EXPECT_TRUE(r.State()->FaultObserved());
  auto f = QTaskExtensions::CallbackOrForwardErrors(Make(Antecedent::Faulted), [](const Task<int>&) {});
  EXPECT_FALSE(f.State()->FaultObserved());
  f.Exception();
}

// An exception from the callback is stored in the returned task and does not escape from the call
// that attached it.
TEST(QTaskExtensionsTest, CallbackExceptionFaultsTheReturnedTask) {
  auto r =
      QTaskExtensions::Callback(Task<>::CompletedTask(), [](const Task<>&) -> int { throw std::runtime_error("cb"); });
  ASSERT_TRUE(r.IsFaulted());
  EXPECT_EQ(Message(r.FirstException()), "cb");
}

TEST(QTaskExtensionsTest, TracingWrapsOnceAndNamesTheCallbacks) {
  // Enabled before the two callbacks are attached, so that both are recorded, and left on until
  // the source has completed.
  QTaskExtensions::SetEnableCallbackException(true);
  TaskCompletionSource<> source;
  auto first = QTaskExtensions::CallbackOrForwardErrors(
      source.Task(), [](const Task<>&) -> int { throw std::runtime_error("inner"); }, "A.X");
  auto second = QTaskExtensions::CallbackOrForwardErrors(
      first, [](const Task<int>&) {}, "B.Z");
  EXPECT_EQ(QTaskExtensions::CallbackInfosCount(), 2);
  // The trace is a tree indented by depth: A.X hangs on the source with one tab, and B.Z hangs on
  // the task A.X returned, with two.
  EXPECT_EQ(QTaskExtensions::GetCallbackTrace(source.Task()), "Callback trace:\n\tA.X\n\t\tB.Z\n");
  source.SetResult();
  QTaskExtensions::SetEnableCallbackException(false);

  ASSERT_TRUE(second.IsFaulted());
  try {
    // The second callback is skipped, so its task carries the exception forwarded from the first.
    // Being wrapped already, it is not wrapped again, and InnerException leads straight to
    // "inner".
    std::rethrow_exception(second.FirstException());
  } catch (const CallbackException& e) {
    // A result of 0 from rfind with start position 0 means that the text begins with this prefix.
    EXPECT_EQ(std::string(e.what()).rfind("Callback trace:\n\t", 0), 0u);
    EXPECT_EQ(Message(e.InnerException()), "inner");  // wrapped once, not twice
  }
  // Records are removed as their callbacks complete, so the registry is empty again.
  EXPECT_EQ(QTaskExtensions::CallbackInfosCount(), 0);
  first.Exception();
}

TEST(QTaskExtensionsTest, TraceStopsRecordingAtTheLimitButContinuationsRun) {
  QTaskExtensions::SetEnableCallbackException(true);
  // One source more than the limit, so the last callback finds the registry full.
  std::vector<TaskCompletionSource<>> sources(QTaskExtensions::MaxCallbackInfos + 1);
  for (int i = 0; i < QTaskExtensions::MaxCallbackInfos; ++i) {
    QTaskExtensions::Callback(
        sources[i].Task(), [](const Task<>&) {}, "T.M");
  }
  bool ran = false;
  QTaskExtensions::Callback(
      sources.back().Task(), [&](const Task<>&) { ran = true; }, "T.Last");
  // The extra callback isn't recorded and the count stays at the limit, yet it still runs once its
  // source completes.
  EXPECT_EQ(QTaskExtensions::CallbackInfosCount(), QTaskExtensions::MaxCallbackInfos);
  for (auto& s : sources) s.SetResult();
  EXPECT_TRUE(ran);
  EXPECT_EQ(QTaskExtensions::CallbackInfosCount(), 0);
  QTaskExtensions::SetEnableCallbackException(false);
}

// The target's value is settled in order: what the callback set itself stays, so false is kept;
// otherwise a callback's return value is used, 4 * 10 = 40; and with neither, a plain task that
// succeeded gives true. A cancelled antecedent cancels the target.
TEST(QTaskExtensionsTest, TargetFormKeepsWhatTheCallbackSetElseTakesTheOutcome) {
  TaskCompletionSource<bool> target;
  auto r = QTaskExtensions::CallbackOrForwardErrors(Task<>::CompletedTask(), target,
                                                    [&](const Task<>&) { target.SetResult(false); });
  EXPECT_FALSE(r.Result());

  TaskCompletionSource<bool> untouched;
  EXPECT_TRUE(
      QTaskExtensions::CallbackOrForwardErrors(Task<>::CompletedTask(), untouched, [](const Task<>&) {}).Result());

  TaskCompletionSource<int> valued;
  EXPECT_EQ(QTaskExtensions::CallbackOrForwardErrors(Task<int>::FromResult(4), valued,
                                                     [](const Task<int>& t) { return t.Result() * 10; })
                .Result(),
            40);

  TaskCompletionSource<bool> canceled;
  EXPECT_TRUE(
      QTaskExtensions::CallbackOrForwardErrors(Task<>::FromCanceled(), canceled, [](const Task<>&) {}).IsCanceled());
}

TEST(QTaskExtensionsTest, TaskReturningCallbacksAreUnwrapped) {
  TaskCompletionSource<std::string> inner;
  auto r =
      QTaskExtensions::CallbackOrForwardErrors(Task<>::CompletedTask(), [&](const Task<>&) { return inner.Task(); });
  // The returned task follows the inner task rather than finishing when the callback returns, so
  // it stays open until inner is set. A cancelled inner task cancels it too.
  EXPECT_FALSE(r.IsCompleted());
  inner.SetResult("late");
  EXPECT_EQ(r.Result(), "late");

  auto untyped = QTaskExtensions::Callback(Task<>::CompletedTask(),
                                           [](const Task<>&) -> Task<> { return Task<>::FromCanceled(); });
  EXPECT_TRUE(untyped.IsCanceled());
}

TEST(QTaskExtensionsTest, UnsuccessfulResultSkipsTheCallback) {
  bool ran = false;
  // The task itself succeeded; only the Result inside it is an error. That is enough to skip the
  // callback.
  auto failed = Task<Result<>>::FromResult(Result<>::Error(std::string("nope")));
  auto r =
      QTaskExtensions::CallbackOrLogIfUnsuccessful(failed, NoLogger{}, "", [&](const Task<Result<>>&) { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(r.IsCompletedSuccessfully());
  // The returned task completes normally and tells through its bool whether the Result was
  // successful. The failed Result is marked as checked on the way.
  EXPECT_FALSE(r.Result());
  EXPECT_TRUE(failed.Result().IsErrorChecked());

  auto ok = Task<Result<>>::FromResult(Result<>::Success());
  auto r2 =
      QTaskExtensions::CallbackOrLogIfUnsuccessful(ok, NoLogger{}, "", [&](const Task<Result<>>&) { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(r2.Result());
}

TEST(QTaskExtensionsTest, LogIfAnyErrorsKeepsTheValueAndMarksTheResult) {
  auto failed = Task<Result<>>::FromResult(Result<>::Error(std::string("e")));
  auto r = QTaskExtensions::LogIfAnyErrors(failed, NoLogger{}, "");
  ASSERT_TRUE(r.IsCompletedSuccessfully());
  // The Result is passed through still failed but marked as checked. PeekSuccessful then reads the
  // outcome without touching that mark.
  EXPECT_TRUE(r.Result().IsErrorChecked());
  EXPECT_FALSE(r.Result().PeekSuccessful());

  auto faulted = QTaskExtensions::LogIfAnyErrors(Task<>::FromException(Error("x")), NoLogger{}, "");
  EXPECT_TRUE(faulted.IsFaulted());
  // A faulted task stays faulted, and its fault is marked as observed.
  EXPECT_TRUE(faulted.State()->FaultObserved());
}

TEST(QTaskExtensionsTest, MarshalResultsCopiesTheOutcome) {
  TaskCompletionSource<int> fromTyped;
  QTaskExtensions::MarshalResults(fromTyped, Task<int>::FromResult(8));
  EXPECT_EQ(fromTyped.Task().Result(), 8);

  TaskCompletionSource<bool> fromUntyped;
  QTaskExtensions::MarshalResults(fromUntyped, Task<>::CompletedTask());
  // A plain task has no value to copy, so a bool target gets false here, unlike the target form of
  // CallbackOrForwardErrors, which gives true.
  EXPECT_FALSE(fromUntyped.Task().Result());

  TaskCompletionSource<int> pendingTarget;
  TaskCompletionSource<int> pendingSource;
  try {
    // The source must have completed already: the call throws instead of waiting for it.
    QTaskExtensions::MarshalResults(pendingTarget, pendingSource.Task());
    FAIL() << "expected a throw";
  } catch (const std::logic_error& e) { EXPECT_STREQ(e.what(), "The source task was not completed"); }
  // This target was given 8 above, and a completion source that is already set can't take a second
  // outcome.
  EXPECT_THROW(QTaskExtensions::MarshalResults(fromTyped, Task<int>::FromResult(1)), std::logic_error);
}

}  // namespace
