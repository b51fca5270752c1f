/*
 * Shows a long list through a few reused row views. ReloadData caches each row's height and top
 * from the delegate, then SetScrollPosition clamps the offset and calls Layout, which recycles
 * hidden rows, asks the delegate for missing ones and places them all. The delegate normally calls
 * back into GetRowView, which takes a matching view from the pool or makes one. The busy flag
 * spans the delegate calls, so neither a reload nor a layout can start inside another.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// A row lower than this is given this height, so a bad size cannot fill the view with
// countless rows.
constexpr float kMinRowSize = 1.0f;
}  // namespace

void ScrollList::SetDelegate(IScrollListDelegate* listDelegate) {
  delegate_ = Handle<IScrollListDelegate>(listDelegate);
  if (listDelegate && !delegate_) Log::Warning("ScrollList: a delegate that is not an engine object was refused");
}

void ScrollList::ReloadData() {
  if (busy_) {
    Log::Warning("ScrollList: ReloadData from inside the list's own delegate call was ignored");
    return;
  }
  sizes_.clear();
  tops_.clear();
  busy_ = true;  // the delegate may not reload from inside these calls
  IScrollListDelegate* d = delegate_.Get();
  int count = d ? d->GetNumberOfRows(*this) : 0;
  if (count > kMaxRows) {
    Log::Warning("ScrollList: " + std::to_string(count) + " rows asked; showing the first " + std::to_string(kMaxRows));
    count = kMaxRows;
  }
  float top = 0.0f;
  // The handle is tested on every round because a delegate call may destroy the delegate; the rows
  // measured so far are kept.
  for (int i = 0; i < count && delegate_; ++i) {
    float size = delegate_->GetRowSize(*this, i);
    if (!std::isfinite(size) || size < kMinRowSize) {
      Log::Warning("ScrollList: row " + std::to_string(i) + " has a bad height; using 1");
      size = kMinRowSize;
    }
    // Heights 60, 100 and 60 give tops 0, 60 and 160, and a content height of 220.
    tops_.push_back(top);
    sizes_.push_back(size);
    top += size;
  }
  // Must be cleared before SetScrollPosition, since Layout returns at once while it is set.
  busy_ = false;
  // Every view goes back to the pool, even for rows still in sight, so that Layout asks the
  // delegate to fill each one anew.
  for (auto& r : shown_) Recycle(r.view);
  shown_.clear();
  // The old offset is kept where it still fits and clamped when the list got shorter.
  SetScrollPosition(scroll_);
}

GameObject* ScrollList::TakeFromPool(const std::string& key) {
  std::erase_if(pool_, [](const Pooled& p) { return !p.view; });
  for (size_t i = 0; i < pool_.size(); ++i) {
    if (pool_[i].key != key) continue;
    GameObject* view = pool_[i].view.Get();
    pool_.erase(pool_.begin() + static_cast<long>(i));
    view->SetActive(true);
    return view;
  }
  return nullptr;
}

GameObject* ScrollList::GetRowView(const std::string& templatePath) {
  // The prefix keeps a path from ever matching an instance-id key of the other overload.
  std::string key = "path:" + templatePath;
  if (GameObject* reused = TakeFromPool(key)) return reused;
  GameObject* view = Engine::InstantiateUnder(templatePath, transform, true);
  if (!view) {
    Log::Warning("ScrollList: no row template \"" + templatePath + "\"");
    return nullptr;
  }
  keyOf_[view->InstanceId()] = key;
  return view;
}

GameObject* ScrollList::GetRowView(const GameObject* original) {
  if (!original || !original->IsAlive()) {
    Log::Warning("ScrollList: a missing row template was asked for");
    return nullptr;
  }
  std::string key = "object:" + std::to_string(original->InstanceId());
  if (GameObject* reused = TakeFromPool(key)) return reused;
  GameObject* view = Engine::Clone(original, transform);
  if (!view) return nullptr;
  // The template may itself be switched off in the scene, so the clone is switched on explicitly.
  view->SetActive(true);
  keyOf_[view->InstanceId()] = key;
  return view;
}

// Switches a view off and files it under the key of the template that made it; a dead view is
// ignored.
void ScrollList::Recycle(const Handle<GameObject>& view) {
  GameObject* v = view.Get();
  if (!v) return;
  v->SetActive(false);
  auto it = keyOf_.find(v->InstanceId());
  // A view the delegate made on its own stays switched off; it is not handed out again.
  if (it != keyOf_.end()) pool_.push_back({it->second, view});
}

float ScrollList::ContentHeight() const { return tops_.empty() ? 0.0f : tops_.back() + sizes_.back(); }

float ScrollList::ViewportHeight() const {
  UIRect* r = Rect();
  return r ? std::fabs(r->size.y) : 0.0f;
}

void ScrollList::SetScrollPosition(float position) {
  if (!std::isfinite(position)) position = 0.0f;
  // Content of 220 in a rectangle of 100 scrolls up to 120; content that fits gives 0, which pins
  // the list to its top.
  float maxScroll = std::max(0.0f, ContentHeight() - ViewportHeight());
  scroll_ = std::clamp(position, 0.0f, maxScroll);
  Layout();
}

void ScrollList::OnDrag(const PointerData& p) {
  Canvas* c = FindCanvas();
  // Pointer movement is in pixels and scrolling in canvas units: 30 pixels at a scale of 1.5
  // scroll by 20.
  float k = c ? c->ScaleFactor() : 1.0f;
  // Dragging up brings later rows into view.
  SetScrollPosition(scroll_ + p.delta.y / k);
}

void ScrollList::Layout() {
  // A delegate that scrolls the list from inside GetRowView changes the offset only; the running
  // layout places the rows with it.
  if (busy_) return;
  busy_ = true;
  float view = ViewportHeight();
  auto visible = [&](int i) {
    size_t u = static_cast<size_t>(i);
    // Both comparisons are strict, so a row that merely touches an edge is out. With tops 0, 60
    // and 160, a scroll of 60 and a view of 100, only the middle row shows.
    return tops_[u] < scroll_ + view && tops_[u] + sizes_[u] > scroll_;
  };
  // Views of rows gone out of sight (or whose view died) go back to the pool first, so
  // the rows coming in can reuse them.
  std::vector<Row> kept;
  for (auto& r : shown_) {
    if (r.view && r.dataIndex < RowCount() && visible(r.dataIndex)) {
      kept.push_back(r);
    } else {
      Recycle(r.view);
    }
  }
  shown_ = std::move(kept);
  float width = Rect() ? std::fabs(Rect()->size.x) : 0.0f;
  for (int i = 0; i < RowCount() && delegate_; ++i) {
    if (!visible(i)) continue;
    bool has = std::any_of(shown_.begin(), shown_.end(), [i](const Row& r) { return r.dataIndex == i; });
    if (has) continue;
    GameObject* v = delegate_->GetRowView(*this, i, i);
    if (!v || !v->IsAlive()) {
      Log::Warning("ScrollList: the delegate gave no view for row " + std::to_string(i));
      continue;
    }
    if (v->transform->Parent() != transform) v->transform->SetParent(transform, false);
    if (!v->ActiveSelf()) v->SetActive(true);
    shown_.push_back({i, Handle<GameObject>(v)});
  }
  // Kept rows are placed again too, because their position depends on the scroll offset.
  for (auto& r : shown_) {
    GameObject* v = r.view.Get();
    if (!v) continue;
    UIRect* rect = v->GetComponent<UIRect>();
    if (!rect) rect = v->AddComponent<UIRect>();
    size_t u = static_cast<size_t>(r.dataIndex);
    // The y is negative going down: a top of 160 at scroll 60 gives -100, which is 100 units below
    // the list's upper edge.
    rect->Set({0.0f, 1.0f}, {0.0f, -(tops_[u] - scroll_)}, {width, sizes_[u]}, {0.0f, 1.0f});
  }
  busy_ = false;
}

GameObject* ScrollList::ViewForDataIndex(int dataIndex) const {
  for (const auto& r : shown_)
    if (r.dataIndex == dataIndex) return r.view.Get();
  return nullptr;
}

std::vector<int> ScrollList::VisibleDataIndices() const {
  std::vector<int> out;
  for (const auto& r : shown_)
    if (r.view) out.push_back(r.dataIndex);
  // Layout appends incoming rows after the kept ones, so after scrolling up the stored order is
  // not ascending.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace engine
