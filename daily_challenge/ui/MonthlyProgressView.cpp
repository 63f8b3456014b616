/*
 * Draws a month's progress as a bar whose fill, counter and cups share one scale, with the gold
 * limit at the full width. SetProgress stops the running tweens, sets the starting values, starts
 * new tweens and then places the cups by their anchors. SpreadCups has to run after that, because
 * it starts from those anchors and from which cups are active. SetMonth colours the cups
 * independently of the progress.
 */
#include "daily_challenge/ui/MonthlyProgressView.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

void SetWidth(Engine::RectTransform* rect, float width) {
  rect->SetSizeDelta({width, rect->SizeDelta().y});
}

// Takes the target to the given scale and back to 1, half a second in all; the caller adds the
// delay and the link.
Engine::Tween Bounce(Engine::Transform& target, float scale) {
  Engine::Sequence s = Engine::Tweens::NewSequence();
  s.Append(Engine::Tweens::Scale(target, scale, 0.25f));
  s.Append(Engine::Tweens::Scale(target, 1.0f, 0.25f));
  return s;
}

}  // namespace

void MonthlyProgressView::WriteProgressText(int gold) {
  if (progressText) { progressText->SetText(std::to_string(_progressTextValue) + "/" + std::to_string(gold)); }
}

void MonthlyProgressView::SetProgress(int progress, int bronzeCount, int silverCount, int goldCount) {
  // Tweens left from an earlier call would go on writing the width and the counter against the new
  // ones.
  _fillTween.Kill();
  _bounceSequence.Kill();
  _textBounceSequence.Kill();
  _textTween.Kill();
  // A gold limit of 0 counts as 1 here to keep the divisions below valid, while the counter still
  // prints the limit as given.
  const int gold = std::max(goldCount, 1);
  if (fillImage) {
    // The fill is anchored at the bar's left edge and grows by its width.
    SetWidth(fillImage, 0);
    Engine::RectTransform* bar = fillImage->GetTransform()->Parent()
                                     ? fillImage->GetGameObject()->Parent()->GetComponent<Engine::RectTransform>()
                                     : nullptr;
    const float w = bar ? bar->GetRect().width : 0.0f;
    // On a bar 300 wide with gold at 20, 5 wins give 300 * 5 / 20 = 75; with onlyAnimateIncrease
    // the fill starts at 4 wins, 60, and moves just the last 15.
    const float target = w * static_cast<float>(progress) / static_cast<float>(gold);
    if (onlyAnimateIncrease) { SetWidth(fillImage, w * static_cast<float>(std::max(progress - 1, 0)) / gold); }
    if (useBounce && bar) { _bounceSequence = Bounce(*bar->GetTransform(), bounceScale).SetDelay(delay).SetLink(this); }
    Engine::RectTransform* fill = fillImage;
    _fillTween = Engine::Tweens::To([fill] { return fill->SizeDelta().x; }, [fill](float x) { SetWidth(fill, x); },
                                    target, animationDuration)
                     .SetDelay(delay)
                     .SetLink(this);
  }
  if (useBounce && progressText) {
    _textBounceSequence = Bounce(*progressText->GetTransform(), bounceScale).SetDelay(delay).SetLink(this);
  }
  // Starts one win back, or at 0, in step with the fill; a month without wins starts at 0 rather
  // than -1.
  _progressTextValue = onlyAnimateIncrease ? std::max(progress - 1, 0) : 0;
  WriteProgressText(goldCount);
  _textTween = Engine::Tweens::To([this] { return _progressTextValue; },
                                  [this, goldCount](int v) {
                                    _progressTextValue = v;
                                    WriteProgressText(goldCount);
                                  },
                                  progress, animationDuration)
                   .SetDelay(delay)
                   .SetLink(this);
  SetCupImagePosition(bronzeCup, bronzeCount, gold);
  SetCupImagePosition(silverCup, silverCount, gold);
  // A limit that was never configured is never reached; its cup stays off the bar.
  if (bronzeCup) { bronzeCup->GetGameObject()->SetActive(bronzeCount > 0); }
  if (silverCup) { silverCup->GetGameObject()->SetActive(silverCount > 0); }
  SetCupImagePosition(goldCup, gold, gold);
  SpreadCups();
  if (bronzeCountText) { bronzeCountText->SetText(std::to_string(bronzeCount)); }
  if (silverCountText) { silverCountText->SetText(std::to_string(silverCount)); }
  if (goldCountText) { goldCountText->SetText(std::to_string(goldCount)); }
}

