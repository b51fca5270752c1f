/*
 * Arms an item on a timer and, when it is used, sends a wheel from enemy to enemy and home again.
 * CheckEnemyToAttack opens the collider once the item is ready and an enemy has come far enough;
 * Item7Attack then takes a list of enemies and starts Wheel, which times the next readiness when
 * it ends. A saved tutorial value steps from 0 to 1 when the hint shows and to 2 when it is done,
 * pausing the battle in between.
 */
#include "game/heroes/items/Item7.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/Item_Data_InObj.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

float Distance2D(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// Pooled enemies still exist but are inactive, so a non-null pointer alone is not enough.
bool Live(engine::GameObject* o) { return o && o->ActiveInHierarchy(); }

int IdOf(engine::GameObject* obj) {
  const Item_Data_InObj* data = obj->GetComponent<Item_Data_InObj>();
  return data ? data->indexToGetData : 7;
}

}  // namespace

void Item7::Start() {
  // A hint left showing when the last battle ended counts as seen.
  if (engine::Settings::GetInt(kKeyTutorial, 0) == 1) engine::Settings::SetInt(kKeyTutorial, 2);
  SetBox(false);
  const IntityItem item = Data_Item::GetIntityItem(IdOf(gameObject));
  // Stored negative because HitEnemy passes it straight to AddHeart: a data value of 40 becomes
  // -40.
  damage = -item.damage;
  typeTerrainAttack = item.typeTerrain;
  if (engine::Transform* wheel = traMove.Get()) wheel->gameObject->SetActive(false);
  Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
  SetAnimator(true);
  InvokeRepeating("CheckEnemyToAttack", 5.0f, 1.0f, [this] { CheckEnemyToAttack(); });
}

void Item7::SetBox(bool on) {
  if (engine::Collider2D* b = boxThis.Get()) b->SetEnabled(on);
}

void Item7::CheckEnemyToAttack() {
  const std::vector<engine::Handle<engine::GameObject>> lis = Sub_GamePlay::GetLisEnemyOn(typeTerrainAttack);
  bool early = lis.empty();
  if (!early) {
    // One random enemy stands for the whole list, so while some are past kIndexEarly and others
    // are not, the result can change from one check to the next. An enemy without a path counts as
    // early.
    engine::GameObject* pick = engine::Random::Pick(lis).Get();
    IGetDistanWithExit* path = pick ? pick->GetComponent<IGetDistanWithExit>() : nullptr;
    early = !path || path->GetIndexCurrent() < kIndexEarly;
  }
  if (early) {
    SetBox(false);
    if (engine::GameObject* o = objDisplayWhenNoEnemyInMap.Get()) o->SetActive(true);
    return;
  }
  if (isCanAttackFromAnimation) {
    SetBox(true);
    if (engine::Settings::GetInt(kKeyTutorial, 0) == 0) {
      if (!objHandTutorial.empty())
        if (engine::GameObject* hand = engine::Engine::InstantiateUnder(objHandTutorial, transform)) {
          hand->transform->SetLocalScale({0.5f, 0.5f, 0.5f});
          hand->transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
          objHand = hand;
        }
      Sub_GamePlay::Pause(strPauseItem7Tuto);
      // Saving 1 keeps the next check from pausing again and tells Item7Attack that there is a
      // hint to close.
      engine::Settings::SetInt(kKeyTutorial, 1);
    }
  }
  if (engine::GameObject* o = objDisplayWhenNoEnemyInMap.Get()) o->SetActive(false);
}

void Item7::SetAnimator(bool isWaitFinish) {
  // Cancelling first leaves at most one readiness pending; with false, the method does nothing but
  // cancel.
  CancelInvoke("ReadyAnimation");
  if (isWaitFinish) Invoke("ReadyAnimation", timeReadyAnimation, [this] { CanAttackFromAnimation(); });
}

void Item7::CanAttackFromAnimation() {
  engine::Transform* wheel = traMove.Get();
  // A wheel already showing ends the call, which is why Wheel hides it before the next readiness
  // is timed.
  if (wheel && wheel->gameObject->ActiveSelf()) return;
  if (wheel) wheel->gameObject->SetActive(true);
  isCanAttackFromAnimation = true;
}

