/*
 * Exercises the node grid, its path search, and the walls and walker that depend on it. The grid
 * is static state shared by the whole program, so the fixture clears it before and after each
 * test, and the tests open or block nodes in place. Path lengths are compared with an independent
 * search in the fixture, because two routes of equal length may pass through different nodes.
 * Changes made through wall objects show in the grid only after a frame has run, while direct
 * writes to a node count at once.
 */
#include "game/battlefield/gridpath/GridController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <queue>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "game/battlefield/gridpath/Wall.h"

using engine::GameObject;
using engine::Vector3;
using game::GridController;
using game::IntityNode;
using game::PlayerDemo;
using game::Wall;

namespace {

// A 6 x 4 grid of unit nodes built around (10, -3), away from the world origin:
// node (x, y) stands at (7.5 + x, -4.5 + y).
class GridTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The statics outlive a test, so whatever an earlier one left must go before this grid is
    // built.
    GridController::ResetStatics();
    GameObject* obj = GameObject::Create("Grid");
    obj->transform->SetPosition({10.0f, -3.0f, 0.0f});
    controller = obj->AddComponent<GridController>();
    controller->gridWorldSize = {6.0f, 4.0f};
    controller->nodeRadius = 0.5f;
    // Built here, after both sizes are set, so tests that run no frame already have a grid. With a
    // radius of 0.5 a node is 1 wide, which gives 6 / 1 columns and 4 / 1 rows.
    controller->CreateGrid();
  }
  void TearDown() override {
    GridController::ResetStatics();
    TestWorld::TearDown();
  }

  // The lower left corner is (10 - 3, -3 - 2) = (7, -5), and the first centre lies half a node
  // further in, at (7.5, -4.5).
  static Vector3 Centre(int x, int y) { return {7.5f + x, -4.5f + y, 0.0f}; }
  // Returns a reference into the shared grid, so a write through it changes what the next path
  // search sees. The coordinates are not checked here and must lie inside the grid.
  static IntityNode& Node(int x, int y) {
    return GridController::gridEnough.grid[static_cast<size_t>(GridController::gridEnough.IndexOf(x, y))];
  }
  static void Block(int x, int y) { Node(x, y).walkable = false; }

  // The walked length from the start node's centre through every node of the path.
  static float PathLength(Vector3 start, const std::vector<Vector3>& path) {
    // Starts at the node's centre rather than at the given point, so that the sum can be compared
    // with ShortestLength, which also measures from centre to centre.
    Vector3 from = GridController::NodeFromWorldPoint(start).posNode;
    float sum = 0.0f;
    // The last entry is the exact target point, not a node centre, and is left out of the sum.
    // Writing the test as i + 1 < size also keeps an empty path from wrapping the unsigned size;
    // it gives 0.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      sum += std::hypot(path[i].x - from.x, path[i].y - from.y);
      from = path[i];
    }
    return sum;
  }

  // The shortest eight-way length between two nodes over walkable nodes, or infinity.
  static float ShortestLength(int sx, int sy, int gx, int gy) {
    const auto& g = GridController::gridEnough;
    std::vector<float> dist(g.grid.size(), std::numeric_limits<float>::infinity());
    using Item = std::pair<float, int>;
    // Dijkstra's search: std::greater puts the smallest distance on top, so nodes are settled from
    // near to far.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    dist[static_cast<size_t>(g.IndexOf(sx, sy))] = 0.0f;
    queue.push({0.0f, g.IndexOf(sx, sy)});
    while (!queue.empty()) {
      auto [d, i] = queue.top();
      queue.pop();
      // A shorter way to a node is pushed without removing the older entry, so an entry longer
      // than the recorded distance is stale and is skipped.
      if (d > dist[static_cast<size_t>(i)]) continue;
      const IntityNode& n = g.grid[static_cast<size_t>(i)];
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const int nx = n.x + dx, ny = n.y + dy;
          if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= g.gridSizeX || ny >= g.gridSizeY) continue;
          const int j = g.IndexOf(nx, ny);
          // Only the node being entered is tested. A blocked start can therefore still be left,
          // and a diagonal step may pass between two blocked nodes; the controller's paths have to
          // follow the same rules for the lengths to agree.
          if (!g.grid[static_cast<size_t>(j)].walkable) continue;
          // These costs match disNodeNode1 and disNodeNode2 for nodes 1 wide.
          const float nd = d + (dx == 0 || dy == 0 ? 1.0f : std::sqrt(2.0f));
          if (nd < dist[static_cast<size_t>(j)]) {
            dist[static_cast<size_t>(j)] = nd;
            queue.push({nd, j});
          }
        }
      }
    }
    return dist[static_cast<size_t>(g.IndexOf(gx, gy))];
  }

  // A wall object: a box of the given size on a physics layer.
  Wall* MakeWall(Vector3 pos, engine::Vector2 size, engine::PhysicsLayer layer) {
    GameObject* obj = GameObject::Create("Wall");
    obj->SetLayer(static_cast<int>(layer));
    obj->transform->SetPosition(pos);
    obj->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return obj->AddComponent<Wall>();
  }

  GridController* controller = nullptr;
};

}  // namespace

