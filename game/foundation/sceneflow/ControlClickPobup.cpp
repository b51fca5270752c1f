#include "game/foundation/sceneflow/ControlClickPobup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"

namespace game {

std::vector<TypePobup> ControlClickPobup::stack_;

namespace {
// The engine whose scene-loaded notification carries our hook; only compared, never
// followed, since that engine may be gone.
const engine::Engine* hookedEngine = nullptr;
// Lives as long as the hook does, so a new engine built where a gone one stood (same
// address) is told apart and hooked afresh.
std::weak_ptr<const int> hookAlive;
}  // namespace

void ControlClickPobup::HookSceneLoaded() {
  if (!engine::Engine::HasCurrent()) return;
  engine::Engine& e = engine::Engine::Current();
  if (hookedEngine == &e && !hookAlive.expired()) return;
  hookedEngine = &e;
  auto token = std::make_shared<const int>(0);
  hookAlive = token;
  // Every board of the old scene is gone after a load, so none of their kinds can stay;
  // the door that covered the load opens over the new scene.
  e.sceneLoaded.Add([token](const std::string&) {
    Sub_DoorLoading::OpenDoorStatic(nullptr);
    stack_.clear();
  });
}

void ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup kind) {
  HookSceneLoaded();
  stack_.push_back(kind);
}

void ControlClickPobup::OffPobup() {
  if (!stack_.empty()) stack_.pop_back();
}

void ControlClickPobup::OffPobup(TypePobup kind) {
  auto it = std::find(stack_.begin(), stack_.end(), kind);
  if (it != stack_.end()) stack_.erase(it);
}

TypePobup ControlClickPobup::GetPobupDisplaying() { return stack_.empty() ? TypePobup::None : stack_.back(); }

void ControlClickPobup::ResetForNewRun() {
  // A hook left in a live engine only empties an empty stack again.
  hookedEngine = nullptr;
  stack_.clear();
}

}  // namespace game
