#pragma once

namespace engine {

// A small scene that shows the engine at work before any game art exists: sprites (a
// drawn disc and square, and a missing picture drawn as a labelled shape), text in
// English, Vietnamese and Russian, a button, a slider, a tween, an animator event, a
// routine and a physics query (a disc follows the pointer and turns red over the wall).
class EngineDemo {
 public:
  static constexpr const char* kSceneName = "EngineDemo";

  // Registers the scene (and the animation event it uses) with the current engine.
  static void Register();
  // Builds the scene's objects (the registered builder).
  static void Build();
};

}  // namespace engine
