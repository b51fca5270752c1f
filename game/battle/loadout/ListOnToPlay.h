#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game::SeleceObjBeginGame {

// One bar of the loadout board: its slot buttons, where icons rest in them, the chosen
// list of flying icons in slot order, and the bar-full warning.
class ListOnToPlay : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::Transform>> arr_TraCannonToPlay;
  std::vector<engine::Handle<engine::Transform>> arr_TraCannonToPlayGetPos;
  engine::Handle<engine::GameObject> objDisplayWhenFull;
  // Full from this many chosen entries: 5 after a tower tap, 6 after an item tap.
  int numberCheckFullOnToPLay = 6;
  std::vector<engine::Handle<engine::Transform>> lisTraCannonToPlay;
  std::vector<engine::Handle<engine::Transform>> lisTraOnToPlay;
  std::vector<engine::Vector3> lisPosOnToPlay;
  engine::RoutineHandle corDisFull;

  void Start() override;

  // The chosen list; when it is full the warning blinks three times.
  std::vector<engine::Handle<engine::Transform>>& GetlisTraMoveOnToPlay();
  // Read from the rest markers at each call: the board slides in after the bar starts.
  const std::vector<engine::Vector3>& GetlisPosOnToPlay();
  const std::vector<engine::Handle<engine::Transform>>& GetLisTraButtonOnToPlay() const { return lisTraCannonToPlay; }
  void SetOffObjDisplayWhenFull();
  int IndexOf(const engine::Transform* mover) const;
  void Remove(const engine::Transform* mover);

 private:
  void TakeSlots();
  engine::Routine BlinkFull();
  bool slotsTaken_ = false;
};

}  // namespace game::SeleceObjBeginGame
