#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

namespace game {

// A laser bolt: its head stretches from the launch point toward the target, the whole
// bolt travels once it is disLaze long, and when the head sits on the target its tail
// catches up. The head's collider, on only while it sits on the target, carries the
// damage. Speeds are per frame.
class BulletLaze : public engine::Behaviour {
 public:
  float speedMove = 0.3f;
  float speedScale = 0.25f;
  float disLaze = 1.0f;
  // The bolt picture's length at scale 1, laid along the bolt's x axis from its tail.
  float high = 1.0f;
  // Travel direction in the bolt's own axes.
  engine::Vector3 direcMove{0.0f, 1.0f, 0.0f};
  engine::Handle<engine::Transform> traPosScale;
  engine::Handle<engine::Collider2D> colliAttack;
  engine::Vector3 scaleDefault{1.0f, 1.0f, 1.0f};
  float angle = 0.0f;
  engine::Vector3 posTarget;
  std::function<void()> callBackAttack;
  std::function<void()> callBackFinish;
  bool isMove = false;
  bool isOk = false;

  void OnDestroy() override;
  void Update() override;

  void StartMoveBullet(engine::Transform* traPosAppear, engine::Vector3 target, float dis, std::function<void()> attack,
                       std::function<void()> finish);
  // Keeps the current disLaze.
  void StartMoveBullet(engine::Transform* traPosAppear, engine::Vector3 target, std::function<void()> attack,
                       std::function<void()> finish);
  void SetScale(float scale);
  // Head to tail, in 2D.
  float Length() const;

 private:
  void SetUpOnce();
  void End();
  void MoveBody(float distance);
  bool isSetUp_ = false;
};

}  // namespace game
