#include "game/foundation/utils/EventDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace game::Kp31 {

engine::Handle<EventDispatcher> EventDispatcher::s_instance;

EventDispatcher* EventDispatcher::Instance() {
  if (EventDispatcher* d = s_instance.Get()) return d;
  auto* obj = engine::GameObject::Create("Singleton - EventDispatcher");
  auto* d = obj->AddComponent<EventDispatcher>();
  // Inside a scene builder Awake comes later; the caller needs the bus now.
  if (!s_instance) d->Register();
  return d;
}

bool EventDispatcher::HasInstance() { return static_cast<bool>(s_instance); }

void EventDispatcher::Register() {
  s_instance = this;
  registered_ = true;
}

void EventDispatcher::Awake() {
  EventDispatcher* current = s_instance.Get();
  if (current == this) return;
  if (current) {
    // A second bus would split the listeners; the one registered first stays.
    engine::Engine::Destroy(gameObject);
    return;
  }
  Register();
  if (dontDestroy) engine::Engine::DontDestroyOnLoad(gameObject);
}

void EventDispatcher::OnDestroy() {
  if (!registered_) return;
  _listeners.clear();
  _listenerGamePlay.Clear();
  // The handle already reads empty; a newer bus may have registered meanwhile.
  if (!s_instance || s_instance.Get() == this) s_instance.Reset();
  registered_ = false;
}

int EventDispatcher::RegisterListener(EventID eventID, const engine::Object* owner, Callback callback) {
  auto& entry = _listeners[eventID];
  if (!entry) entry = std::make_shared<engine::Event<const std::any&>>();
  return entry->Add(owner, std::move(callback));
}

void EventDispatcher::RemoveListener(EventID eventID, int listenerId) {
  auto it = _listeners.find(eventID);
  if (it == _listeners.end()) return;
  it->second->Remove(listenerId);
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
  auto it = _listeners.find(eventID);
  if (it == _listeners.end()) return;
  // Held by its own reference so a callback that clears the bus cannot pull it away mid-call.
  std::shared_ptr<engine::Event<const std::any&>> entry = it->second;
  if (entry->Count() == 0) {
    _listeners.erase(it);
    return;
  }
  entry->Invoke(param);
}

void EventDispatcher::ClearAllListener() { _listeners.clear(); }

void EventDispatcher::RegisterGamePlay(const engine::Object* owner, std::function<void()> callback) {
  _listenerGamePlay.Add(owner, std::move(callback));
}

void EventDispatcher::PostEventGamePlay() { _listenerGamePlay.Invoke(); }

int EventDispatcherExtension::RegisterListener(const engine::Component* listener, EventID eventID,
                                               EventDispatcher::Callback callback) {
  // The listening component owns its registration, so its death ends it.
  return EventDispatcher::Instance()->RegisterListener(eventID, listener, std::move(callback));
}

void EventDispatcherExtension::PostEvent(const engine::Component*, EventID eventID, const std::any& param) {
  EventDispatcher::Instance()->PostEvent(eventID, param);
}

void EventDispatcherExtension::PostEvent(const engine::Component*, EventID eventID) {
  EventDispatcher::Instance()->PostEvent(eventID, {});
}

}  // namespace game::Kp31
