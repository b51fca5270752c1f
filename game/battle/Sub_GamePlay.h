#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/battlefield/TypeTerrain.h"
#include "game/foundation/sound/TypeSound.h"

namespace engine {
class GameObject;
}

namespace game {

class IntityPath;

// The battle's access point: other parts of the battle reach the controller, the pause
// and the wave gate only through here. Operations that need the controller do nothing
// outside a battle.
class Sub_GamePlay : public engine::Behaviour {
 public:
  // The battle scene's access-point component only resets the first-tower flag.
  void Start() override { isAppearCannoned = false; }
  void OnDestroy() override { isAppearCannoned = false; }

  // True once the first tower of the battle came into play (or the next wave was called
  // early); the first wave waits for it.
  static bool isAppearCannoned;
  // One-shot hook: run at the next new wave, then cleared.
  static engine::Event<> deleWhenNewWaveForENEMY;
  // The snapshot's hook and the map-30 boss's hook, run at every new wave while set.
  static std::function<void()> acWhenNewWave;
  static std::function<void()> acWhenNewWaveForBossMap30;

  static void Pause(const std::string& strLock);
  static void Pause(const std::string& strLock, TypeSound typeSoundNotPause);
  static void UnPause(const std::string& strLock);
  // Resumes whatever id holds the pause; the scene door calls it before every close.
  static void UnPauseNotId();
  // The chosen battle speed, 1 or 2.
  static float timeScaleOld();

  static void SetMoneyStatic(int aMoney);
  // A signed change of the in-battle money, refused below 0 and capped at 9999.
  static void AddMoneyControlStatic(int aMoney, const std::function<void(bool)>& callBack);
  static bool IsCompareMoneyBigger(int moneyCompare);
  static void AddZulonControlStatic(int aZulon, const std::function<void(bool)>& callBack);
  static bool IsCompareZulonBigger(int zulonCompare);

  // The live enemies of the terrains: land, then sea, then air.
  static std::vector<engine::Handle<engine::GameObject>> GetLisEnemyOn(TypeTerrain typeTerrain);
  static int GetHeartStatic();
  static void SetHeartStatic(int aHeart);
  static void AddHeartControlStatic(int aHeart);

  // A dead or escaped enemy back to the spawner's idle pool of its kind.
  static void EnemyDieAddLisOff(engine::GameObject* objEnemyOff, int indexEnemyGetData);
  // One extra enemy of the id on that lane from that point; nothing without a spawner.
  static void CallNewEnemyAppearWhenPlaying(int enemySortToGetData, int indexPosAppearEnemy,
                                            std::shared_ptr<IntityPath> intityPathToEnemyMove, bool isCallEnemyFromFly);

  // A sunk soldier boat: the boat spawner sends a new one to its road at a later wave.
  static void WhenEnemySeaDropSoldierDie(const std::shared_ptr<IntityPath>& intityPath);

  // The first tower opens the first wave's gate; later calls leave the gate alone.
  static void NextWaveFromCannon();
  // The new-wave hub: the boss hook, the snapshot hook, the one-shot enemy hook, then the
  // controller's announcement.
  static void WhenNewWaveStatic(int waveIndex);
  static int GetWaveMax();
  // The spawner's current wave index, from 0; 0 without a spawner.
  static int GetWaveCurrent();
  // A continued battle: the spawner starts at that wave, the controller takes it as its
  // current wave.
  static void SetWaveStart(int waveStart);
  // The spawner's countdown to the first wave: 8 before it begins, 0 after; 0 without one.
  static int GetTimeCountNextWave();
  // The spawner's next-wave test.
  static bool IsOkNextWave();
  // The map-1 ship shows itself: the current wave is announced again.
  static void SetWaveMap1();
};

}  // namespace game
