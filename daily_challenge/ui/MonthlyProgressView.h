#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/tween/Tween.h"

#include <array>
#include <string>

namespace Engine {
class RectTransform;
}
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

// The bar of a month's won days with the bronze, silver and gold cups placed at their limits. The
// fill and the counter animate up to the wins; with onlyAnimateIncrease only the last won day moves.
class MonthlyProgressView : public Engine::Component {
 public:
  // Scene references.
  Engine::UI::Label* bronzeCountText = nullptr;
  Engine::UI::Label* silverCountText = nullptr;
  Engine::UI::Label* goldCountText = nullptr;
  Engine::UI::Label* progressText = nullptr;
  Engine::RectTransform* bronzeCup = nullptr;
  Engine::RectTransform* silverCup = nullptr;
  Engine::RectTransform* goldCup = nullptr;
  Engine::RectTransform* fillImage = nullptr;
  // Scene values.
  bool useBounce = false;
  bool onlyAnimateIncrease = false;
  float delay = 0.0f;
  float bounceScale = 1.2f;
  // The cups' tints; the month picks the cup picture of its set (entries 0 to 11 even years, 12 to 23
  // odd years).
  Engine::Color bronzeColor{0.80f, 0.50f, 0.20f, 1};
  Engine::Color silverColor{0.75f, 0.77f, 0.80f, 1};
  Engine::Color goldColor{0.98f, 0.78f, 0.18f, 1};

  void SetProgress(int progress, int bronzeCount, int silverCount, int goldCount);
  void SetMonth(int month, int year);
  static void SetCupImagePosition(Engine::RectTransform* cupImage, int target, int max);
  static int SpriteIndex(int month, int year) { return month - 1 + (year % 2 != 0 ? 12 : 0); }
  void DescribeReferences(Engine::References& refs) override;

 private:
  // Moves cups whose limits lie close together apart along the bar.
  void SpreadCups();
  void WriteProgressText(int gold);

  Engine::Tween _fillTween;
  Engine::Tween _bounceSequence;
  Engine::Tween _textBounceSequence;
  Engine::Tween _textTween;
  int _progressTextValue = 0;
  int _spriteIndex = 0;
  float animationDuration = 1.0f;
};
