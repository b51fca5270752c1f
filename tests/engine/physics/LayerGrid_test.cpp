#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"

using namespace engine;

namespace {

// The enemies' layer is kept in a grid, the others in Box2D's trees. Each collider here has
// a twin of the same shape and place on a tree layer, created right after it, so every
// query must give the same twins in the same order on both layers.
class LayerGridTest : public TestWorld {
 protected:
  static constexpr int kGrid = static_cast<int>(PhysicsLayer::Enemy);
  static constexpr int kTree = static_cast<int>(PhysicsLayer::Cannon);

  struct Pair {
    GameObject* onGrid;
    GameObject* onTree;
  };

  void TearDown() override {
    // The physics world outlives the test: the other layers go back to their trees.
    PhysicsWorld2D::Get().SetLayerGrid(kTree, 0.0f, {}, 0, 0);
    TestWorld::TearDown();
  }

  GameObject* Make(int i, int layer) {
    GameObject* o = GameObject::Create((layer == kGrid ? "g" : "t") + std::to_string(i));
    o->SetLayer(layer);
    switch (i % 3) {
      case 0:
        o->AddComponent<CircleCollider2D>()->SetRadius(0.1f + 0.05f * static_cast<float>(i % 7));
        break;
      case 1:
        o->AddComponent<BoxCollider2D>()->SetSize({0.3f + 0.4f * static_cast<float>(i % 5), 0.4f});
        break;
      default:
        o->AddComponent<PolygonCollider2D>()->SetPoints({{-0.4f, -0.3f}, {0.5f, -0.2f}, {0.1f, 0.6f}, {-0.2f, 0.1f}});
        break;
    }
    return o;
  }

  static void Place(const Pair& p, Vector3 at, float angle, float scale) {
    for (GameObject* o : {p.onGrid, p.onTree}) {
      o->transform->SetPosition(at);
      o->transform->SetRotation(Quaternion::Euler(0, 0, angle));
      o->transform->SetLocalScale({scale, scale, 1});
    }
  }

  // The names without their layer letter.
  static std::string Twins(const std::vector<Collider2D*>& cs) {
    std::string s;
    for (const Collider2D* c : cs) s += c->gameObject->Name().substr(1) + ",";
    return s;
  }
  static std::string Twin(const Collider2D* c) { return c ? c->gameObject->Name().substr(1) : "-"; }

  void ExpectSameAnswers(int round) {
    const LayerMask grid = LayerMask::Of(kGrid), tree = LayerMask::Of(kTree);
    std::vector<Collider2D*> a, b;
    int found = 0;
    for (int q = 0; q < 60; ++q) {
      SCOPED_TRACE("round " + std::to_string(round) + " query " + std::to_string(q));
      const Vector2 at(Random::Range(-20.0f, 20.0f), Random::Range(-15.0f, 15.0f));
      const float r = q % 10 == 0 ? 0.0f : Random::Range(0.0f, 6.0f);
      Physics2D::OverlapCircleAll(at, r, a, grid);
      Physics2D::OverlapCircleAll(at, r, b, tree);
      ASSERT_EQ(Twins(a), Twins(b));
      found += static_cast<int>(a.size());
      Physics2D::OverlapCircleFirst(at, r, 3, a, grid);
      Physics2D::OverlapCircleFirst(at, r, 3, b, tree);
      ASSERT_EQ(Twins(a), Twins(b));
      ASSERT_EQ(Twin(Physics2D::OverlapCircle(at, r, grid)), Twin(Physics2D::OverlapCircle(at, r, tree)));
      ASSERT_EQ(Twin(Physics2D::OverlapPoint(at, grid)), Twin(Physics2D::OverlapPoint(at, tree)));
      Physics2D::OverlapPointAll(at, a, grid);
      Physics2D::OverlapPointAll(at, b, tree);
      ASSERT_EQ(Twins(a), Twins(b));
      const Vector2 to(Random::Range(-20.0f, 20.0f), Random::Range(-15.0f, 15.0f));
      const RaycastHit2D ha = Physics2D::Linecast(at, to, grid), hb = Physics2D::Linecast(at, to, tree);
      ASSERT_EQ(Twin(ha.collider.Get()), Twin(hb.collider.Get()));
      ASSERT_EQ(ha.distance, hb.distance);
      const Ray down{Vector3(at.x, at.y, -10.0f), Vector3(0, 0, 1)};
      ASSERT_EQ(Twin(Physics2D::GetRayIntersection(down, Mathf::Infinity, grid).collider.Get()),
                Twin(Physics2D::GetRayIntersection(down, Mathf::Infinity, tree).collider.Get()));
    }
    EXPECT_GT(found, 0);
  }
};

// Colliders moved across cells, beyond the grid's edges, turned and grown over many cells,
// switched off and on and destroyed: the grid answers as the tree does throughout, also
// once the tree layer is itself moved to a grid of other cells and back.
TEST_F(LayerGridTest, TheGridAnswersAsTheTreeDoes) {
  std::vector<Pair> pairs;
  for (int i = 0; i < 120; ++i) {
    Pair p{Make(i, kGrid), nullptr};
    p.onTree = Make(i, kTree);
    pairs.push_back(p);
  }
  for (int round = 0; round < 8; ++round) {
    if (round == 3) PhysicsWorld2D::Get().SetLayerGrid(kTree, 0.37f, {-3.1f, 2.2f}, 9, 5);
    if (round == 6) PhysicsWorld2D::Get().SetLayerGrid(kTree, 0.0f, {}, 0, 0);
    for (size_t i = 0; i < pairs.size(); ++i) {
      const Pair& p = pairs[i];
      if (!p.onGrid) continue;
      // Most near the field, some far beyond the grid, a few large ones over many cells.
      const float spread = i % 11 == 0 ? 40.0f : 12.0f;
      const float scale = i % 17 == 0 ? Random::Range(3.0f, 9.0f) : Random::Range(0.5f, 1.5f);
      Place(p, {Random::Range(-spread, spread), Random::Range(-spread, spread), 0}, Random::Range(0.0f, 360.0f), scale);
      const bool on = (i + static_cast<size_t>(round)) % 5 != 0;
      p.onGrid->SetActive(on);
      p.onTree->SetActive(on);
    }
    if (round % 2 == 1) {
      // A pair leaves for good, its place taken by a new pair later in creation order.
      const size_t gone = static_cast<size_t>(round) * 7 % pairs.size();
      Engine::Destroy(pairs[gone].onGrid);
      Engine::Destroy(pairs[gone].onTree);
      pairs[gone] = {nullptr, nullptr};
      Pair p{Make(1000 + round, kGrid), nullptr};
      p.onTree = Make(1000 + round, kTree);
      pairs.push_back(p);
    }
    Frame();
    ExpectSameAnswers(round);
  }
}

}  // namespace
