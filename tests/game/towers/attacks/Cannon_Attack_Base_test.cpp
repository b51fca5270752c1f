/*
 * Tests the damage and the firing look that attacks share, on a tower put together from bare
 * components. The data component says which kind and level the numbers come from, and the attack
 * reads it whenever it deals damage or switches the look, so the tests change the data and call
 * the attack again.
 */
#include "game/towers/attacks/Cannon_Attack_Base.h"

#include "TowerWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

// Empty overrides let the base be used on its own, so whatever the tests observe comes from the
// base.
class PlainAttack : public Cannon_Attack_Base {
 public:
  void Attack() override {}
  void StopAttack() override {}
};

class Cannon_Attack_BaseTest : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    GameObject* obj = GameObject::Create("Tower");
    data = obj->AddComponent<Cannon_Data_InObj>();
    data->indexCannonToGetData = 3;
    attack = obj->AddComponent<PlainAttack>();
    // A frame runs with both components in place before Appear() is called.
    Frame();
    attack->Appear();
  }
  Cannon_Data_InObj* data = nullptr;
  PlainAttack* attack = nullptr;
};

TEST_F(Cannon_Attack_BaseTest, TakeDamageHurtsByTheLevelsDamageAndTheFactor) {
  PlainTarget* enemy = MakeTarget(Vector3(1, 0, 0));
  // The heart must exceed the total dealt. Level 1 does 96: half of it is 48, the boosted hit is
  // 96 * 8 = 768, and together they make 816.
  enemy->heart = 1000;
  data->SetLevelCannon(1);
  attack->TakeDamage(enemy->gameObject, 0.5f);
  EXPECT_FLOAT_EQ(enemy->damageTaken, 48.0f);
  data->isHellfiring = true;
  attack->TakeDamage(enemy->gameObject, 1.0f);
  EXPECT_FLOAT_EQ(enemy->damageTaken, 48.0f + 96.0f * 8.0f);

  GameObject* gone = enemy->gameObject;
  engine::Engine::Destroy(gone);
  attack->TakeDamage(gone, 1.0f);  // destroyed this frame: nothing happens
  attack->TakeDamage(nullptr, 1.0f);
  EXPECT_EQ(attack->levelAttackGunSpecial(), 3);
}

TEST_F(Cannon_Attack_BaseTest, TheFiringLookFollowsTheCurrentLevelBody) {
  std::vector<engine::Handle<GameObject>> bodies;
  std::vector<GameObject*> flashes;
  for (int level = 0; level < 5; ++level) {
    GameObject* holder = GameObject::Create("Holder" + std::to_string(level));
    GameObject* body = GameObject::Create("Body" + std::to_string(level));
    // Each body gets its own holder because the animator switch depends on whether the body's
    // parent is active.
    body->transform->SetParent(holder->transform, false);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("isGun", engine::AnimatorParameterKind::Bool);
    body->AddComponent<engine::Animator>()->SetController(controller);
    GameObject* flash = GameObject::Create("Flash");
    flash->SetActive(false);
    // The flash is listed by the body but not parented to it, so switching a holder off leaves the
    // flash's own state alone.
    body->AddComponent<game::GetObjToSetOnOff>()->lisObjToSetOnOff.push_back(flash);
    bodies.push_back(body);
    flashes.push_back(flash);
  }
  data->SetObjLevelCannon(bodies);
  attack->OnOffAnimationAttack(true);
  EXPECT_TRUE(flashes[0]->ActiveSelf());
  EXPECT_TRUE(bodies[0]->GetComponent<engine::Animator>()->GetBool("isGun"));

  data->SetLevelCannon(2);
  bodies[2]->transform->Parent()->gameObject->SetActive(false);
  attack->OnOffAnimationAttack(true);
  EXPECT_TRUE(flashes[2]->ActiveSelf()) << "the listed objects are switched anyway";
  EXPECT_FALSE(bodies[2]->GetComponent<engine::Animator>()->GetBool("isGun")) << "not while the parent is off";
  EXPECT_TRUE(flashes[0]->ActiveSelf()) << "the old level's body is left alone";
  attack->OnOffAnimationAttack(false);
  EXPECT_FALSE(flashes[2]->ActiveSelf());
}

}  // namespace
