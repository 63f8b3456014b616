/*
 * Runs delayed retries as routines on the operations root, with a shared set of identifiers to
 * keep one wait per identifier, and opens web pages after checking the address.
 */
#include "operations/OperationServiceUtils.h"

#include "core/log/Logger.h"
#include "engine/platform/UrlOpener.h"

#include "engine/platform/Reachability.h"
#include "operations/OperationServices.h"

namespace {

Engine::Routine Retry(float interval, std::function<void()> callback, std::string identifier) {
  std::set<std::string>& active = OperationServiceUtils::ActiveRequests();
  while (true) {
    if (active.count(identifier) > 0) { co_return; }
    active.insert(identifier);
    co_yield Engine::WaitForSeconds{interval};
    // Freed before the callback runs, so that a request failing again inside it can queue a new
    // retry; when offline, the next turn of the loop takes the identifier again.
    active.erase(identifier);
    if (Engine::Reachability::IsOnline()) {
      callback();
      co_return;
    }
  }
}

}  // namespace

std::set<std::string>& OperationServiceUtils::ActiveRequests() {
  static std::set<std::string> active;
  return active;
}

void OperationServiceUtils::RetryInIntervals(float interval, std::function<void()> callback, std::string identifier) {
  OperationServices* services = OperationServices::MainOperationServices();
  if (!services || !services->IsActiveAndEnabled()) { return; }
  services->StartRoutine(Retry(interval, std::move(callback), std::move(identifier)));
}

bool OperationServiceUtils::IsHttpsAddress(const std::string& address) {
  return address.rfind("https://", 0) == 0 && address.size() > 8;
}

void OperationServiceUtils::OpenHttpsAddress(const std::string& address) {
  if (!IsHttpsAddress(address)) {
    Logger::Warn("Not opening a page that is not an https address: " + address);
    return;
  }
  Engine::UrlOpener::OpenURL(address);
}
