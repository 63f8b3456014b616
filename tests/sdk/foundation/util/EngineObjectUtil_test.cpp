/*
 * Builds a small object tree and checks that walking it visits a parent before its children and
 * finishes one child's branch before the next.
 */
#include "sdk/foundation/util/EngineObjectUtil.h"

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"

namespace Qavix::Core::Util {
namespace {

class Marker : public Engine::Component {};

TEST(EngineObjectUtilTest, DepthFirstInChildOrder) {
  Engine::Application app;
  auto* root = Engine::GameObject::Create("Root");
  auto* a = Engine::GameObject::Create("A", root);
  Engine::GameObject::Create("A1", a);
  auto* b = Engine::GameObject::Create("B", root);
  // B gets its marker before A, so finding A's first below proves that the order comes from the
  // tree, not from when components were added.
  root->AddComponent<Marker>();
  b->AddComponent<Marker>();
  a->AddComponent<Marker>();
  std::vector<std::string> names;
  EngineObjectUtil::RecurseEngineObjects(root, [&](Engine::GameObject* o) { names.push_back(o->Name()); });
  EXPECT_EQ(names, (std::vector<std::string>{"Root", "A", "A1", "B"}));
  std::vector<Marker*> markers;
  EngineObjectUtil::GetComponentsInChildren(root, markers);
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[1]->GetGameObject(), a);
  EXPECT_EQ(markers[2]->GetGameObject(), b);
}

}  // namespace
}  // namespace Qavix::Core::Util
