/*
 * Keeps a scene object's component list and active state in step with the engine. A new component
 * is registered and, if the object is active in the hierarchy, activated. A change of the object's
 * own flag or of its parent recomputes that state down the subtree, and components are switched
 * where the result differs.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
  // A component's destructor may still call GetComponent: it then walks the list instead of
  // building a new table.
  noLookups_ = true;
  lookups_.reset();
  // Last created first, the transform last: a component may still read its placement.
  while (!components_.empty()) {
    std::unique_ptr<Component> c = std::move(components_.back());
    components_.pop_back();
  }
}

GameObject* GameObject::Create(const std::string& name) { return Engine::Current().NewObject(name); }

bool GameObject::IsKept() const {
  const Transform* t = transform;
  while (t->Parent()) t = t->Parent();
  // Only the root's flag counts, so a whole tree is kept or dropped together.
  return t->gameObject->kept_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject = this;
  raw->transform = transform;
  Engine& e = Engine::Current();
  if (destroyed_) {
    Log::Error("AddComponent on \"" + name_ + "\", which is destroyed: the component was not added");
    raw->destroyed_ = true;
    raw->MarkDead();
    e.KeepRefused(std::move(c));
    return;
  }
  components_.push_back(std::move(c));
  // Comes before activation: a remembered "none" for this type would hide the new component from
  // its own hooks.
  ForgetLookups();
  e.Register(raw);
  if (activeInHierarchy_) e.ActivateComponent(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform::MarkChanged();
  Transform* p = transform->Parent();
  RefreshActive(p ? p->gameObject->activeInHierarchy_ : true);
}

void GameObject::OnParentChanged() {
  Transform* p = transform->Parent();
  RefreshActive(p ? p->gameObject->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    // Stored before the walk, so hooks read the new state and a nested SetActive compares against
    // it.
    activeInHierarchy_ = now;
    Engine& e = Engine::Current();
    if (!destroyed_) {
      // Index loops: a hook may add components to this object.
      for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) {
          if (c->activationNotice_) c->MayHaveActivated();
          e.ActivateComponent(c);
        } else {
          e.DeactivateComponent(c);
        }
        // A hook may have switched the object back; stop walking a stale state.
        if (activeInHierarchy_ != now) return;
      }
    }
  }
  // Children() is read again on each pass, since hooks run further down may change it.
  for (size_t i = 0; i < transform->Children().size(); ++i) {
    transform->Children()[i]->gameObject->RefreshActive(activeInHierarchy_);
  }
}

}  // namespace engine
