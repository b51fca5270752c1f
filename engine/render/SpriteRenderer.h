#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// Draws a sprite on its object's transform (rotation and scale included, so a sprite
// turned about x or y shows foreshortened). With no sprite it draws nothing; with a
// sprite whose picture is missing it draws a plain box of the sprite's size labelled
// with the sprite's name.
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    MarkShapeChanged();
  }
  // By resource path; an empty path means none.
  void SetSprite(const std::string& path);

  Color GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }

  SpriteDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) {
    drawMode_ = mode;
    MarkShapeChanged();
  }
  // The drawn size in world units in sliced mode (the sprite's own size until set).
  Vector2 Size() const;
  void SetSize(Vector2 size) {
    size_ = size;
    hasSize_ = true;
    MarkShapeChanged();
  }

  // The material shared with other renderers; swapping it is a material swap.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own material: the first call copies the shared one, so named
  // properties set on it ("_Strength") touch no other renderer.
  Material& GetMaterial();

  bool Bounds(Vector2& min, Vector2& max) const override;
  void Record(int cameraIndex, DrawList& out) const override;
  void PrepareFrame() override;
  bool PreparesEveryFrame() const override { return false; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_;
  bool hasSize_ = false;
  std::shared_ptr<Material> material_ = Material::Load("Default");
  bool ownMaterial_ = false;
  Vector2 corners_[4];
  Vector2 min_, max_;
};

}  // namespace engine
