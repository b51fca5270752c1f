#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/battlefield/TypeTerrain.h"

namespace game {

class IntityPath;
class ScriptableMapMorvane3;
struct LisParaInWave;

// The pool bucket of one kind.
struct LisNumberEnemyEachSort {
  std::vector<engine::Handle<engine::GameObject>> lisNumberEnemy;
};

// The holders of the pooled enemy objects per terrain; made when missing.
struct ObjParentEnemy {
  engine::Handle<engine::GameObject> objParentLand;
  engine::Handle<engine::GameObject> objParentSea;
  engine::Handle<engine::GameObject> objParentFly;
};

// The enemy templates per terrain, by resource path, in kind-index order.
struct LisPrefabEnemy {
  std::vector<std::string> lisPrefabEnemyLand;
  std::vector<std::string> lisPrefabEnemySea;
  std::vector<std::string> lisPrefabEnemyFly;
};

// The battle's wave spawner and owner of the enemy pools: one bucket of idle and one of live
// objects per terrain and kind, first in, first out; sends the map's waves one after the
// other, holding each unit until a tower stands (or the wave was called) and the gate is open.
class CallEnemyAppear : public engine::Behaviour {
 public:
  static engine::Handle<CallEnemyAppear> instan;

  ObjParentEnemy objParentEnemys;
  LisPrefabEnemy lisPrefabEnemys;
  std::vector<LisNumberEnemyEachSort> lisEnemyLandOff, lisEnemyFlyOff, lisEnemySeaOff;
  std::vector<LisNumberEnemyEachSort> lisEnemyLandOn, lisEnemyFlyOn, lisEnemySeaOn;
  // The wave-list index of the wave being sent.
  int waveCurrent = 0;
  // The number of tournament waves already sent; enemy stats grow with it.
  int currentWaveTournament = 0;
  // The number of waves in the wave list.
  int waveMax = 0;
  // The first wave-list index to send; a continued battle sets it.
  int waveStart = 0;
  // 8 until the first wave begins, 0 from then on; soldier boats hold their landings meanwhile.
  int countTimeNextWave = 8;
  // Cleared when a wave routine starts, set once it has sent every wave. Class-wide, so it
  // keeps its value until the next battle's routine starts.
  static bool isCallEnemyFinish;
  engine::RoutineHandle corAppearEnemyIE;

  static constexpr float kDelayFirstWave = 2.5f;
  static constexpr float kDelayAnnounce = 2.68f;
  static constexpr float kDelayShowWave = 3.69f;
  static constexpr float kDelayAfterUnit = 0.05f;
  static constexpr float kCapFirstUnit = 4.0f;
  static constexpr int kWaveMaxTournament = 1000;

  // Registers unless a live spawner is registered, then sets the pools up.
  void Awake() override;
  void OnDestroy() override;

  // Stops the running wave routine and starts the tournament or the campaign one by the
  // play mode. Without a list, or a tournament list without waves, nothing is sent and the
  // waves are never reported sent.
  void AppearEnemyAuto(std::shared_ptr<ScriptableMapMorvane3> dataMap);
  // One enemy of an id during play, counted on the HUD strip; the terrain from the id's
  // first two digits ("22" sea, "33" fly, else land).
  void CallNewEnemyWhenPlaying(int enemySortToGetData, int indexPosAppearEnemy,
                               std::shared_ptr<IntityPath> intityPathToEnemyMove, bool isEnemyFromFlyDrop);

  // The position of a kind in its terrain's template and pool lists: id - 1 - base, the base
  // picked by the first terrain flag set (land, sea, else fly) and by the id's size.
  static int GetIndexSortEnemy(TypeTerrain tTerrain, int indexEnemyGetData);

  // One enemy of a kind index on the lists of the first terrain flag set (land, sea, fly);
  // nothing without a flag.
  void CallNewEnemyWhenAuto(int indexSortEnemy, TypeTerrain typeTerrain, int indexPosAppearInLisToMove,
                            std::shared_ptr<IntityPath> intityPathEnemyMove, bool isEnemyFromFlyDrop);
  // The first switched-off idle object of the kind (a new one when there is none), brought
  // into play and listed live.
  void AppearNewEnemyFromLis(std::vector<LisNumberEnemyEachSort>& lisEnemyOff,
                             std::vector<LisNumberEnemyEachSort>& lisEnemyOn,
                             const std::vector<std::string>& lisPrefabEnemy, int indexSortEnemy,
                             int indexPosAppearInLisToMove, std::shared_ptr<IntityPath> intityPathEnemyMove,
                             bool isEnemyFromFlyDrop);
  // A dead or escaped enemy back to the end of its kind's idle bucket.
  void AddObjEnemyOff(engine::GameObject* objEnemyOff, int indexEnemyGetData);
  // The live enemies of the terrains set: land, then sea, then fly; kinds in index order.
  std::vector<engine::Handle<engine::GameObject>> GetLisEnemyOn(TypeTerrain typeTerrain) const;
  // The next wave may come: no live enemy, or at most 5 that are all soldier boats.
  static bool IsOkToNextWave();
  // A switched-off instance at (-100, -100, -100) without a holder; null for no template.
  static engine::GameObject* CreatNewObjOff(const std::string& path);

  // Set-up steps.
  void SetUpEnemy();
  engine::GameObject* CreatObjParent(const std::string& name);
  static bool isCheckSaveObjEnemy(engine::GameObject* objParent, const std::vector<std::string>& lisPrefab);
  static void CreatObjChild(engine::GameObject* objParent, const std::vector<std::string>& lisPrefab);
  void StartSetAddLisEnemyOff();
  void StartSetAddLisEnemyOn();

 private:
  // The campaign and the tournament routine, one body: the tournament sends list index c,
  // repeating the list, for up to 1000 waves. The routine holds the list it sends.
  engine::Routine AppearEnemyIE(std::shared_ptr<ScriptableMapMorvane3> dataMap, bool isTournament);
  // A unit sent, the routine holds until the first tower stands (or the wave was called) and
  // the gate is open.
  static bool IsOkSendNextUnit();
};

}  // namespace game
