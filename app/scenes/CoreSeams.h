#pragma once

// Connects what the card core declares to the layers above it that serve it: the core calls only
// interfaces of its own, and this is the one place that says which feature stands behind each.
class Board;
class SolitaireCamera;

namespace CoreSeams {

// The services of the whole game scene; before anything of it is built (the card template draws
// with the deck art at once).
void Install();

// The board (the features it reports to and asks), its piles and the camera, once they and the main
// screen are built.
void Connect(Board& board, SolitaireCamera& camera);

}  // namespace CoreSeams
