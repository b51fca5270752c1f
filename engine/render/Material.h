#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Color.h"

namespace engine {

// How a renderer is shaded: a colour tint, named float properties and the offset of a
// repeating main texture. The painter knows two properties: "_Strength" blends the
// colour towards white (a hit flash) and "_Opacity" scales alpha.
class Material {
 public:
  explicit Material(std::string name = "Default") : name_(std::move(name)) {}

  // Shared materials by name ("Material/MaterialsLand"); made on first use, never null.
  static std::shared_ptr<Material> Load(const std::string& name);

  const std::string& Name() const { return name_; }
  void SetName(const std::string& n) { name_ = n; }
  Color GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }
  // 0 for a property never set.
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  Vector2 MainTextureOffset() const { return mainTextureOffset_; }
  void SetMainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }

 private:
  std::string name_;
  Color color_ = Color::White();
  std::map<std::string, float> floats_;
  Vector2 mainTextureOffset_;
};

}  // namespace engine
