#pragma once

// One row of the settings list. Records are built afresh by every rebuild of the list; only the
// switches' `Checked` flags and the volume row's icon change in place when tapped.

#include "engine/render/Sprite.h"

#include <string>

enum class CellType : int {
  Header = 0,
  Toggle = 1,
  Segmented = 2,
  Separator = 3,
  Action = 4,
  Info = 5,
  None = 6,
};

enum class SettingItemType : int {
  Draw3Card = 0,
  RightHand = 1,
  ShowScoreboard = 2,
  Animations = 3,
  DeckCustomization = 4,
  BackgroundCustomization = 5,
  Scoring = 6,
  Statistics = 7,
  Sound = 8,
  Feedback = 9,
  Share = 10,
  Legal = 11,
};

class SettingItem {
 public:
  virtual ~SettingItem() = default;

  ::CellType CellType = ::CellType::None;
  SettingItemType ItemType = SettingItemType::Draw3Card;
  std::string Title;
  Engine::Render::SpritePtr Icon;
};

class ToggleSettingItem : public SettingItem {
 public:
  bool Checked = false;
};

class SegmentedSettingItem : public SettingItem {
 public:
  // 0 Slow, 1 Fast, 2 Off.
  int index = 0;
};
