/*
 * Turns the engine's input phase into calls on UI elements. Waking canvases register here, and the
 * phase hook runs Tick, which hit-tests their elements and routes press, drag, release and the
 * selected element's update. All of it shares one static state, whose handles read as null once an
 * element is destroyed. ElementsInDrawOrder supplies the single ordering that hit tests walk
 * backwards and drawing walks forwards.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"

namespace engine {

namespace {

struct UiState {
  std::vector<Handle<Canvas>> canvases;
  Handle<UIElement> pressed;
  Handle<UIElement> selected;
  PointerData pointer;
  Vector2 lastPosition;
  // The strong reference lives in the hook's closure, so this expires when the engine drops the
  // hook; EnsureInstalled uses that to tell whether it must hook again.
  std::weak_ptr<int> hookToken;
};

UiState& State() {
  static UiState s;
  return s;
}

// Appends an object's own elements before its children's, so a parent draws beneath them. An
// inactive object cuts off its whole subtree.
void Collect(GameObject* obj, std::vector<UIElement*>& out) {
  if (!obj->ActiveInHierarchy()) return;
  for (const auto& c : obj->Components()) {
    auto* e = dynamic_cast<UIElement*>(c.get());
    if (e && e->IsAlive() && e->Enabled()) out.push_back(e);
  }
  for (Transform* child : obj->transform->Children()) Collect(child->gameObject, out);
}

// The element that takes the pointer for a hit: the hit one or its nearest reacting ancestor.
UIElement* Reacting(UIElement* hit) {
  for (Transform* t = hit->transform; t; t = t->Parent()) {
    for (const auto& c : t->gameObject->Components()) {
      auto* e = dynamic_cast<UIElement*>(c.get());
      if (e && e->IsAlive() && e->IsActiveAndEnabled() && e->ReactsToPointer()) return e;
    }
    // Checked after the canvas object's own components, so an element beside the Canvas can still
    // react but nothing above it can.
    if (t->gameObject->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// Only the front hit is consulted: a plain image lying over a button, with no reacting ancestor of
// its own, gives null and not the button.
UIElement* TopReacting(Vector2 p) {
  std::vector<UIElement*> hits = EventSystem::RaycastAll(p);
  return hits.empty() ? nullptr : Reacting(hits.front());
}

void Tick() {
  UiState& s = State();
  Vector2 pos = Input::MousePosition();
  s.pointer.delta = pos - s.lastPosition;
  s.pointer.position = pos;
  s.lastPosition = pos;

  if (Input::GetMouseButtonDown(0)) {
    s.pointer.pressPosition = pos;
    // Movement made before the press is not part of a drag.
    s.pointer.delta = Vector2::Zero();
    UIElement* target = TopReacting(pos);
    if (s.selected.Get() != target) EventSystem::SetSelected(target);
    s.pressed = Handle<UIElement>(target);
    if (UIElement* p = s.pressed.Get()) p->OnPointerDown(s.pointer);
  } else if (Input::GetMouseButton(0)) {
    UIElement* p = s.pressed.Get();
    if (p && (s.pointer.delta.x != 0.0f || s.pointer.delta.y != 0.0f)) p->OnDrag(s.pointer);
  }
  // Tested apart from the press, so a press and release reported in the same frame still give
  // down, up and click.
  if (Input::GetMouseButtonUp(0)) {
    if (UIElement* p = s.pressed.Get()) {
      p->OnPointerUp(s.pointer);
      // The element may have been destroyed by its own reaction.
      if (s.pressed.Get() && TopReacting(pos) == s.pressed.Get()) s.pressed->OnPointerClick(s.pointer);
    }
    s.pressed.Reset();
  }
  if (UIElement* sel = s.selected.Get()) {
    if (sel->IsActiveAndEnabled()) {
      sel->OnUpdateSelected();
    } else {
      EventSystem::SetSelected(nullptr);
    }
  }
}

}  // namespace

std::vector<UIElement*> EventSystem::ElementsInDrawOrder() {
  UiState& s = State();
  // Dropping dead handles first is what lets the loop below use Get() without a null test.
  std::erase_if(s.canvases, [](const Handle<Canvas>& h) { return !h; });
  std::vector<Canvas*> roots;
  for (auto& h : s.canvases) {
    Canvas* c = h.Get();
    // A canvas inside another one draws as part of it.
    Transform* parent = c->transform->Parent();
    if (parent && parent->gameObject->GetComponentInParent<Canvas>(true)) continue;
    if (c->IsActiveAndEnabled()) roots.push_back(c);
  }
  // Registration order is creation order; a stable sort keeps it among equal orders.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  std::vector<UIElement*> out;
  for (Canvas* c : roots) Collect(c->gameObject, out);
  return out;
}

std::vector<UIElement*> EventSystem::RaycastAll(Vector2 screenPoint) {
  std::vector<UIElement*> all = ElementsInDrawOrder();
  std::vector<UIElement*> hits;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if ((*it)->HitTest(screenPoint)) hits.push_back(*it);
  }
  return hits;
}

bool EventSystem::IsPointerOverAnyElement() { return !RaycastAll(Input::MousePosition()).empty(); }

UIElement* EventSystem::Selected() { return State().selected.Get(); }

void EventSystem::SetSelected(UIElement* element) {
  UiState& s = State();
  UIElement* old = s.selected.Get();
  if (old == element) return;
  // Stored before OnDeselect runs, so a handler that asks for Selected() already sees the new
  // element.
  s.selected = Handle<UIElement>(element);
  if (old) old->OnDeselect();
}

void EventSystem::Register(Canvas* canvas) {
  // Must come before the list is touched: a fresh installation replaces the whole state and would
  // wipe a canvas added earlier.
  EnsureInstalled();
  auto& list = State().canvases;
  for (auto& h : list)
    if (h.Get() == canvas) return;
  list.emplace_back(canvas);
}

void EventSystem::EnsureInstalled() {
  UiState& s = State();
  if (!Engine::HasCurrent() || !s.hookToken.expired()) return;
  InputBackend::EnsureInstalled();  // the latch must run first
  // Forgets the canvases, press and selection left from an earlier installation.
  s = UiState{};
  auto token = std::make_shared<int>(0);
  s.hookToken = token;
  Engine::AddPhaseHook(Engine::Phase::Input, [token] {
    (void)token;
    Tick();
  });
}

}  // namespace engine
