#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UIElement.h"

namespace engine {

class ScrollList;

// What a ScrollList asks of its data. The delegate must be a component (or another engine
// object), since the list holds it by a generation-checked handle.
class IScrollListDelegate {
 public:
  virtual ~IScrollListDelegate() = default;
  virtual int GetNumberOfRows(ScrollList& list) = 0;
  // The row's height in canvas units (60 or 100 in the game's lists).
  virtual float GetRowSize(ScrollList& list, int dataIndex) = 0;
  // The filled view of a row, normally taken from list.GetRowView(template). rowIndex is
  // the row's place in the list (the lists do not loop, so it equals dataIndex).
  virtual GameObject* GetRowView(ScrollList& list, int dataIndex, int rowIndex) = 0;
};

// A vertical list view that keeps views only for the rows inside its rectangle and reuses
// the views of rows scrolled out of sight. Rows run from the top down; the scroll position
// is the distance in canvas units from the top of the first row to the top of the
// rectangle, kept within 0..max(0, content height - rectangle height). Dragging the
// pointer on the list scrolls it.
//
// Each shown view is made a child of the list with a UIRect anchored to the list's top-left
// corner, as wide as the list. Rows scrolled out of sight are switched off and kept for
// reuse by GetRowView with the same template.
class ScrollList : public UIElement {
 public:
  // More rows than this are not shown (with a log line).
  static constexpr int kMaxRows = 100000;

  void SetDelegate(IScrollListDelegate* listDelegate);
  // Asks the delegate again for the row count and sizes and refills every shown row.
  void ReloadData();

  // A recycled view made from that template, or a new one under the list.
  GameObject* GetRowView(const std::string& templatePath);
  // The same for a row template that is a scene object (cloned).
  GameObject* GetRowView(const GameObject* original);

  float ScrollPosition() const { return scroll_; }
  void SetScrollPosition(float position);
  float ContentHeight() const;
  int RowCount() const { return static_cast<int>(sizes_.size()); }
  // The view showing that row now, or null when the row is out of sight.
  GameObject* ViewForDataIndex(int dataIndex) const;
  std::vector<int> VisibleDataIndices() const;

  bool ReactsToPointer() const override { return true; }
  void OnDrag(const PointerData& p) override;

 private:
  struct Row {
    int dataIndex;
    Handle<GameObject> view;
  };
  struct Pooled {
    std::string key;
    Handle<GameObject> view;
  };
  void Layout();
  void Recycle(const Handle<GameObject>& view);
  GameObject* TakeFromPool(const std::string& key);
  float ViewportHeight() const;

  Handle<IScrollListDelegate> delegate_;
  std::vector<float> sizes_;
  std::vector<float> tops_;
  std::vector<Row> shown_;
  std::vector<Pooled> pool_;
  // Which template made a view, by the view's instance id.
  std::unordered_map<int, std::string> keyOf_;
  float scroll_ = 0.0f;
  bool busy_ = false;
};

}  // namespace engine
