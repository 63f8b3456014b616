/*
 * Keeps one map for each kind of overlay item, from target rectangle to a handle on a copy cloned
 * from a template. Cut-outs, hands and swipes share a path: look up the key, clone, store the
 * handle, initialise, then let CheckVisibility decide from the live handles whether the canvas and
 * background mask are on and where the tint fades. Explanation panels and the tap-to-continue
 * control skip that check, so neither turns the overlay on. Other code reaches the overlay through
 * Instance(), which caches it in a handle.
 */
#include "shell/tutorials/TutorialCanvas.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "shell/tutorials/TutorialMask.h"
#include "shell/tutorials/TutorialPointer.h"
#include "shell/tutorials/TutorialSwipePointer.h"

namespace {
constexpr float TintFadeSeconds = 0.5f;

// Null means no entry, or an entry whose object is gone; the adding methods treat both alike and
// overwrite a dead entry.
template <class T>
T* Find(const TutorialCanvas::ItemMap<T>& map, Engine::RectTransform* rect) {
  auto it = map.find(rect);
  return it == map.end() ? nullptr : it->second.Get();
}

// Destroys the whole copied object, not just the component. The entry goes even if its object had
// already died, and it goes at once, so a visibility check made right after no longer counts it.
// An unknown rectangle changes nothing.
template <class T>
void Erase(TutorialCanvas::ItemMap<T>& map, Engine::RectTransform* rect) {
  auto it = map.find(rect);
  if (it == map.end()) { return; }
  if (T* item = it->second.Get()) { Engine::GameObject::Destroy(item->GetGameObject()); }
  map.erase(it);
}

// Asks the handles rather than the map's size, because entries of dead objects stay in the map
// until they are erased or overwritten.
template <class T>
bool AnyAlive(const TutorialCanvas::ItemMap<T>& map) {
  for (const auto& [rect, item] : map) {
    if (item.Get() != nullptr) { return true; }
  }
  return false;
}
}  // namespace

Engine::Handle<TutorialCanvas>& TutorialCanvas::Cached() {
  static Engine::Handle<TutorialCanvas> cached;
  return cached;
}

// An empty handle triggers a new search on each call, so an overlay that appears later is found
// without anyone registering it.
TutorialCanvas* TutorialCanvas::Instance() {
  if (TutorialCanvas* c = Cached().Get()) { return c; }
  Cached() = Engine::GameObject::FindObjectOfType<TutorialCanvas>(true);
  return Cached().Get();
}

void TutorialCanvas::DescribeReferences(Engine::References& refs) {
  refs.Required("_maskTemplate", _maskTemplate);
  refs.Required("_pointerTemplate", _pointerTemplate);
  refs.Required("_swipePointerTemplate", _swipePointerTemplate);
  refs.Required("_backgroundTint", _backgroundTint);
  refs.Required("_mask", _mask);
  refs.Required("_canvas", _canvas);
  refs.Required("_tapToContinueButton", _tapToContinueButton);
  refs.Required("_tapToContinueText", _tapToContinueText);
}

// The tint starts transparent and the mask takes its shape before the first check. With empty maps
// and interaction unmasked, that check leaves the canvas off.
void TutorialCanvas::Awake() {
  _canvasScaler = GetGameObject()->GetComponent<Engine::UI::CanvasScaler>();
  if (_backgroundTint != nullptr) { _backgroundTint->SetColor(Engine::Color{0, 0, 0, 0}); }
  RemoveMask();
  CheckVisibility();
}

void TutorialCanvas::OnDestroy() {
  _tintTweener.Kill();
  // Another overlay's destruction must not clear the cache of the one in use.
  if (Cached().Get() == this) { Cached().Reset(); }
}

// The clone becomes a child of this object. It is activated here because the templates are kept
// inactive; a null template gives null, which callers must handle.
Engine::GameObject* TutorialCanvas::Copy(const Engine::GameObject* source) const {
  if (source == nullptr) { return nullptr; }
  Engine::GameObject* copy = Engine::GameObject::Instantiate(source, GetGameObject());
  copy->SetActive(true);
  return copy;
}

