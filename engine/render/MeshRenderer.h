#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

// Triangles over vertices in the object's space, with a uv per vertex.
class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle
  std::vector<Vector2> uv;

  // A mesh asset: JSON {"vertices": [[x, y, z], ...], "triangles": [i, ...], "uv": [[u, v], ...]}.
  // None, with a log line, when absent or malformed.
  static std::shared_ptr<Mesh> Load(const std::string& path);
  // Whether every triangle index names a vertex and the counts fit.
  bool IsValid() const;
  void Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
  }
};

// Holds the mesh of its object; several filters may share one mesh.
class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  // The filter's mesh, made empty on first use when none is set.
  Mesh& GetMesh();

 private:
  std::shared_ptr<Mesh> mesh_;
};

// Draws the MeshFilter's mesh on the same object with a material ("Material/MaterialsLand").
// A mesh with an index out of range is not drawn (one log line per renderer).
class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) { material_ = m ? std::move(m) : Material::Load("Default"); }
  void SetMaterial(const std::string& name) { material_ = Material::Load(name); }
  Color GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }

  void PrepareFrame() override;
  bool Bounds(Vector2& min, Vector2& max) const override;
  void Record(int cameraIndex, DrawList& out) const override;

 private:
  std::shared_ptr<Material> material_ = Material::Load("Default");
  Color color_ = Color::White();
  std::shared_ptr<const Mesh> drawn_;
  std::vector<Vector3> world_;
  bool warned_ = false;
};

}  // namespace engine
