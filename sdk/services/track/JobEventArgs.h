/*
 * Carries one job by value to the handlers of OnJobLoaded.
 */
#pragma once

namespace Qavix::Qdk::Services::Track {

template <typename TJob>
struct JobEventArgs {
  TJob Job;
};

}  // namespace Qavix::Qdk::Services::Track
