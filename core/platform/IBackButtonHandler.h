#pragma once

// A screen or popup the back key can close.
class IBackButtonHandler {
 public:
  virtual ~IBackButtonHandler() = default;
  virtual void HandleBackButton() = 0;
};
