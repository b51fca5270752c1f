#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/buttons/DisplayNumberStar.h"
#include "game/presentation/text/TextInObj.h"

namespace game::SeleceMap {

// The three difficulty boxes of one campaign map button with their stars: small while the
// map is not focused, enlarged with its open boxes tappable when it is.
class DisplayStarInMapSelect : public engine::Behaviour {
 public:
  float scaleSmall = 0.44f;
  float scaleBigger = 1.2f;
  // A box that can be tapped, and one that cannot.
  engine::Color color1{1, 1, 1, 1};
  engine::Color color2{0.45f, 0.45f, 0.5f, 1};
  // The pointing hand on the suggested box.
  engine::Handle<engine::Transform> tra_TutoClick;
  engine::Handle<TextInObj> texNormal, texHard, texVeryHard;
  // Entry 0 plain, entry 1 the suggested box.
  std::array<std::shared_ptr<const engine::Sprite>, 2> arrSprBG;
  // Locks of the hard (0) and very hard (1) boxes.
  std::array<engine::Handle<engine::GameObject>, 2> arrObjLock;
  std::array<engine::Handle<DisplayNumberStar>, 3> arrDisplayNumberStar;
  std::array<engine::Handle<engine::SpriteRenderer>, 3> arrSr;
  std::vector<engine::Handle<engine::BoxCollider2D>> lisBox;
  engine::Handle<engine::Transform> parentThis;
  engine::RoutineHandle corScale;

  void Awake() override;
  void Start() override;

  // The stars of map n at once, with the locks of the boxes not yet reachable.
  void DisplayStar(int map);
  // The current difficulty's box shows its stars one by one, the others at once.
  void DisplayStarStepByStep(int map, std::function<void()> done);
  void ScaleBigger(int map);
  void ScaleFlowDefault();
  // box -1: all three.
  void SetOnOffBox(bool on, int box);
  void SetSpriteBGBtn(int map);
  static bool IsUnlock(int map, int difficulty);
  // The box a player is pointed to: normal until it has five stars, then hard, then very hard.
  static int SuggestedBox(int map);

 private:
  engine::Routine ScaleTo(float target, std::function<void()> done);
  void StartScale(float target, std::function<void()> done);
};

}  // namespace game::SeleceMap
