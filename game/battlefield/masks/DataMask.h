#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game::MaskTerrain {

// Hands out the meshes and the land material of the terrain patches.
class DataMask : public engine::Behaviour {
 public:
  static constexpr int kMeshTemplateCount = 46;

  // The last mesh template handed out; runs on across scene loads.
  static int indexMesh;

  // Steps to the next of the mesh templates "Mesh/2DMest 1" .. "Mesh/2DMest 46" (2, 3, ...,
  // 46, 1, 2, ... from program start) and gives a new mesh copied from that template's,
  // so every patch writes its outline into a mesh of its own. None, with a log line, when
  // the template, its mesh filter or its mesh is missing.
  static std::shared_ptr<engine::Mesh> GetMesh();
  static std::shared_ptr<engine::Material> GetMaterial();

  static std::string MeshTemplatePath(int index);
};

// Registers the 46 mesh templates and gives the land material its colour. Registering
// again replaces the builders.
void RegisterMaskTemplates();

}  // namespace game::MaskTerrain
