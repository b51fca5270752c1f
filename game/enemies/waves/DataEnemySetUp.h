#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The authors' wave design tool. DataEnemySetUp is live in every battle: its sea list is the
// spacing of the units of a sea entry.
namespace game::CreatDataMorvane3 {

// One kind as the design tool sees it: spacing and the pause before a group of it.
struct EnemyToCreatData {
  int enemyID = 0;
  float timeAppear = 0;
  float timeTop = 0;
};

enum class TypeEnemySetUpToCall : int { land = 0, sea = 1, fly = 2, enemyDanger = 3, landBoss = 4, none = 5 };

// The kind of map a composed list is meant for.
enum class TypeMapSaveData : int {
  MapNormal = 0,
  EachWaveOneHerroMonster = 1,
  EnlessOneWave = 2,
  EnlessWaveNotSave = 3,
  EnlessWaveSave = 4,
  KingMonsterControl = 5,
  MaxStarGetZulon = 6,
  NewCannon = 7,
  NewHero = 8,
  NewItem = 9,
};

class DataEnemySetUp : public engine::Behaviour {
 public:
  static engine::Handle<DataEnemySetUp> instan;

  std::vector<EnemyToCreatData> lisDEnemyDanger;
  // In the order of the composer's boss flags.
  std::vector<EnemyToCreatData> lisDataEnemyLandBoss;
  std::vector<EnemyToCreatData> lisDataEnemyLand;
  std::vector<EnemyToCreatData> lisDataEnemySea;
  std::vector<EnemyToCreatData> lisDataEnemyFly;
  // Filled when the component is created: land, danger, fly, boss and sea lists.
  std::vector<EnemyToCreatData> lisDataEnemyAll;

  // The default lists.
  DataEnemySetUp();

  void Awake() override;

  // timeAppear of the first entry with the id; 1 and a log line when none has it.
  static float GetTimeInLis(const std::vector<EnemyToCreatData>& lisEnemy, int idEnemy);
  float GetTimeAppearEnemy(int idEnemy, TypeEnemySetUpToCall typeEnemy) const;
  float GetTimeAppearEnemy(int idEnemy) const;
  bool IsBoss(int idEnemy) const;
  void AddToLisEnemyAll(const std::vector<EnemyToCreatData>& lisEnemyToAdd);

 protected:
  static bool Contains(const std::vector<EnemyToCreatData>& lisEnemy, int idEnemy);
};

}  // namespace game::CreatDataMorvane3