// Run after each change to the three maps or to the masking flag. Example: AddUnMask on an empty
// overlay gives anyCutout true and anyPointer false, so the canvas stays off although the tint
// already fades in; ShowPointer then makes both true and the canvas comes on.
void TutorialCanvas::CheckVisibility() {
  const bool anyCutout = AnyAlive(_masks);
  const bool anyPointer = AnyAlive(_pointers) || AnyAlive(_swipePointers);
  _visible = (anyCutout && anyPointer) || IsInteractionMasked;
  if (_mask != nullptr) { _mask->SetEnabled(_visible); }
  if (_canvas != nullptr) { _canvas->SetEnabled(_visible); }
  // The running fade is stopped first, or two tweens would write the same colour.
  _tintTweener.Kill();
  if (_backgroundTint != nullptr) {
    Engine::Color to = anyCutout ? _tintColor : Engine::Color{0, 0, 0, 0};
    _tintTweener = Engine::Tweens::ColorTo(*_backgroundTint, to, TintFadeSeconds);
  }
}

void TutorialCanvas::MaskInteraction() {
  IsInteractionMasked = true;
  CheckVisibility();
}

void TutorialCanvas::UnMaskInteraction() {
  IsInteractionMasked = false;
  CheckVisibility();
}

// Refits the one background mask; unlike AddUnMask it makes no copy and leaves visibility alone.
void TutorialCanvas::AddMask(Engine::RectTransform* rect, Engine::Render::SpritePtr sprite) {
  if (_mask == nullptr) { return; }
  _mask->Init(rect, std::move(sprite), Engine::UI::Image::Type::Simple);
}

void TutorialCanvas::RemoveMask() {
  if (_mask == nullptr || _backgroundTint == nullptr) { return; }
  // The tint lies inside the background mask, so the whole overlay's rectangle stands for the
  // tint's own; the mask takes the tint's shape back.
  if (_mask->_image != nullptr) {
    _mask->_image->SetSprite(_backgroundTint->GetSprite());
    _mask->_image->SetType(_backgroundTint->GetType());
  }
  _mask->Init(dynamic_cast<Engine::RectTransform*>(GetTransform()), nullptr, Engine::UI::Image::Type::Simple);
}

// One cut-out per rectangle: a repeated call keeps the first sprite, type, scale and offset, so
// RemoveUnMask must come before a change. The check at the end runs either way.
void TutorialCanvas::AddUnMask(Engine::RectTransform* rect, Engine::Render::SpritePtr sprite,
                               Engine::UI::Image::Type type, std::optional<Engine::Vector2> scale,
                               std::optional<Engine::Vector2> offset) {
  if (rect != nullptr && Find(_masks, rect) == nullptr) {
    if (Engine::GameObject* copy = Copy(_maskTemplate)) {
      if (auto* mask = copy->GetComponent<TutorialMask>()) {
        _masks[rect] = mask;
        mask->Init(rect, std::move(sprite), type, scale, offset);
      } else {
        // A copy without the component would be in no map, and nothing could remove it later.
        Engine::GameObject::Destroy(copy);
      }
    }
  }
  CheckVisibility();
}

void TutorialCanvas::RemoveUnMask(Engine::RectTransform* rect) {
  Erase(_masks, rect);
  CheckVisibility();
}

// Keyed like the cut-outs, so a second call for the same rectangle does not change the hand's
// rotation or offset until HidePointer has run.
void TutorialCanvas::ShowPointer(Engine::RectTransform* rect, float rotation, float offset) {
  if (rect != nullptr && Find(_pointers, rect) == nullptr) {
    if (Engine::GameObject* copy = Copy(_pointerTemplate)) {
      if (auto* pointer = copy->GetComponent<TutorialPointer>()) {
        _pointers[rect] = pointer;
        pointer->Init(rect, rotation, offset, true);
      } else {
        Engine::GameObject::Destroy(copy);
      }
    }
  }
  CheckVisibility();
}

void TutorialCanvas::HidePointer(Engine::RectTransform* rect) {
  Erase(_pointers, rect);
  CheckVisibility();
}

// The hand's entry stays in _pointers and still counts towards visibility; HidePointer is what
// takes it out.
void TutorialCanvas::HideIndicator(Engine::RectTransform* rect) {
  if (TutorialPointer* pointer = Find(_pointers, rect)) { pointer->HideIndicator(true); }
}

