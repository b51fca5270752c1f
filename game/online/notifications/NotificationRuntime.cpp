#include "game/online/notifications/NotificationRuntime.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<NotificationRuntime> NotificationRuntime::Instance;

void NotificationRuntime::Awake() { engine::Engine::KeepFirstInstance(Instance, this); }

void NotificationRuntime::Update() {
  if (Instance.Get() != this) return;
  // Once a real second: game time stands still while the app is in the background, which is
  // when a reminder falls due.
  const double now = engine::Time::RealtimeAsDouble();
  if (lastCheck_ >= 0.0 && now - lastCheck_ < 1.0) return;
  lastCheck_ = now;
  engine::LocalNotifications::ShowDue();
}

engine::LocalNotification NotificationRuntime::Reminder() {
  engine::LocalNotification n;
  n.id = kId;
  n.delayMs = kDayMs;
  n.repeatMs = kDayMs;
  n.title = "MORVANE";
  n.text = "MORVANE" + Tex::Giveyouagift();
  n.color = engine::Color{1, 0, 0, 1};
  n.sound = true;
  n.vibrate = true;
  n.lights = true;
  n.largeIcon = "";
  n.soundName = "";
  n.channel = "default";
  return n;
}

void NotificationRuntime::OnApplicationPause(bool paused) {
  if (Instance.Get() != this) return;
  engine::LocalNotifications::CancelAll();
  if (paused) engine::LocalNotifications::Schedule(Reminder());
}

}  // namespace game
