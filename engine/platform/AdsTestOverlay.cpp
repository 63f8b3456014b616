/*
 * Builds one full-screen overlay from UI objects under a single root and keeps it in a
 * function-local state shared by the static methods. Show replaces an overlay still up and stores
 * the close callback; SetSecondsLeft then updates the countdown text until Hide destroys the root.
 * The close button only runs the callback, so the overlay stays until Hide or another Show is
 * called.
 */
#include "engine/platform/AdsTestOverlay.h"

#include "engine/math/Color.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>

namespace Engine {

namespace {

struct State {
  Handle<GameObject> root;
  // Points into the tree under root, so it is used only after root has been checked.
  UI::Label* countdown = nullptr;
  // The number last written to the label; -1 matches no real countdown, so the first update after
  // Show sets the text.
  int shownSeconds = -1;
  std::function<void()> onClose;
};

State& S() {
  static State state;
  return state;
}

RectTransform* PlaceRect(GameObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size, Vector2 position) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

UI::Label* MakeText(GameObject* parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 size,
                    float fontSize) {
  GameObject* object = GameObject::Create(name, parent);
  PlaceRect(object, anchor, anchor, size, {0.0f, 0.0f});
  auto* label = object->AddComponent<UI::Label>();
  label->SetFontSize(fontSize);
  label->SetColor(Color::White());
  label->SetAlignment(UI::HorizontalAlignment::Center, UI::VerticalAlignment::Middle);
  label->SetText(text);
  return label;
}

}  // namespace

void AdsTestOverlay::Show(const std::string& title, std::function<void()> onClose) {
  Hide();
  State& s = S();
  s.onClose = std::move(onClose);
  GameObject* root = GameObject::Create("AdsTestOverlay");
  GameObject::DontDestroyOnLoad(root);
  root->AddComponent<RectTransform>();
  auto* canvas = root->AddComponent<UI::Canvas>();
  canvas->SetSortingOrder(32000);
  GameObject* cover = GameObject::Create("Cover", root);
  PlaceRect(cover, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  cover->AddComponent<UI::Image>()->SetColor(Color{0.05f, 0.05f, 0.08f, 0.96f});
  MakeText(root, "Title", title, {0.5f, 0.6f}, {480.0f, 80.0f}, 36.0f);
  s.countdown = MakeText(root, "Countdown", "", {0.5f, 0.5f}, {480.0f, 60.0f}, 28.0f);
  GameObject* close = GameObject::Create("Close", root);
  // Pinned to the top right corner; with a centred pivot the offset leaves 16 units to both edges
  // (76 - 60 and 44 - 28).
  PlaceRect(close, {1.0f, 1.0f}, {1.0f, 1.0f}, {120.0f, 56.0f}, {-76.0f, -44.0f});
  close->AddComponent<UI::Image>()->SetColor(Color{0.3f, 0.3f, 0.35f, 1.0f});
  close->AddComponent<UI::Button>()->OnClick().AddListener([] {
    // Runs a copy, because the callback may call Hide, which clears onClose while it would still
    // be executing.
    std::function<void()> callback = S().onClose;
    if (callback) { callback(); }
  });
  MakeText(close, "Label", "Close", {0.5f, 0.5f}, {120.0f, 56.0f}, 24.0f);
  s.root = root;
  s.shownSeconds = -1;
}

void AdsTestOverlay::SetSecondsLeft(float seconds) {
  State& s = S();
  if (!s.root || !s.countdown) { return; }
  // Rounds up, so 4.2 shows as 5 and "Ad complete" appears only at zero or below.
  const int whole = static_cast<int>(std::ceil(std::max(0.0f, seconds)));
  if (whole == s.shownSeconds) { return; }
  s.shownSeconds = whole;
  s.countdown->SetText(whole > 0 ? "Ends in " + std::to_string(whole) + " s" : "Ad complete");
}

void AdsTestOverlay::Hide() {
  State& s = S();
  if (GameObject* root = s.root.Get()) { GameObject::Destroy(root); }
  s.root.Reset();
  s.countdown = nullptr;
  s.onClose = nullptr;
}

bool AdsTestOverlay::IsShown() {
  return static_cast<bool>(S().root);
}

}  // namespace Engine