TEST_F(GridTest, BuildsAroundTheControllerAndFindsNodesFromItsOwnOrigin) {
  const auto& g = GridController::gridEnough;
  ASSERT_EQ(g.gridSizeX, 6);
  ASSERT_EQ(g.gridSizeY, 4);
  EXPECT_EQ(Node(2, 3).posNode, Centre(2, 3));
  EXPECT_FLOAT_EQ(GridController::disNodeNode1, 1.0f);
  EXPECT_FLOAT_EQ(GridController::disNodeNode2, std::sqrt(2.0f));
  EXPECT_EQ(GridController::instan.Get(), controller);
  struct Case {
    Vector3 point;
    int x, y;
  } cases[] = {
      {Centre(0, 0), 0, 0},       {Centre(5, 3), 5, 3},         {{7.9f, -4.9f, 0}, 0, 0}, {{8.05f, -3.95f, 0}, 1, 1},
      {{0.0f, 0.0f, 0.0f}, 0, 3}, {{100.0f, -100.0f, 0}, 5, 0}, {Centre(3, 2), 3, 2},
  };
  // (7.9, -4.9) is still inside node (0, 0), which ends at (8, -4), while (8.05, -3.95) is just
  // past that corner and belongs to (1, 1). Points off the grid go to the nearest edge node: the
  // world origin lies left of and above it, hence (0, 3).
  for (const Case& c : cases) {
    const IntityNode n = GridController::NodeFromWorldPoint(c.point);
    EXPECT_EQ(n.x, c.x) << c.point.x << "," << c.point.y;
    EXPECT_EQ(n.y, c.y) << c.point.x << "," << c.point.y;
  }
}

TEST_F(GridTest, NeighboursAreOrderedFarthestFromTheTargetFirst) {
  const auto* target = GridController::NodeTargetFromWorldPoint(Centre(0, 0));
  ASSERT_NE(target, nullptr);
  // Each target node holds one record per grid node, found by the same index as the grid itself.
  // This one is for node (2, 2) when heading for (0, 0).
  const auto& record = target->arrNodeToCheckDistan1[static_cast<size_t>(GridController::gridEnough.IndexOf(2, 2))];
  ASSERT_EQ(record.arrNodeNeighbor.size(), 8u);
  // (3, 3) is farthest; (2, 3) and (3, 2) tie, then (1, 3) and (3, 1): each pair keeps the
  // order in which the neighbours were listed.
  const auto& g = GridController::gridEnough;
  // The squared distances to (0, 0) run 18, 13, 13, 10, 10, 5, 5, 2.
  const int expected[] = {g.IndexOf(3, 3), g.IndexOf(2, 3), g.IndexOf(3, 2), g.IndexOf(1, 3),
                          g.IndexOf(3, 1), g.IndexOf(1, 2), g.IndexOf(2, 1), g.IndexOf(1, 1)};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(record.arrNodeNeighbor[i].indexInGrid, expected[i]) << i;
  const auto& corner = target->arrNodeToCheckDistan1[static_cast<size_t>(g.IndexOf(5, 3))];
  // Places off the grid are left out of the list instead of being filled: a corner keeps 3
  // neighbours and a node on an edge keeps 5.
  EXPECT_EQ(corner.arrNodeNeighbor.size(), 3u);
  EXPECT_EQ(target->arrNodeToCheckDistan1[static_cast<size_t>(g.IndexOf(0, 1))].arrNodeNeighbor.size(), 5u);
}

TEST_F(GridTest, OpenGridGoesStraightToTheTarget) {
  const Vector3 target = {12.3f, -1.6f, 4.0f};
  const auto path = GridController::GetLisPosMove(Centre(0, 0), target);
  // The start node is not part of the path. From (0, 0) to (5, 3) there are three diagonal and two
  // straight steps, so five nodes, followed by the target point with its own z.
  ASSERT_EQ(path.size(), 6u);
  EXPECT_EQ(path[0], Centre(1, 1));
  EXPECT_EQ(path[4], Centre(5, 3));
  EXPECT_EQ(path.back(), target);
  EXPECT_NEAR(PathLength(Centre(0, 0), path), ShortestLength(0, 0, 5, 3), 1e-4);
}

TEST_F(GridTest, SameNodeGivesTheTargetAlone) {
  const Vector3 target = {9.7f, -2.2f, 0.0f};
  // Both points lie in node (2, 2), so there is no node to walk through and only the exact target
  // remains.
  const auto path = GridController::GetLisPosMove({9.6f, -2.4f, 0.0f}, target);
  ASSERT_EQ(path.size(), 1u);
  EXPECT_EQ(path[0], target);
}

