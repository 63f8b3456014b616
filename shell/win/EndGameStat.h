#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
namespace UI {
class Graphic;
class Image;
class Label;
class LayoutElement;
}  // namespace UI
}  // namespace Engine

// One result of the win screen (time, score or moves): it counts up from zero and, when the win set
// a personal best, swaps its icon for the record look and bounces its number. Kill completes a running
// count at once, so a touch on the screen shows the final values (and any record) in the same frame.
class EndGameStat : public Engine::Component {
 public:
  enum class StatDataType { Time = 0, Int = 1 };

  // Scene data.
  Engine::Handle<Engine::UI::Label> _contentText, _valueText;
  std::string _key, _bestKey;
  Engine::Handle<Engine::UI::Image> _bestBackground, _bestIncreaseImage, _bestIcon, _icon;

  // Runs when a record animation starts (the panel's confetti).
  std::vector<std::function<void()>> OnHighScoreAnimationStart;

  void DescribeReferences(Engine::References& refs) override;
  void OnDisable() override;

  void ResetStat(StatDataType type);
  void UpdateStat(int value, bool isBest, StatDataType dataType, float duration, float delay);
  void Kill();
  float GetStatValueWidth(int value, StatDataType type);
  void SetIncreaseIconXPos(float x);
  // Ends the caption a gap short of what stands right of it: the record arrow on a record row (at the x
  // SetIncreaseIconXPos gave it, as far out as the record animation takes it), else the row's own final
  // value `valueWidth` wide. The caption keeps to one line and takes a smaller size when its record text
  // ("Fewest Moves") is longer than that.
  void FitCaption(bool isBest, float valueWidth);
  static std::string GetConvertedString(int value, StatDataType type);

  bool IsCounting() const { return _tweener.IsActive(); }

 private:
  void PlayBestAnimation();

  Engine::Handle<Engine::UI::LayoutElement> _contentTextLayoutElement;
  float _backgroundInitialScale = 0.6f;
  float _backgroundInitialAlpha = 0.0f;
  float _backgroundFadeInDuration = 0.4f;
  float _bestIconFadeInDuration = 0.3f;
  float _bestIncreaseFadeInDuration = 0.3f;
  float _bestIncreaseLoopHeight = 6.0f;
  float _bestIncreaseLoopDuration = 0.6f;
  float _contextTextInitialScale = 0.8f;
  float _valueTextTargetScale = 1.25f;

  Engine::Sequence GetFadeInSeq(Engine::UI::Graphic& graphic, float duration, float initialScale, float initialAlpha);
  Engine::Tween GetSwingTween(Engine::UI::Image& image, float moveDuration, float moveHeight);
  Engine::Sequence GetTextBounceTween(Engine::RectTransform& rect, float duration, float scale);
  void Redraw(StatDataType type);
  void RebuildParentOf(Engine::UI::Label* label);

  Engine::Sequence _backgroundSequence, _bestIconSequence, _bestIncreaseSequence, _contextTextSequence,
      _valueTextSequence;
  Engine::Tween _tweener;
  int _tweenValue = 0;
  // The clock text is written into a fixed buffer on every update instead of building a string.
  std::vector<char> _timeChars;
  std::vector<int> _indexes;
};
