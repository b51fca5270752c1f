#pragma once

#include <functional>
#include <string>

#include "game/foundation/sound/TypeSound.h"

namespace engine {
class GameObject;
}

namespace game {

// The battle's access point: other parts of the battle reach the controller, the pause
// and the wave gate only through here. Operations that need the controller do nothing
// outside a battle.
class Sub_GamePlay {
 public:
  // True once the first tower of the battle came into play (or the next wave was called
  // early); the first wave waits for it.
  static bool isAppearCannoned;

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

  static int GetHeartStatic();
  static void SetHeartStatic(int aHeart);
  static void AddHeartControlStatic(int aHeart);

  // A dead or escaped enemy back to the spawner's idle pool of its kind.
  static void EnemyDieAddLisOff(engine::GameObject* objEnemyOff, int indexEnemyGetData);

  // The first tower opens the first wave's gate; later calls leave the gate alone.
  static void NextWaveFromCannon();
};

}  // namespace game
