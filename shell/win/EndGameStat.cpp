#include "shell/win/EndGameStat.h"

#include "core/board/SolitaireCamera.h"
#include "daily_challenge/CalendarUtils.h"
#include "engine/resources/Localization.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelSizeGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cstdio>

namespace {

using Engine::Tweens;

void SetActive(Engine::Component* c, bool active) {
  if (c) { c->GetGameObject()->SetActive(active); }
}

}  // namespace

void EndGameStat::DescribeReferences(Engine::References& refs) {
  refs.Required("_contentText", _contentText);
  refs.Required("_valueText", _valueText);
  refs.Required("_bestBackground", _bestBackground);
  refs.Required("_bestIncreaseImage", _bestIncreaseImage);
  refs.Required("_bestIcon", _bestIcon);
  refs.Required("_icon", _icon);
  // Only a row laid out by a layout group has one: the record caption's width is kept there.
  refs.Optional("_contentTextLayoutElement", _contentTextLayoutElement);
}

void EndGameStat::OnDisable() {
  _backgroundSequence.Kill();
  _bestIconSequence.Kill();
  _bestIncreaseSequence.Kill();
}

void EndGameStat::ResetStat(StatDataType type) {
  if (_contentText) { _contentText->SetText(Engine::Localization::Translate(_key)); }
  SetActive(_bestBackground.Get(), false);
  SetActive(_bestIncreaseImage.Get(), false);
  SetActive(_bestIcon.Get(), false);
  SetActive(_icon.Get(), true);
  if (_valueText) { _valueText->SetText(type == StatDataType::Time ? "00:00" : "0"); }
}

