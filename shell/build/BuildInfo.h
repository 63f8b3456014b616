#pragma once

// Facts of the build. The desktop game ships as a production build.
class BuildInfo {
 public:
  static bool isProductionBuild() { return true; }
};
