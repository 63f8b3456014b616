#pragma once

// The ad unit a testers' override replaces.
enum class DebugAdUnitType { Banner = 0, Interstitial = 1, Rewarded = 2, MenuBanner = 3 };
