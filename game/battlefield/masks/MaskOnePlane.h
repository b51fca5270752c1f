#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"

namespace game::MaskTerrain {

// One ground patch: a flat mesh filled from the outline of a polygon collider and drawn
// with the land material.
class MaskOnePlane : public engine::Behaviour {
 public:
  // Editor rebuild request; nothing reads it while playing.
  bool isDrawGizmos = false;
  engine::Handle<engine::PolygonCollider2D> polyThis;
  bool isSetUp = false;

  void Start() override;

  // Takes a fresh mesh and the material, then draws the given outline (kept in polyThis),
  // else the kept one, else the polygon collider of its own object, added when missing.
  void SetUpShowThis(engine::PolygonCollider2D* poly);
  void DrawTerrainFolowPolygon2D(engine::PolygonCollider2D* poly);
  // Fills the mesh with the outline's triangles; 2 points or fewer leave it as it was,
  // and a patch without a mesh draws nothing.
  void UpdateTerrain(const std::vector<engine::Vector3>& localPoints);

  static std::vector<engine::Vector2> Vec3ToVec2Array(const std::vector<engine::Vector3>& points);
};

// A group of patches: the polygon colliders of its own object, in order, outline its
// patch children, in order, until the colliders run out.
class MaskMultiplePlane : public engine::Behaviour {
 public:
  bool isDrawGizmos = false;

  void Awake() override;
};

}  // namespace game::MaskTerrain
