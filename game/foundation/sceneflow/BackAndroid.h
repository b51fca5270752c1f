#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/foundation/sceneflow/TypePobup.h"

namespace game {

// The device's back key (Escape on a desktop), on a persistent object. It acts only while
// the door is open and no tutorial holds it, at most once in about ten frames: it closes
// the top board through that board's access point; with no board open it goes from the
// map screen back to "StartGame", opens the settings board in a battle and the exit board
// elsewhere.
class BackAndroid : public engine::Behaviour {
 public:
  static engine::Handle<BackAndroid> instan;
  // The active scene at the last handled press with no board open.
  std::string nameSceneCurrent = "StartGame";
  // Seconds of fixed step since the last handled press, counted while the key may act.
  float countTime = 0.0f;

  // Boards of other screens tell here how the back key closes them; the closer is bound
  // to its board and dropped with it. A kind with no live closer does nothing.
  static void SetBoardCloser(TypePobup kind, const engine::Object* board, std::function<void()> close);
  static bool HasBoardCloser(TypePobup kind);

  void Awake() override;
  void Update() override;
  // The action for the popup on top, as a handled press does it.
  void ActOnTop(TypePobup top);

 private:
  static std::map<TypePobup, engine::Slot<>>& Closers();
};

}  // namespace game
