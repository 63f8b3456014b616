#pragma once

#include "engine/runtime/Component.h"

#include <functional>
#include <string>

// A pre-prompt popup of the tracking consent, primary or secondary. Shown, it reports itself as
// shown; its buttons report accepted or rejected; the variant manager decides what follows.
class IdfaPopup : public Engine::Component {
 public:
  void Show(std::function<void()> callback = {});
  void Hide(bool force);
  void SetLocalization(const std::string& accept, const std::string& decline);

  void OnShow();
  void OnAccept();
  void OnDecline();

 protected:
  virtual void UpdateTexts() {}

 private:
  // Scene value.
  bool _isPrimary = true;
};
