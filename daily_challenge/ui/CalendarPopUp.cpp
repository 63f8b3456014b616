/*
 * Places a card beside a calendar cell, fades it in and out, and takes it away early on an outside
 * touch or the back key. Create has to run first, because Show clamps the card with the widths
 * measured there. Show only positions and fills the pop-up; FadeInOut makes it visible and starts
 * its timer. FadeOut closes it without reporting a dismissal, so each path that counts as one
 * calls OnDismissedOrNotInteracted itself.
 */
#include "daily_challenge/ui/CalendarPopUp.h"

#include "core/platform/BackButtonHandler.h"
#include "engine/input/Input.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

void ConnectorImageHelper::Stop() {
  for (Engine::Tween& t : _sequences) { t.Kill(); }
  _sequences.clear();
}

void ConnectorImageHelper::FadeInOut(float duration, bool on) {
  // Earlier tweens are stopped first, so two of them never drive the colour of one image at the
  // same time.
  Stop();
  for (Engine::UI::Image* image : connectorImages) {
    if (!image) { continue; }
    if (!on) {
      image->SetColor(Engine::Color::White());
      continue;
    }
    // Each image gets its own sequence with the timing CalendarPopUp::FadeInOut uses for the card:
    // 0.3 seconds in, the hold, 0.3 seconds out. Given the same duration, connectors and card
    // change together.
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::ColorTo(*image, fadeColor, 0.3f));
    s.AppendInterval(duration);
    s.Append(Engine::Tweens::ColorTo(*image, Engine::Color::White(), 0.3f));
    _sequences.push_back(static_cast<Engine::Tween>(s).SetLink(this));
  }
}

void ConnectorImageHelper::FadeIn() {
  Stop();
  for (Engine::UI::Image* image : connectorImages) {
    if (image) { _sequences.push_back(Engine::Tweens::ColorTo(*image, fadeColor, 0.3f).SetLink(this)); }
  }
}

void ConnectorImageHelper::FadeOut() {
  Stop();
  for (Engine::UI::Image* image : connectorImages) {
    if (image) { _sequences.push_back(Engine::Tweens::ColorTo(*image, Engine::Color::White(), 0.3f).SetLink(this)); }
  }
}

void CalendarPopUp::Create() {
  if (PopUpRectTransform) {
    if (Engine::GameObject* parent = PopUpRectTransform->GetGameObject()->Parent()) {
      if (auto* parentRect = parent->GetComponent<Engine::RectTransform>()) {
        _containerWidth = parentRect->GetRect().width;
      }
    }
    _popUpWidth = PopUpRectTransform->GetRect().width;
  }
  if (ArrowRectTransform) { ArrowYOffset = ArrowRectTransform->AnchoredPosition().y; }
  // Limits for the card's x that keep it PopUpSideOffset away from both sides of the container.
  // With a container 600 wide, a card 200 wide and an offset of 12, x may run from 112 to 488.
  SafeAreaMin = _popUpWidth / 2 + PopUpSideOffset;
  SafeAreaMax = _containerWidth - _popUpWidth / 2 - PopUpSideOffset;
  if (group) { group->SetAlpha(0); }
}

namespace {

// How far the rectangle reaches past the top and the bottom of its canvas, in screen pixels.
float Overflow(const Engine::RectTransform& rect) {
  const std::optional<Engine::Rect> own = rect.ScreenRect();
  const Engine::RectTransform* root = nullptr;
  // The walk goes up to the top of the hierarchy and keeps the last rectangle found, so the
  // outermost one stands for the screen.
  for (Engine::GameObject* o = rect.GetGameObject(); o != nullptr; o = o->Parent()) {
    if (auto* r = o->GetComponent<Engine::RectTransform>()) { root = r; }
  }
  const std::optional<Engine::Rect> screen = root ? root->ScreenRect() : std::nullopt;
  // With either rectangle unknown the result is 0, which Show takes as a card that fits.
  if (!own || !screen) { return 0.0f; }
  // At most the two overhangs are added: on a screen from 0 to 1000, a card at -30 with height 150
  // gives 30 + 0.
  return std::max(0.0f, screen->y - own->y) + std::max(0.0f, own->y + own->height - (screen->y + screen->height));
}

}  // namespace