// Swipes have a map of their own, so a rectangle can carry a hand and a swipe together, and either
// one satisfies the pointer half of the visibility rule.
void TutorialCanvas::ShowSwipePointer(Engine::RectTransform* rect, Engine::Vector2 offset, float distance,
                                      float rotation, float duration) {
  if (rect != nullptr && Find(_swipePointers, rect) == nullptr) {
    if (Engine::GameObject* copy = Copy(_swipePointerTemplate)) {
      if (auto* swipe = copy->GetComponent<TutorialSwipePointer>()) {
        _swipePointers[rect] = swipe;
        swipe->Init(rect, offset, distance, rotation, duration);
      } else {
        Engine::GameObject::Destroy(copy);
      }
    }
  }
  CheckVisibility();
}

void TutorialCanvas::HideSwipePointer(Engine::RectTransform* rect) {
  Erase(_swipePointers, rect);
  CheckVisibility();
}

// The first panel on an anchor stays until RemoveItem; another template for the same anchor is
// ignored.
void TutorialCanvas::AddItem(Engine::RectTransform* anchor, const Engine::GameObject* itemTemplate) {
  if (anchor == nullptr || Find(_canvasItems, anchor) != nullptr) { return; }
  Engine::GameObject* copy = Copy(itemTemplate);
  if (copy == nullptr) { return; }
  copy->GetTransform()->SetAsLastSibling();
  auto* item = copy->GetComponent<TutorialCanvasItem>();
  if (item == nullptr) { return; }
  _canvasItems[anchor] = item;
  item->SetTarget(anchor);
  if (auto* rt = dynamic_cast<Engine::RectTransform*>(copy->GetTransform())) {
    // With both anchors at one point the size delta is the size itself: an anchor of 300 × 120
    // gives a panel of 300 × 120.
    rt->SetAnchorMin(TutorialCanvasItem::Center);
    rt->SetAnchorMax(TutorialCanvasItem::Center);
    rt->SetSizeDelta(anchor->Size());
  }
}

void TutorialCanvas::RemoveItem(Engine::RectTransform* anchor) {
  Erase(_canvasItems, anchor);
}

void TutorialCanvas::EnableTapToContinue(const std::string& text, std::function<void()> action) {
  if (_tapToContinueText != nullptr) { _tapToContinueText->SetText(text); }
  if (_tapToContinueButton == nullptr) { return; }
  // Re-arming replaces the earlier listener, so one tap does not run two steps' actions.
  if (_tapListener != 0) { _tapToContinueButton->OnClick().RemoveListener(_tapListener); }
  // Each arming has its own number. Example: the first arming captures 1; if its action arms the
  // next step, the counter becomes 2, 1 no longer matches and the control stays. If the action
  // arms nothing, 1 equals 1 and the control is disarmed.
  const int generation = ++_tapGeneration;
  _tapListener = _tapToContinueButton->OnClick().AddListener([this, generation, action = std::move(action)] {
    if (action) { action(); }
    // The action may have armed the control for the next step; that one stays.
    if (generation == _tapGeneration) { OnTapToContinueTapped(); }
  });
  _tapToContinueButton->GetGameObject()->SetActive(true);
  if (_tapToContinueText != nullptr) { _tapToContinueText->GetGameObject()->SetActive(true); }
}

void TutorialCanvas::OnTapToContinueTapped() {
  DisarmTapToContinue();
}

// Can be called when nothing is armed: a listener id of 0 means none, so the removal is skipped
// and the control is just hidden.
void TutorialCanvas::DisarmTapToContinue() {
  if (_tapToContinueButton == nullptr) { return; }
  if (_tapListener != 0) {
    _tapToContinueButton->OnClick().RemoveListener(_tapListener);
    _tapListener = 0;
  }
  _tapToContinueButton->GetGameObject()->SetActive(false);
  if (_tapToContinueText != nullptr) { _tapToContinueText->GetGameObject()->SetActive(false); }
}

// Multiplies overlay units into world distances for TutorialInfoAnchor: at a factor of 1.5, a
// margin of 20 becomes 30.
float TutorialCanvas::GetScaleFactor() const {
  if (_canvasScaler != nullptr) { return _canvasScaler->ScaleFactor(); }
  return _canvas != nullptr ? _canvas->ScaleFactor() : 1.0f;
}
