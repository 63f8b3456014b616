#pragma once

// Joins the player aids to the ad service: the aids ask through their outlets whether a video is
// ready, start one, read the player's ad consent, whether the menu promotes the sibling game and the
// menu banner's zoom; a paid-out video for a hint, a shuffle or an easy-to-win hand reaches the aid's
// own grant. Installed with the ad service in the game scene.
namespace AidsAdsBridge {
void Install();
void Remove();
}  // namespace AidsAdsBridge
