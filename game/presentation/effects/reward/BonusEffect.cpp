/*
 * Launches reward icons one per frame from around a start point towards a target, reusing icons
 * that have landed. ShowStatic finds the live instance and Show checks the request, then the
 * ShowControl routine takes an icon from FreeSeed, dresses it and starts its EffectMove. The icon
 * switches itself off at the end of its flight, and that alone marks it free again. All bursts
 * share onEnd and the icon list.
 */
#include "game/presentation/effects/reward/BonusEffect.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/effects/reward/EffectMove.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::Vector3;

Handle<BonusEffect> BonusEffect::Instance;

void BonusEffect::Awake() {
  Instance = this;
  GameObject* all = GameObject::Create("All Seed");
  allSeed = all;
}

void BonusEffect::ShowStatic(Transform* start, Transform* target, std::shared_ptr<const engine::Sprite> sprite,
                             CallBack callBack) {
  BonusEffect* bonus = Instance.Get();
  if (!bonus) return;
  // Set before Show because each icon copies onEnd at its launch. It stays in place for later Show
  // calls.
  bonus->onEnd = std::move(callBack);
  bonus->Show(start, target, std::move(sprite));
}

void BonusEffect::Show(Transform* start, Transform* target, std::shared_ptr<const engine::Sprite> sprite) {
  if (!start || !target) {
    engine::Log::Warning("Reward burst of " + Name() + " without a start or a target: not shown");
    return;
  }
  // Every icon would be refused; say so once for the burst.
  if (!EffectMove::IsSpeedArriving(std::min(speedSeed.value1, speedSeed.value2))) {
    // The slower end decides, as each icon draws its own speed from the range: 0.5 to 3 refuses
    // the whole burst.
    engine::Log::Warning("Reward burst of " + Name() + ": speed " + std::to_string(speedSeed.value1) + " to " +
                         std::to_string(speedSeed.value2) + " would never arrive, not shown");
    return;
  }
  // The routine outlives this call by many frames, so it holds handles that can tell when a
  // transform is gone, not raw pointers.
  StartRoutine(ShowControl(Handle<Transform>(start), Handle<Transform>(target), std::move(sprite)));
}

GameObject* BonusEffect::FreeSeed() {
  // Destroyed icons read as null and are skipped. When every icon is still flying, a new one is
  // made, so the list grows to the largest number in flight at once.
  for (const auto& seed : listSeed) {
    if (GameObject* obj = seed.Get(); obj && !obj->ActiveInHierarchy()) return obj;
  }
  GameObject* obj = GameObject::Create("Seed");
  obj->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(seedOrder);
  obj->AddComponent<EffectMove>();
  if (GameObject* all = allSeed.Get()) obj->transform->SetParent(all->transform);
  listSeed.emplace_back(obj);
  return obj;
}

engine::Routine BonusEffect::ShowControl(Handle<Transform> start, Handle<Transform> target,
                                         std::shared_ptr<const engine::Sprite> sprite) {
  for (int i = 0; i < countSeed; ++i) {
    // A start or target that went with its board ends the burst.
    if (!start || !target) co_return;
    const Vector3 from =
        start->Position() + Vector3(engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f), 0.0f);
    GameObject* seed = FreeSeed();
    auto* move = seed->GetComponent<EffectMove>();
    // Overwrites the callback left from the icon's previous flight.
    move->onEnd = onEnd;
    // An icon left switched off would be picked again by FreeSeed on the next frame.
    seed->SetActive(true);
    seed->GetComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    // Must come before Move, whose curve starts at the icon's current position.
    seed->transform->SetPosition(from);
    const float k = engine::Random::Range(size.value1, size.value2);
    seed->transform->SetLocalScale({k, k, k});
    const float a = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    // The bend point lies on a circle of the given radius around the launch point: radius 1 at 90
    // degrees puts it one unit straight above.
    const Vector3 mediate = from + Vector3(radius * engine::Mathf::Cos(a), radius * engine::Mathf::Sin(a), 0.0f);
    move->Move(mediate, target.Get(), engine::Random::Range(speedSeed.value1, speedSeed.value2));
    co_await engine::NextFrame();
  }
}

}  // namespace game
