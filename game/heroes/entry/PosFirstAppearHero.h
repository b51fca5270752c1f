#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace game {

// On the battle map: where the hero enters and where it first flies to; a continued
// battle sends the hero to its saved place instead.
class PosFirstAppearHero : public engine::Behaviour {
 public:
  static engine::Handle<PosFirstAppearHero> instan;

  engine::Handle<engine::Transform> traPosAppear;
  engine::Handle<engine::Transform> traPosTarget;
  bool isSetPos = false;
  engine::Vector3 posMoveToTarget;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  engine::Transform* GetTraPosAppear() const { return traPosAppear.Get(); }
  void SetPosMoveToTarget(engine::Vector3 pos);
  // The override when set, else the place of "PosToMove".
  engine::Vector3 GetPosMoveToTarget() const;
};

}  // namespace game
