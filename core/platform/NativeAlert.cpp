/*
 * Accepts an alert request and drops it without any effect.
 */
#include "core/platform/NativeAlert.h"

void NativeAlert::ShowAlert(const std::string&, const std::string&, const std::string&, const std::string&) {}