void Item7::Item7Attack() {
  if (!isCanAttackFromAnimation) return;
  if (engine::Settings::GetInt(kKeyTutorial, 0) == 1) {
    if (engine::GameObject* hand = objHand.Get()) hand->SetActive(false);
    engine::Settings::SetInt(kKeyTutorial, 2);
    // Uses the same key as the pause in CheckEnemyToAttack, so the two calls match.
    Sub_GamePlay::UnPause(strPauseItem7Tuto);
  }
  Sub_Sound::PlaySoundSingleStatic(arrClipAttack);
  std::vector<engine::Handle<engine::GameObject>> lis = Sub_GamePlay::GetLisEnemyOn(typeTerrainAttack);
  // With no enemy to hit, the readiness is kept and only the collider closes, until a later check
  // opens it again.
  if (!lis.empty()) {
    isCanAttackFromAnimation = false;
    StopRoutine(corWheel);
    // The list is fixed at this moment: enemies that arrive later are not visited on this trip.
    corWheel = StartRoutine(Wheel(std::move(lis)));
  }
  SetBox(false);
}

void Item7::HitEnemy(engine::GameObject* enemy) {
  // An enemy gone back to its pool meanwhile is out of the battle: nothing to hit.
  if (!Live(enemy)) return;
  if (IHeart* heart = enemy->GetComponent<IHeart>()) heart->AddHeart(typeTerrainAttack, damage);
}

engine::Routine Item7::Wheel(std::vector<engine::Handle<engine::GameObject>> lisEnemy) {
  engine::Transform* wheel = traMove.Get();
  engine::Transform* pivot = traRotate.Get();
  if (!wheel) co_return;
  wheelOut_ = true;
  wheel->SetParent(transform, false);
  wheel->SetLocalPosition({0.0f, 0.0f, 0.0f});
  wheel->gameObject->SetActive(true);
  const float direction = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  for (size_t i = 0; i < lisEnemy.size(); ++i) {
    // The step limit ends the chase of an enemy the wheel cannot catch. HitEnemy follows however
    // the loop ends, and skips an enemy no longer live.
    for (int step = 0; step < kStepsMax; ++step) {
      // Looked up again after each wait, since the enemy may have moved, been pooled or been
      // destroyed meanwhile.
      engine::GameObject* enemy = lisEnemy[i].Get();
      if (!Live(enemy)) break;
      const Vector3 goal = enemy->transform->Position();
      const Vector3 at = wheel->Position();
      const float dis = Distance2D(at, goal);
      if (dis <= epsilon) break;
      if (i == 0 && pivot) {
        // The first leg swings round the midpoint between the item and the enemy.
        const Vector3 self = transform->Position();
        pivot->SetParent(nullptr, true);
        // For an item at x 0 and an enemy at x 4 the pivot sits at x 2, and it shifts as the enemy
        // moves.
        pivot->SetPosition({(goal.x + self.x) / 2.0f, (goal.y + self.y) / 2.0f, self.z});
        // The turn is proportional to the remaining distance, so the swing eases off as the wheel
        // closes in.
        pivot->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, dis * direction * speedRotate) * pivot->Rotation());
        wheel->SetParent(pivot, true);
        // From the second step the wheel is the pivot's child and has just been carried round by
        // it, so its position is read afresh here instead of using the older value in at.
        wheel->SetPosition(
            Vector3::MoveTowards(wheel->Position(), {goal.x, goal.y, at.z}, speedMove * (speedRotate + 1.0f)));
      } else {
        wheel->SetPosition(Vector3::MoveTowards(at, {goal.x, goal.y, at.z}, speedMove));
      }
      co_await engine::WaitForSeconds(0.01f);
    }
    HitEnemy(lisEnemy[i].Get());
  }
  // Takes the wheel off the pivot while keeping its world position, so the way home starts where
  // the last leg ended.
  wheel->SetParent(transform, true);
  for (int step = 0; step < kStepsMax; ++step) {
    const Vector3 home = transform->Position();
    const Vector3 at = wheel->Position();
    if (Distance2D(at, home) <= epsilon) break;
    wheel->SetPosition(Vector3::MoveTowards(at, {home.x, home.y, at.z}, speedMove));
    co_await engine::WaitForSeconds(0.01f);
  }
  wheel->gameObject->SetActive(false);
  wheelOut_ = false;
  SetAnimator(false);
  // The next shot needs both waits in turn, timeWaitForNextGun and then timeReadyAnimation.
  Invoke("NextGun", timeWaitForNextGun, [this] { SetAnimator(true); });
}

}  // namespace game
