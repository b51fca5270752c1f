/*
 * Loads and checks triangle meshes and turns an object's mesh into draw commands. PrepareFrame
 * picks the filter's mesh and puts its vertices in world space, Bounds reports whether a mesh was
 * picked, and Record reads what was prepared. Record needs drawn_ to be set, so it may run only
 * after Bounds has returned true.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
  auto json = Assets::LoadJson(path);
  if (!json) return nullptr;
  auto mesh = std::make_shared<Mesh>();
  try {
    for (const auto& v : json->at("vertices")) {
      // z is optional: [1, 2] becomes (1, 2, 0).
      mesh->vertices.push_back(
          {v.at(0).get<float>(), v.at(1).get<float>(), v.size() > 2 ? v.at(2).get<float>() : 0.0f});
    }
    for (const auto& t : json->at("triangles")) mesh->triangles.push_back(t.get<int>());
    if (json->contains("uv")) {
      for (const auto& u : json->at("uv")) mesh->uv.push_back({u.at(0).get<float>(), u.at(1).get<float>()});
    }
  } catch (const std::exception& e) {
    Log::Error("Mesh \"" + path + "\" is malformed: " + e.what());
    return nullptr;
  }
  if (!mesh->IsValid()) {
    Log::Error("Mesh \"" + path + "\" has triangles that name no vertex");
    return nullptr;
  }
  return mesh;
}

bool Mesh::IsValid() const {
  if (triangles.size() % 3 != 0) return false;
  // Uvs are either absent or one per vertex.
  if (!uv.empty() && uv.size() != vertices.size()) return false;
  for (int i : triangles) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
  }
  return true;
}

// Edits through the reference reach every filter that shares this mesh.
Mesh& MeshFilter::GetMesh() {
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  return *mesh_;
}

void MeshRenderer::PrepareFrame() {
  // Cleared first, so each early return below leaves Bounds false.
  drawn_.reset();
  world_.clear();
  auto* filter = gameObject->GetComponent<MeshFilter>();
  if (!filter || !filter->SharedMesh()) return;
  const auto& mesh = filter->SharedMesh();
  if (!mesh->IsValid()) {
    if (!warned_) Log::Error("Mesh of \"" + gameObject->Name() + "\" has bad triangles or uvs; not drawn");
    warned_ = true;
    return;
  }
  if (mesh->triangles.empty()) return;
  drawn_ = mesh;
  world_.reserve(mesh->vertices.size());
  for (const auto& v : mesh->vertices) world_.push_back(FrameMatrix().MultiplyPoint(v));
}

bool MeshRenderer::Bounds(Vector2& min, Vector2& max) const { return drawn_ && PointBounds(world_, 0.0f, min, max); }

void MeshRenderer::Record(int cameraIndex, DrawList& out) const {
  DrawCommand& c = AddCommand(DrawKind::Mesh, cameraIndex, out);
  c.points = world_;
  c.uvs = drawn_->uv;
  c.triangles = drawn_->triangles;
  c.color = color_;
  // A reused command may already hold this material; the test then saves a reference count update.
  if (c.material != material_) c.material = material_;
}

}  // namespace engine
