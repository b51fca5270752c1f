#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {
class Enemy_BossMap30_Line;
class EnemyCannonAttacked;
class EnemyCannonControl;
}  // namespace game

namespace game::Enemy {

// One line of the map-30 boss with the turret at its end.
class EnemyBossMap30_LineControl : public engine::Behaviour {
 public:
  engine::Handle<Enemy_BossMap30_Line> lineScript;
  engine::Handle<EnemyCannonControl> enemyCannonScript;
  bool isOnThis = false;

  void Awake() override;
  // First stage, pedestal, callBack, then the attack stage that arms the turret.
  void SetOnThisLine(std::function<void()> callBack);
  void RunAttack();
  // The turret died: the line runs its attack stage again and re-arms it.
  void WhenCannonDie();
  // Dark for good: no stage under way, the turret put out.
  void SetOffThisLine();
};

// The boss of map 30: a fixed object of that map's battle. From wave index 2 it shows
// itself and raises its lines and turrets, hiding after each line's first stage; from
// wave index 10 it stays and can be attacked. On the map screen it is decoration.
class EnemyBossMap30 : public engine::Behaviour {
 public:
  static constexpr int kWaveAppear = 2;
  static constexpr int kWaveStay = 10;

  engine::Handle<engine::GameObject> objShadow;
  engine::Handle<EnemyCannonAttacked> attackedScript;
  engine::Handle<engine::Animator> aniBoss;
  std::vector<engine::Handle<EnemyBossMap30_LineControl>> lisLineControl;
  bool isSceneChooseMap = false;
  // 0 not shown yet, 1 shown, 2 shown for good.
  int indexAppear = 0;
  int waveCurrent = 0;
  bool isCanAttacked = false;
  bool isCreatAllLine = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnAniBoss();
  void SetIsOff(bool isOff);
  void WhenNewWave();
  // For the boss's animation, once it has appeared.
  void CreatAllLine();
  // For the boss's animation, once it has hidden.
  void WhenOffThis();
  // After the body's own death: lines dark, turrets out, the end of the battle checked.
  void WhenDie();

 private:
  bool isHookOwner_ = false;
};

}  // namespace game::Enemy
