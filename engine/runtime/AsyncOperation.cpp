/*
 * Runs a completion callback at once or keeps it until activation.
 */
#include "engine/runtime/AsyncOperation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
  if (_done) {
    callback();
    return;
  }
  _completed.push_back(std::move(callback));
}

}  // namespace Engine
