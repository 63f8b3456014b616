#pragma once

// Names every required reference that is unset: in one component, in every component of the loaded scenes
// (active and inactive objects alike, the kept ones included) and in every table of hooks.
//
// A message reads
//   Component 'HintCoordinator' on 'MainBoard/Hint': required reference '_hintButtonRectTransform' is not set
//   Outlets 'AidsOutlets': required reference 'track' is not set
//
// Tables of hooks are not components: a layer installs hooks into them for another. Each table registers
// itself once (a Table object at namespace scope in its source), so the audit reaches it whether or not
// anything used it yet; its describe function declares the hooks as a component declares its references
// (References.h).

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Component;
class References;

class ReferenceAudit {
 public:
  using Describe = std::function<void(References&)>;

  // Registers a table of hooks for the audit, for the life of the program.
  class Table {
   public:
    Table(std::string name, Describe describe);
  };

  static std::vector<std::string> Check(Component& component);
  static std::vector<std::string> CheckTables();
  // Every component of the active and the kept scene, in hierarchy order, then every table.
  static std::vector<std::string> CheckLoadedScenes();
};

}  // namespace Engine
