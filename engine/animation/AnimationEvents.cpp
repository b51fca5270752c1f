#include "engine/animation/AnimationEvents.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

struct Entry {
  std::type_index type;
  std::function<bool(Component&)> caller;
};

std::map<std::string, std::vector<Entry>>& Registry() {
  static std::map<std::string, std::vector<Entry>> registry;
  return registry;
}

}  // namespace

void AnimationEvents::Add(const std::string& name, std::type_index type, Caller caller) {
  auto& entries = Registry()[name];
  for (Entry& e : entries) {
    if (e.type == type) {
      e.caller = std::move(caller);
      return;
    }
  }
  entries.push_back({type, std::move(caller)});
}

bool AnimationEvents::IsRegistered(const std::string& name) { return Registry().count(name) > 0; }

int AnimationEvents::Send(GameObject& obj, const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) return 0;
  // Copies, so a call that registers more operations or adds components is safe.
  std::vector<Entry> entries = it->second;
  std::vector<Handle<Component>> targets;
  for (const auto& c : obj.Components()) targets.emplace_back(c.get());
  int called = 0;
  for (const Handle<Component>& h : targets) {
    Component* c = h.Get();
    if (!c) continue;
    // The component's own kind first, so a subclass registering the same name as its
    // base gets one call, to its own operation.
    const Entry* chosen = nullptr;
    for (const Entry& e : entries) {
      if (e.type == std::type_index(typeid(*c))) chosen = &e;
    }
    if (chosen) {
      called += chosen->caller(*c) ? 1 : 0;
      continue;
    }
    for (const Entry& e : entries) {
      if (e.caller(*c)) {
        ++called;
        break;
      }
    }
  }
  return called;
}

}  // namespace engine
