/*
 * Burns one tower at a time near the effect. Update keeps the collider it holds or, holding none,
 * takes the nearest one on the Cannon layer within disCheck; it then either takes damage off that
 * tower's health or lets it go, and the next frame searches again. Apart from this, Start arms a
 * single timer that begins the fade.
 */
#include "game/enemies/guns/EfxBurnHeartCannon.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/Sub_Hero.h"
#include "game/presentation/effects/sprite/FadingSpr.h"

namespace game {

namespace {

float Distance2D(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector2::Distance(engine::Vector2(a), engine::Vector2(b));
}

}  // namespace

void EfxBurnHeartCannon::Start() {
  // Armed once in the effect's life, as the pool reuses it.
  Invoke("DelayOff", timeOff, [this] { DelayOff(); });
}

void EfxBurnHeartCannon::DelayOff() {
  if (FadingSpr* fade = fadingScript.Get()) fade->StartFading();
}

void EfxBurnHeartCannon::Update() {
  const engine::Vector3 at = traPosCheckCannon ? traPosCheckCannon->Position() : transform->Position();
  // The search runs only while nothing is held, so a nearer tower does not take over from the one
  // burning.
  if (!colliCannon) {
    engine::Physics2D::OverlapCircleAll(engine::Vector2(at), disCheck, hits_,
                                        engine::LayerMask{Static_Function::GetMask(TypeLayer::Cannon)});
    engine::Collider2D* nearest = nullptr;
    float best = 0;
    for (engine::Collider2D* c : hits_) {
      const float d = Distance2D(at, c->transform->Position());
      // The first hit is taken whatever its distance, as best starts at 0 and no distance is below
      // that.
      if (!nearest || d < best) {
        nearest = c;
        best = d;
      }
    }
    colliCannon = nearest;
  }
  engine::Collider2D* held = colliCannon.Get();
  if (!held) return;
  engine::GameObject* tower = held->gameObject;
  IHeart* heart = tower->GetComponent<IHeart>();
  if (!tower->GetComponent<Sub_Hero>() && heart && heart->GetHeart() > 1 &&
      Distance2D(transform->Position(), tower->transform->Position()) < disCheck) {
    // The amount is per frame and not scaled by frame time: with damage 2, each Update passes -2,
    // for all three terrain flags.
    heart->AddHeart(TypeTerrain{true, true, true}, -damage);
  } else {
    colliCannon = nullptr;
  }
}

}  // namespace game
