#pragma once

#include <string>

// One button of an alert: its text (may be empty) and whether it is shown.
struct AlertButtonModel {
  std::string Title;
  bool enabled = false;
};