void CalendarPopUp::Show(int dayNumber, Engine::Vector2 position, bool showCrown) {
  // The inner max matters when the container is too narrow for the card: the upper limit would
  // fall below the lower one, and std::clamp is undefined for that.
  const float x = std::clamp(position.x, SafeAreaMin, std::max(SafeAreaMin, SafeAreaMax));
  if (PopUpRectTransform) {
    // Both values are the card's y for one side of the cell. With a cell at -40, an offset of 52
    // and a card 150 high, above is 12 and below is -242.
    const float above = position.y + PopUpYOffset;
    const float below = position.y - PopUpYOffset - PopUpRectTransform->GetRect().height;
    // Opening below needs the top arrow; without it the card stays above whatever the cell's
    // position.
    bool downward = topArrowRectTransform && std::fabs(position.y) < showAboveHeightLimit;
    PopUpRectTransform->SetAnchoredPosition({x, downward ? below : above});
    if (topArrowRectTransform) {
      // A card that would leave the screen on its side opens on the other when that side keeps it whole.
      const float overflow = Overflow(*PopUpRectTransform);
      if (overflow > 0) {
        PopUpRectTransform->SetAnchoredPosition({x, downward ? above : below});
        // The other side is kept only if it overflows strictly less; on a tie the card goes back
        // to its first place, so the preferred side wins.
        if (Overflow(*PopUpRectTransform) < overflow) {
          downward = !downward;
        } else {
          PopUpRectTransform->SetAnchoredPosition({x, downward ? below : above});
        }
      }
      // The arrow makes up for the clamping: a cell at x 50 with the card held at 112 puts it at
      // -62, still on the cell. Its y is the bottom arrow's offset mirrored.
      topArrowRectTransform->SetAnchoredPosition({position.x - x, -ArrowYOffset});
      topArrowRectTransform->GetGameObject()->SetActive(downward);
    }
    if (ArrowRectTransform) { ArrowRectTransform->GetGameObject()->SetActive(!downward); }
  }
  if (ArrowRectTransform) { ArrowRectTransform->SetAnchoredPosition({position.x - x, ArrowYOffset}); }
  if (DayViewRectTransform) { DayViewRectTransform->SetAnchoredPosition(position); }
  if (DayText) {
    DayText->SetText(std::to_string(dayNumber));
    DayText->GetGameObject()->SetActive(!showCrown);
  }
  if (CrownImage) { CrownImage->SetActive(showCrown); }
}

void CalendarPopUp::FadeInOut() {
  if (connectorImageHelper) { connectorImageHelper->FadeInOut(ShowDuration, true); }
  // The flag keeps the pop-up from registering twice when it is shown again before it has closed.
  if (!_registered && backButtonHandler) {
    backButtonHandler->Register(this);
    _registered = true;
  }
  GetGameObject()->SetActive(true);
  // A fade still running from an earlier showing is killed, and clearing _fadingOut lets Update
  // react to touches again.
  _fadeOutTween.Kill();
  _fadeSequence.Kill();
  _fadingOut = false;
  // Without a group there is nothing to time the pop-up, so it stays until a touch or the back key
  // closes it.
  if (!group) { return; }
  Engine::Sequence s = Engine::Tweens::NewSequence();
  s.Append(Engine::Tweens::Fade(*group, 1.0f, 0.3f));
  s.AppendInterval(ShowDuration);
  s.Append(Engine::Tweens::Fade(*group, 0.0f, 0.3f));
  // Running out of time counts as a dismissal, so the hook is called here just as for a touch
  // elsewhere.
  s.AppendCallback([this] {
    GetGameObject()->SetActive(false);
    Unregister();
    OnDismissedOrNotInteracted();
  });
  _fadeSequence = static_cast<Engine::Tween>(s).SetLink(this);
}

void CalendarPopUp::Unregister() {
  if (_registered && backButtonHandler) { backButtonHandler->Unregister(this); }
  _registered = false;
}

void CalendarPopUp::FadeOut() {
  _fadeSequence.Kill();
  _fadeOutTween.Kill();
  // Set before anything else can return, so Update ignores further touches while the card fades.
  _fadingOut = true;
  if (connectorImageHelper) { connectorImageHelper->FadeOut(); }
  // An inactive card or one without a group has nothing to fade, so it is switched off and
  // unregistered at once.
  if (!group || !GetGameObject()->ActiveInHierarchy()) {
    GetGameObject()->SetActive(false);
    Unregister();
    return;
  }
  _fadeOutTween = Engine::Tweens::Fade(*group, 0.0f, 0.3f).SetLink(this).OnComplete([this] {
    GetGameObject()->SetActive(false);
    Unregister();
  });
}

void CalendarPopUp::HandleBackButton() {
  FadeOut();
  OnDismissedOrNotInteracted();
}

void CalendarPopUp::Update() {
  if (_fadingOut || !Engine::Input::GetMouseButtonDown(0)) { return; }
  // A touch on one of the pop-up's own buttons is the button's; any other touch dismisses it.
  if (PopUpRectTransform) {
    if (auto rect = PopUpRectTransform->ScreenRect(); rect && rect->Contains(Engine::Input::MousePosition())) {
      return;
    }
  }
  OnDismissedOrNotInteracted();
  FadeOut();
}
