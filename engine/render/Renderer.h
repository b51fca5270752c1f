#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/render/DrawList.h"

namespace engine {

// Named sorting layers, drawn in the order they were defined. "Default" always exists
// and comes first unless Define places it elsewhere.
class SortingLayer {
 public:
  // Replaces the layer list (names in draw order); "Default" is added first if absent.
  static void Define(const std::vector<std::string>& names);
  // The layer's draw value, or -1 for an unknown name.
  static int ValueOf(const std::string& name);
  static const std::string& NameOf(int value);
};

// Base of everything drawn. A renderer draws while it is enabled and its object is active
// in the hierarchy; each camera whose culling mask holds the object's layer and whose
// view it overlaps draws it.
class Renderer : public Behaviour {
 public:
  Renderer();
  Renderer(const Renderer& o);
  ~Renderer() override;

  const std::string& SortingLayerName() const { return SortingLayer::NameOf(sortingLayer_); }
  // An unknown name keeps "Default", with one log line.
  void SetSortingLayerName(const std::string& name);
  int SortingLayerValue() const { return sortingLayer_; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Drawn by some camera in the last drawn frame.
  bool IsVisible() const { return visible_; }
  // Raised once when a renderer that was visible is drawn by no camera any more
  // (moved out of every view, switched off or disabled).
  Event<> becameInvisible;

  uint64_t Serial() const { return serial_; }
  // Called once a frame before drawing while the renderer draws, after the world matrix
  // is taken (trails take a point here); a renderer whose PreparesEveryFrame is false is
  // called only after its placement or its shape changed.
  virtual void PrepareFrame() {}
  virtual bool PreparesEveryFrame() const { return true; }
  // World bounds in x-y for culling; false when there is nothing to draw.
  virtual bool Bounds(Vector2& min, Vector2& max) const = 0;
  // Appends this renderer's commands for one camera.
  virtual void Record(int cameraIndex, DrawList& out) const = 0;

 protected:
  // A command with the shared fields filled in.
  DrawCommand& AddCommand(DrawKind kind, int cameraIndex, DrawList& out) const;
  // The object's local-to-world matrix, taken once at the start of this frame's drawing.
  const Matrix4x4& FrameMatrix() const { return frameMatrix_; }
  // What PrepareFrame works out from the renderer's own values changed.
  void MarkShapeChanged() { shapeChanged_ = true; }

 private:
  friend class Graphics;
  void MayHaveActivated() override;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  bool visible_ = false;
  bool drawnThisFrame_ = false;
  // On the drawing module's list of renderers that may draw (or joining it).
  bool listed_ = false;
  uint64_t serial_ = 0;
  Matrix4x4 frameMatrix_;
  // The transform and its world version the frame matrix was taken from.
  const Transform* preparedFor_ = nullptr;
  uint32_t preparedVersion_ = 0;
  bool shapeChanged_ = true;
  // With the list off: the culling round whose answer visible_ still is (0 for none), and
  // the layer it was culled on.
  uint32_t culledRound_ = 0;
  int culledLayer_ = -1;
  // The owner, taken once, so recording reads it from here.
  Handle<GameObject> owner_;
  int ownerId_ = 0;
};

}  // namespace engine
