#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game::MyUtils {

// A component base with one instance of T: found in the loaded scenes on first request, or
// made on a new object named after T. A later T destroys its own object.
template <class T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (T* t = instance_.Get()) return t;
    for (engine::GameObject* root : engine::Engine::Current().Roots()) {
      if (T* found = root->GetComponentInChildren<T>(true)) {
        instance_ = found;
        return found;
      }
    }
    auto* obj = engine::GameObject::Create(TypeName());
    T* made = obj->AddComponent<T>();
    if (!instance_) instance_ = made;
    return made;
  }

  void Awake() override {
    T* self = static_cast<T*>(this);
    if (instance_ && instance_.Get() != self) {
      engine::Engine::Destroy(gameObject);
      return;
    }
    instance_ = self;
  }

 protected:
  // The type's name as the compiler spells it; enough to tell the object apart.
  static std::string TypeName() { return typeid(T).name(); }

 private:
  static inline engine::Handle<T> instance_;
};

}  // namespace game::MyUtils
