/*
 * Fills flat ground meshes from polygon outlines. A group hands its colliders to its child patches
 * in Awake, and each patch sets itself up again in Start with whatever collider it holds by then.
 * Either way the outline passes through DrawTerrainFolowPolygon2D, which lifts it to z = 0, to
 * UpdateTerrain, which triangulates it into the patch's own mesh.
 */
#include "game/battlefield/masks/MaskOnePlane.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Triangulate.h"
#include "engine/render/MeshRenderer.h"
#include "game/battlefield/masks/DataMask.h"

namespace game::MaskTerrain {

namespace {

template <class T>
T* GetOrAdd(engine::GameObject* obj) {
  if (T* found = obj->GetComponent<T>()) return found;
  return obj->AddComponent<T>();
}

}  // namespace

void MaskOnePlane::Start() {
  gameObject->SetActive(true);
  // Null means no new outline, so a collider already given by the group's Awake is kept.
  SetUpShowThis(nullptr);
  if (polyThis) DrawTerrainFolowPolygon2D(polyThis.Get());
}

void MaskOnePlane::SetUpShowThis(engine::PolygonCollider2D* poly) {
  // The mesh has to be in place before the drawing below, since UpdateTerrain returns early
  // without one.
  GetOrAdd<engine::MeshFilter>(gameObject)->SetSharedMesh(DataMask::GetMesh());
  GetOrAdd<engine::MeshRenderer>(gameObject)->SetSharedMaterial(DataMask::GetMaterial());
  if (poly) polyThis = poly;
  if (!polyThis) polyThis = GetOrAdd<engine::PolygonCollider2D>(gameObject);
  DrawTerrainFolowPolygon2D(polyThis.Get());
  isSetUp = true;
}

void MaskOnePlane::DrawTerrainFolowPolygon2D(engine::PolygonCollider2D* poly) {
  if (!poly) return;
  std::vector<engine::Vector3> points;
  points.reserve(poly->Points().size());
  for (const engine::Vector2& p : poly->Points()) points.push_back({p.x, p.y, 0.0f});
  UpdateTerrain(points);
}

void MaskOnePlane::UpdateTerrain(const std::vector<engine::Vector3>& localPoints) {
  if (localPoints.size() <= 2) return;
  auto* filter = gameObject->GetComponent<engine::MeshFilter>();
  if (!filter || !filter->SharedMesh()) return;
  const std::vector<engine::Vector2> flat = Vec3ToVec2Array(localPoints);
  engine::Mesh& mesh = *filter->SharedMesh();
  mesh.triangles.clear();
  mesh.vertices = localPoints;
  // The triangle indices count into flat, which has the order of localPoints, so they fit the
  // vertices unchanged.
  mesh.triangles = engine::Triangulate(flat);
  mesh.uv = flat;
}

std::vector<engine::Vector2> MaskOnePlane::Vec3ToVec2Array(const std::vector<engine::Vector3>& points) {
  std::vector<engine::Vector2> out;
  out.reserve(points.size());
  for (const engine::Vector3& p : points) out.push_back({p.x, p.y});
  return out;
}

void MaskMultiplePlane::Awake() {
  const std::vector<engine::PolygonCollider2D*> colliders = gameObject->GetComponents<engine::PolygonCollider2D>();
  size_t next = 0;
  for (engine::Transform* child : transform->Children()) {
    if (next >= colliders.size()) break;
    // Only children with a patch use up a collider: with two colliders and children plain, A, B,
    // C, A and B get them and C is left to its own Start.
    if (auto* patch = child->gameObject->GetComponent<MaskOnePlane>()) patch->SetUpShowThis(colliders[next++]);
  }
}

}  // namespace game::MaskTerrain
