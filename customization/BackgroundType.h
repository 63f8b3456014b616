#pragma once

// What the table wears: the default table or a themed background.
enum class BackgroundType {
  Default = 0,
  Themed = 1,
};
