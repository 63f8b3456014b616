/*
 * Checks the two uses of a component's DescribeReferences: Instantiate redirects the declared
 * references from the template to the copy, and the audit reports required ones that are not set.
 * The holder classes declare references of several kinds, and the tests fill or clear those fields
 * before they copy or audit the holder. Hooks that belong to no component reach the same audit
 * through a registered table. The expected messages contain class names, labels and object paths,
 * so renaming any of these changes the text to compare.
 */
#include "engine/runtime/References.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/ReferenceAudit.h"
#include "engine/runtime/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// At namespace scope, so the audit names them by their plain type names.

class AuditTarget : public Engine::Component {};

// Holds one reference of every kind a declaration takes, inside and outside its own hierarchy.
class AuditHolder : public Engine::Component {
 public:
  Engine::GameObject* _child = nullptr;
  Engine::Transform* _childTransform = nullptr;
  AuditTarget* _target = nullptr;
  Engine::Handle<AuditTarget> _handle;
  std::vector<AuditTarget*> _targets;
  std::vector<Engine::Handle<AuditTarget>> _handles;
  std::function<void()> _onTap;
  std::shared_ptr<int> _service;
  // The copy test points this at an object that is not part of the template, so copying must leave
  // it unchanged.
  Engine::GameObject* _outside = nullptr;
  // The only optional reference; it stays null throughout and must not appear in an audit.
  AuditTarget* _spare = nullptr;

  void DescribeReferences(Engine::References& refs) override {
    // The label is the text the audit prints, with an index added for a list entry, as in
    // _targets[1]. The class has no RemapReferences of its own, so these declarations are also
    // what lets a copy be redirected.
    refs.Required("_child", _child);
    refs.Required("_childTransform", _childTransform);
    refs.Required("_target", _target);
    refs.Required("_handle", _handle);
    refs.Required("_targets", _targets);
    refs.Required("_handles", _handles);
    refs.Required("_onTap", _onTap);
    refs.Required("_service", _service);
    refs.Required("_outside", _outside);
    refs.Optional("_spare", _spare);
  }
};

// A subclass declares its base's references first, then its own.
class AuditDerivedHolder : public AuditHolder {
 public:
  AuditTarget* _extra = nullptr;
  void DescribeReferences(Engine::References& refs) override {
    // Without this call the nine required references of the base would be neither audited nor
    // redirected for the subclass.
    AuditHolder::DescribeReferences(refs);
    refs.Required("_extra", _extra);
  }
};

