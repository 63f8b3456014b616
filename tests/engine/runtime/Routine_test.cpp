/*
 * Steps coroutines by hand to check which waits they report and how they end, then checks that
 * adding a Transform subclass replaces an object's transform. MoveNext runs a body up to its next
 * co_yield and Current describes that wait, so no time has to pass and the coroutine tests need no
 * Application.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Routine;
using Kind = Engine::RoutineWait::Kind;

Routine Three() {
  co_yield Engine::WaitForSeconds{2.0f};
  co_yield Engine::EndOfFrame{};
  // Yielding nullptr is reported as a wait for the next frame.
  co_yield nullptr;
}

TEST(Routine, SteppedByHandItReportsEachWaitThenEnds) {
  Routine r = Three();
  EXPECT_FALSE(r.Done()) << "nothing runs before the first step";
  ASSERT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current().kind, Kind::Seconds);
  EXPECT_EQ(r.Current().seconds, 2.0f);
  ASSERT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current().kind, Kind::EndOfFrame);
  ASSERT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current().kind, Kind::NextFrame);
  // No wait is left, so the body runs to its end; stepping a finished routine returns false again.
  EXPECT_FALSE(r.MoveNext());
  EXPECT_TRUE(r.Done());
  EXPECT_FALSE(r.MoveNext());
}

TEST(Routine, AWrapperPassesTheInnerWaitsThroughAndSeesItsException) {
  auto failing = []() -> Routine {
    co_yield Engine::WaitForSecondsRealtime{1.0f};
    throw std::runtime_error("inner failed");
  };
  bool caught = false;
  // The reference to caught lives in the lambda object, not in the coroutine's frame, so wrapper
  // must outlive the routine it returns.
  auto wrapper = [&caught](Routine inner) -> Routine {
    for (;;) {
      bool more = false;
      try {
        more = inner.MoveNext();
      } catch (const std::runtime_error&) {
        caught = true;
        co_return;
      }
      if (!more) { co_return; }
      co_yield inner.Current();
    }
  };
  Routine w = wrapper(failing());
  ASSERT_TRUE(w.MoveNext());
  EXPECT_EQ(w.Current().kind, Kind::RealtimeSeconds);
  EXPECT_FALSE(w.MoveNext());
  EXPECT_TRUE(caught);
}

class Rect2 : public Engine::Transform {
 public:
  int extra = 5;
};

TEST(Transform, ASubclassReplacesTheTransformKeepingValuesAndHierarchy) {
  Engine::Application app;
  auto* parent = Engine::GameObject::Create("p");
  auto* child = Engine::GameObject::Create("c", parent);
  child->GetTransform()->SetLocalPosition({1, 2, 3});
  Engine::Handle<Engine::Transform> old(child->GetTransform());
  Rect2* r = child->AddComponent<Rect2>();
  EXPECT_EQ(child->GetTransform(), r);
  EXPECT_EQ(child->GetComponent<Rect2>(), r);
  EXPECT_EQ(r->LocalPosition(), (Engine::Vector3{1, 2, 3}));
  EXPECT_EQ(r->Parent(), parent->GetTransform());
  // The old transform is destroyed, so pointers taken before the replacement are no longer valid.
  EXPECT_FALSE(old);
  auto* copy = Engine::GameObject::Instantiate(child, parent);
  ASSERT_NE(copy->GetComponent<Rect2>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Rect2>()->extra, 5);
}

}  // namespace
