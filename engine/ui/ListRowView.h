#pragma once

// The base of a row of a recycling list view. A row view is made once from its template and handed
// out again for other data rows while it is out of sight; CellIdentifier names the template it came
// from, so only rows of the same kind are reused for one another.

#include "engine/runtime/Component.h"

#include <string>

namespace Engine::UI {

class ListRowView : public Component {
 public:
  ListRowView() = default;
  ListRowView(const ListRowView& other) = default;

  std::string cellIdentifier;
  int cellIndex = -1;
  int dataIndex = -1;
  bool active = false;

  // Binds the view to its data again (the list's RefreshActiveCellViews calls it).
  virtual void RefreshCellView() {}
};

}  // namespace Engine::UI
