#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace game::Kp31 {

enum class EventID { None = 0, EnemyDie = 1 };

// An event bus from an event id to callbacks taking one parameter of any type. Made on
// first use; unless set to survive, it ends with the scene that was current then, and its
// listeners with it. Each listener may name its owner: once the owner is destroyed the
// listener is dropped and never called.
class EventDispatcher : public engine::Behaviour {
 public:
  using Callback = std::function<void(const std::any&)>;

  // The registered dispatcher; makes one on a new object when there is none.
  static EventDispatcher* Instance();
  static bool HasInstance();

  bool dontDestroy = false;

  // Appends the callback to the event's entry; the id removes this registration.
  int RegisterListener(EventID eventID, const engine::Object* owner, Callback callback);
  int RegisterListener(EventID eventID, Callback callback) { return RegisterListener(eventID, nullptr, callback); }
  // Removes one registration; nothing when it is not there.
  void RemoveListener(EventID eventID, int listenerId);
  // Calls the event's live callbacks in registration order; an entry left with none is
  // deleted. Posting an event nobody registered does nothing.
  void PostEvent(EventID eventID, const std::any& param = {});
  void ClearAllListener();
  // Whether the event has an entry (possibly empty until the next post).
  bool HasEntry(EventID eventID) const { return _listeners.count(eventID) != 0; }

  // The argument-less battle channel.
  void RegisterGamePlay(const engine::Object* owner, std::function<void()> callback);
  void PostEventGamePlay();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Register();
  static engine::Handle<EventDispatcher> s_instance;
  std::map<EventID, std::shared_ptr<engine::Event<const std::any&>>> _listeners;
  engine::Event<> _listenerGamePlay;
  bool registered_ = false;
};

// The same through any component; the component passed first is not used.
class EventDispatcherExtension {
 public:
  static int RegisterListener(const engine::Component* listener, EventID eventID, EventDispatcher::Callback callback);
  static void PostEvent(const engine::Component* sender, EventID eventID, const std::any& param);
  static void PostEvent(const engine::Component* sender, EventID eventID);
};

}  // namespace game::Kp31
