#pragma once

#include <array>
#include <vector>

#include "game/enemies/waves/DataEnemySetUp.h"

namespace game::CreatDataMorvane3 {

// The composer: an ordered list of enemy kinds for one map, from the shares of the terrains
// and the bosses allowed. Made when the component is created; it neither registers as the
// battle's spacing table nor fills lisDataEnemyAll.
class DataEnemyMorvane3 : public DataEnemySetUp {
 public:
  static constexpr int kBossCount = 11;

  TypeMapSaveData typeMapToSave = TypeMapSaveData::MapNormal;
  int indexMap = 0;
  int numberWaveInMap = 0;
  int levelDifficult = 0;
  float persendAppearLand = 0;
  float persendAppearFly = 0;
  float persendAppearSea = 0;
  bool isApearBossLaze = false;
  bool isApearBossDropEnemy = false;
  bool isApearBossDropEnemyRd = false;
  bool isApearBossRocket = false;
  bool isApearBossMachineGun = false;
  bool isApearBossSeaLaze = false;
  bool isApearBossShield = false;
  bool isApearBossMachineGunOnBullet = false;
  bool isApearBossLockCannon = false;
  bool isApearBossFlyDetoxification = false;
  bool isApearBossFlyLazerRoket = false;
  // The composed kind order.
  std::vector<EnemyToCreatData> lisDataEnemy;
  // The bosses still to be placed, by boss index.
  std::vector<int> lisIndexBossToRd;
  int numberEnemyAll = 0;
  bool isCheckRemoveIB = false;
  bool isAddBossed = false;
  int rdAddBoss = -1;
  float totalPersend = 0;

  void Awake() override;
  // Composes lisDataEnemy from the shares and boss flags (on the seeded dice).
  void Compose();
  // Adds the boss of that index at position i when it is the drawn one and the draws allow.
  void CheckAddBoss(int i, int indexBossCheck, bool isBoss);

  // The flag of a boss index (0 laser ... 10 flying laser-rocket); false outside 0 to 10.
  bool IsBossFlagSet(int indexBoss) const;
  void SetBossFlag(int indexBoss, bool on);

 private:
  // Positions between bosses: a boss may follow only after this many ordinary kinds.
  static constexpr int kStretch = 5;
  int ordinarySinceBoss_ = 0;
  size_t nextLand_ = 0, nextSea_ = 0, nextFly_ = 0;
  bool TakeNext(int terrain);
};

}  // namespace game::CreatDataMorvane3
