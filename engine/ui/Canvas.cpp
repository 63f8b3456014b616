/*
 * Tracks the enabled canvases, sorts them for drawing and fits root canvases to the screen.
 * OnEnable lists a canvas and subscribes it to screen changes; Unregister undoes both. Setters
 * that affect layout end in Refresh, which sizes and places the RectTransform of a root canvas.
 * Nested canvases take their projection from the topmost enabled canvas above them.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenProjection.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// Holds bare pointers and owns nothing; the destructor takes a canvas out so that no dead pointer
// stays behind.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

uint64_t& OrderCounter() {
  static uint64_t v = 0;
  return v;
}

uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

}  // namespace

// Copies the settings but not the serial or the listener id. With a copied id, destroying the copy
// would remove the original's screen listener. The copy is listed only by its own OnEnable.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      _renderMode(other._renderMode),
      _camera(other._camera),
      _planeDistance(other._planeDistance),
      _sortingOrder(other._sortingOrder),
      _overrideSorting(other._overrideSorting),
      _scaleFactor(other._scaleFactor),
      _referencePixelsPerUnit(other._referencePixelsPerUnit) {}

Canvas::~Canvas() {
  Unregister();
}

void Canvas::Unregister() {
  auto& reg = Registry();
  auto it = std::find(reg.begin(), reg.end(), this);
  // The counter moves only if the canvas was listed, so OnDisable, OnDestroy and the destructor
  // can follow one another and count once.
  if (it != reg.end()) {
    reg.erase(it);
    ++OrderCounter();
  }
  // An id of 0 means no listener. The listener captures this, so it must go before the canvas
  // does.
  if (_screenListener != 0 && Application::HasCurrent()) { Screen::State().RemoveListener(_screenListener); }
  _screenListener = 0;
}

void Canvas::SetRenderMode(RenderMode mode) {
  _renderMode = mode;
  Refresh();
}

Camera* Canvas::WorldCamera() const {
  return _camera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
  _camera = Handle<Camera>(camera);
  Refresh();
}

void Canvas::SetPlaneDistance(float d) {
  _planeDistance = d;
  Refresh();
}

void Canvas::SetSortingOrder(int order) {
  if (order != _sortingOrder) {
    _sortingOrder = order;
    ++OrderCounter();
    Application::RequestRedraw();
  }
}

void Canvas::SetOverrideSorting(bool value) {
  if (value != _overrideSorting) {
    _overrideSorting = value;
    ++OrderCounter();
    Application::RequestRedraw();
  }
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused along with 0 and negatives; Refresh divides by
  // this factor.
  if (!(factor > 0)) { return; }
  if (factor != _scaleFactor) {
    _scaleFactor = factor;
    Refresh();
  }
}

bool Canvas::IsRootCanvas() const {
  GameObject* go = GetGameObject();
  // Starts at the parent and ignores disabled canvases, so disabling an outer canvas makes the
  // inner one a root.
  for (GameObject* p = go != nullptr ? go->Parent() : nullptr; p != nullptr; p = p->Parent()) {
    if (Canvas* c = p->GetComponent<Canvas>(); c != nullptr && c->Enabled()) { return false; }
  }
  return true;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  GameObject* go = GetGameObject();
  for (GameObject* p = go != nullptr ? go->Parent() : nullptr; p != nullptr; p = p->Parent()) {
    // Keeps overwriting root on the way up, so the topmost enabled canvas wins.
    if (Canvas* c = p->GetComponent<Canvas>(); c != nullptr && c->Enabled()) { root = c; }
  }
  return root;
}

Canvas* Canvas::SortingCanvas() {
  if (_overrideSorting || IsRootCanvas()) { return this; }
  GameObject* go = GetGameObject();
  // go cannot be null here: without a game object IsRootCanvas would have returned true.
  for (GameObject* p = go->Parent(); p != nullptr; p = p->Parent()) {
    if (Canvas* c = p->GetComponent<Canvas>(); c != nullptr && c->Enabled()) { return c->SortingCanvas(); }
  }
  return this;
}

const Camera* Canvas::Projection() const {
  Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
  // Null means that world units are screen pixels. That covers overlays and also camera modes
  // whose camera is not set.
  return root->_renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root->_camera.Get();
}

int Canvas::PointerTier() const {
  return Projection() != nullptr ? 1 : 2;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  if (const Camera* p = Projection()) { return ScreenProjection::WorldToScreen(*p, world); }
  return Vector2{world.x, world.y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen, float worldZ) const {
  if (const Camera* p = Projection()) { return ScreenProjection::ScreenToWorldOnPlane(*p, screen, worldZ); }
  return Vector3{screen.x, screen.y, worldZ};
}

RectTransform* Canvas::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(GetTransform());
}

void Canvas::Refresh() {
  Application::RequestRedraw();
  // The redraw is requested before this exit, so nested and world-space canvases still repaint,
  // but their placement is left alone.
  if (!IsRootCanvas() || _renderMode == RenderMode::WorldSpace) { return; }
  RectTransform* rt = GetRectTransform();
  if (rt == nullptr) { return; }
  float w = static_cast<float>(Screen::Width());
  float h = static_cast<float>(Screen::Height());
  // A 1920 x 1080 screen with factor 2 gives a layout of 960 x 540, which the scale of 2 below
  // stretches back over the full screen.
  Vector2 size{w / _scaleFactor, h / _scaleFactor};
  if (const Camera* p = Projection()) {
    // Camera canvases are laid out like overlays, then placed at the plane distance in front of
    // the camera, scaled so that it shows them across the whole screen.
    Vector3 centre = p->ScreenToWorldPoint(Vector3{w * 0.5f, h * 0.5f, _planeDistance});
    float unitsPerPixel = ScreenProjection::UnitsPerPixel(*p, _planeDistance);
    // With factor 2 and 0.01 units per pixel the scale is 0.02, so a width of 960 spans 19.2
    // units, which is 1920 pixels.
    rt->DriveAsRoot(size, centre, _scaleFactor * unitsPerPixel);
  } else {
    rt->DriveAsRoot(size, Vector3{w * 0.5f, h * 0.5f, 0}, _scaleFactor);
  }
}

std::vector<Canvas*> Canvas::SortedDrawRoots() {
  std::vector<Canvas*> out;
  for (Canvas* c : Registry()) {
    if (c->IsActiveAndEnabled() && (c->_overrideSorting || c->IsRootCanvas())) { out.push_back(c); }
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    // Camera canvases lie beneath overlays whatever their orders.
    int ta = a->PointerTier(), tb = b->PointerTier();
    if (ta != tb) { return ta < tb; }
    // Within a tier the lower order comes first in the list; equal orders fall back to which
    // canvas was enabled earlier.
    if (a->_sortingOrder != b->_sortingOrder) { return a->_sortingOrder < b->_sortingOrder; }
    return a->_enableSerial < b->_enableSerial;
  });
  return out;
}

// Returns the live list in the order of registration, not of drawing. Enabling or disabling a
// canvas while looping over it invalidates the iterators.
const std::vector<Canvas*>& Canvas::EnabledCanvases() {
  return Registry();
}

uint64_t Canvas::OrderVersion() {
  return OrderCounter();
}

void Canvas::Awake() {
  // Refresh skips a canvas that has no RectTransform, so one is added here.
  if (GetRectTransform() == nullptr && GetGameObject() != nullptr) { GetGameObject()->AddComponent<RectTransform>(); }
}

void Canvas::OnEnable() {
  auto& reg = Registry();
  if (std::find(reg.begin(), reg.end(), this) == reg.end()) { reg.push_back(this); }
  // Taken anew on each enable. If A has 1 and B has 2, switching A off and on gives it 3, and it
  // then sorts after B at equal order.
  _enableSerial = NextSerial();
  ++OrderCounter();
  if (_screenListener == 0) {
    _screenListener = Screen::State().AddListener([this](const DeviceProfile&, const DeviceProfile&) { Refresh(); });
  }
  Refresh();
}

void Canvas::OnDisable() {
  Unregister();
  Application::RequestRedraw();
}

void Canvas::OnDestroy() {
  Unregister();
}

}  // namespace Engine::UI
