/*
 * Card colors as fixed integers, with zero for no color.
 */
#pragma once

enum class ColorType : int {
  None = 0,
  Black = 1,
  Red = 2,
};
