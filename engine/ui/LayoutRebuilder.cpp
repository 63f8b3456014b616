/*
 * Flattens the active subtree into a list with parents before children, then walks it four times.
 * Backwards, the list gives children before parents, so a parent's inputs can build on theirs;
 * forwards, parents set sizes before their children divide them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/runtime/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine::UI {

namespace {

// An inactive object drops out with its whole subtree.
void Collect(GameObject* go, std::vector<GameObject*>& preOrder) {
  if (go == nullptr || !go->ActiveInHierarchy()) { return; }
  preOrder.push_back(go);
  for (int i = 0; i < go->ChildCount(); ++i) { Collect(go->Child(i), preOrder); }
}

template <class I, class F>
void ForEach(GameObject* go, F&& f) {
  for (int i = 0; i < go->ComponentCount(); ++i) {
    Component* c = go->ComponentAt(i);
    if (auto* x = dynamic_cast<I*>(c); x != nullptr && c->IsActiveAndEnabled()) { f(*x); }
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (root == nullptr) { return; }
  // Holds plain pointers gathered once, so no listed object may be destroyed during the passes.
  std::vector<GameObject*> order;
  Collect(root->GetGameObject(), order);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    ForEach<ILayoutElement>(*it, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  }
  for (GameObject* go : order) {
    ForEach<ILayoutController>(go, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  }
  // Needs the widths set just above: a wrapped label's preferred height depends on its rectangle's
  // width.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    ForEach<ILayoutElement>(*it, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  }
  for (GameObject* go : order) {
    ForEach<ILayoutController>(go, [](ILayoutController& c) { c.SetLayoutVertical(); });
  }
}

// Looks at the direct parent only; a disabled group there counts as none.
bool LayoutRebuilder::IsControlledByParent(const RectTransform* rect) {
  GameObject* go = rect != nullptr ? rect->GetGameObject() : nullptr;
  GameObject* parent = go != nullptr ? go->Parent() : nullptr;
  if (parent == nullptr) { return false; }
  auto* group = parent->GetComponent<HorizontalOrVerticalLayoutGroup>();
  return group != nullptr && group->IsActiveAndEnabled();
}

}  // namespace Engine::UI
