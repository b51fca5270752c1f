/*
 * Places a sprite's quad in the world and copies it into draw commands. PrepareFrame works out the
 * four corners and their bounding box, which Bounds and Record then read, so it has to run first.
 * It is not asked for every frame, so setters that alter the quad call MarkShapeChanged, while
 * colour and flips go straight into the command.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

void SpriteRenderer::SetSprite(const std::string& path) {
  if (path.empty()) {
    sprite_.reset();
    MarkShapeChanged();
    return;
  }
  sprite_ = Sprite::Load(path);
  MarkShapeChanged();
}

Vector2 SpriteRenderer::Size() const {
  if (hasSize_) return size_;
  return sprite_ ? sprite_->WorldSize() : Vector2{};
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  material_ = m ? std::move(m) : Material::Load("Default");
  // Clearing the flag makes the next GetMaterial copy again instead of writing to the material
  // just shared.
  ownMaterial_ = false;
}

Material& SpriteRenderer::GetMaterial() {
  if (!ownMaterial_) {
    // After this copy SharedMaterial returns it too, and later changes to the former shared
    // material no longer reach this renderer.
    material_ = std::make_shared<Material>(*material_);
    ownMaterial_ = true;
  }
  return *material_;
}

void SpriteRenderer::PrepareFrame() {
  if (!sprite_) return;
  const Vector2 size = drawMode_ == SpriteDrawMode::Sliced ? Size() : sprite_->WorldSize();
  const Vector2 pivot = sprite_->Pivot();
  // The pivot lands on the object's origin: size 2 x 1 with pivot (0.5, 0.5) spans x from -1 to 1
  // and y from -0.5 to 0.5.
  const float x0 = -pivot.x * size.x;
  const float y0 = -pivot.y * size.y;
  const float x1 = x0 + size.x;
  const float y1 = y0 + size.y;
  // Only x and y of the world quad matter for drawing.
  const Matrix4x4& m = FrameMatrix();
  const Vector2 ax{m.m[0][0], m.m[1][0]};
  const Vector2 ay{m.m[0][1], m.m[1][1]};
  const Vector2 t{m.m[0][3], m.m[1][3]};
  corners_[0] = t + ax * x0 + ay * y0;
  corners_[1] = t + ax * x1 + ay * y0;
  corners_[2] = t + ax * x1 + ay * y1;
  corners_[3] = t + ax * x0 + ay * y1;
  min_ = max_ = corners_[0];
  for (int i = 1; i < 4; ++i) {
    min_.x = std::min(min_.x, corners_[i].x);
    min_.y = std::min(min_.y, corners_[i].y);
    max_.x = std::max(max_.x, corners_[i].x);
    max_.y = std::max(max_.y, corners_[i].y);
  }
}

bool SpriteRenderer::Bounds(Vector2& min, Vector2& max) const {
  if (!sprite_) return false;
  min = min_;
  max = max_;
  return true;
}

void SpriteRenderer::Record(int cameraIndex, DrawList& out) const {
  DrawCommand& c = AddCommand(sprite_->HasPicture() ? DrawKind::Sprite : DrawKind::Shape, cameraIndex, out);
  c.color = color_;
  for (int i = 0; i < 4; ++i) c.corners[i] = corners_[i];
  c.flipX = flipX_;
  c.flipY = flipY_;
  c.drawMode = drawMode_;
  c.size = drawMode_ == SpriteDrawMode::Sliced ? Size() : sprite_->WorldSize();
  // Comparing first spares the reference count updates when the command already holds the same
  // pointer.
  if (c.sprite != sprite_) c.sprite = sprite_;
  if (c.material != material_) c.material = material_;
}

}  // namespace engine
