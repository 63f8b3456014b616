/*
 * Holds one process-wide table of 32 layer names behind a mutex, which both look-ups and the
 * renaming lock for their whole access.
 */
#include "engine/runtime/LayerMask.h"

#include <array>
#include <mutex>

namespace Engine {

namespace {

struct Names {
  std::mutex lock;
  std::array<std::string, 32> names{};
  Names() {
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
  }
};

Names& Table() {
  static Names names;
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  for (int i = 0; i < 32; ++i) {
    // Slots without a name are skipped, so looking up an empty name gives -1 instead of slot 3; of
    // duplicate names the lowest index wins.
    if (!t.names[i].empty() && t.names[i] == name) { return i; }
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) { return {}; }
  auto& t = Table();
  std::lock_guard guard(t.lock);
  return t.names[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) { return; }
  auto& t = Table();
  std::lock_guard guard(t.lock);
  t.names[layer] = std::move(name);
}

}  // namespace Engine
