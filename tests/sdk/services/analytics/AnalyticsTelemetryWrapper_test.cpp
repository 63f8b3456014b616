/*
 * Checks that wrapping a task reports its outcome through telemetry while the caller still gets
 * that outcome unchanged. Each wrapped task yields one code flow and one recorded event when it
 * ends, and the fixture collects both through hooks. Telemetry that is not active hands the task
 * on and reports nothing.
 */
#include "sdk/services/analytics/AnalyticsTelemetryWrapper.h"

#include <gtest/gtest.h>

#include "support/ResultMatchers.h"
#include "tests/sdk/services/analytics/AnalyticsTestFixture.h"

namespace Qavix::Metrics::Analytics::Testing {
namespace {

using Qavix::Core::Result;

class WrapperTest : public AnalyticsTestFixture {
 protected:
  void SetUp() override {
    Build();
    ASSERT_TRUE(service->OnAppStarted());
    package->AnalyticsHooks()->CodeFlow.Subscribe([this](AnalyticsHooks&, CodeFlowEventArgs& e) {
      flows.push_back(std::string(CodeFlowStateName(e.State)) + ":" + e.CodeFlowInfo.value_or(""));
    });
    package->AnalyticsHooks()->RecordedEvent.Subscribe(
        [this](AnalyticsHooks&, RecordedEventArgs& e) { events.push_back(e.EventName + ":" + e.EventUserData); });
  }
  // Filled by the hooks as "state:info" and "event name:user data", in the order they are raised.
  std::vector<std::string> flows, events;
};

TEST_F(WrapperTest, OutcomesBecomeCodeFlowStatesAndPassThrough) {
  AnalyticsTelemetryWrapper wrapper(package->AnalyticsTelemetry(), std::string("svc"));
  // A source the test completes by hand keeps the first task pending, so the wrapper can be seen
  // waiting for it.
  Engine::Tasks::TaskCompletionSource<Result<>> source;
  auto wrapped = wrapper.WrapWithTelemetry("Login", source.Task());
  EXPECT_FALSE(wrapped.IsCompleted());
  Advance(std::chrono::milliseconds(40));
  source.TrySetResult(Result<>::Success());
  // Wrapped completes within TrySetResult, with no scheduler to run in between.
  ASSERT_TRUE(wrapped.IsCompletedSuccessfully());
  EXPECT_THAT(wrapped.Result(), IsSuccessful());

  // A failed Result is still a completed task; its error message becomes the info of the flow.
  auto failed = wrapper.WrapWithTelemetry(
      "Login", Engine::Tasks::Task<Result<>>::FromResult(Result<>::Error({}, std::string("denied"))));
  EXPECT_THAT(failed.Result(), ::testing::Not(IsSuccessful()));
  // Cancellation carries no message, so the flow is a Failure with the fixed text TaskCanceled,
  // while the returned task stays canceled.
  auto canceled = wrapper.WrapWithTelemetry("Login", Engine::Tasks::Task<Result<>>::FromCanceled());
  EXPECT_TRUE(canceled.IsCanceled());
  // A task without a value comes back as a successful Result.
  auto plain = wrapper.WrapWithTelemetry("Save", Engine::Tasks::Task<>::CompletedTask());
  EXPECT_THAT(plain.Result(), IsSuccessful());

  EXPECT_EQ(flows,
            (std::vector<std::string>{"Success:success", "Failure:denied", "Failure:TaskCanceled", "Success:success"}));
  // Events are recorded for failed and canceled tasks too, with the wrapper's "svc" as user data.
  EXPECT_EQ(events, (std::vector<std::string>{"Login:svc", "Login:svc", "Login:svc", "Save:svc"}));
}

TEST_F(WrapperTest, AnInactiveTelemetryLeavesTheTaskAlone) {
  // Shutting the service down is what makes the telemetry inactive.
  ASSERT_TRUE(service->OnAppShutdown());
  AnalyticsTelemetryWrapper wrapper(package->AnalyticsTelemetry(), std::nullopt);
  auto task = Engine::Tasks::Task<Result<>>::FromResult(Result<>::Success());
  auto wrapped = wrapper.WrapWithTelemetry("Login", task);
  EXPECT_EQ(wrapped.State(), task.State());
  EXPECT_TRUE(flows.empty());
}

}  // namespace
}  // namespace Qavix::Metrics::Analytics::Testing
