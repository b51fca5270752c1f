/*
 * Flies a formation over a drop point, releases its bombs one by one and returns the object to the
 * item pool. Appear sets the course and resets the counters, Update moves the formation and calls
 * DropNextBullet near the target, and each landing comes back through WhenBulletAttack. That
 * method sets isFinishCallBullet, which Update needs before it retires the formation at the end of
 * its course. posTargetMove doubles as the state: kNotFlying means there is no flight.
 */
#include "game/heroes/items/Item4.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/heroes/Sub_Item.h"
#include "game/heroes/freeitems/BtnItemFlyFree.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/presentation/effects/shake/VibrateCamera.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

float Distance2D(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// The heading from a to b in degrees, 0 pointing up.
float HeadingTo(Vector3 from, Vector3 to) { return std::atan2(-(to.x - from.x), to.y - from.y) * 57.29578f; }

}  // namespace

void Item4::Awake() {
  if (!subItem) subItem = GetComponent<Sub_Item>();
}

bool Item4::IsFlying() const {
  // Exact float comparison works here because kNotFlying is assigned whole and not computed.
  return !(posTargetMove.x == kNotFlying.x && posTargetMove.y == kNotFlying.y && posTargetMove.z == kNotFlying.z);
}

void Item4::Appear(Vector3 posAppear) {
  if (isItemFree)
    if (BtnItemFlyFree* button = BtnItemFlyFree::instan.Get()) button->PutOkWhenItemAppear();
  t = engine::Time::GameTime();
  // The first plane's child count less two becomes the bombs per plane, so 13 children give 11.
  // This has to be read while the bombs still hang under the plane, before any drop detaches them.
  if (numberBulletDefault > 0 && !lisObjFly.empty())
    if (engine::GameObject* first = lisObjFly.front().Get())
      numberBulletDefault = static_cast<int>(first->transform->ChildCount()) - 2;
  isFinishCallBullet = false;
  isAttacked = false;
  countCartrigded = 0;
  indexBulletItem4 = 0;
  if (Sub_Item* item = subItem.Get()) damage_ = item->GetDamage(nullptr);
  posToFire = {posAppear.x, posAppear.y, -3.69f};
  const Vector3 from = transform->Position();
  Vector2 dir{posAppear.x - from.x, posAppear.y - from.y};
  const float m = dir.Magnitude();
  // The course runs on through the drop point: from (0, -10) to a drop at (0, 0) the direction is
  // (0, 1) and the flight ends at (0, 18). A drop exactly at the start has no direction, so
  // straight up is used and nothing is divided by zero.
  dir = m > 0.0f ? Vector2{dir.x / m, dir.y / m} : Vector2{0.0f, 1.0f};
  posTargetMove = {posAppear.x + dir.x * kFlyBeyond, posAppear.y + dir.y * kFlyBeyond, from.z};
  transform->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, HeadingTo(from, posAppear)));
  for (const auto& h : lisShadowScript)
    if (Shadow* s = h.Get()) s->SetUp();
}

void Item4::Update() {
  if (!IsFlying()) return;
  for (const auto& h : lisShadowScript)
    if (Shadow* s = h.Get()) s->SetPosShadow();
  const Vector3 here = transform->Position();
  if (Distance2D(here, posTargetMove) > 1.0f) {
    const float step = speedMove * engine::Time::TimeScale();
    const Vector3 next = Vector3::MoveTowards(here, {posTargetMove.x, posTargetMove.y, here.z}, step);
    transform->SetPosition(next);
  } else if (isFinishCallBullet) {
    posTargetMove = kNotFlying;
    gameObject->SetActive(false);
    Sub_CreatNewObj::AddItemToLisOff(gameObject);
    return;
  }
  if (isAttacked || isFinishCallBullet) return;
  // The timer t spaces the drops in game time; at most one bomb leaves per frame.
  if (Distance2D(transform->Position(), posToFire) < distanceToAttack && engine::Time::GameTime() > t) DropNextBullet();
}

