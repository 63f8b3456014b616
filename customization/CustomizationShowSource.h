#pragma once

// Who opened the customization screen: the settings sheet (which stays open underneath) or
// anything else (which posted "SettingsOpen" first, so closing the screen closes the sheet too).
enum class CustomizationShowSource {
  Settings = 0,
  Other = 1,
};
