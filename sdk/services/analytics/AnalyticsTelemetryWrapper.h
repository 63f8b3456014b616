#pragma once

// Measures an asynchronous operation as a code flow plus a recorded event, both named after the
// operation. The wrapped task's outcome passes through unchanged; while the telemetry is inactive
// the task is returned as it is.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "sdk/foundation/results/Preconditions.h"
#include "sdk/foundation/results/Result.h"
#include "sdk/services/analytics/AnalyticsTelemetry.h"

namespace Qavix::Metrics::Analytics {

class AnalyticsTelemetryWrapper {
 public:
  struct TelemetryData {
    Analytics::CodeFlowId CodeFlowId;
    Analytics::RecordedEventId RecordedEventId;
  };

  AnalyticsTelemetryWrapper(std::shared_ptr<AnalyticsTelemetry> analyticsTelemetry,
                            std::optional<std::string> telemetryUserData)
      : mTelemetry(std::move(analyticsTelemetry)), mUserData(std::move(telemetryUserData)) {
    Qavix::Core::Preconditions::NotNull(mTelemetry, "analyticsTelemetry");
  }

  TelemetryData BeginTelemetry(const std::string& methodId) {
    TelemetryData data;
    mTelemetry->BeginCodeFlow(methodId, mUserData, data.CodeFlowId);
    mTelemetry->BeginRecordedEvent(methodId, mUserData, data.RecordedEventId);
    return data;
  }

  template <typename R>
  Engine::Tasks::Task<R> WrapWithTelemetry(const std::string& methodId, const Engine::Tasks::Task<R>& task) {
    static_assert(std::is_base_of_v<Qavix::Core::Result<>, R>, "the task must yield a Result");
    if (!mTelemetry || !mTelemetry->IsActive()) return task;
    const TelemetryData data = BeginTelemetry(methodId);
    Engine::Tasks::TaskCompletionSource<R> target;
    std::weak_ptr<AnalyticsTelemetry> weak = mTelemetry;
    task.ContinueWith([weak, data, target](const Engine::Tasks::Task<R>& t) mutable {
      if (auto telemetry = weak.lock()) Finish(*telemetry, data, t);
      if (t.IsFaulted()) {
        target.TrySetException(t.Exception());
      } else if (t.IsCanceled()) {
        target.TrySetCanceled();
      } else {
        target.TrySetResult(t.Result());
      }
      return 0;
    });
    return target.Task();
  }

  // A task without a result counts as a successful Result once it ran to completion.
  Engine::Tasks::Task<Qavix::Core::Result<>> WrapWithTelemetry(const std::string& methodId,
                                                               const Engine::Tasks::Task<>& task) {
    Engine::Tasks::TaskCompletionSource<Qavix::Core::Result<>> inner;
    task.ContinueWith([inner](const Engine::Tasks::Task<>& t) mutable {
      if (t.IsFaulted()) {
        inner.TrySetException(t.Exception());
      } else if (t.IsCanceled()) {
        inner.TrySetCanceled();
      } else {
        inner.TrySetResult(Qavix::Core::Result<>::Success());
      }
      return 0;
    });
    return WrapWithTelemetry(methodId, inner.Task());
  }

 private:
  template <typename R>
  static void Finish(AnalyticsTelemetry& telemetry, const TelemetryData& data, const Engine::Tasks::Task<R>& t) {
    if (!telemetry.IsActive()) return;
    if (!t.IsCompleted()) {
      telemetry.EndCodeFlowWithFailure(data.CodeFlowId, std::string("TaskNotCompleted"));
    } else if (t.IsFaulted()) {
      telemetry.EndCodeFlowWithFailure(data.CodeFlowId, std::string("TaskFaulted"));
    } else if (t.IsCanceled()) {
      telemetry.EndCodeFlowWithFailure(data.CodeFlowId, std::string("TaskCanceled"));
    } else {
      const R& result = t.Result();
      if (result.IsSuccessful()) {
        telemetry.EndCodeFlowWithSuccess(data.CodeFlowId, std::string("success"));
      } else {
        const Qavix::Core::Result<>& base = result;
        const auto& info = base.ErrorInfo();
        std::string text = info ? info->Message() : std::string();
        if (text.empty()) text = "error";
        telemetry.EndCodeFlowWithFailure(data.CodeFlowId, text);
      }
    }
    telemetry.EndRecordedEvent(data.RecordedEventId);
  }

  std::shared_ptr<AnalyticsTelemetry> mTelemetry;
  std::optional<std::string> mUserData;
};

}  // namespace Qavix::Metrics::Analytics
