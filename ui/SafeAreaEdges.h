#pragma once

// Edges of a rectangle that follow the safe area; the others reach the screen border.
enum class SafeAreaEdges : int { Top = 1, Right = 2, Left = 4, Bottom = 8, All = 15 };

constexpr bool HasEdge(SafeAreaEdges set, SafeAreaEdges edge) {
  return (static_cast<int>(set) & static_cast<int>(edge)) != 0;
}

constexpr SafeAreaEdges operator|(SafeAreaEdges a, SafeAreaEdges b) {
  return static_cast<SafeAreaEdges>(static_cast<int>(a) | static_cast<int>(b));
}

// Phones whose safe areas the development editor can simulate.
enum class SafeAreaDevice : int { None = 0, IPhoneX = 1, IPhoneXsMax = 2 };
