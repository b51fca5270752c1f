/*
 * Checks the target search from a finder at the origin: the modes, the strict limits on range and
 * angle, and the rules for heroes and terrain. The finder's own methods gather candidates by layer
 * or terrain and narrow them by life, cone or distance before the mode picks one, while the static
 * helpers choose from a list the caller passes. Tests place targets at simple distances, then
 * change one property at a time so that a different result can be traced to it.
 */
#include "game/towers/targeting/FindTargetParent.h"

#include "TowerWorld.h"
#include "engine/core/GameObject.h"
#include "game/heroes/Sub_Hero.h"

using engine::GameObject;
using engine::Vector3;
using game::FindTargetParent;
using game::TypeLayer;
using game::TypeTargetFind;

namespace {

class FindTargetParentTest : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    GameObject* obj = GameObject::Create("Finder");
    finder = obj->AddComponent<FindTargetParent>();
    // Range 5 covers the targets placed in these tests, the farthest of which stands at distance
    // 4. A miss therefore comes from the rule under test and not from this radius.
    finder->rangerToFindTarget = 5.0f;
    ahead = GameObject::Create("Ahead");
    // Seen from the finder, this point fixes the forward direction of the cone tests as +y.
    ahead->transform->SetPosition(Vector3(0, 1, 0));
  }
  // Heroes share the Cannon layer with towers, so the Sub_Hero component is what the hero variants
  // can tell them apart by.
  PlainTarget* Hero(Vector3 pos) {
    PlainTarget* h = MakeEnemy(pos, TypeLayer::Cannon, "Hero");
    h->gameObject->AddComponent<game::Sub_Hero>();
    return h;
  }
  FindTargetParent* finder = nullptr;
  GameObject* ahead = nullptr;
};

// The distances are 2, 2, 1 and 4 for A to D. A and B tie on health 50 and exit distance 30, C and
// D on health 80, so weakest and nearest to the exit give A, and strongest gives C, the first
// listed of each pair.
TEST_F(FindTargetParentTest, ModesWithTiesKeepingTheQueryOrder) {
  PlainTarget* a = MakeEnemy(Vector3(2, 0, 0), TypeLayer::Enemy, "A");
  PlainTarget* b = MakeEnemy(Vector3(-2, 0, 0), TypeLayer::Enemy, "B");
  PlainTarget* c = MakeEnemy(Vector3(0, 1, 0), TypeLayer::Enemy, "C");
  PlainTarget* d = MakeEnemy(Vector3(0, -4, 0), TypeLayer::Enemy, "D");
  a->heart = 50, b->heart = 50, c->heart = 80, d->heart = 80;
  a->distanWithExit = 30, b->distanWithExit = 30, c->distanWithExit = 40, d->distanWithExit = 40;
  struct Case {
    TypeTargetFind mode;
    PlainTarget* expected;
  };
  const Case cases[] = {{TypeTargetFind::targetNeagest, c},
                        {TypeTargetFind::targetFarest, d},
                        {TypeTargetFind::targetWeakest, a},
                        {TypeTargetFind::targetStrongest, c},
                        {TypeTargetFind::targetEnemyNeartExitMost, a}};
  for (const Case& k : cases) {
    finder->typeTargetFind = k.mode;
    SCOPED_TRACE(static_cast<int>(k.mode));
    EXPECT_EQ(finder->FindTargetCheckWall(TypeLayer::Enemy, -1).Get(), k.expected->gameObject);
  }
  // With C and D dead only A and B remain, both at distance 2, so nearest and farthest have to
  // agree on A.
  c->heart = 0;
  d->heart = 0;
  finder->typeTargetFind = TypeTargetFind::targetNeagest;
  EXPECT_EQ(finder->FindTargetCheckWall(TypeLayer::Enemy, -1).Get(), a->gameObject) << "tie: the first listed";
  finder->typeTargetFind = TypeTargetFind::targetFarest;
  EXPECT_EQ(finder->FindTargetCheckWall(TypeLayer::Enemy, -1).Get(), a->gameObject);
  // The value 9 matches none of the modes above. Two live candidates remain, so the shortcut for a
  // lone candidate cannot hide the missing mode.
  finder->typeTargetFind = static_cast<TypeTargetFind>(9);
  EXPECT_FALSE(finder->FindTargetCheckWall(TypeLayer::Enemy, -1));
}

