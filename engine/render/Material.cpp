/*
 * Holds the table of shared materials and reads float properties by name.
 */
#include "engine/render/Material.h"

#include <unordered_map>

namespace engine {

std::shared_ptr<Material> Material::Load(const std::string& name) {
  static std::unordered_map<std::string, std::shared_ptr<Material>> shared;
  // A new name inserts a null slot, which the next line fills.
  auto& slot = shared[name];
  if (!slot) slot = std::make_shared<Material>(name);
  return slot;
}

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
