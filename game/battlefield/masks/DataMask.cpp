/*
 * Deals out terrain meshes in a ring from numbered templates and loads the land material that goes
 * with them. GetMesh can only copy a template that is already registered, so RegisterMaskTemplates
 * has to run before the first patch is set up. The ring position is static and shared by all
 * callers, so the template a patch gets depends on the order of calls.
 */
#include "game/battlefield/masks/DataMask.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game::MaskTerrain {

namespace {
constexpr const char* kMaterialPath = "Material/MaterialsLand";
}

int DataMask::indexMesh = 1;

std::string DataMask::MeshTemplatePath(int index) { return "Mesh/2DMest " + std::to_string(index); }

std::shared_ptr<engine::Mesh> DataMask::GetMesh() {
  ++indexMesh;
  // The counter moves before it is used: 45 gives template 46, and the next call reaches 47 and
  // wraps to 1.
  if (indexMesh > kMeshTemplateCount) indexMesh = 1;
  const std::string path = MeshTemplatePath(indexMesh);
  const std::string notFound = "mesh not found _2DMest " + std::to_string(indexMesh) + "_";
  if (!engine::Engine::HasTemplate(path)) {
    engine::Log::Error(notFound);
    return nullptr;
  }
  // A switched-off copy runs nothing; it is read and thrown away.
  engine::GameObject* loaded = engine::Engine::Instantiate(path, false);
  std::shared_ptr<engine::Mesh> mesh;
  if (loaded) {
    // The mesh is copied by value while the loaded object still exists, because the filter belongs
    // to that object.
    if (auto* filter = loaded->GetComponent<engine::MeshFilter>(); filter && filter->SharedMesh())
      mesh = std::make_shared<engine::Mesh>(*filter->SharedMesh());
    engine::Engine::Destroy(loaded);
  }
  if (!mesh) engine::Log::Error(notFound);
  return mesh;
}

std::shared_ptr<engine::Material> DataMask::GetMaterial() { return engine::Material::Load(kMaterialPath); }

void RegisterMaskTemplates() {
  for (int i = 1; i <= DataMask::kMeshTemplateCount; ++i) {
    // The builder holds its own copy of i, so it stays valid after the loop has ended.
    engine::Engine::RegisterTemplate(DataMask::MeshTemplatePath(i), [i](engine::GameObject& root) {
      root.SetName("2DMest " + std::to_string(i));
      // Placeholder content: a unit square that every patch overwrites with its outline.
      auto mesh = std::make_shared<engine::Mesh>();
      mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
      mesh->triangles = {0, 1, 2, 0, 2, 3};
      mesh->uv = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
      root.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    });
  }
  // Placeholder ground colour until the land texture is drawn.
  DataMask::GetMaterial()->SetColor({0.55f, 0.47f, 0.32f, 1.0f});
}

}  // namespace game::MaskTerrain
