#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/shadow/Shadow.h"

namespace game {

class Sub_Item;

// Items 4 and 112: a formation of bombers that flies from beyond the map over the drop
// point, drops its bombs there and flies on out of the map.
class Item4 : public engine::Behaviour {
 public:
  // World units per frame, times the time scale.
  float speedMove = 0.08f;
  float distanceToAttack = 2.0f;
  // Game seconds between two bombs.
  float timeToAppearOneBullet = 0.05f;
  bool isItemFree = false;
  float scaleBulletStart = 1.0f, scaleBulletEnd = 0.5f, scaleBulletSpeed = 0.02f;
  float min = -0.6f;
  float max = 0.8f;
  Sub_Sound::Clips aClipExplose;
  std::vector<engine::Handle<engine::GameObject>> lisObjFly;
  std::vector<engine::Handle<engine::GameObject>> lisBulletObj;
  // Bombs per plane.
  int numberBulletDefault = 11;
  std::vector<engine::Handle<Shadow>> lisShadowScript;
  engine::Handle<Sub_Item> subItem;
  float t = 0.0f;
  engine::Vector3 posTargetMove = kNotFlying;
  engine::Vector3 posToFire;
  int countCartrigded = 0;
  bool isAttacked = false;
  bool isFinishCallBullet = false;
  int indexBulletItem4 = 0;

  static constexpr engine::Vector3 kNotFlying{-100.0f, -100.0f, -100.0f};
  // Enemies this close to a landing bomb are hit.
  static constexpr float kRadiusBomb = 0.8f;
  // How far beyond the drop point the flight ends.
  static constexpr float kFlyBeyond = 18.0f;

  void Awake() override;
  void Update() override;
  // The formation sets off for the drop point.
  void Appear(engine::Vector3 posAppear);
  // A bomb has landed.
  void WhenBulletAttack(engine::GameObject& bullet);
  // The plane a landed bomb returns under, by its index.
  int PlaneOfBullet(int indexBullet) const;

 private:
  bool IsFlying() const;
  void DropNextBullet();
  float damage_ = 0.0f;
};

}  // namespace game
