/*
 * Launches pooled rockets through a routine started by each AttackRocket call. The call first
 * stores its launch points, if it has any, in members that LaunchPoint reads again for each
 * rocket, so a later call also affects the launches left in a running volley. indexRocket is
 * shared as well and carries the pool position from one volley to the next.
 */
#include "game/towers/shared/AttackTypeRocketHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

using engine::Vector3;

namespace game {

void AttackTypeRocketHero::AttackRocket(Vector3 _posTarget, int _numberBullet, CallBack _callBack,
                                        TypePosTarget _typePos, bool _isSetAngleRandom,
                                        std::vector<Vector3> _arrPosAppear) {
  arrPosRocketAppear = std::move(_arrPosAppear);
  StartRoutine(Volley(_posTarget, _numberBullet, std::move(_callBack), _typePos, _isSetAngleRandom));
}

void AttackTypeRocketHero::AttackRocket(Vector3 _posTarget, int _numberBullet, CallBack _callBack,
                                        TypePosTarget _typePos, bool _isSetAngleRandom,
                                        std::vector<engine::Handle<engine::Transform>> _arrPosAppear) {
  arrTraPosRocketAppear = std::move(_arrPosAppear);
  StartRoutine(Volley(_posTarget, _numberBullet, std::move(_callBack), _typePos, _isSetAngleRandom));
}

void AttackTypeRocketHero::AttackRocket(Vector3 _posTarget, int _numberBullet, CallBack _callBack,
                                        TypePosTarget _typePos, bool _isSetAngleRandom) {
  arrPosRocketAppear.clear();
  StartRoutine(Volley(_posTarget, _numberBullet, std::move(_callBack), _typePos, _isSetAngleRandom));
}

Vector3 AttackTypeRocketHero::LaunchPoint() const {
  // Launch objects take precedence over plain positions, and the launcher's own position is the
  // last resort.
  if (!arrTraPosRocketAppear.empty()) {
    const engine::Handle<engine::Transform>& t = engine::Random::Pick(arrTraPosRocketAppear);
    if (t) return t->Position();
    engine::Log::Warning("AttackTypeRocketHero: a launch object is gone, launching from the launcher");
    return transform->Position();
  }
  if (!arrPosRocketAppear.empty()) return engine::Random::Pick(arrPosRocketAppear);
  return transform->Position();
}

engine::Routine AttackTypeRocketHero::Volley(Vector3 posTarget, int numberBullet, CallBack callBack,
                                             TypePosTarget typePos, bool isSetAngleRandom) {
  // Rockets explode at the volley's point as it stands when they arrive, after the volley.
  auto point = std::make_shared<Vector3>(posTarget);
  // Shared by the rockets' landing callbacks, which can run after this routine has ended.
  auto done = std::make_shared<CallBack>(std::move(callBack));
  if (arrRockMoveScript.empty()) {
    engine::Log::Warning("AttackTypeRocketHero: no rockets in the pool, volley dropped");
    co_return;
  }
  int pool = static_cast<int>(arrRockMoveScript.size());
  // The pool may have changed size since the last volley, so a stale index starts again at 0.
  if (indexRocket >= pool || indexRocket < 0) indexRocket = 0;
  for (int i = 0; i < numberBullet; ++i) {
    RocketMove* rocket = arrRockMoveScript[static_cast<size_t>(indexRocket)].Get();
    if (rocket) {
      engine::Transform* rt = rocket->transform;
      // Parented to the launcher for the setup, so the roll is relative to the launcher's
      // rotation; detached again below with its world pose kept, so the flight does not follow the
      // launcher.
      rt->SetParent(transform, true);
      rt->SetPosition(LaunchPoint());
      float roll = isSetAngleRandom ? engine::Random::Range(0.0f, 360.0f) : 0.0f;
      rt->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, roll));
      rocket->gameObject->SetActive(true);
      rt->SetParent(nullptr, true);
      // With a target at x 2.0 and shifts of 0.3 and -0.1, the rockets are sent to 2.3 and 2.2;
      // both explode at 2.2 if they land after the second shift.
      if (typePos == TypePosTarget::randomAroundPT) {
        float dx = engine::Random::Range(-rangerRandom, rangerRandom);
        float dy = engine::Random::Range(-rangerRandom, rangerRandom);
        *point = *point + Vector3(dx, dy, 0.0f);
      }
      // A handle instead of a raw pointer, because the rocket may be destroyed before it lands;
      // the volley's callback still runs then.
      engine::Handle<engine::GameObject> rocketObj(rocket->gameObject);
      rocket->MoveToPosTarget1(*point, [rocketObj, point, done] {
        if (rocketObj) {
          rocketObj->SetActive(false);
          Sub_Efx::CallEfx(rocketObj.Get(), *point);
        }
        if (*done) (*done)(*point);
      });
    } else {
      engine::Log::Warning("AttackTypeRocketHero: a pooled rocket is gone, skipped");
    }
    // A missing rocket also uses up its turn and its frame. With a pool of 3, a volley of 5 from
    // index 0 takes 0, 1, 2, 0, 1 and leaves 2 for the next.
    indexRocket = (indexRocket + 1) % pool;
    co_await engine::NextFrame();
  }
}

}  // namespace game
