#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Layers.h"
#include "game/battlefield/gridpath/IntityGrid.h"

namespace game {

class Wall;

// A square grid of nodes with an eight-way A* search over it. Walls block the nodes they
// cover; every target node's distances and neighbour orders are made when the grid is
// built, so a search only looks them up. Grids are kept small: the precomputation grows
// with the square of the node count.
class GridController : public engine::Behaviour {
 public:
  using DeleVoid = engine::Event<>;

  // Larger grids are refused: their target records would not fit in memory.
  static constexpr int kMaxNodes = 1024;

  bool isShowGrid = true;
  engine::Vector2 gridWorldSize;
  float nodeRadius = 0.5f;
  float radiusCheckWall = 0.1f;
  bool isTest = false;

  static engine::Handle<GridController> instan;
  static IntityGridEnough gridEnough;
  static float disNodeNode1;
  static float disNodeNode2;
  // Told after walls changed the grid.
  static DeleVoid deleWhenWallChange;
  static const std::string nameGridNormal;
  static const std::string nameGridTarget;

  static int GetIndexNodeTargetMax();
  static void SetIndexNodeTargetMax(int value);

  void Awake() override;
  // Builds the grid around this controller's position and makes it the grid in use.
  void CreateGrid();

  // The centres of the nodes from the start to the target, without the start's own,
  // ending with the exact target point; empty when the target's node is blocked or
  // cannot be reached.
  static std::vector<engine::Vector3> GetLisPosMove(engine::Vector3 posStart, engine::Vector3 posTarget);
  // The node (or its target record) under a world point; points outside the grid map to
  // its border nodes. A default node on an empty grid.
  static IntityNode NodeFromWorldPoint(engine::Vector3 point);
  static const IntityNodeTarget* NodeTargetFromWorldPoint(engine::Vector3 point);
  static void CaculateXYFromPosMouse(engine::Vector3 point, int& x, int& y);
  // The record of smallest f, the earliest of equals; a default record for an empty list.
  static IntityNodeAStar GetNodeAStarBest(const std::vector<IntityNodeAStar>& lisNode);
  static bool IsContainNodeInLisAStar(const IntityNode& node, const std::vector<IntityNodeAStar>& lisNode);

  // Re-tests the nodes a wall covers, then every blocked node, against the layers of
  // every wall, so a node stays blocked while any wall covers it.
  static void WhenNewObjWallStatic(const Wall& wall);
  static void WhenNewObjWall(const IntityNode& node1, const IntityNode& node2, const IntityNode& node4,
                             engine::LayerMask layerMask);
  static void AddWall(Wall* wall);
  // The radius of the circle that tests a node of the grid in use.
  static float RadiusCheckWall() { return checkRadius_; }

  static std::string StrDebugNode(const std::vector<IntityNodeAStar>& arr);
  static std::string StrDebugNode(const std::vector<IntityNode>& arr);
  static std::string StrDebugNode(const std::vector<std::vector<IntityNode>>& arr);
  static std::string StrDebugNode(const IntityNode& node);
  static std::string StrDebugNode(int x, int y);

  // Forgets the grid, the walls and the listeners (a new run or a test).
  static void ResetStatics();

 private:
  static bool IsBlocked(engine::Vector3 pos, engine::LayerMask mask);
  static engine::LayerMask WallLayers();
  static float checkRadius_;
  static std::vector<engine::Handle<Wall>> walls_;
};

}  // namespace game
