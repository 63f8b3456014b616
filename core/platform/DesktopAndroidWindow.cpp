/*
 * Turns window calls into text entries in the order they are made, so with deferred steps a posted
 * call shows up only after Pump.
 */
#include "core/platform/DesktopAndroidWindow.h"

#include <cstdio>

namespace {

std::string Hex(std::uint32_t value) {
  char text[16];
  // Upper-case digits without leading zeros: 1280 becomes 0x500. The longest result, 0xFFFFFFFF,
  // needs 11 bytes with its terminator and fits.
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

}  // namespace

void DesktopAndroidWindow::RunOnUiThread(std::function<void()> step) {
  if (_deferSteps) {
    _pending.push_back(std::move(step));
    return;
  }
  step();
}

void DesktopAndroidWindow::SetFlags(int flags, int mask) {
  // The mask is written in decimal, so -1 stays readable, while the flags are written as unsigned
  // hexadecimal.
  calls.push_back("setFlags " + Hex(static_cast<std::uint32_t>(flags)) + " " + std::to_string(mask));
}

void DesktopAndroidWindow::AddFlags(int flags) {
  calls.push_back("addFlags " + Hex(static_cast<std::uint32_t>(flags)));
}

void DesktopAndroidWindow::ClearFlags(int flags) {
  calls.push_back("clearFlags " + Hex(static_cast<std::uint32_t>(flags)));
}

void DesktopAndroidWindow::SetStatusBarColor(std::uint32_t argb) {
  calls.push_back("setStatusBarColor " + Hex(argb));
}

void DesktopAndroidWindow::SetNavigationBarColor(std::uint32_t argb) {
  calls.push_back("setNavigationBarColor " + Hex(argb));
}

void DesktopAndroidWindow::SetSystemUiVisibility(int visibility) {
  calls.push_back("setSystemUiVisibility " + Hex(static_cast<std::uint32_t>(visibility)));
}

void DesktopAndroidWindow::SetRootViewPadding(int left, int top, int right, int bottom) {
  calls.push_back("setPadding " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
                  std::to_string(bottom));
}

void DesktopAndroidWindow::SetRootViewBackgroundColor(std::uint32_t argb) {
  calls.push_back("setBackgroundColor " + Hex(argb));
}

void DesktopAndroidWindow::Pump() {
  std::vector<std::function<void()>> steps;
  // Swapping first leaves _pending empty while the steps run, so a step that posts another queues
  // it for the next Pump instead of growing the vector being looped over.
  steps.swap(_pending);
  for (auto& step : steps) { step(); }
}
