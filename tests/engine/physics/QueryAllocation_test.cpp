// Counts heap allocations made through operator new while a query runs. The replacement
// operators serve the whole test program; they only count while asked to.
#include <cstdlib>
#include <new>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

namespace {
bool counting = false;
int allocations = 0;
}  // namespace

// Both halves go to malloc and free, which the compiler cannot see through once inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace engine;

namespace {

class QueryAllocationTest : public TestWorld {};

TEST_F(QueryAllocationTest, QueriesOnMovingCollidersAllocateNothing) {
  std::vector<GameObject*> enemies;
  GameObject* lane = GameObject::Create("lane");
  for (int i = 0; i < 50; ++i) {
    GameObject* o = GameObject::Create("enemy");
    o->SetLayer(static_cast<int>(PhysicsLayer::Enemy));
    if (i % 2) o->transform->SetParent(lane->transform, false);
    o->transform->SetLocalPosition({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
    if (i % 3) {
      o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    } else {
      o->AddComponent<BoxCollider2D>();
    }
    enemies.push_back(o);
  }
  const LayerMask mask = LayerMask::GetMask({"Enemy"});
  std::vector<Collider2D*> out;
  std::vector<RaycastHit2D> hits;
  auto frame = [&](float dx) {
    for (GameObject* o : enemies) o->transform->Translate({dx, 0, 0});
    lane->transform->SetLocalScale({1, 1.0f + dx, 1});
    Physics2D::OverlapCircleAll({3, 2}, 2.5f, out, mask);
    Physics2D::OverlapCircle({3, 2}, 1, mask);
    Physics2D::OverlapPointAll({3, 2}, out, mask);
    Physics2D::Linecast({-5, 2}, {15, 2}, mask);
    Physics2D::Raycast({-5, 2}, {1, 0});
    Physics2D::GetRayIntersectionAll(Ray{{3, 2, -10}, {0, 0, 1}}, hits);
  };
  frame(0.01f);  // lets the caller's vectors grow once
  out.reserve(64);
  hits.reserve(64);
  counting = true;
  for (int i = 0; i < 5; ++i) frame(i % 2 ? 0.01f : -0.01f);
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_FALSE(out.empty());
}

}  // namespace
