/*
 * Sends a map's waves and recycles the enemy objects they are made of. Awake fills the holders
 * with templates and builds an idle and a live bucket per kind; AppearEnemyAuto then starts a
 * routine that turns each wave entry into a terrain and a kind index and brings in one unit at a
 * time. A unit is listed live when it appears and goes back to idle through AddObjEnemyOff.
 * Template position, holder child position and bucket position are all the kind index, so these
 * lists must stay in step.
 */
#include "game/enemies/waves/CallEnemyAppear.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/interfaces/IAppearEnemy.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/enemies/carriers/Enemy_SeaDropSoldier_DropSoldier.h"
#include "game/enemies/waves/DataEnemySetUp.h"
#include "game/enemies/waves/ScriptableMapMorvane3.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/DataController.h"

namespace game {

namespace {

using ObjRef = engine::Handle<engine::GameObject>;

// Bucket i starts with child i of the holder, so the template object itself is the first one
// handed out. No holder gives no buckets, and the range checks then refuse every kind of that
// terrain.
std::vector<LisNumberEnemyEachSort> IdleBuckets(engine::GameObject* holder) {
  std::vector<LisNumberEnemyEachSort> out;
  if (!holder) return out;
  for (int i = 0; i < holder->transform->ChildCount(); ++i) {
    engine::GameObject* child = holder->transform->GetChild(i)->gameObject;
    child->SetActive(false);
    out.push_back({{ObjRef(child)}});
  }
  return out;
}

// As many empty buckets as the holder has children, so that one index fits both the idle and the
// live list.
std::vector<LisNumberEnemyEachSort> LiveBuckets(engine::GameObject* holder) {
  return std::vector<LisNumberEnemyEachSort>(holder ? static_cast<size_t>(holder->transform->ChildCount()) : 0);
}

// Drops every match and keeps the order of the rest, which the first in, first out reuse relies
// on.
void Remove(std::vector<ObjRef>& list, const engine::GameObject* obj) {
  list.erase(std::remove_if(list.begin(), list.end(), [obj](const ObjRef& h) { return h.Get() == obj; }), list.end());
}

// The terrain code of an id: the first two digits of its decimal text.
std::string TerrainCode(int id) { return std::to_string(id).substr(0, 2); }

// The spacing of an entry's units: the sea table's time for sea kinds, else 1.5 x its own.
float Spacing(const ParameterSortEnemy& entry, const std::string& code) {
  // An entry time of 2 gives 3 seconds between units; sea kinds ignore the entry's own time.
  if (code != "22") return entry.timeAppearEnemy + entry.timeAppearEnemy * 0.5f;
  const CreatDataMorvane3::DataEnemySetUp* table = CreatDataMorvane3::DataEnemySetUp::instan.Get();
  return CreatDataMorvane3::DataEnemySetUp::GetTimeInLis(
      table ? table->lisDataEnemySea : std::vector<CreatDataMorvane3::EnemyToCreatData>{}, entry.enemyID);
}

}  // namespace

engine::Handle<CallEnemyAppear> CallEnemyAppear::instan;
bool CallEnemyAppear::isCallEnemyFinish = false;

void CallEnemyAppear::Awake() {
  if (!instan) instan = this;
  SetUpEnemy();
}

void CallEnemyAppear::OnDestroy() {
  // A second spawner that never registered must not clear the registration of the first.
  if (instan.Get() == this) instan.Reset();
}

void CallEnemyAppear::AppearEnemyAuto(std::shared_ptr<ScriptableMapMorvane3> dataMap) {
  // Two wave routines running at once would both send units and overwrite the wave counters.
  StopRoutine(corAppearEnemyIE);
  corAppearEnemyIE = {};
  const bool isTournament = DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT;
  // The tournament loop runs on whatever the list's length, so an empty list would be read at
  // index 0. The campaign loop ends at the list's size and needs no such test.
  if (!dataMap || (isTournament && dataMap->lisWave.empty())) {
    // Nothing to send: the battle must not count as won, so the waves are never reported sent.
    isCallEnemyFinish = false;
    engine::Log::Error(std::string(dataMap ? "The wave list has no waves" : "There is no wave list") + " for map " +
                       std::to_string(Sub_DataMapPlay::GetLevelMapPlay()) + " in " +
                       (isTournament ? "tournament" : "campaign") + " mode; no enemies are sent");
    return;
  }
  corAppearEnemyIE = StartRoutine(AppearEnemyIE(std::move(dataMap), isTournament));
}

bool CallEnemyAppear::IsOkSendNextUnit() { return Sub_DirectionEnemyMove::IsWaveReleased(); }

// The waits before a wave's first unit add up: 2.68 + 3.69 = 6.37 seconds, and 2.5 more for the
// first wave sent. The list comes in by value, so the routine keeps it alive across every wait.
engine::Routine CallEnemyAppear::AppearEnemyIE(std::shared_ptr<ScriptableMapMorvane3> dataMap, bool isTournament) {
  isCallEnemyFinish = false;
  waveMax = static_cast<int>(dataMap->lisWave.size());
  if (isTournament) currentWaveTournament = 0;
  const int waveEnd = isTournament ? kWaveMaxTournament : waveMax;
  int c = 0;
  co_await engine::WaitForSeconds(kDelayFirstWave);
  for (int i = waveStart; i < waveEnd; ++i) {
    // With a list of 10 waves the eleventh tournament wave sends index 0 again.
    if (isTournament && c >= waveMax) c = 0;
    const int index = isTournament ? c : i;
    // A battle continued from a later wave keeps the time scale it has.
    if (i == 0) engine::Time::SetTimeScale(1.0f);
    // Wave 0 has nothing to wait for; any other wave, the first of a continued battle included,
    // holds until the field is clear enough.
    if (i != 0 && !IsOkToNextWave()) co_await engine::WaitUntil([] { return IsOkToNextWave(); });
    Sub_Sound::StopAllSoundLoopStatic();
    // Set ahead of the announcements, so whatever they call reads the index of the new wave.
    waveCurrent = index;
    DirectionEnemyControl::ResetLisPosAppearEnemy();
    countTimeNextWave = 0;
    if (ControlGamePlay* control = ControlGamePlay::instan.Get()) control->WhenCountTimeToNextWave(0);
    Sub_InforEnemy::WhenNextWaveStatic();
    co_await engine::WaitForSeconds(kDelayAnnounce);
    Sub_GamePlay::WhenNewWaveStatic(index);
    co_await engine::WaitForSeconds(kDelayShowWave);
    // A copy: the hooks of the announcement may not touch the list being sent.
    const std::vector<ParameterSortEnemy> entries = dataMap->lisWave[static_cast<size_t>(index)].lisParaEnemyInWave;
    Sub_InforEnemy::ShowEnemyInWaveStatic(entries);
    // Has to come before the first unit, so that a release left from the wave before does not
    // carry over.
    if (Sub_DirectionEnemyMove* gate = Sub_DirectionEnemyMove::instan.Get()) gate->isOkNextWaveAppearEnemy = false;
    for (size_t k = 0; k < entries.size(); ++k) {
      const ParameterSortEnemy& entry = entries[k];
      const std::string code = TerrainCode(entry.enemyID);
      const float spacing = Spacing(entry, code);
      // The first entry starts at once; later ones add their own lead time to the wait of their
      // first unit below.
      co_await engine::WaitForSeconds(k == 0 ? 0.0f : entry.timeAppearTop);
      TypeTerrain terrain;
      if (code == "11") {
        terrain.isLand = true;
      } else if (code == "22") {
        terrain.isSea = true;
      } else if (code == "33") {
        terrain.isFly = true;
      } else {
        // An id of no known terrain sends nothing, though its lead time has passed by then.
        continue;
      }
      const int kind = GetIndexSortEnemy(terrain, entry.enemyID);
      for (int m = 0; m < entry.numberEnemy; ++m) {
        float wait = spacing;
        // With a spacing of 6 the first unit of a later entry waits 4 seconds and the following
        // units 6 each.
        if (m == 0) wait = k == 0 ? 0.0f : std::min(spacing, kCapFirstUnit);
        co_await engine::WaitForSeconds(wait);
        CallNewEnemyWhenAuto(kind, terrain, 0, nullptr, false);
        co_await engine::WaitForSeconds(kDelayAfterUnit);
        // Tested after a unit and not before it, so the first unit of a wave goes out without the
        // hold, and the last one can still delay the next wave.
        if (!IsOkSendNextUnit()) co_await engine::WaitUntil([] { return IsOkSendNextUnit(); });
      }
    }
    if (isTournament) {
      ++c;
      // Raised after the wave, so the first wave is sent at 0 and the eleventh at 10, even though
      // c has wrapped round by then.
      ++currentWaveTournament;
    }
  }
  // Means sent, not beaten: the last units may still be in play. A tournament gets here only after
  // wave 1000.
  isCallEnemyFinish = true;
}

void CallEnemyAppear::CallNewEnemyWhenPlaying(int enemySortToGetData, int indexPosAppearEnemy,
                                              std::shared_ptr<IntityPath> intityPathToEnemyMove,
                                              bool isEnemyFromFlyDrop) {
  Sub_InforEnemy::AddEnemyWhenPlayStatic(enemySortToGetData);
  const std::string code = TerrainCode(enemySortToGetData);
  TypeTerrain terrain;
  if (code == "22") {
    terrain.isSea = true;
  } else if (code == "33") {
    terrain.isFly = true;
  } else {
    // Unlike the wave routine, which skips an unknown terrain code, a single call treats it as
    // land.
    terrain.isLand = true;
  }
  CallNewEnemyWhenAuto(GetIndexSortEnemy(terrain, enemySortToGetData), terrain, indexPosAppearEnemy,
                       std::move(intityPathToEnemyMove), isEnemyFromFlyDrop);
}

int CallEnemyAppear::GetIndexSortEnemy(TypeTerrain tTerrain, int indexEnemyGetData) {
  const int code = tTerrain.isLand ? 11 : tTerrain.isSea ? 22 : 33;
  // The base has as many digits as the id: land id 1101 has base 1100 and index 0, sea id 2203 has
  // base 2200 and index 2, and land id 11001 has base 11000 and index 0.
  long long base = code * 10;
  if (indexEnemyGetData > 9999) {
    base *= 100;
  } else if (indexEnemyGetData >= 1000) {
    base *= 10;
  }
  // Ids come from data files, so a wild one must not overflow.
  const long long index = static_cast<long long>(indexEnemyGetData) - 1 - base;
  // An id outside its terrain's range gives a negative or too large index here; the callers that
  // reach into the pools test for both.
  return static_cast<int>(
      std::clamp<long long>(index, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void CallEnemyAppear::SetUpEnemy() {
  // Holders already set are kept, so enemies saved under them can be reused.
  if (!objParentEnemys.objParentLand) objParentEnemys.objParentLand = CreatObjParent("EnemyLands");
  if (!objParentEnemys.objParentSea) objParentEnemys.objParentSea = CreatObjParent("EnemySeas");
  if (!objParentEnemys.objParentFly) objParentEnemys.objParentFly = CreatObjParent("EnemyFlys");
  const std::pair<engine::GameObject*, const std::vector<std::string>*> terrains[] = {
      {objParentEnemys.objParentLand.Get(), &lisPrefabEnemys.lisPrefabEnemyLand},
      {objParentEnemys.objParentSea.Get(), &lisPrefabEnemys.lisPrefabEnemySea},
      {objParentEnemys.objParentFly.Get(), &lisPrefabEnemys.lisPrefabEnemyFly},
  };
  for (const auto& [holder, prefabs] : terrains) {
    // Only the number of children is compared, so a swapped or reordered template list of the same
    // length keeps the old objects.
    if (!isCheckSaveObjEnemy(holder, *prefabs)) CreatObjChild(holder, *prefabs);
  }
  // The buckets are sized by the holders' children, so the children must be in place first.
  StartSetAddLisEnemyOff();
  StartSetAddLisEnemyOn();
}

engine::GameObject* CallEnemyAppear::CreatObjParent(const std::string& name) {
  engine::GameObject* holder = engine::GameObject::Create(name);
  holder->transform->SetParent(transform, false);
  holder->transform->SetLocalPosition({0, 0, 0});
  return holder;
}

bool CallEnemyAppear::isCheckSaveObjEnemy(engine::GameObject* objParent, const std::vector<std::string>& lisPrefab) {
  return objParent && objParent->transform->ChildCount() == static_cast<int>(lisPrefab.size());
}

void CallEnemyAppear::CreatObjChild(engine::GameObject* objParent, const std::vector<std::string>& lisPrefab) {
  if (!objParent) return;
  // Taken as a list beforehand, so children leaving the holder do not upset the walk.
  const std::vector<engine::Transform*> old = objParent->transform->Children();
  for (engine::Transform* child : old) Static_Function::CreatObjToDestroyAndSetChild(child->gameObject);
  // One child per path, in list order, because the child's position becomes its kind index.
  for (const std::string& path : lisPrefab) {
    engine::GameObject* obj = engine::Engine::InstantiateUnder(path, objParent->transform, false);
    if (!obj) {
      // Keeps the kind indexes of the later templates in place.
      engine::Log::Error("Enemy template \"" + path + "\" is missing; its kind gets an empty holder");
      obj = engine::GameObject::Create(path);
      obj->transform->SetParent(objParent->transform, false);
    }
    // "Enemies/Tank" becomes "Tank". Without a slash the search gives npos, npos + 1 wraps to 0
    // and the whole path is the name.
    obj->SetName(path.substr(path.find_last_of('/') + 1));
    obj->SetActive(false);
  }
}

void CallEnemyAppear::StartSetAddLisEnemyOff() {
  lisEnemyLandOff = IdleBuckets(objParentEnemys.objParentLand.Get());
  lisEnemyFlyOff = IdleBuckets(objParentEnemys.objParentFly.Get());
  lisEnemySeaOff = IdleBuckets(objParentEnemys.objParentSea.Get());
}

void CallEnemyAppear::StartSetAddLisEnemyOn() {
  lisEnemyLandOn = LiveBuckets(objParentEnemys.objParentLand.Get());
  lisEnemyFlyOn = LiveBuckets(objParentEnemys.objParentFly.Get());
  lisEnemySeaOn = LiveBuckets(objParentEnemys.objParentSea.Get());
}

bool CallEnemyAppear::IsOkToNextWave() {
  const std::vector<ObjRef>& live = CheckLisEnemy::lisEnemyOn;
  if (live.empty()) return true;
  // Three soldier boats let the next wave come, six do not. Handles whose object is gone count
  // toward the five here but do not block in the loop below.
  if (live.size() > 5) return false;
  for (const ObjRef& h : live) {
    const engine::GameObject* obj = h.Get();
    if (obj && !obj->GetComponent<EnemySeaDropSoldier::Enemy_SeaDropSoldier_DropSoldier>()) return false;
  }
  return true;
}

engine::GameObject* CallEnemyAppear::CreatNewObjOff(const std::string& path) {
  return engine::Engine::Instantiate(path, {-100, -100, -100}, engine::Quaternion::Identity(), false);
}

// The terrain picks three lists that belong together; one index addresses all of them, so they
// must never be mixed between terrains.
void CallEnemyAppear::CallNewEnemyWhenAuto(int indexSortEnemy, TypeTerrain typeTerrain, int indexPosAppearInLisToMove,
                                           std::shared_ptr<IntityPath> intityPathEnemyMove, bool isEnemyFromFlyDrop) {
  if (typeTerrain.isLand) {
    AppearNewEnemyFromLis(lisEnemyLandOff, lisEnemyLandOn, lisPrefabEnemys.lisPrefabEnemyLand, indexSortEnemy,
                          indexPosAppearInLisToMove, std::move(intityPathEnemyMove), isEnemyFromFlyDrop);
  } else if (typeTerrain.isSea) {
    AppearNewEnemyFromLis(lisEnemySeaOff, lisEnemySeaOn, lisPrefabEnemys.lisPrefabEnemySea, indexSortEnemy,
                          indexPosAppearInLisToMove, std::move(intityPathEnemyMove), isEnemyFromFlyDrop);
  } else if (typeTerrain.isFly) {
    AppearNewEnemyFromLis(lisEnemyFlyOff, lisEnemyFlyOn, lisPrefabEnemys.lisPrefabEnemyFly, indexSortEnemy,
                          indexPosAppearInLisToMove, std::move(intityPathEnemyMove), isEnemyFromFlyDrop);
  }
}

void CallEnemyAppear::AppearNewEnemyFromLis(std::vector<LisNumberEnemyEachSort>& lisEnemyOff,
                                            std::vector<LisNumberEnemyEachSort>& lisEnemyOn,
                                            const std::vector<std::string>& lisPrefabEnemy, int indexSortEnemy,
                                            int indexPosAppearInLisToMove,
                                            std::shared_ptr<IntityPath> intityPathEnemyMove, bool isEnemyFromFlyDrop) {
  const size_t i = static_cast<size_t>(indexSortEnemy);
  // The sign is tested first, since a negative index turns into a huge one when cast.
  if (indexSortEnemy < 0 || i >= lisEnemyOff.size() || i >= lisEnemyOn.size() || i >= lisPrefabEnemy.size()) {
    engine::Log::Error("No enemy template for kind index " + std::to_string(indexSortEnemy) + "; nothing sent");
    return;
  }
  std::vector<ObjRef>& idle = lisEnemyOff[i].lisNumberEnemy;
  engine::GameObject* obj = nullptr;
  // Each object looked at is taken off the front, fit or not, so the loop ends after one pass at
  // the latest.
  while (!idle.empty() && !obj) {
    engine::GameObject* first = idle.front().Get();
    idle.erase(idle.begin());
    // Objects still in play, or gone, leave the idle bucket.
    if (first && !first->ActiveInHierarchy()) obj = first;
  }
  // A new object joins the idle bucket only when AddObjEnemyOff returns it, so a pool grows to the
  // largest number needed at once.
  if (!obj) obj = CreatNewObjOff(lisPrefabEnemy[i]);
  if (!obj) {
    engine::Log::Error("Enemy template \"" + lisPrefabEnemy[i] + "\" is missing; nothing sent");
    return;
  }
  auto* appear = obj->GetComponent<IAppearEnemy>();
  if (!appear) {
    engine::Log::Error("Enemy \"" + obj->Name() + "\" cannot appear; it stays in its pool");
    idle.push_back(ObjRef(obj));
    return;
  }
  // Listed before it appears, so GetLisEnemyOn already finds it while AppearEnemy runs, and a
  // return during that call can take it off again.
  lisEnemyOn[i].lisNumberEnemy.push_back(ObjRef(obj));
  appear->AppearEnemy(indexPosAppearInLisToMove, std::move(intityPathEnemyMove), isEnemyFromFlyDrop);
}

void CallEnemyAppear::AddObjEnemyOff(engine::GameObject* objEnemyOff, int indexEnemyGetData) {
  if (!objEnemyOff) return;
  auto* terrainOf = objEnemyOff->GetComponent<IGetTypeTerrain>();
  if (!terrainOf) return;
  const TypeTerrain terrain = terrainOf->GetTypeTerrain();
  std::vector<LisNumberEnemyEachSort>* off = nullptr;
  std::vector<LisNumberEnemyEachSort>* on = nullptr;
  if (terrain.isLand) {
    off = &lisEnemyLandOff;
    on = &lisEnemyLandOn;
  } else if (terrain.isFly) {
    off = &lisEnemyFlyOff;
    on = &lisEnemyFlyOn;
  } else if (terrain.isSea) {
    off = &lisEnemySeaOff;
    on = &lisEnemySeaOn;
  } else {
    return;
  }
  // The same formula as on sending, so the id must be the one the enemy was sent under or it lands
  // in another kind's bucket.
  const int index = GetIndexSortEnemy(terrain, indexEnemyGetData);
  if (index < 0 || static_cast<size_t>(index) >= off->size() || static_cast<size_t>(index) >= on->size()) return;
  const size_t i = static_cast<size_t>(index);
  // Leaves the live list first, so the object is never listed as live and idle together; an object
  // that is not listed is no error.
  Remove((*on)[i].lisNumberEnemy, objEnemyOff);
  // A second return of the same death would hand the object out twice.
  Remove((*off)[i].lisNumberEnemy, objEnemyOff);
  (*off)[i].lisNumberEnemy.push_back(ObjRef(objEnemyOff));
}

// The handles are copied out, so a caller can walk the result while enemies die and the buckets
// change.
std::vector<engine::Handle<engine::GameObject>> CallEnemyAppear::GetLisEnemyOn(TypeTerrain typeTerrain) const {
  std::vector<ObjRef> out;
  auto add = [&out](const std::vector<LisNumberEnemyEachSort>& buckets) {
    for (const auto& bucket : buckets)
      out.insert(out.end(), bucket.lisNumberEnemy.begin(), bucket.lisNumberEnemy.end());
  };
  // The flags are tested one by one, so a terrain with land and fly set returns both groups.
  if (typeTerrain.isLand) add(lisEnemyLandOn);
  if (typeTerrain.isSea) add(lisEnemySeaOn);
  if (typeTerrain.isFly) add(lisEnemyFlyOn);
  return out;
}

}  // namespace game
