/*
 * Resizes a bar's fill through its size delta; a null fill is ignored.
 */
#include "customization/missions/MissionProgressBar.h"

#include "engine/ui/RectTransform.h"

void MissionProgressBar::SetWidth(Engine::RectTransform* fill, float width) {
  if (!fill) { return; }
  Engine::Vector2 size = fill->SizeDelta();
  size.x = width;
  fill->SetSizeDelta(size);
}
