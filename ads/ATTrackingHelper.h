#pragma once

#include "ads/ATTrackingStatus.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"

#include <functional>
#include <string>

// The bridge to the operating system's tracking prompt, on the object tagged "MainIDFACanvas".
// This platform has no such prompt: a request does nothing and no answer ever comes by itself.
class ATTrackingHelper : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainIDFACanvas";
  using Listener = std::function<void(ATTrackingStatus)>;

  static ATTrackingHelper* MainTrackingHelper();

  // The result event; adding and removing are safe from any thread.
  static int AddRequestTrackingResultCallback(Listener listener);
  static void RemoveRequestTrackingResultCallback(int id);

  static void RequestTrackingAuthorization();
  // The native side's answer, the status number as text; raised only when someone listens, and
  // only when it is a status number.
  static void OnRequestTrackingResult(const std::string& result);
};
