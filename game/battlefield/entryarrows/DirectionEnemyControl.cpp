#include "game/battlefield/entryarrows/DirectionEnemyControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/entryarrows/DirectionEnemy.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

namespace {

// Where an arrow waits off the view until it is placed.
constexpr engine::Vector3 kParkArrow{-100.0f, 1000.0f, 0.0f};
// The money a tap pays per level of difficulty.
constexpr int kMoneyPerTap = 10;

}  // namespace

engine::Handle<DirectionEnemyControl> DirectionEnemyControl::instan;

void DirectionEnemyControl::Awake() {
  if (!instan) instan = this;
  if (!cameZoomMove) cameZoomMove = engine::Camera::Main();
  // Without a camera there is no reference zoom: arrows then keep scale 1.
  const engine::Camera* camera = cameZoomMove.Get();
  orthorDefault = camera ? camera->OrthographicSize() : 0.0f;
  lisPosAppearEnemy.clear();
}

void DirectionEnemyControl::OnDestroy() { lisPosAppearEnemy.clear(); }

bool DirectionEnemyControl::IsLisAppearContainsPos(engine::Vector3 pos) {
  for (const engine::Vector3& p : lisPosAppearEnemy) {
    if (engine::Vector2::Distance({p.x, p.y}, {pos.x, pos.y}) < kDisSamePos) return true;
  }
  return false;
}

void DirectionEnemyControl::CheckDirectionEnemy111(engine::Vector3 posAppearEnemy, const std::string&,
                                                   const std::function<void(bool)>& callBack) {
  const bool isNew = !IsLisAppearContainsPos(posAppearEnemy);
  if (callBack) callBack(isNew);
}

int DirectionEnemyControl::IndexTerrain(const std::string& strTerrain) {
  if (strTerrain.find("land") != std::string::npos) return 0;
  if (strTerrain.find("sea") != std::string::npos) return 1;
  return 2;
}

void DirectionEnemyControl::SetDirectionEnemy(engine::Vector3 posAppearEnemy, const std::string& strTerrain,
                                              const std::function<void(engine::GameObject*)>& callBackWhenAutoOff) {
  if (IsLisAppearContainsPos(posAppearEnemy)) return;
  lisPosAppearEnemy.push_back(posAppearEnemy);
  if (lisDirectionEnemy.empty()) {
    engine::Log::Warning("Entry point announced, but the entry arrow holder has no arrows");
    return;
  }
  if (indexObjDirec < 0 || indexObjDirec >= static_cast<int>(lisDirectionEnemy.size())) indexObjDirec = 0;
  const int index = indexObjDirec;
  DirectionEnemy* arrow = lisDirectionEnemy[static_cast<size_t>(index)].Get();
  // The next new point takes the next arrow; past the last, the oldest is taken over.
  indexObjDirec = (index + 1) % static_cast<int>(lisDirectionEnemy.size());
  if (!arrow) {
    engine::Log::Warning("Entry arrow " + std::to_string(index) + " of the pool is gone");
    return;
  }
  arrow->transform->SetPosition(kParkArrow);
  arrow->SetPosTarget(posAppearEnemy, timeOffDirectionEnemy,
                      arrSprTypeTerrain[static_cast<size_t>(IndexTerrain(strTerrain))]);
  if (callBackWhenAutoOff) callBackWhenAutoOff(arrow->gameObject);
}

void DirectionEnemyControl::OffAllDirec() {
  // A paused battle sends no wave, so a tap then would only pay.
  if (engine::Time::TimeScale() == 0.0f) return;
  // A stored difficulty is one of three; a damaged one must not overflow the payment.
  const int difficulty = std::clamp(Data_MapExpStar::typeLevelPlay(), 1, 3);
  Sub_GamePlay::AddMoneyControlStatic(kMoneyPerTap * difficulty, nullptr);
  Sub_GamePlay::NextWaveFromCannon();
  Sub_DirectionEnemyMove* gate = Sub_DirectionEnemyMove::instan.Get();
  if (gate && gate->isOkNextWaveAppearEnemy) {
    if (!clipAppearEnemy.empty()) Sub_Sound::PlaySoundSingleStatic(clipAppearEnemy);
    for (const engine::Handle<DirectionEnemy>& arrow : lisDirectionEnemy) {
      if (DirectionEnemy* a = arrow.Get()) a->gameObject->SetActive(false);
    }
  }
  if (gate) gate->OffDirectCallEnemyMove();
}

void DirectionEnemyControl::ResetLisPosAppearEnemy() { lisPosAppearEnemy.clear(); }

}  // namespace game