void EndGameStat::RebuildParentOf(Engine::UI::Label* label) {
  if (!label) { return; }
  Engine::Transform* parent = label->GetGameObject()->GetTransform()->Parent();
  if (auto* rect = parent ? parent->GetGameObject()->GetComponent<Engine::RectTransform>() : nullptr) {
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
}

void EndGameStat::UpdateStat(int value, bool isBest, StatDataType dataType, float duration, float delay) {
  // A count that is replaced still finishes: its completion (a record and its listeners) runs once.
  if (_tweener.IsActive()) { _tweener.Complete(); }
  _tweener.Kill();
  ResetStat(dataType);
  if (_contentTextLayoutElement) { _contentTextLayoutElement->SetEnabled(false); }
  RebuildParentOf(_contentText.Get());
  _tweenValue = 0;
  _tweener = Tweens::To([this] { return _tweenValue; },
                        [this, dataType](int v) {
                          _tweenValue = v;
                          Redraw(dataType);
                        },
                        value, duration)
                 .SetDelay(delay)
                 .SetLink(this)
                 .OnComplete([this, isBest] {
                   if (!isBest) { return; }
                   PlayBestAnimation();
                   // A listener may clear the list (another win shown at once); run a copy.
                   std::vector<std::function<void()>> listeners = OnHighScoreAnimationStart;
                   for (auto& listener : listeners) {
                     if (listener) { listener(); }
                   }
                 });
}

void EndGameStat::Redraw(StatDataType type) {
  if (!_valueText) { return; }
  if (type != StatDataType::Time) {
    _valueText->SetText(GetConvertedString(_tweenValue, type));
    return;
  }
  if (_timeChars.empty()) {
    _timeChars = {' ', ' ', ':', ' ', ' '};
    _indexes = {0, 1, 3, 4};
  }
  CalendarUtils::TimeStampToShortFormatCharArray(_tweenValue, _timeChars, _indexes);
  _valueText->SetText(_timeChars.data(), static_cast<int>(_timeChars.size()));
}

std::string EndGameStat::GetConvertedString(int value, StatDataType type) {
  switch (type) {
    case StatDataType::Int:
      return std::to_string(value);
    case StatDataType::Time: {
      char text[32];
      std::snprintf(text, sizeof text, "%02d:%02d", value / 60, value % 60);
      return text;
    }
  }
  return {};
}

void EndGameStat::Kill() {
  if (!_tweener.IsActive()) { return; }
  _tweener.Complete();
  _tweener.Kill();
  RebuildParentOf(_contentText.Get());
  RebuildParentOf(_valueText.Get());
}

float EndGameStat::GetStatValueWidth(int value, StatDataType type) {
  if (!_valueText) { return 0.0f; }
  std::string shown = _valueText->GetText();
  _valueText->SetText(GetConvertedString(value, type));
  float width = _valueText->GetPreferredValues(0.0f, 50.0f).x;
  _valueText->SetText(shown);
  return width;
}

void EndGameStat::SetIncreaseIconXPos(float x) {
  if (!_bestIncreaseImage) { return; }
  Engine::RectTransform* rect = _bestIncreaseImage->GetRectTransform();
  rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void EndGameStat::FitCaption(bool isBest, float valueWidth) {
  if (!_contentText || !_valueText) { return; }
  Engine::RectTransform* row = GetGameObject()->GetComponent<Engine::RectTransform>();
  Engine::RectTransform* caption = _contentText->GetRectTransform();
  Engine::RectTransform* value = _valueText->GetRectTransform();
  if (!row || !caption || !value) { return; }
  // Half the size of a caption: the room a reader sees between two parts of a row.
  constexpr float Gap = 25.0f;
  // An out-back ease runs past its end by a tenth of its way before it settles.
  constexpr float OutBackPeak = 1.1f;
  // Row-local x from the row's left edge; the value is anchored and pivoted at its right end, the
  // caption at its left end.
  float valueRight = row->GetRect().width + value->AnchoredPosition().x;
  float taken = valueWidth;
  float captionPeak = 1.0f;
  if (isBest) {
    // A record's number bounces about the value's right end, and its arrow, drawn inside the value, moves
    // out along with it while its own fade-in runs past its size; the caption fades in from smaller, past
    // its size too. The caption keeps its gap from them at the height of the animation, not only at rest.
    taken *= _valueTextTargetScale;
    if (_bestIncreaseImage) {
      Engine::RectTransform* arrow = _bestIncreaseImage->GetRectTransform();
      const float arrowFar = -arrow->AnchoredPosition().x + arrow->GetRect().height * 0.5f * OutBackPeak;
      taken = std::max(taken, arrowFar * _valueTextTargetScale);
    }
    captionPeak = _contextTextInitialScale + (1.0f - _contextTextInitialScale) * OutBackPeak;
  }
  // Glyph widths follow the size drawn at, which the caption's fade-in changes: measured at another scale
  // than the shared size was fitted at, the caption is a little wider. A hundredth of the room absorbs that.
  constexpr float Rounding = 0.99f;
  float room = (valueRight - taken - Gap - caption->AnchoredPosition().x) / captionPeak * Rounding;
  caption->SetSizeDelta({std::max(0.0f, room), caption->SizeDelta().y});
  // The captions' shared size follows their texts and the row's size, not a caption's own rectangle: a
  // narrower caption asks for it again.
  if (auto* sizes = GetGameObject()->GetComponentInParent<Engine::UI::LabelSizeGroup>()) { sizes->Fit(); }
}

void EndGameStat::PlayBestAnimation() {
  if (_contentText) { _contentText->SetText(Engine::Localization::Translate(_bestKey)); }
  if (_contentTextLayoutElement) {
    if (SolitaireCamera::CurrentOrientation == SolitaireOrientation::Landscape) {
      _contentTextLayoutElement->SetEnabled(true);
      float preferred = _contentText ? _contentText->GetPreferredValues(275.0f, 0.0f).x : 0.0f;
      _contentTextLayoutElement->SetPreferredWidth(std::min(preferred, 275.0f));
    } else {
      _contentTextLayoutElement->SetEnabled(false);
    }
  }
  if (_bestBackground) {
    SetActive(_bestBackground.Get(), true);
    _backgroundSequence.Kill();
    _backgroundSequence =
        GetFadeInSeq(*_bestBackground, _backgroundFadeInDuration, _backgroundInitialScale, _backgroundInitialAlpha);
    _backgroundSequence.Play();
  }
  if (_bestIcon) {
    SetActive(_bestIcon.Get(), true);
    _bestIconSequence.Kill();
    _bestIconSequence = GetFadeInSeq(*_bestIcon, _bestIconFadeInDuration, 0.0f, 0.0f);
    _bestIconSequence.Play();
  }
  if (_bestIncreaseImage) {
    SetActive(_bestIncreaseImage.Get(), true);
    _bestIncreaseSequence.Kill();
    _bestIncreaseSequence = GetFadeInSeq(*_bestIncreaseImage, _bestIncreaseFadeInDuration, 0.0f, 0.0f);
    _bestIncreaseSequence.Append(
        GetSwingTween(*_bestIncreaseImage, _bestIncreaseLoopDuration, _bestIncreaseLoopHeight));
    _bestIncreaseSequence.Play();
  }
  if (_valueText) {
    _valueTextSequence.Kill();
    _valueTextSequence =
        GetTextBounceTween(*_valueText->GetRectTransform(), _backgroundFadeInDuration * 0.5f, _valueTextTargetScale);
    _valueTextSequence.Play();
  }
  if (_contentText) {
    _contextTextSequence.Kill();
    _contextTextSequence =
        GetFadeInSeq(*_contentText, _backgroundFadeInDuration, _contextTextInitialScale, _backgroundInitialAlpha);
    _contextTextSequence.Play();
  }
  SetActive(_icon.Get(), false);
  RebuildParentOf(_contentText.Get());
}

Engine::Sequence EndGameStat::GetFadeInSeq(Engine::UI::Graphic& graphic, float duration, float initialScale,
                                           float initialAlpha) {
  // The look's own tint stays (the record band is drawn gold); only its alpha starts from initialAlpha.
  graphic.SetColor(graphic.GetColor().WithAlpha(initialAlpha));
  Engine::Transform* t = graphic.GetGameObject()->GetTransform();
  t->SetLocalScale({initialScale, initialScale, initialScale});
  Engine::Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Scale(*t, 1.0f, duration).SetEase(Engine::Ease::OutBack));
  s.Join(Tweens::Fade(graphic, 1.0f, duration));
  s.SetLink(this);
  return s;
}

Engine::Tween EndGameStat::GetSwingTween(Engine::UI::Image& image, float moveDuration, float moveHeight) {
  Engine::RectTransform* rect = image.GetRectTransform();
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, -moveHeight});
  return Tweens::AnchorPosY(*rect, moveHeight, moveDuration).SetLoops(9999, Engine::LoopType::Yoyo);
}

Engine::Sequence EndGameStat::GetTextBounceTween(Engine::RectTransform& rect, float duration, float scale) {
  Engine::Transform* t = rect.GetGameObject()->GetTransform();
  t->SetLocalScale({1, 1, 1});
  Engine::Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Scale(*t, scale, duration));
  s.Append(Tweens::Scale(*t, 1.0f, duration));
  s.SetEase(Engine::Ease::InSine);
  s.SetLink(this);
  return s;
}
