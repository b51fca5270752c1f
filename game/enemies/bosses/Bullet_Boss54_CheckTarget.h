#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

// The map-54 boss's seeking bullet: drifts off, locks onto the first tower or hero within
// rangerAttack, chases it and hits whatever tower or hero it touches. Made new for every
// shot; it destroys itself on a hit or once it is out of every camera's view.
class Bullet_Boss54_CheckTarget : public engine::Behaviour {
 public:
  float disCheckCannon = 0.05f;
  float damage = 1000;
  float speedMove = 1;
  float speedMoveTarget = 2;
  float speedRotate = 30;
  engine::Vector3 direcMove;
  float rangerAttack = 3;
  engine::Handle<engine::GameObject> target;

  // The drift direction from two draws of -5 to 4; never toward the lower left.
  void Shot();
  // The drift for a drawn pair.
  static engine::Vector3 DriftDirection(int x, int y);
  void Update() override;
  // Hits the object for damage on every terrain, then the bullet is gone.
  void Attack(engine::GameObject* obj);

  // Half the side of the square that must leave every view before the bullet goes.
  float halfSizeInView = 0.1f;

 private:
  bool IsInSomeView() const;
  bool isGone_ = false;
};

}  // namespace game
