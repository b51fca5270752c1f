/*
 * Implements the sorting layer table and the registration and command setup that renderers share.
 * The constructors put a renderer on the list kept by Graphics and the destructor takes it off, so
 * no entry outlives its object. AddCommand stamps the shared fields on a new command and returns
 * it for the caller to fill in the rest.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
// Built on first use, so a call during static initialisation already finds "Default".
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}
}  // namespace

void SortingLayer::Define(const std::vector<std::string>& names) {
  std::vector<std::string> list;
  bool hasDefault = false;
  for (const auto& n : names) hasDefault = hasDefault || n == "Default";
  if (!hasDefault) list.push_back("Default");
  for (const auto& n : names) list.push_back(n);
  // A layer's value is its index here, and renderers store the value, not the name.
  LayerNames() = list;
}

int SortingLayer::ValueOf(const std::string& name) {
  const auto& names = LayerNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& SortingLayer::NameOf(int value) {
  const auto& names = LayerNames();
  static const std::string unknown;
  return value >= 0 && value < static_cast<int>(names.size()) ? names[static_cast<size_t>(value)] : unknown;
}

Renderer::Renderer() : serial_(Graphics::NextSerial()) {
  WantActivationNotice();
  Graphics::Add(this);
  Graphics::EnsureInstalled();
}

// A copy keeps the sorting but gets its own serial and its own registration; visibility and the
// frame matrix start afresh.
Renderer::Renderer(const Renderer& o)
    : Behaviour(o), sortingLayer_(o.sortingLayer_), sortingOrder_(o.sortingOrder_), serial_(Graphics::NextSerial()) {
  WantActivationNotice();
  Graphics::Add(this);
  Graphics::EnsureInstalled();
}

Renderer::~Renderer() { Graphics::Remove(this); }

void Renderer::MayHaveActivated() { Graphics::Add(this); }

void Renderer::SetSortingLayerName(const std::string& name) {
  int v = SortingLayer::ValueOf(name);
  if (v < 0) {
    Log::Warning("Unknown sorting layer \"" + name + "\"; kept \"" + SortingLayerName() + "\"");
    return;
  }
  sortingLayer_ = v;
}

DrawCommand& Renderer::AddCommand(DrawKind kind, int cameraIndex, DrawList& out) const {
  DrawCommand& c = out.Append();
  // Appended commands may be reused ones, so references this kind does not use are dropped.
  if (kind != DrawKind::Sprite && kind != DrawKind::Shape && c.sprite) c.sprite.reset();
  if (kind != DrawKind::Sprite && kind != DrawKind::Shape && kind != DrawKind::Mesh && c.material) c.material.reset();
  c.kind = kind;
  c.camera = cameraIndex;
  c.object = owner_;
  c.objectId = ownerId_;
  c.sortingLayer = sortingLayer_;
  c.sortingOrder = sortingOrder_;
  c.serial = serial_;
  c.position = frameMatrix_.Translation();
  c.z = c.position.z;
  return c;
}

}  // namespace engine
