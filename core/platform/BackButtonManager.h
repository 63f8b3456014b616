#pragma once

#include "core/platform/IBackButtonHandler.h"
#include "engine/runtime/Component.h"

#include <list>

// Decides what the back key closes: the screen registered last gets it; with none registered the
// back key quits the app. A handler stays registered until it unregisters itself, so it also gets
// the next press. Lives on the main camera's object; main thread only.
class BackButtonManager : public Engine::Component {
 public:
  void Register(IBackButtonHandler* handler);
  // Removes the first occurrence; an absent handler is ignored.
  void Unregister(IBackButtonHandler* handler);
  const std::list<IBackButtonHandler*>& GetHandlers() const { return _handlers; }

  // What one press of the back key does.
  void OnBackKey();

  void Update() override;

 private:
  std::list<IBackButtonHandler*> _handlers;
};