// An exit distance of 1 fails the condition of this mode once there is a choice to make. Alone the
// enemy is still returned, but adding a second one at 0 brings the condition into force and
// neither qualifies.
TEST_F(FindTargetParentTest, TheLoneCandidate) {
  PlainTarget* lone = MakeEnemy(Vector3(1, 0, 0));
  lone->distanWithExit = 1;
  finder->typeTargetFind = TypeTargetFind::targetEnemyNeartExitMost;
  EXPECT_EQ(finder->FindTargetCheckWall(TypeLayer::Enemy, -1).Get(), lone->gameObject)
      << "a lone live candidate skips the mode's condition";
  PlainTarget* second = MakeEnemy(Vector3(-1, 0, 0));
  second->distanWithExit = 0;
  EXPECT_FALSE(finder->FindTargetCheckWall(TypeLayer::Enemy, -1)) << "two near the exit: none";
  // Removing the second enemy brings back the lone case. Each flag below is restored before the
  // next is changed, so every refusal has a single cause.
  engine::Engine::Destroy(second->gameObject);
  lone->inTunnel = true;
  EXPECT_FALSE(finder->FindTargetCheckWall(TypeLayer::Enemy, -1));
  lone->inTunnel = false;
  lone->canAttacked = false;
  EXPECT_FALSE(finder->FindTargetCheckWall(TypeLayer::Enemy, -1));
  lone->canAttacked = true;
  lone->gameObject->SetActive(false);
  EXPECT_FALSE(finder->FindTargetCheckWall(TypeLayer::Enemy, -1));
}

TEST_F(FindTargetParentTest, StrictRangesAndHealth) {
  PlainTarget* edge = MakeEnemy(Vector3(3, 0, 0));
  PlainTarget* inside = MakeEnemy(Vector3(0, 2.9f, 0));
  FindTargetParent::Colliders arr{edge->GetComponent<engine::Collider2D>(), inside->GetComponent<engine::Collider2D>()};
  // Edge is the farther one but stands exactly at 3, which the strict comparison leaves out, so
  // the enemy at 2.9 wins even the farthest search.
  EXPECT_EQ(FindTargetParent::TargetFarthest(Vector3(0, 0, 0), arr, 3.0f).Get(), inside->gameObject);
  EXPECT_FALSE(FindTargetParent::TargetNearest(Vector3(0, 0, 0), {arr[0]}, 3.0f)) << "exactly at the range: out";
  EXPECT_EQ(FindTargetParent::TargetNearest(Vector3(0, 0, 0), arr, 3.0f).Get(), inside->gameObject);
  EXPECT_EQ(FindTargetParent::TargetNearest(Vector3(0, 0, 0), arr, -1).Get(), inside->gameObject);
  // Zero and negative health both count as dead. Without that rule the weakest search would prefer
  // -5 to a living enemy.
  inside->heart = -5;
  edge->heart = 0;
  EXPECT_FALSE(FindTargetParent::TargetWeak(arr));
  EXPECT_FALSE(FindTargetParent::TargetStrong(arr));
  edge->heart = 10;
  EXPECT_EQ(FindTargetParent::TargetWeak(arr).Get(), edge->gameObject);
  // These overloads take no position and use the finder's own. Edge at distance 3 fails a range of
  // 3 and passes 3.01.
  EXPECT_FALSE(finder->TargetWeak(arr, 3.0f)) << "measured from the finder, strictly";
  EXPECT_EQ(finder->TargetStrong(arr, 3.01f).Get(), edge->gameObject);
  // This overload takes no list and has to gather its candidates itself. The enemy at 2.9 is
  // nearer but still dead.
  EXPECT_EQ(finder->TargetNearest(Vector3(0, 0, 0), 3.5f).Get(), edge->gameObject);
  // A list may hold null entries, which must be skipped before anything is read from them.
  FindTargetParent::Colliders withGap{nullptr, arr[0]};
  EXPECT_EQ(FindTargetParent::TargetFarthest(Vector3(0, 0, 0), withGap).Get(), edge->gameObject);
}

