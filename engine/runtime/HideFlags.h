#pragma once

namespace Engine {

// Bits an object may carry; the host only reads HideInHierarchy (the harness dump skips such objects).
struct HideFlags {
  static constexpr int None = 0;
  static constexpr int HideInHierarchy = 1;
  static constexpr int HideInInspector = 2;
  static constexpr int DontSaveInEditor = 4;
  static constexpr int NotEditable = 8;
  static constexpr int DontSaveInBuild = 16;
  static constexpr int DontUnloadUnusedAsset = 32;
  static constexpr int DontSave = 52;
  static constexpr int HideAndDontSave = 61;
};

}  // namespace Engine
