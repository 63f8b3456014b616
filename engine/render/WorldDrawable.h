#pragma once

// Anything drawn in the world through the main camera (sprites, world texts, camera canvases),
// sorted by sorting layer, then order, then farther first, then the order they were enabled in.

#include "engine/render/SoftwareRenderer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Engine::Render {

class WorldDrawable {
 public:
  WorldDrawable() = default;
  WorldDrawable(const WorldDrawable& other);
  WorldDrawable& operator=(const WorldDrawable&) = delete;
  virtual ~WorldDrawable();

  const std::string& SortingLayerName() const { return _sortingLayer; }
  void SetSortingLayerName(std::string name);
  int SortingLayerIndex() const { return _sortingLayerIndex; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);

  // Distance from the camera along its view, for the back-to-front order.
  virtual float DrawDistance(const Camera& camera) const = 0;
  virtual bool ShouldDraw() const = 0;
  virtual void DrawWorld(SoftwareRenderer& renderer, const Camera& camera, int targetHeight) = 0;

  static std::vector<WorldDrawable*> Sorted(const Camera& camera);
  uint64_t Serial() const { return _serial; }

 protected:
  void JoinWorld();
  void LeaveWorld();

 private:
  std::string _sortingLayer = "Default";
  int _sortingLayerIndex = 0;
  int _sortingOrder = 0;
  uint64_t _serial = 0;
  bool _joined = false;
};

}  // namespace Engine::Render
