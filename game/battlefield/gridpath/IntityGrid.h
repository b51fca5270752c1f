#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

// One node of the path grid.
struct IntityNode {
  int x = 0;
  int y = 0;
  bool walkable = false;
  engine::Vector3 posNode;
};

// A neighbour by its index in the grid (y + x * number of rows).
struct IntityNodeNeighber {
  int indexInGrid = 0;
};

// One node as seen from one target node.
struct IntityNodeDisWithTarget {
  float disWithTarget = 0.0f;
  std::vector<IntityNodeNeighber> arrNodeNeighbor;

  // Orders the neighbours farthest from the target first; equals keep their listed order.
  void HeapSordDownArrNode(const std::vector<IntityNodeDisWithTarget>& arrNode, int numberNodeY);
};

// Everything about one node as a target: every node's distance to it and neighbour order.
struct IntityNodeTarget {
  std::vector<IntityNodeDisWithTarget> arrNodeToCheckDistan1;
  int numberNodeY = 0;

  void SortNodeDisWithTarget();
};

// The grid as built.
struct IntityGridNormal {
  engine::Vector2 gridWorldSize;
  float nodeSize = 0.0f;
  std::vector<IntityNode> grid;
  int gridSizeX = 0;
  int gridSizeY = 0;
};

// The grid in use, with the precomputed target records.
struct IntityGridEnough {
  engine::Vector2 gridWorldSize;
  float nodeSize = 0.0f;
  std::vector<IntityNode> grid;
  std::vector<IntityNodeTarget> gridNodeTarget;
  int gridSizeX = 0;
  int gridSizeY = 0;
  // The point the grid was built around; node lookups are measured from it.
  engine::Vector3 worldCenter;

  bool IsEmpty() const { return grid.empty(); }
  int IndexOf(int x, int y) const { return y + x * gridSizeY; }
};

// A search record.
struct IntityNodeAStar {
  int x = 0;
  int y = 0;
  engine::Vector2 pos;
  float g = 0.0f;
  float h = 0.0f;
  float f = 0.0f;
  std::shared_ptr<const IntityNodeAStar> dad;
};

}  // namespace game
