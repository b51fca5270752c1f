/*
 * Keeps a record of the current wave's enemies and passes each change to the strip that displays
 * them. The static calls first update the live instance, then reach the strip through Strip(). The
 * two steps are checked separately, so the record is still kept when the instance has no strip.
 */
#include "game/battle/Sub_InforEnemy.h"

#include "game/enemies/unit/Enemy_Data_InObj.h"

namespace game {

engine::Handle<Sub_InforEnemy> Sub_InforEnemy::instan;

namespace {
// Gives null both without an instance and without a strip, so callers need a single check.
InfoEnemyDisplayWhenPlay::ControlInfoEnemy* Strip() {
  Sub_InforEnemy* s = Sub_InforEnemy::instan.Get();
  return s ? s->controlInforEnemyScript.Get() : nullptr;
}
}  // namespace

void Sub_InforEnemy::Awake() {
  if (!instan) instan = this;
}

void Sub_InforEnemy::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_InforEnemy::WhenEnemyDieStatic(engine::GameObject* objEnemy) {
  if (!objEnemy) return;
  // This counter goes up by one per call. It is raised before the data lookup, so an enemy without
  // Enemy_Data_InObj is still counted although the strip is not told.
  if (Sub_InforEnemy* s = instan.Get()) ++s->numberEnemyLeft;
  const Enemy_Data_InObj* data = objEnemy->GetComponent<Enemy_Data_InObj>();
  if (!data) return;
  if (auto* strip = Strip()) strip->WhenEnemyLeave(data->indexEnemyGetData);
}

void Sub_InforEnemy::ShowEnemyInWaveStatic(const std::vector<ParameterSortEnemy>& _lisEnemyInWave) {
  if (Sub_InforEnemy* s = instan.Get()) {
    s->lisEnemyInWave = _lisEnemyInWave;
    // Enemies added during play belong to the wave before, so their list starts empty again with
    // the new one.
    s->lisEnemyAdded.clear();
  }
  if (auto* strip = Strip()) strip->ShowEnemyInWave(_lisEnemyInWave);
}

void Sub_InforEnemy::AddEnemyWhenPlayStatic(int _idEnemy) {
  // Repeats are kept: adding the same id twice gives two entries.
  if (Sub_InforEnemy* s = instan.Get()) s->lisEnemyAdded.push_back(_idEnemy);
  if (auto* strip = Strip()) strip->AddEnemyWhenPlay(_idEnemy);
}

int Sub_InforEnemy::GetNumberEnemyShowInfoStatic() {
  const auto* strip = Strip();
  return strip ? static_cast<int>(strip->lisInfoEnemyOn.size()) : 0;
}

std::vector<engine::Handle<InfoEnemyDisplayWhenPlay::InforEnemy>> Sub_InforEnemy::GetLisInfoEnemyOn() const {
  const auto* strip = controlInforEnemyScript.Get();
  // Returns a copy of the list, so later changes to the strip's list do not disturb a caller's
  // loop; the handles still refer to the same entries.
  return strip ? strip->lisInfoEnemyOn : std::vector<engine::Handle<InfoEnemyDisplayWhenPlay::InforEnemy>>{};
}

}  // namespace game