namespace {

using Engine::Component;
using Engine::GameObject;

class ReferencesTest : public ::testing::Test {
 protected:
  Engine::Application app;
};

TEST_F(ReferencesTest, ACopyPointsEveryDeclaredReferenceIntoItselfAndKeepsTheRest) {
  GameObject* outside = GameObject::Create("Outside");
  GameObject* templ = GameObject::Create("Panel");
  GameObject* child = GameObject::Create("Child", templ);
  auto* target = child->AddComponent<AuditTarget>();
  // Sits on a second child, so the two entries of _targets must be redirected to different
  // objects.
  auto* second = GameObject::Create("Second", templ)->AddComponent<AuditTarget>();
  auto* holder = templ->AddComponent<AuditHolder>();
  holder->_child = child;
  holder->_childTransform = child->GetTransform();
  holder->_target = target;
  holder->_handle = target;
  holder->_targets = {target, second};
  holder->_handles = {Engine::Handle<AuditTarget>(second)};
  int taps = 0;
  // The counter is captured by reference, so the copied hook counts into the same variable as the
  // template's.
  holder->_onTap = [&taps] { ++taps; };
  holder->_service = std::make_shared<int>(5);
  holder->_outside = outside;

  GameObject* copy = GameObject::Instantiate(templ);
  ASSERT_NE(copy, nullptr);
  auto* c = copy->GetComponent<AuditHolder>();
  auto* copiedTarget = copy->Child(0)->GetComponent<AuditTarget>();
  auto* copiedSecond = copy->Child(1)->GetComponent<AuditTarget>();
  EXPECT_EQ(c->_child, copy->Child(0));
  EXPECT_EQ(c->_childTransform, copy->Child(0)->GetTransform());
  EXPECT_EQ(c->_target, copiedTarget);
  EXPECT_EQ(c->_handle.Get(), copiedTarget);
  EXPECT_EQ(c->_targets, (std::vector<AuditTarget*>{copiedTarget, copiedSecond}));
  ASSERT_EQ(c->_handles.size(), 1u);
  EXPECT_EQ(c->_handles[0].Get(), copiedSecond);
  // Only references to objects inside the template have a counterpart in the copy.
  EXPECT_EQ(c->_outside, outside) << "a reference outside the template stays";
  EXPECT_EQ(c->_spare, nullptr);
  // The shared pointer is copied as it is: template and copy share one service, and no second one
  // is made.
  EXPECT_EQ(c->_service, holder->_service);
  c->_onTap();
  EXPECT_EQ(taps, 1);
  // Redirecting must write to the copy alone.
  EXPECT_EQ(holder->_target, target) << "the template keeps its own";
}

TEST_F(ReferencesTest, TheAuditNamesEachUnsetRequiredReferenceWithItsComponentAndObject) {
  GameObject* root = GameObject::Create("Screen");
  GameObject* object = GameObject::Create("Panel", root);
  auto* holder = object->AddComponent<AuditDerivedHolder>();
  auto* target = GameObject::Create("T")->AddComponent<AuditTarget>();

  // change is a std::function rather than a function pointer because the lambdas capture the local
  // holder and target.
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> unset;
  };
  // Runs before each case, so what one case clears cannot leak into the next. It leaves _spare
  // null, which lets "all set" also show that an unset optional reference is not reported.
  auto all = [&] {
    holder->_child = object;
    holder->_childTransform = object->GetTransform();
    holder->_target = target;
    holder->_handle = target;
    holder->_targets = {target};
    holder->_handles = {Engine::Handle<AuditTarget>(target)};
    holder->_onTap = [] {};
    holder->_service = std::make_shared<int>(1);
    holder->_outside = object;
    holder->_extra = target;
  };
  const Case cases[] = {
      {"all set", [] {}, {}},
      {"a pointer", [&] { holder->_target = nullptr; }, {"_target"}},
      {"a hook", [&] { holder->_onTap = nullptr; }, {"_onTap"}},
      {"a service", [&] { holder->_service.reset(); }, {"_service"}},
      {"a handle", [&] { holder->_handle = nullptr; }, {"_handle"}},
      {"an empty list", [&] { holder->_targets.clear(); }, {"_targets"}},
      {"an empty entry",
       [&] {
         // The list is not empty and its first entry is set, so only the entry at index 1 is
         // named.
         holder->_targets = {target, nullptr};
       },
       {"_targets[1]"}},
      {"an empty handle entry", [&] { holder->_handles = {nullptr}; }, {"_handles[0]"}},
      {"the subclass's own", [&] { holder->_extra = nullptr; }, {"_extra"}},
      {"two", [&] { holder->_child = holder->_outside = nullptr; }, {"_child", "_outside"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    all();
    c.change();
    std::vector<std::string> expected;
    for (const std::string& name : c.unset) {
      expected.push_back("Component 'AuditDerivedHolder' on 'Screen/Panel': required reference '" + name +
                         "' is not set");
    }
    // Compares the whole list in order: nothing extra may be reported, and two unset references
    // come in the order of their declaration.
    EXPECT_EQ(Engine::ReferenceAudit::Check(*holder), expected);
  }
}

TEST_F(ReferencesTest, TheSceneAuditReachesInactiveObjectsAndDisabledComponents) {
  GameObject* root = GameObject::Create("Root");
  GameObject* hidden = GameObject::Create("Hidden", root);
  hidden->SetActive(false);
  // Both the object and the component are switched off, and no field has been set.
  hidden->AddComponent<AuditDerivedHolder>()->SetEnabled(false);
  std::vector<std::string> found;
  for (const std::string& line : Engine::ReferenceAudit::CheckLoadedScenes()) {
    // Keeps only the lines about this holder; rfind with position 0 tests whether the line starts
    // with the text.
    if (line.rfind("Component 'AuditDerivedHolder' on 'Root/Hidden'", 0) == 0) { found.push_back(line); }
  }
  // Nine from the base and _extra from the subclass make ten. Empty lists, the empty hook and the
  // empty service count as unset.
  EXPECT_EQ(found.size(), 10u) << "every required one but the optional";
}

int g_hook = 0;
std::function<void()> g_tableHook;
// Constructing the table is enough to register it. The function reads g_tableHook anew at each
// check, so setting the hook later changes the next result.
const Engine::ReferenceAudit::Table table("TestTable",
                                          [](Engine::References& refs) { refs.Required("hook", g_tableHook); });

TEST_F(ReferencesTest, ARegisteredTableOfHooksIsAudited) {
  auto lines = Engine::ReferenceAudit::CheckTables();
  // Looks for one line instead of comparing the whole list, since other tables in the same program
  // may add lines of their own.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Outlets 'TestTable': required reference 'hook' is not set"),
            lines.end());
  g_tableHook = [] { ++g_hook; };
  lines = Engine::ReferenceAudit::CheckTables();
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Outlets 'TestTable': required reference 'hook' is not set"),
            lines.end());
  // Puts the global back to unset, the state in which the test expects to find it when it is
  // repeated.
  g_tableHook = nullptr;
}

}  // namespace
