#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game {

// Item 7: a wheel on a build spot. Once ready, a tap sends it swinging to every live enemy
// in turn and back; it is ready again a while after it returns.
class Item7 : public engine::Behaviour {
 public:
  float speedMove = 0.2f;
  float speedRotate = 0.5f;
  float timeWaitForNextGun = 6.0f;
  // Game seconds of the ready animation that ends in CanAttackFromAnimation.
  float timeReadyAnimation = 0.5f;
  std::string objHandTutorial;
  engine::Handle<engine::Transform> traRotate;
  engine::Handle<engine::Transform> traMove;
  engine::Handle<engine::Collider2D> boxThis;
  engine::Handle<engine::GameObject> objDisplayWhenNoEnemyInMap;
  Sub_Sound::Clips arrClipAppear;
  Sub_Sound::Clips arrClipAttack;
  float damage = 0.0f;
  TypeTerrain typeTerrainAttack;
  bool isCanAttackFromAnimation = false;
  std::string strPauseItem7Tuto = "strPauseItem7Tuto";
  engine::Handle<engine::GameObject> objHand;
  float epsilon = 0.1f;

  static constexpr const char* kKeyTutorial = "Item7Tutorial";
  // An enemy this early on its lane is not worth the wheel yet.
  static constexpr int kIndexEarly = 100;
  // Steps a leg of the wheel's flight may take before it is put at its goal.
  static constexpr int kStepsMax = 3000;

  void Start() override;
  void CheckEnemyToAttack();
  void CanAttackFromAnimation();
  // The animator's "isWaitFinish": true starts the ready animation.
  void SetAnimator(bool isWaitFinish);
  // The player's tap on the touch box.
  void Item7Attack();
  bool IsWheelOut() const { return wheelOut_; }

 private:
  engine::Routine Wheel(std::vector<engine::Handle<engine::GameObject>> lisEnemy);
  void HitEnemy(engine::GameObject* enemy);
  void SetBox(bool on);
  engine::RoutineHandle corWheel;
  bool wheelOut_ = false;
};

}  // namespace game
