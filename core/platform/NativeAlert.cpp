#include "core/platform/NativeAlert.h"

#include <utility>

namespace {

NativeAlert::ResponseHandler& Response() {
  static NativeAlert::ResponseHandler handler;
  return handler;
}

}  // namespace

void NativeAlert::SetResponseHandler(ResponseHandler handler) {
  Response() = std::move(handler);
}

void NativeAlert::ShowAlert(const std::string&, const std::string&, const std::string&, const std::string&) {}
