#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class DrawKind {
  Sprite,  // a sprite with a picture
  Shape,   // a sprite whose picture is missing: a plain box labelled with its name
  Line,
  Trail,
  Mesh,
  Text,
  // Screen-space UI on top of every camera (camera is -1; corners and position are in
  // the recorded screen's pixels, origin lower left, y up).
  UiImage,  // a picture stretched over a rectangle, or a plain rectangle without one
  UiText,
};

enum class SpriteDrawMode { Simple, Sliced };

// Where a text's block sits relative to its object's position.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// How much of a UI image shows: a horizontal bar from its left or right edge, or a
// radial sweep about the centre starting at startDegrees (counter-clockwise from +x).
struct UiFill {
  bool radial = false;
  float amount = 1.0f;  // 0..1
  bool fromRight = false;
  float startDegrees = 90.0f;
  bool clockwise = true;
};

// One thing drawn by one camera, with everything the painter needs. Values are copies,
// so a command stays valid after its object is gone.
struct DrawCommand {
  DrawKind kind = DrawKind::Sprite;
  int camera = 0;  // index into DrawList::cameras
  Handle<GameObject> object;
  int objectId = 0;
  int sortingLayer = 0;  // the layer's draw value (SortingLayer::ValueOf)
  int sortingOrder = 0;
  float z = 0.0f;       // world z of the object
  uint64_t serial = 0;  // renderer creation order
  Vector3 position;     // world position of the object
  Color color;          // tint (sprites, meshes, text); start colour (lines, trails)

  // Sprites and shapes: the world quad, lower left, lower right, upper right, upper left
  // of the unflipped picture.
  Vector2 corners[4];
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size;  // the quad's size in the object's units (sliced borders keep their size in these)
  std::shared_ptr<const Sprite> sprite;
  std::shared_ptr<const Material> material;

  // Lines and trails (world points), meshes (world vertices, uvs and triangles).
  std::vector<Vector3> points;
  Color endColor;
  float startWidth = 0.0f;
  float endWidth = 0.0f;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;

  // Text.
  std::string text;
  std::string fontPath;
  int fontSize = 0;
  float characterSize = 1.0f;
  float lineHeight = 0.0f;  // world height of one line
  bool bold = false;
  bool richText = true;
  TextAnchor anchor = TextAnchor::UpperLeft;

  // UI images: the fill (corners hold the whole rectangle). A UI image whose sprite has
  // no picture draws as a plain rectangle labelled with the sprite's name.
  UiFill fill;

  bool IsUi() const { return kind == DrawKind::UiImage || kind == DrawKind::UiText; }

  // The label a shape shows: its sprite's name.
  const std::string& Label() const;
};

// Everything drawn in one frame, in draw order: camera by camera (ascending depth), then
// sorting layer, then sorting order, then z (higher z is farther, drawn first), then
// renderer creation order. Screen-space UI follows, in the UI toolkit's drawing order.
struct DrawList {
  int64_t frame = 0;
  // The screen size the list was recorded for (UI commands are in its pixels).
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<CameraView> cameras;
  std::vector<DrawCommand> commands;

  // Commands of one object, in draw order (tests).
  std::vector<const DrawCommand*> Of(const GameObject* obj) const;
  const DrawCommand* First(const GameObject* obj) const;

  // Recording reuses last frame's commands in place (their text and point buffers
  // included), so a steady scene records without allocating.
  void BeginRecording() { used_ = 0; }
  // A command with every field at its default but the sprite and the material, which
  // the recording renderer sets.
  DrawCommand& Append();
  void FinishRecording() { commands.resize(used_); }

 private:
  size_t used_ = 0;
};

}  // namespace engine
