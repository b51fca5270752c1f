#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// The registry of component operations that animation events call by name. A component
// kind registers its operations once (at start-up or in its Awake):
//   AnimationEvents::Register<Door>("WhenCloseFinish", &Door::WhenCloseFinish);
// An event then calls that operation on every component of the animator's object that
// is of a kind (or a subclass of a kind) that registered the name.
class AnimationEvents {
 public:
  template <class T>
  static void Register(const std::string& name, void (T::*op)()) {
    static_assert(std::is_base_of_v<Component, T>, "animation events call components");
    Add(name, std::type_index(typeid(T)), [op](Component& c) {
      T* t = dynamic_cast<T*>(&c);
      if (!t) return false;
      (t->*op)();
      return true;
    });
  }

  static bool IsRegistered(const std::string& name);
  // Calls the operation on each live component of the object that registered it, in
  // component order; a component destroyed by an earlier call is skipped. Returns how
  // many were called.
  static int Send(GameObject& obj, const std::string& name);

 private:
  using Caller = std::function<bool(Component&)>;
  static void Add(const std::string& name, std::type_index type, Caller caller);
};

}  // namespace engine
