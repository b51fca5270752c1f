/*
 * Plays one timed blast: Appear places the item and starts Grow, which waits, shows an effect and
 * widens the circle collider step by step before resetting it for the next use.
 */
#include "game/heroes/items/Item2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

namespace game {

void Item2::Awake() {
  if (!circleColliderThis) circleColliderThis = GetComponent<engine::CircleCollider2D>();
}

void Item2::Appear(engine::Vector3 posAppear) {
  transform->SetPosition(posAppear);
  if (engine::SpriteRenderer* sr = srThis.Get()) sr->gameObject->SetActive(true);
  if (engine::CircleCollider2D* c = circleColliderThis.Get()) c->SetRadius(radiusDefault);
  // Ends a growth still running, so two routines never set the same collider's radius.
  StopRoutine(corGrow);
  corGrow = StartRoutine(Grow());
}

engine::Routine Item2::Grow() {
  co_await engine::WaitForSeconds(1.0f);
  float radius = radiusDefault;
  Sub_Efx::CallEfx(TypeEfx::efxEnemyDie1110, transform->Position(), 1.0f);
  // A step that does not grow the ring would never end it.
  const float step = disStep > 0.0f ? disStep : radiusMax;
  // With the defaults the radius takes ten values, 0.1, 0.3 and so on to 1.9; the next, 2.1, ends
  // the loop after about half a second.
  while (radius < radiusMax) {
    if (engine::CircleCollider2D* c = circleColliderThis.Get()) c->SetRadius(radius);
    co_await engine::WaitForSeconds(timeWaitStep);
    if (engine::SpriteRenderer* sr = srThis.Get()) sr->gameObject->SetActive(false);
    radius += step;
  }
  if (engine::CircleCollider2D* c = circleColliderThis.Get()) c->SetRadius(radiusDefault);
  gameObject->SetActive(false);
  Sub_CreatNewObj::AddItemToLisOff(gameObject);
}

}  // namespace game
