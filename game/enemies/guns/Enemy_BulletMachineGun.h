#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/guns/Enemy_AttackCannon_Parent.h"

namespace game {

// One visible bullet of an enemy machine gun: flies straight along its heading, hits the
// first tower it touches (a bullet aimed at the hero passes over towers), and is switched
// off 2 s after the shot when it touches nothing.
class Enemy_BulletMachineGun : public engine::Behaviour {
 public:
  static constexpr float kLife = 2.0f;

  // The hit sets the tower on fire instead of hurting it.
  bool isCreatEfxBurnCannon = false;
  float speedMove = 6;
  engine::Vector3 direcMove{0, 1, 0};
  engine::Handle<engine::Transform> traPosCheck;
  float disCheckCannon = 0.05f;
  float damage = 0;
  bool isTargetHero = false;
  engine::Handle<engine::GameObject> objTarget;
  bool isReuse = false;
  engine::Vector3 scaleDefault = engine::Vector3::One();

  void StartMoveBullet(engine::Transform* _traPosAppear, const engine::Handle<engine::GameObject>& _objTarget,
                       float _damage);
  void StartMoveBullet(engine::Vector3 _posAppear, const engine::Handle<engine::GameObject>& _objTarget, float _damage);
  void Update() override;
  void Attack(engine::GameObject* _obj);
  void SetAngleFlowParent(engine::Transform* _traParent);
  void SetAngleThis(engine::Vector3 _angle);
  void OffThis();

 private:
  std::vector<engine::Collider2D*> hits_;
};

}  // namespace game
