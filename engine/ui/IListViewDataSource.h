#pragma once

// What a recycling list view asks of its data: how many rows, each row's size along the scroll
// direction (canvas units), and a bound row view for a data row (usually taken with
// RecyclingListView::GetCellView(template) and filled in).

namespace Engine::UI {

class RecyclingListView;
class ListRowView;

class IListViewDataSource {
 public:
  virtual ~IListViewDataSource() = default;
  virtual int GetNumberOfCells(RecyclingListView& list) = 0;
  virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
  virtual ListRowView* GetCellView(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace Engine::UI