void Item4::DropNextBullet() {
  if (countCartrigded >= static_cast<int>(lisBulletObj.size())) {
    isAttacked = true;
    // A formation without bombs has nothing to wait for.
    if (countCartrigded == 0) isFinishCallBullet = true;
    return;
  }
  t = engine::Time::GameTime() + timeToAppearOneBullet;
  engine::GameObject* bullet = lisBulletObj[static_cast<size_t>(countCartrigded)].Get();
  ++countCartrigded;
  if (bullet) {
    const Vector3 start = bullet->transform->Position();
    // Each axis gets its own random offset, by default from -0.6 to 0.8, so the bombs scatter
    // round the drop point. The aim keeps the bomb's own z.
    const Vector3 aim{posToFire.x + engine::Random::Range(min, max), posToFire.y + engine::Random::Range(min, max),
                      start.z};
    bullet->SetActive(true);
    bullet->transform->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, HeadingTo(start, aim)));
    // Detached with its world position kept, the bomb falls on its own path instead of being
    // carried along by the plane.
    bullet->transform->SetParent(nullptr, true);
    if (MoveObjToPos* move = bullet->GetComponent<MoveObjToPos>()) {
      // Bombs fall on game time: a paused battle holds them in the air.
      move->isUnscaleTime = false;
      move->StartMoveAndScale(false, aim, start, scaleBulletStart, scaleBulletEnd, scaleBulletSpeed,
                              MoveObjToPos::CallBack(this, [this](engine::GameObject& b) { WhenBulletAttack(b); }));
    } else {
      bullet->transform->SetPosition(aim);
      WhenBulletAttack(*bullet);
    }
  }
  if (countCartrigded >= static_cast<int>(lisBulletObj.size())) isAttacked = true;
}

int Item4::PlaneOfBullet(int indexBullet) const {
  // A first plane with two children or fewer carries no bombs of its own count: its bombs
  // all go back under plane 0 rather than dividing by that count.
  if (numberBulletDefault <= 0) return 0;
  // With 11 bombs per plane, indexes 0 to 10 give plane 0 and 11 to 21 give plane 1.
  return indexBullet / numberBulletDefault;
}

void Item4::WhenBulletAttack(engine::GameObject& bullet) {
  VibrateCamera::ActionVibrateStatic();
  Sub_Sound::PlaySoundSingleStatic(aClipExplose);
  const Vector3 at = bullet.transform->Position();
  Sub_Efx::CallEfx(TypeEfx::efxExplosionRocket, at, 1.0f);
  const engine::LayerMask mask = engine::LayerMask::Of(static_cast<int>(engine::PhysicsLayer::Enemy));
  // Damage goes in negated because AddHeart takes a signed change: a damage of 5 is passed as -5.
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kRadiusBomb, mask))
    if (IHeart* heart = c->gameObject->GetComponent<IHeart>()) heart->AddHeart(TypeTerrain(true, true, true), -damage_);
  // The index counts landings, so the parent follows the order of landing, not the plane the bomb
  // dropped from.
  const int plane = PlaneOfBullet(indexBulletItem4);
  if (plane >= 0 && plane < static_cast<int>(lisObjFly.size()))
    if (engine::GameObject* p = lisObjFly[static_cast<size_t>(plane)].Get()) {
      // Back under a plane at its centre, the bomb is in place for the next flight.
      bullet.transform->SetParent(p->transform, false);
      bullet.transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
  bullet.SetActive(false);
  ++indexBulletItem4;
  // When landings catch up with drops the counters go back to 0 and the formation may retire: with
  // 33 bombs dropped, that is the 33rd landing.
  if (indexBulletItem4 >= countCartrigded) {
    countCartrigded = 0;
    indexBulletItem4 = 0;
    isAttacked = false;
    isFinishCallBullet = true;
  }
}

}  // namespace game