TEST_F(GridTest, BlockedOrUnreachableTargetGivesNoPath) {
  Block(4, 2);
  // A blocked target gives an empty path even though the nodes around it are free.
  EXPECT_TRUE(GridController::GetLisPosMove(Centre(0, 0), Centre(4, 2)).empty());
  // A full column cuts the grid in two.
  for (int y = 0; y < 4; ++y) Block(2, y);
  // The target node itself is walkable here; a column of four blocks cannot be crossed even
  // diagonally, as each step moves one column at most.
  EXPECT_TRUE(GridController::GetLisPosMove(Centre(0, 0), Centre(5, 0)).empty());
}

TEST_F(GridTest, PathsAroundBlocksAreShortest) {
  // Layouts where the first way found to a node is not the shortest one.
  const std::vector<std::vector<std::pair<int, int>>> layouts = {
      {{2, 0}, {2, 1}, {2, 2}},
      {{1, 1}, {2, 1}, {3, 1}, {3, 2}},
      {{1, 0}, {1, 1}, {3, 2}, {3, 3}, {4, 1}},
      {{2, 1}, {2, 2}, {2, 3}, {4, 0}, {4, 1}, {4, 2}},
  };
  for (const auto& layout : layouts) {
    // Blocks stay in the shared grid, so every node is opened again before the next layout.
    for (auto& n : GridController::gridEnough.grid) n.walkable = true;
    for (auto [x, y] : layout) Block(x, y);
    const auto path = GridController::GetLisPosMove(Centre(0, 0), Centre(5, 0));
    ASSERT_FALSE(path.empty());
    for (const Vector3& p : path) EXPECT_TRUE(GridController::NodeFromWorldPoint(p).walkable);
    // In the first layout the way leads over (2, 3): one straight step and five diagonal ones, 1 +
    // 5 * 1.414 = 8.07.
    EXPECT_NEAR(PathLength(Centre(0, 0), path), ShortestLength(0, 0, 5, 0), 1e-4);
  }
  // Random layouts against the reference search.
  engine::Random::Seed(7);
  // The fixed seed is meant to repeat the same rounds, so the round number in a failure message is
  // enough to find its layout.
  for (int round = 0; round < 200; ++round) {
    for (auto& n : GridController::gridEnough.grid) n.walkable = engine::Random::Value() > 0.3f;
    const int sx = engine::Random::Range(0, 6), sy = engine::Random::Range(0, 4);
    const int gx = engine::Random::Range(0, 6), gy = engine::Random::Range(0, 4);
    // The target is opened so that an empty path can only mean that it is cut off. The start stays
    // as drawn, blocked or not.
    Node(gx, gy).walkable = true;
    const float best = ShortestLength(sx, sy, gx, gy);
    const auto path = GridController::GetLisPosMove(Centre(sx, sy), Centre(gx, gy));
    // Infinity from the reference search means that the target was never reached, and the
    // controller must then give no path at all.
    if (std::isinf(best)) {
      EXPECT_TRUE(path.empty());
    } else {
      ASSERT_FALSE(path.empty());
      EXPECT_NEAR(PathLength(Centre(sx, sy), path), best, 1e-4) << "round " << round;
    }
  }
}

TEST_F(GridTest, WallsBlockTheNodesUnderThemAndFreeThemWhenMoved) {
  // The box covers x 9.2 to 9.8 and y -3.8 to -2.2, which reaches into nodes (2, 1) and (2, 2) but
  // stays clear of row 0, which ends at y -4, and of column 1, which ends at x 9.
  Wall* wall = MakeWall(Centre(2, 1) + Vector3{0, 0.5f, 0}, {0.6f, 1.6f}, engine::PhysicsLayer::WallEnemy);
  Frames(1);
  EXPECT_FALSE(Node(2, 1).walkable);
  EXPECT_FALSE(Node(2, 2).walkable);
  EXPECT_TRUE(Node(2, 0).walkable);
  EXPECT_TRUE(Node(1, 1).walkable);
  wall->transform->SetPosition(Centre(5, 3));
  Frames(1);
  EXPECT_TRUE(Node(2, 1).walkable);
  EXPECT_TRUE(Node(2, 2).walkable);
  EXPECT_FALSE(Node(5, 3).walkable);
}

