/*
 * Builds a node grid, precomputes for every possible target node the distances and neighbour
 * order, and answers path requests with an A* search over it. The grid, step lengths, test radius
 * and wall list are static, so searches and wall updates work on whichever controller built last.
 * CreateGrid has to run before lookups or searches give anything useful. Walls then change only
 * the walkable flags, and listeners are told afterwards so they can plan again.
 */
#include "game/battlefield/gridpath/GridController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/gridpath/Wall.h"

namespace game {

engine::Handle<GridController> GridController::instan;
IntityGridEnough GridController::gridEnough;
float GridController::disNodeNode1 = 0.0f;
float GridController::disNodeNode2 = 0.0f;
GridController::DeleVoid GridController::deleWhenWallChange;
const std::string GridController::nameGridNormal = "GridHerroMove";
const std::string GridController::nameGridTarget = "GridTarget";
// Copied from radiusCheckWall by CreateGrid, because the static wall tests have no controller to
// read it from.
float GridController::checkRadius_ = 0.1f;
std::vector<engine::Handle<Wall>> GridController::walls_;

namespace {

float Distance2D(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

// A node count along one side, rounded half to even; -1 for a size that makes no grid.
int SideCount(float worldSize, float nodeSize) {
  // A half goes to the even count: a side of 2.5 nodes gives 2, one of 3.5 gives 4.
  const float n = std::nearbyint(worldSize / nodeSize);
  if (!std::isfinite(n) || n < 0.0f || n > static_cast<float>(GridController::kMaxNodes)) return -1;
  return static_cast<int>(n);
}

// The cell along one axis holding a distance from the grid's lower edge, clamped to the grid.
int CellOf(float fromEdge, float nodeSize, int count) {
  // With a node size of 1 and 4 nodes, 2.3 falls in cell 2, -0.4 is raised to 0 and 9 is lowered
  // to 3.
  float cell = std::floor(fromEdge / nodeSize);
  // Written as a negated test so that NaN also ends up in cell 0 instead of reaching the integer
  // cast.
  if (!(cell >= 0.0f)) cell = 0.0f;
  const float last = static_cast<float>(count - 1);
  if (cell > last) cell = last;
  return static_cast<int>(cell);
}

}  // namespace

// A selection sort, enough for at most eight neighbours. The distances are looked up in arrNode by
// grid index, so every record there needs its distance before the first sort.
void IntityNodeDisWithTarget::HeapSordDownArrNode(const std::vector<IntityNodeDisWithTarget>& arrNode,
                                                  int /*numberNodeY*/) {
  auto dis = [&arrNode](const IntityNodeNeighber& n) {
    return arrNode[static_cast<size_t>(n.indexInGrid)].disWithTarget;
  };
  for (size_t i = 0; i < arrNodeNeighbor.size(); ++i) {
    size_t best = i;
    for (size_t j = i + 1; j < arrNodeNeighbor.size(); ++j) {
      // The strict comparison picks the first of several equal neighbours, which the rotation
      // below then keeps in order.
      if (dis(arrNodeNeighbor[j]) > dis(arrNodeNeighbor[best])) best = j;
    }
    // Moved up rather than swapped, so neighbours at equal distance keep their listed order.
    std::rotate(arrNodeNeighbor.begin() + static_cast<std::ptrdiff_t>(i),
                arrNodeNeighbor.begin() + static_cast<std::ptrdiff_t>(best),
                arrNodeNeighbor.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }
}

// Only the neighbour lists inside the records are reordered; the records stay in place, so grid
// indices into them remain valid.
void IntityNodeTarget::SortNodeDisWithTarget() {
  for (IntityNodeDisWithTarget& record : arrNodeToCheckDistan1)
    record.HeapSordDownArrNode(arrNodeToCheckDistan1, numberNodeY);
}

int GridController::GetIndexNodeTargetMax() { return engine::Settings::GetInt("IndexNodeTargetMax", 0); }

void GridController::SetIndexNodeTargetMax(int value) { engine::Settings::SetInt("IndexNodeTargetMax", value); }

void GridController::Awake() {
  // The first controller stays the shared instance, yet a later one still replaces the grid in use
  // through CreateGrid.
  if (!instan) instan = this;
  CreateGrid();
}

void GridController::CreateGrid() {
  isTest = true;
  IntityGridEnough built;
  const float d = 2.0f * nodeRadius;
  built.gridWorldSize = gridWorldSize;
  built.nodeSize = d;
  built.worldCenter = transform->Position();
  // A radius that is zero, negative or NaN is turned away here, before it can become a divisor.
  const int sizeX = d > 0.0f ? SideCount(gridWorldSize.x, d) : -1;
  const int sizeY = d > 0.0f ? SideCount(gridWorldSize.y, d) : -1;
  // Each side is already at most kMaxNodes, so the product cannot overflow an int. After a refusal
  // both sizes stay 0, and the empty grid still replaces the previous one.
  if (sizeX < 0 || sizeY < 0 || sizeX * sizeY > kMaxNodes) {
    engine::Log::Error("Grid \"" + gameObject->Name() + "\" has a size or node radius that makes no grid of at most " +
                       std::to_string(kMaxNodes) + " nodes; it has no nodes");
  } else {
    built.gridSizeX = sizeX;
    built.gridSizeY = sizeY;
  }
  const int count = built.gridSizeX * built.gridSizeY;
  const engine::Vector3 corner =
      built.worldCenter - engine::Vector3{gridWorldSize.x / 2.0f, gridWorldSize.y / 2.0f, 0.0f};
  built.grid.resize(static_cast<size_t>(count));
  for (int x = 0; x < built.gridSizeX; ++x) {
    for (int y = 0; y < built.gridSizeY; ++y) {
      IntityNode& node = built.grid[static_cast<size_t>(built.IndexOf(x, y))];
      node.x = x;
      node.y = y;
      node.walkable = true;
      // Centres are laid out from the lower left corner. A width of 4 around 0 with radius 0.5
      // starts at -2, so the centres run from -1.5 to 1.5.
      node.posNode = corner + engine::Vector3{x * d + nodeRadius, y * d + nodeRadius, 0.0f};
    }
  }

  static constexpr int kAround[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
  built.gridNodeTarget.resize(static_cast<size_t>(count));
  // Every node takes its turn as the target and gets a record for every node, so 1024 nodes
  // already mean 1,048,576 records.
  for (int t = 0; t < count; ++t) {
    IntityNodeTarget& target = built.gridNodeTarget[static_cast<size_t>(t)];
    target.numberNodeY = built.gridSizeY;
    target.arrNodeToCheckDistan1.resize(static_cast<size_t>(count));
    const engine::Vector3 targetPos = built.grid[static_cast<size_t>(t)].posNode;
    for (const IntityNode& node : built.grid) {
      IntityNodeDisWithTarget& record =
          target.arrNodeToCheckDistan1[static_cast<size_t>(built.IndexOf(node.x, node.y))];
      record.disWithTarget = Distance2D(targetPos, node.posNode);
      for (const auto& step : kAround) {
        const int nx = node.x + step[0], ny = node.y + step[1];
        // Nodes on the border simply get shorter lists; in a grid of at least 2 by 2, a corner
        // node has three neighbours.
        if (nx < 0 || ny < 0 || nx >= built.gridSizeX || ny >= built.gridSizeY) continue;
        record.arrNodeNeighbor.push_back({built.IndexOf(nx, ny)});
      }
    }
    // This has to wait until the loop above has filled every distance, since a node's neighbours
    // may come later in the grid than the node itself.
    target.SortNodeDisWithTarget();
  }

  gridEnough = std::move(built);
  disNodeNode1 = d;
  // The diagonal of a square cell: a node size of 1 gives steps of 1 and about 1.414.
  disNodeNode2 = d * std::sqrt(2.0f);
  checkRadius_ = radiusCheckWall;
}

// Measures from the centre and size saved at build time, so moving the controller afterwards does
// not shift the lookup. On an empty grid both results are 0, which is not a usable index there.
void GridController::CaculateXYFromPosMouse(engine::Vector3 point, int& x, int& y) {
  x = 0;
  y = 0;
  const IntityGridEnough& g = gridEnough;
  if (g.IsEmpty()) return;
  x = CellOf(point.x - (g.worldCenter.x - g.gridWorldSize.x / 2.0f), g.nodeSize, g.gridSizeX);
  y = CellOf(point.y - (g.worldCenter.y - g.gridWorldSize.y / 2.0f), g.nodeSize, g.gridSizeY);
}

// Returns a copy, so its walkable flag is a snapshot that later wall changes do not update.
IntityNode GridController::NodeFromWorldPoint(engine::Vector3 point) {
  if (gridEnough.IsEmpty()) return {};
  int x = 0, y = 0;
  CaculateXYFromPosMouse(point, x, y);
  return gridEnough.grid[static_cast<size_t>(gridEnough.IndexOf(x, y))];
}

// The pointer leads into the grid in use and must not be kept across CreateGrid or ResetStatics.
// It is null on an empty grid.
const IntityNodeTarget* GridController::NodeTargetFromWorldPoint(engine::Vector3 point) {
  if (gridEnough.IsEmpty()) return nullptr;
  int x = 0, y = 0;
  CaculateXYFromPosMouse(point, x, y);
  return &gridEnough.gridNodeTarget[static_cast<size_t>(gridEnough.IndexOf(x, y))];
}

namespace {

// Returns 0 for an empty list too, so callers check for that first.
size_t BestIndex(const std::vector<IntityNodeAStar>& lisNode) {
  size_t best = 0;
  for (size_t i = 1; i < lisNode.size(); ++i) {
    if (lisNode[i].f < lisNode[best].f) best = i;
  }
  return best;
}

}  // namespace

IntityNodeAStar GridController::GetNodeAStarBest(const std::vector<IntityNodeAStar>& lisNode) {
  if (lisNode.empty()) return {};
  return lisNode[BestIndex(lisNode)];
}

bool GridController::IsContainNodeInLisAStar(const IntityNode& node, const std::vector<IntityNodeAStar>& lisNode) {
  return std::any_of(lisNode.begin(), lisNode.end(),
                     [&node](const IntityNodeAStar& r) { return r.x == node.x && r.y == node.y; });
}

std::vector<engine::Vector3> GridController::GetLisPosMove(engine::Vector3 posStart, engine::Vector3 posTarget) {
  if (gridEnough.IsEmpty()) return {};
  const IntityNode start = NodeFromWorldPoint(posStart);
  const IntityNode goal = NodeFromWorldPoint(posTarget);
  // Only the target is tested. A walker whose own node has become blocked can still find a way
  // out.
  if (!goal.walkable) return {};
  const IntityNodeTarget& target = gridEnough.gridNodeTarget[static_cast<size_t>(gridEnough.IndexOf(goal.x, goal.y))];
  auto record = [&target](const IntityNode& node, float g, std::shared_ptr<const IntityNodeAStar> dad) {
    IntityNodeAStar r;
    r.x = node.x;
    r.y = node.y;
    r.pos = {node.posNode.x, node.posNode.y};
    r.g = g;
    // The straight-line distance never exceeds the cost of the eight-way steps, so the estimate
    // does not steer the search past a shorter path.
    r.h = target.arrNodeToCheckDistan1[static_cast<size_t>(gridEnough.IndexOf(node.x, node.y))].disWithTarget;
    r.f = r.g + r.h;
    r.dad = std::move(dad);
    return r;
  };

  // The start's g is its own distance to the target rather than 0. Every record inherits the same
  // offset, so comparisons are unaffected: with the target 3 away, the start has f = 6, and a step
  // of 1 straight towards it gives 4 + 2 = 6.
  const float startH =
      target.arrNodeToCheckDistan1[static_cast<size_t>(gridEnough.IndexOf(start.x, start.y))].disWithTarget;
  std::vector<IntityNodeAStar> open = {record(start, startH, nullptr)};
  std::vector<IntityNodeAStar> closed;
  // Every node is closed at most once, so this ends after at most one pass per node.
  while (!open.empty()) {
    const size_t bi = BestIndex(open);
    // Shared ownership keeps the chain of dad records alive after the entry is erased from the
    // open list.
    auto best = std::make_shared<const IntityNodeAStar>(std::move(open[bi]));
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(bi));
    if (best->x == goal.x && best->y == goal.y) {
      std::vector<engine::Vector3> path;
      // Walks back from the target's node and stops at the record without a dad, which is the
      // start, so that one is left out. For nodes A, B, C the result is B, C and then posTarget;
      // within a single node it is posTarget alone.
      for (const IntityNodeAStar* r = best.get(); r->dad; r = r->dad.get()) path.push_back({r->pos.x, r->pos.y, 0.0f});
      std::reverse(path.begin(), path.end());
      path.push_back(posTarget);
      return path;
    }
    closed.push_back(*best);
    // These come farthest from the target first. As the earliest of equal f wins, a tie between
    // nodes added in this pass goes to the farther one.
    const auto& neighbours =
        target.arrNodeToCheckDistan1[static_cast<size_t>(gridEnough.IndexOf(best->x, best->y))].arrNodeNeighbor;
    for (const IntityNodeNeighber& n : neighbours) {
      const IntityNode& node = gridEnough.grid[static_cast<size_t>(n.indexInGrid)];
      if (!node.walkable || IsContainNodeInLisAStar(node, closed)) continue;
      const float g = best->g + (node.x == best->x || node.y == best->y ? disNodeNode1 : disNodeNode2);
      auto known = std::find_if(open.begin(), open.end(),
                                [&node](const IntityNodeAStar& r) { return r.x == node.x && r.y == node.y; });
      if (known == open.end()) {
        open.push_back(record(node, g, best));
      } else if (g < known->g) {
        // A shorter way to a node already waiting replaces the longer one.
        known->g = g;
        // h depends only on the node and stays, but f must follow g because the choice of the next
        // record reads f.
        known->f = g + known->h;
        known->dad = best;
      }
    }
  }
  // The open list ran out without reaching the target, so walls cut it off.
  return {};
}

void GridController::AddWall(Wall* wall) {
  std::erase_if(walls_, [](const engine::Handle<Wall>& w) { return !w; });
  walls_.push_back(wall);
}

engine::LayerMask GridController::WallLayers() {
  engine::LayerMask mask;
  for (const auto& w : walls_) {
    if (w) mask = mask | w->layerMask;
  }
  return mask;
}

bool GridController::IsBlocked(engine::Vector3 pos, engine::LayerMask mask) {
  // An empty mask means no wall layers at all, so the physics query is skipped.
  if (mask.value == 0) return false;
  // The circle sits on the node's centre, so a collider that covers only the edge of a cell beyond
  // this radius does not block it.
  return engine::Physics2D::OverlapCircle({pos.x, pos.y}, checkRadius_, mask) != nullptr;
}

void GridController::WhenNewObjWallStatic(const Wall& wall) {
  WhenNewObjWall(wall.node1, wall.node2, wall.node4, wall.layerMask);
}

void GridController::WhenNewObjWall(const IntityNode& node1, const IntityNode& node2, const IntityNode& node4,
                                    engine::LayerMask layerMask) {
  if (gridEnough.IsEmpty()) return;
  // Every wall's layer counts, so a node another wall covers stays blocked.
  const engine::LayerMask mask = layerMask | WallLayers();
  // The three corners span a rectangle: node1 (2,1), node2 (2,3) and node4 (4,1) cover x 2 to 4
  // and y 1 to 3, nine nodes.
  const int x0 = std::max(0, node1.x), x1 = std::min(gridEnough.gridSizeX - 1, node4.x);
  const int y0 = std::max(0, node1.y), y1 = std::min(gridEnough.gridSizeY - 1, node2.y);
  for (int x = x0; x <= x1; ++x) {
    for (int y = y0; y <= y1; ++y) {
      IntityNode& node = gridEnough.grid[static_cast<size_t>(gridEnough.IndexOf(x, y))];
      node.walkable = !IsBlocked(node.posNode, mask);
    }
  }
  // Frees the nodes a moved wall has left, which may lie outside the new rectangle.
  for (IntityNode& node : gridEnough.grid) {
    if (!node.walkable) node.walkable = !IsBlocked(node.posNode, mask);
  }
  // Comes last, so a listener that searches at once sees the finished flags.
  deleWhenWallChange.Invoke();
}

std::string GridController::StrDebugNode(int x, int y) {
  return " (" + std::to_string(x) + "," + std::to_string(y) + ") ";
}

std::string GridController::StrDebugNode(const IntityNode& node) { return StrDebugNode(node.x, node.y); }

std::string GridController::StrDebugNode(const std::vector<IntityNodeAStar>& arr) {
  std::string out;
  for (const IntityNodeAStar& r : arr) out += StrDebugNode(r.x, r.y);
  return out;
}

std::string GridController::StrDebugNode(const std::vector<IntityNode>& arr) {
  std::string out;
  for (const IntityNode& n : arr) out += StrDebugNode(n);
  return out;
}

std::string GridController::StrDebugNode(const std::vector<std::vector<IntityNode>>& arr) {
  std::string out;
  for (const auto& row : arr) out += StrDebugNode(row);
  return out;
}

// Walls register only in their Start, so those already running are not listed again after this.
void GridController::ResetStatics() {
  instan.Reset();
  gridEnough = {};
  disNodeNode1 = 0.0f;
  disNodeNode2 = 0.0f;
  deleWhenWallChange.Clear();
  checkRadius_ = 0.1f;
  walls_.clear();
}

}  // namespace game
