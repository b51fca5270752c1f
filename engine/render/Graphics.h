#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Renderer;

// The drawing module's frame work: at the engine's draw phase it records what every
// camera shows into the draw list (the headless backend stops there; the SDL backend
// paints the list afterwards). It hooks itself into the current engine when the first
// camera or renderer is made.
class Graphics {
 public:
  // Hooks the draw phase of the current engine once (safe to call often).
  static void EnsureInstalled();
  // The list recorded at the last draw phase.
  static const DrawList& LastDrawList();
  // On by default. A headless run with nothing to paint or photograph may switch the
  // commands off: the draw phase then still culls (visibility stays right) but writes an
  // empty list.
  static void SetDrawListRecording(bool on);
  static bool DrawListRecording();
  // Records now, outside the frame (the draw phase calls this).
  static void Record();
  // Whether a renderer was drawn by some camera in the last recorded frame.
  static bool IsVisibleToSomeCamera(const Renderer* renderer);

  // The UI toolkit records its screen-space elements through this, after every camera's
  // commands (a plain function, so nothing it refers to can go stale).
  using OverlayRecorder = void (*)(DrawList& out);
  static void SetOverlayRecorder(OverlayRecorder recorder);

  // Registry used by cameras and renderers (constructors and destructors).
  static void Add(Camera* c);
  static void Remove(Camera* c);
  static void Add(Renderer* r);
  static void Remove(Renderer* r);
  static uint64_t NextSerial();
  static const std::vector<Camera*>& Cameras();
};

}  // namespace engine
