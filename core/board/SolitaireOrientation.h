/*
 * Names the two board layouts, which the camera chooses between.
 */
#pragma once

enum class SolitaireOrientation {
  Portrait = 0,
  Landscape = 1,
};
