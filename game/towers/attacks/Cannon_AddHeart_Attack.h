#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"

namespace game::Cannon {

// The support tower: no target; every timeRepeat seconds of game time (first after
// timeFirst) it heals everything with health on the tower layer within its range.
class Cannon_AddHeart_Attack : public Cannon_Attack_Base {
 public:
  void Start() override;
  void Attack() override {}
  void StopAttack() override {}
  void AddHeart();

  engine::Handle<engine::GameObject> objEfxAddHeart;
  TypeTerrain typeTerrain{true, true, false};
  float timeFirst = 1.0f;
  float timeRepeat = 16.8f;

 private:
  std::vector<engine::Collider2D*> found_;
};

}  // namespace game::Cannon
