/*
 * Finds unset required references by running describe functions over a References without a map,
 * which only notes names, and turns each noted name into one message. Table constructors fill a
 * shared list that CheckTables walks; the scene check walks every root's components first and
 * appends the table messages last.
 */
#include "engine/runtime/ReferenceAudit.h"

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/References.h"
#include "engine/runtime/Runtime.h"

#include <utility>

namespace Engine {
namespace {

struct RegisteredTable {
  std::string name;
  ReferenceAudit::Describe describe;
};

// Filled while static objects are made, before main.
std::vector<RegisteredTable>& Tables() {
  // A function-local static exists as soon as the first Table constructor asks for it, whatever
  // order the source files' static objects are made in.
  static std::vector<RegisteredTable> tables;
  return tables;
}

void Report(const std::string& what, const References& refs, std::vector<std::string>& out) {
  for (const std::string& name : refs.Unset()) {
    out.push_back(what + ": required reference '" + name + "' is not set");
  }
}

}  // namespace

ReferenceAudit::Table::Table(std::string name, Describe describe) {
  Tables().push_back({std::move(name), std::move(describe)});
}

std::vector<std::string> ReferenceAudit::Check(Component& component) {
  References refs;
  component.DescribeReferences(refs);
  std::vector<std::string> out;
  // The type name and path are built only when there is something to report.
  if (!refs.Unset().empty()) {
    GameObject* o = component.GetGameObject();
    Report("Component '" + Runtime::TypeName(component) + "' on '" + (o ? o->Path() : std::string()) + "'", refs, out);
  }
  return out;
}

std::vector<std::string> ReferenceAudit::CheckTables() {
  std::vector<std::string> out;
  for (const RegisteredTable& table : Tables()) {
    References refs;
    table.describe(refs);
    Report("Outlets '" + table.name + "'", refs, out);
  }
  return out;
}

std::vector<std::string> ReferenceAudit::CheckLoadedScenes() {
  std::vector<std::string> out;
  Runtime::Current().ForEachRoot([&](GameObject* root) {
    for (Component* c : root->GetComponentsInChildren<Component>(true)) {
      for (std::string& line : Check(*c)) { out.push_back(std::move(line)); }
    }
    // True keeps ForEachRoot going; false would end the audit after the first root.
    return true;
  });
  for (std::string& line : CheckTables()) { out.push_back(std::move(line)); }
  return out;
}

}  // namespace Engine
