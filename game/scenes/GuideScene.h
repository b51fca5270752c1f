#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

// The guided first play as the scenes hold it: the story and the first-battle tutorial on
// map 1, the map-screen tutorial over the loadout board.
namespace game::GuideScene {

// The hero's story animation: its states and the events that drive the talk.
inline constexpr const char* kStoryTimeline = "guide/StoryHero";

// Keeps an object on the x-y of whatever its finder answers (a button of the bar, a build
// spot of the placed map), each frame after the others moved; z stays its own.
class GuidePin : public engine::Behaviour {
 public:
  // The object kept; this component's own when empty.
  engine::Handle<engine::Transform> moved;
  std::function<engine::Transform*()> find;
  // Pins only while this answers true (always when empty).
  std::function<bool()> keep;
  engine::Vector2 offset;
  // Asks `find` every frame, for a target that changes; otherwise the control found is kept
  // while it lives (finding it scans the scene's objects by name).
  bool findEachFrame = false;

  void LateUpdate() override { Apply(); }
  void Apply();

 private:
  engine::Handle<engine::Transform> found_;
};

// Shows one object exactly while another is shown.
class ShowWith : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> shown;
  engine::Handle<engine::GameObject> with;

  void LateUpdate() override;
};

// Breaks the text of the label on its object into lines of at most maxChars code points at
// the spaces, also while a typewriter is still typing it.
class WrapLines : public engine::Behaviour {
 public:
  int maxChars = 40;
  engine::Handle<engine::TextMesh> mesh;

  void LateUpdate() override;
  static std::string Wrap(const std::string& text, int maxChars);

 private:
  std::string last_;
};

// The story and the first-battle tutorial of map 1, over the battle scene built so far.
void BuildBattleGuide(engine::Camera* cam);
// The map-screen tutorial over the loadout board (built before it).
void BuildMapGuide();

}  // namespace game::GuideScene
