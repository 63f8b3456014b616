#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "operations/AttributionHelper.h"

#include <memory>

// The operations root on the object tagged "MainOperations": it owns the managers that reach the
// maker's services and the attribution SDK for the life of the app.
class OperationServices : public Engine::Component {
 public:
  static constexpr const char* Tag = "MainOperations";

  // The root on the object tagged "MainOperations", looked up again once the cached one is gone;
  // none outside the game scene.
  static OperationServices* MainOperationServices();

  OperationServices();
  OperationServices(const OperationServices& other);

  ::AttributionHelper& AttributionHelper() { return *_attributionHelper; }

 private:
  static Engine::Handle<OperationServices>& Cached();

  std::unique_ptr<::AttributionHelper> _attributionHelper;
};