TEST_F(GridTest, NodeCoveredByAWallOfAnotherLayerStaysBlocked) {
  MakeWall(Centre(1, 1), {0.6f, 0.6f}, engine::PhysicsLayer::WallEnemy);
  // Two walls on different layers share node (1, 1), so moving one of them away must not free the
  // node while the other still covers it.
  Wall* other = MakeWall(Centre(1, 1), {0.6f, 0.6f}, engine::PhysicsLayer::WallNotGunThrough);
  MakeWall(Centre(4, 2), {0.6f, 0.6f}, engine::PhysicsLayer::CheckLockCannon);
  Frames(1);
  EXPECT_FALSE(Node(1, 1).walkable);
  EXPECT_FALSE(Node(4, 2).walkable);
  other->transform->SetPosition(Centre(3, 0));
  Frames(1);
  EXPECT_FALSE(Node(1, 1).walkable);
  EXPECT_FALSE(Node(4, 2).walkable);
  EXPECT_FALSE(Node(3, 0).walkable);
}

TEST_F(GridTest, WalkerFollowsItsTargetAndReplansWhenAWallMoves) {
  // A wall across the middle rows leaves only the top row open.
  Wall* wall = MakeWall({9.5f, -3.5f, 0.0f}, {0.6f, 2.8f}, engine::PhysicsLayer::WallEnemy);
  GameObject* targetObj = GameObject::Create("Target");
  targetObj->transform->SetPosition(Centre(5, 0));
  GameObject* walkerObj = GameObject::Create("Walker");
  walkerObj->transform->SetPosition({Centre(0, 0).x, Centre(0, 0).y, 2.0f});
  auto* walker = walkerObj->AddComponent<PlayerDemo>();
  walker->traTarget = targetObj->transform;
  // The wall covers y -4.9 to -2.1, which takes in rows 0 to 2; row 3 begins at y -2. This one
  // frame has to block the nodes and give the walker its first path.
  Frames(1);
  EXPECT_GE(walker->speedMove, 0.02f);
  EXPECT_LE(walker->speedMove, 0.06f);
  ASSERT_FALSE(walker->lisPosMove.empty());
  const float around = PathLength(Centre(0, 0), walker->lisPosMove);
  EXPECT_NEAR(around, ShortestLength(0, 0, 5, 0), 1e-4);
  // The open way along row 0 is 5 long, so a length above 5.5 proves that the path goes round the
  // wall.
  EXPECT_GT(around, 5.5f);

  // Only the wall moves and the target stays, so a new path can come only from the change in the
  // grid.
  wall->transform->SetPosition({0.0f, 50.0f, 0.0f});
  Frames(1);
  for (int y = 0; y < 4; ++y) EXPECT_TRUE(Node(2, y).walkable);
  ASSERT_FALSE(walker->lisPosMove.empty());
  EXPECT_EQ(walker->lisPosMove.back(), Centre(5, 0));
  // After two frames the walker is still in its first node, so the length counts from that node's
  // centre and is exactly the straight 5.
  EXPECT_NEAR(PathLength(walkerObj->transform->Position(), walker->lisPosMove), 5.0f, 1e-4);

  Frames(49 * 10);
  const Vector3 at = walkerObj->transform->Position();
  EXPECT_NEAR(at.x, Centre(5, 0).x, 1e-4);
  EXPECT_NEAR(at.y, Centre(5, 0).y, 1e-4);
  // The target stands at z 0, so the walker follows the path in x and y only and keeps its own
  // depth.
  EXPECT_FLOAT_EQ(at.z, 2.0f);
}

TEST_F(GridTest, SizesThatMakeNoGridGiveAnEmptyOne) {
  // Zero, negative and NaN radii give no usable node size, and 0.001 would ask for 3000 x 2000
  // nodes. The 6 x 4 grid from SetUp must be replaced by an empty one each time, not kept.
  for (float radius : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0.001f}) {
    controller->nodeRadius = radius;
    controller->CreateGrid();
    EXPECT_TRUE(GridController::gridEnough.IsEmpty()) << radius;
    // With no nodes to index, each lookup must still answer: no path, a node that is not walkable,
    // and a null target.
    EXPECT_TRUE(GridController::GetLisPosMove({0, 0, 0}, {1, 1, 0}).empty());
    EXPECT_FALSE(GridController::NodeFromWorldPoint({1, 1, 0}).walkable);
    EXPECT_EQ(GridController::NodeTargetFromWorldPoint({1, 1, 0}), nullptr);
  }
}

TEST_F(GridTest, DebugTextAndStoredTarget) {
  EXPECT_EQ(GridController::StrDebugNode(3, 4), " (3,4) ");
  // Each node's text has a space on both sides, so two nodes in a row are parted by two spaces.
  EXPECT_EQ(GridController::StrDebugNode(std::vector<IntityNode>{Node(0, 1), Node(2, 3)}), " (0,1)  (2,3) ");
  EXPECT_EQ(GridController::GetIndexNodeTargetMax(), 0);
  GridController::SetIndexNodeTargetMax(7);
  EXPECT_EQ(GridController::GetIndexNodeTargetMax(), 7);
}
