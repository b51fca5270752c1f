#include "engine/render/DrawList.h"

namespace engine {

const std::string& DrawCommand::Label() const {
  static const std::string none;
  return sprite ? sprite->Name() : none;
}

DrawCommand& DrawList::Append() {
  if (used_ == commands.size()) {
    ++used_;
    return commands.emplace_back();
  }
  DrawCommand& c = commands[used_++];
  // Field by field, keeping buffers. The sprite and material stay for the renderer to
  // set (Renderer::AddCommand), which saves reference counting when they are unchanged.
  // A slot that last held a sprite or a shape has every other kind's fields at their
  // defaults already, so only the shared and sprite fields are reset then.
  const bool wasQuad = c.kind == DrawKind::Sprite || c.kind == DrawKind::Shape;
  c.kind = DrawKind::Sprite;
  c.camera = 0;
  c.objectId = 0;
  c.sortingLayer = 0;
  c.sortingOrder = 0;
  c.z = 0.0f;
  c.serial = 0;
  c.position = {};
  c.color = Color::White();
  for (auto& p : c.corners) p = {};
  c.flipX = c.flipY = false;
  c.drawMode = SpriteDrawMode::Simple;
  c.size = {};
  if (wasQuad) return c;
  c.points.clear();
  c.endColor = Color::White();
  c.startWidth = c.endWidth = 0.0f;
  c.uvs.clear();
  c.triangles.clear();
  c.text.clear();
  c.fontPath.clear();
  c.fontSize = 0;
  c.characterSize = 1.0f;
  c.lineHeight = 0.0f;
  c.bold = false;
  c.richText = true;
  c.anchor = TextAnchor::UpperLeft;
  c.fill = UiFill{};
  return c;
}

std::vector<const DrawCommand*> DrawList::Of(const GameObject* obj) const {
  std::vector<const DrawCommand*> out;
  if (!obj) return out;
  for (const auto& c : commands) {
    if (c.objectId == obj->InstanceId()) out.push_back(&c);
  }
  return out;
}

const DrawCommand* DrawList::First(const GameObject* obj) const {
  if (!obj) return nullptr;
  for (const auto& c : commands) {
    if (c.objectId == obj->InstanceId()) return &c;
  }
  return nullptr;
}

}  // namespace engine