// The angle is measured to either side of the forward line, not across the whole cone. The right
// target is 90 degrees off, so 90 refuses it and 90.5 takes it. The front one is about 2.9 degrees
// off, from 0.1 across and 2 ahead.
TEST_F(FindTargetParentTest, TheConeEdgeIsOutside) {
  PlainTarget* right = MakeEnemy(Vector3(2, 0, 0), TypeLayer::Cannon);
  PlainTarget* front = MakeEnemy(Vector3(0.1f, 2, 0), TypeLayer::Cannon);
  EXPECT_FALSE(finder->IsTargetInRangerAngle(ahead->transform, right->gameObject, 90.0f));
  EXPECT_TRUE(finder->IsTargetInRangerAngle(ahead->transform, right->gameObject, 90.5f));
  EXPECT_TRUE(finder->IsTargetInRangerAngle(ahead->transform, front->gameObject, 10.0f));
  EXPECT_EQ(finder->FindTargetInAngleCheckWall(ahead->transform, TypeLayer::Cannon, 90, -1).Get(), front->gameObject);
  EXPECT_EQ(finder->FindTargetInAngleNotCheckWall(ahead->transform, TypeLayer::Cannon, 90, -1).Get(),
            front->gameObject);
  // The angle still fits, so the refusal comes from the object being inactive.
  front->gameObject->SetActive(false);
  EXPECT_FALSE(finder->IsTargetInRangerAngle(ahead->transform, front->gameObject, 90.0f));
}

// Tower and hero both stand straight ahead, at 1 and 3. The HeroOk search returns the farther
// hero, and the HeroNotOk search passes over it for the tower.
TEST_F(FindTargetParentTest, HeroVariants) {
  PlainTarget* towerInCone = MakeEnemy(Vector3(0, 1, 0), TypeLayer::Cannon, "Tower");
  PlainTarget* hero = Hero(Vector3(0, 3, 0));
  PlainTarget* behind = MakeEnemy(Vector3(0, -2, 0), TypeLayer::Cannon, "Behind");
  EXPECT_EQ(finder->FindTargetInAngleCheckWallHeroOk(ahead->transform, TypeLayer::Cannon, 90, -1).Get(),
            hero->gameObject)
      << "the hero as soon as it is met, a tower met first notwithstanding";
  EXPECT_EQ(finder->FindTargetInAngleNotCheckWallHeroNotOk(ahead->transform, TypeLayer::Cannon, 90, -1).Get(),
            towerInCone->gameObject);
  towerInCone->heart = 0;
  // Behind is 180 degrees from forward, far outside the 10 passed in, and is still returned. The
  // hero is passed over and the tower in front is dead.
  EXPECT_EQ(finder->FindTargetNotCheckWallHeroNotOk(TypeLayer::Cannon, 10, -1).Get(), behind->gameObject)
      << "the angle takes no part";

  // The minimum distance keeps the hero next to the shooter and drops a tower as near.
  towerInCone->heart = 100;
  behind->heart = 0;
  hero->transform->SetPosition(Vector3(-1, 0, 0));
  towerInCone->transform->SetPosition(Vector3(1, 0, 0));
  finder->typeTargetFind = TypeTargetFind::targetNeagest;
  // Both stand at distance 1, below the minimum of 1.5, so the tower is dropped and the hero
  // stays. Once the hero is dead nothing is left until the minimum falls to 0.5.
  EXPECT_EQ(finder->FindTargetNotCheckWall(TypeLayer::Cannon, 1.5f).Get(), hero->gameObject);
  hero->heart = 0;
  EXPECT_FALSE(finder->FindTargetNotCheckWall(TypeLayer::Cannon, 1.5f));
  EXPECT_EQ(finder->FindTargetNotCheckWall(TypeLayer::Cannon, 0.5f).Get(), towerInCone->gameObject);
}

TEST_F(FindTargetParentTest, TerrainFilters) {
  PlainTarget* land = MakeEnemy(Vector3(1, 0, 0));
  PlainTarget* air = MakeEnemy(Vector3(0.5f, 0, 0));
  air->terrain = {false, false, true};
  game::TypeTerrain landOnly{true, false, false};
  EXPECT_EQ(finder->FindTargetCheckWall(landOnly, -1).Get(), land->gameObject);
  // With a terrain as first argument the number is the largest distance allowed, whereas after a
  // layer it is the smallest. Swapping the overloads would turn the meaning of the number round.
  EXPECT_EQ(finder->FindTargetNotCheckWall(game::TypeTerrain{false, false, true}, 2.0f).Get(), air->gameObject);
  EXPECT_EQ(finder->FindTargetCheckTypeTerrainNotCheckWall(TypeLayer::Enemy, landOnly, -1).Get(), land->gameObject);
  // Air at 0.5 is within 0.8 but has the wrong terrain, and land at 1 has the right terrain but is
  // too far.
  EXPECT_FALSE(finder->FindTargetNotCheckWall(landOnly, 0.8f)) << "the land enemy lies beyond the given range";
}

}  // namespace