void MonthlyProgressView::SetCupImagePosition(Engine::RectTransform* cupImage, int target, int max) {
  if (!cupImage || max <= 0) { return; }
  // Both anchors sit at the same fraction of the bar, so a limit of 10 out of 20 gives 0.5 and the
  // cup follows the bar's width. The zeroed position also drops the shift an earlier SpreadCups
  // left.
  const float f = static_cast<float>(target) / static_cast<float>(max);
  cupImage->SetAnchorMin({f, 0});
  cupImage->SetAnchorMax({f, 0});
  cupImage->SetAnchoredPosition({0, 0});
}

// Limits close together would stack their cups and run their counts into one number ("12"): the
// cups on the bar keep at least a cup's width and a little between their centres, the gold cup
// staying at the bar's end.
void MonthlyProgressView::SpreadCups() {
  if (!goldCup) { return; }
  Engine::GameObject* barObject = goldCup->GetGameObject()->Parent();
  const auto* bar = barObject ? barObject->GetComponent<Engine::RectTransform>() : nullptr;
  const float w = bar ? bar->GetRect().width : 0.0f;
  if (w <= 0) { return; }
  std::vector<Engine::RectTransform*> cups;
  for (Engine::RectTransform* cup : {bronzeCup, silverCup, goldCup}) {
    if (cup && cup->GetGameObject()->ActiveSelf()) { cups.push_back(cup); }
  }
  if (cups.size() < 2) { return; }
  const float gap = goldCup->GetRect().width + 6.0f;
  std::vector<float> x;
  for (Engine::RectTransform* cup : cups) { x.push_back(cup->AnchorMin().x * w); }
  // Left to right, the cups between the ends are pushed clear of the one before. With a gap of 40,
  // centres 270, 280, 300 become 270, 310, 300 for now.
  for (std::size_t i = 1; i + 1 < cups.size(); ++i) { x[i] = std::max(x[i], x[i - 1] + gap); }
  // Right to left from the fixed last cup, the others are pulled back where needed: 310 becomes
  // 260 and 270 becomes 220, leaving 220, 260, 300.
  for (std::size_t i = cups.size() - 1; i-- > 0;) { x[i] = std::min(x[i], x[i + 1] - gap); }
  for (std::size_t i = 0; i < cups.size(); ++i) {
    // The anchor keeps the true limit and only the offset moves the cup: one anchored at 270
    // reaches 220 by an offset of -50.
    cups[i]->SetAnchoredPosition({x[i] - cups[i]->AnchorMin().x * w, 0});
  }
}

void MonthlyProgressView::SetMonth(int month, int year) {
  // A month outside 1 to 12 leaves the earlier tints as they are.
  if (month < 1 || month > 12) { return; }
  _spriteIndex = SpriteIndex(month, year);
  auto tint = [](Engine::RectTransform* cup, Engine::Color color) {
    if (!cup) { return; }
    if (auto* image = cup->GetGameObject()->GetComponent<Engine::UI::Image>()) { image->SetColor(color); }
  };
  tint(bronzeCup, bronzeColor);
  tint(silverCup, silverColor);
  tint(goldCup, goldColor);
}

void MonthlyProgressView::RemapReferences(const Engine::ObjectRemap& map) {
  bronzeCountText = map(bronzeCountText);
  silverCountText = map(silverCountText);
  goldCountText = map(goldCountText);
  progressText = map(progressText);
  bronzeCup = map(bronzeCup);
  silverCup = map(silverCup);
  goldCup = map(goldCup);
  fillImage = map(fillImage);
}
