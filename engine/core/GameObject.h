#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

// A scene object: a name, a tag, a physics layer, two activation flags, a transform
// and an ordered list of components. Objects are owned by the engine; hold a
// Handle<GameObject> to keep a reference beyond the current call.
class GameObject final : public Object {
 public:
  // Creates an empty active object at the scene root of the active scene.
  static GameObject* Create(const std::string& name = "GameObject");
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& n) { name_ = n; }
  const std::string& Tag() const { return tag_; }
  void SetTag(const std::string& t) { tag_ = t; }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) {
    layer_ = layer;
    Transform::MarkChanged();
    // The colliders keep a broad phase per layer: they look again at the next query.
    transform->MarkMovedSelf();
  }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Switching an ancestor off hides the subtree without changing the children's own flags.
  void SetActive(bool active);

  // Kept across scene loads (set through Engine::DontDestroyOnLoad on a root).
  bool IsKept() const;
  // Which scene load created it (0 for objects kept from before any scene).
  int SceneId() const { return sceneId_; }

  Transform* transform = nullptr;

  // On a destroyed object the component is refused with an error line: the pointer
  // returned stays valid for the current call but reads as destroyed and never runs.
  template <class T>
  T* AddComponent();

  // By class or interface, on this object only; null when none.
  template <class T>
  T* GetComponent() const;
  template <class T>
  bool HasComponent() const {
    return GetComponent<T>() != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then each ancestor in turn.
  template <class T>
  T* GetComponentInParent(bool includeInactive = true) const;
  // This object first, then the descendants depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Component::IsActiveAndEnabled, inline for the engine's walks over many components.
  static bool IsActiveAndEnabled(const Component& c) {
    return c.enabled_ && !c.destroyed_ && c.gameObject && c.gameObject->activeInHierarchy_;
  }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  explicit GameObject(std::string name);
  void AttachComponent(std::unique_ptr<Component> c);
  void OnParentChanged();
  void RefreshActive(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
  // The list walk GetComponent stands on.
  template <class T>
  T* FindComponent() const;
  // The component list changed (a component came, went or was destroyed): lookups by type
  // walk it again.
  void ForgetLookups() {
    if (lookups_) lookups_->Clear();
  }

  // GetComponent's answers on this object, by type, until its component list changes. The
  // battle asks an enemy for the same few interfaces many times a frame; most objects are
  // never asked, so the table is made at the first lookup.
  struct Lookups {
    static constexpr std::size_t kSlots = 8;
    struct Slot {
      const void* type = nullptr;
      void* found = nullptr;
    };
    Slot slots[kSlots];
    void Clear() {
      for (Slot& s : slots) s = Slot{};
    }
  };

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  // Its OnDestroy has run and its memory waits to be freed.
  bool finished_ = false;
  bool kept_ = false;
  int sceneId_ = 0;
  // Index into the engine's object list, for O(1) removal.
  int engineIndex_ = -1;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::unique_ptr<Lookups> lookups_;
  // Set while the object is torn down: lookups walk the list without remembering.
  bool noLookups_ = false;
};

namespace detail {

// A cast from Component to T gives the same answer for every component of one class:
// remembered per class as a pointer offset, so lookups by type skip the run-time type
// walk after the first one. The engine runs on one thread.
template <class T>
T* CastComponent(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else {
    struct Entry {
      const std::type_info* type;
      std::ptrdiff_t offset;
    };
    constexpr std::size_t kSlots = 128;
    constexpr std::size_t kProbes = 8;
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    static Entry cache[kSlots];
    const std::type_info* type = &typeid(*c);
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
    for (std::size_t probe = 0; probe < kProbes; ++probe, slot = (slot + 1) & (kSlots - 1)) {
      Entry& e = cache[slot];
      if (e.type == type) {
        return e.offset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset);
      }
      if (!e.type) {
        T* t = dynamic_cast<T*>(c);
        e.type = type;
        e.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNone;
        return t;
      }
    }
    return dynamic_cast<T*>(c);
  }
}

// Whether T (or a class between it and Component) declares the hook; an overloaded or
// hidden name counts as declared.
template <class T>
constexpr int DeclaredHooks() {
  int hooks = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) hooks |= 1;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }) hooks |= 2;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; }) hooks |= 4;
  return hooks;
}

}  // namespace detail

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  static_assert(!std::is_same_v<T, Transform>, "every object already has a Transform");
  auto c = std::make_unique<T>();
  T* raw = c.get();
  if constexpr (std::is_copy_constructible_v<T>) {
    raw->cloner_ = [](const Component& from) -> Component* { return new T(static_cast<const T&>(from)); };
  }
  raw->hooks_ = static_cast<unsigned char>(detail::DeclaredHooks<T>());
  AttachComponent(std::move(c));
  return raw;
}

template <class T>
T* GameObject::FindComponent() const {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = detail::CastComponent<T>(c.get())) return t;
  }
  return nullptr;
}

namespace detail {
// One address per type, the key of the lookup tables.
template <class T>
struct TypeKey {
  // Writable, so no linker folds two of them into one.
  static inline char id = 0;
};
}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
  if (destroyed_ || noLookups_) return FindComponent<T>();
  const void* key = &detail::TypeKey<T>::id;
  if (!lookups_) lookups_ = std::make_unique<Lookups>();
  // The keys lie a byte apart: a multiplicative hash spreads them, and each key may sit
  // in its slot or the next, so a few types asked for together rarely push each other out.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
  const std::size_t home = static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 61);
  const std::size_t next = (home + 1) & (Lookups::kSlots - 1);
  Lookups::Slot* slots = lookups_->slots;
  if (slots[home].type == key) return static_cast<T*>(slots[home].found);
  if (slots[next].type == key) return static_cast<T*>(slots[next].found);
  T* t = FindComponent<T>();
  Lookups::Slot& slot = slots[home].type && !slots[next].type ? slots[next] : slots[home];
  slot.type = key;
  slot.found = t;
  return t;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = detail::CastComponent<T>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform; t; t = t->Parent()) {
    if (!includeInactive && !t->gameObject->ActiveInHierarchy()) continue;
    if (T* found = t->gameObject->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    if (auto* t = detail::CastComponent<T>(c.get())) out.push_back(t);
  }
  for (Transform* child : transform->Children()) child->gameObject->CollectInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeInHierarchy_) {
    if (T* mine = GetComponent<T>()) return mine;
  }
  for (Transform* child : transform->Children()) {
    if (T* found = child->gameObject->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive);
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject ? gameObject->GetComponent<T>() : nullptr;
}

}  // namespace engine
