#pragma once

#include "shell/popups/AlertButtonModel.h"

#include <string>

// What an alert shows, as display texts (callers translate). An action-required alert can only be
// left through its buttons; with CloseOnSubmit the submit button also closes it.
struct AlertModel {
  std::string Title;
  std::string Description;
  AlertButtonModel SubmitButton;
  AlertButtonModel CancelButton;
  bool ActionRequired = false;
  bool CloseOnSubmit = false;
};
