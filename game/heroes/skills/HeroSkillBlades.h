#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/sound/AudioClip.h"
#include "game/heroes/MoveCircleTypeRocket.h"
#include "game/heroes/movement/HeroCheckChoosed.h"

namespace game {

// A hunting blade: it flies to its first mark on the curved path, then hops from enemy to
// enemy near where it landed, cutting each, and explodes after the last. Hops are per frame.
class GuillotineMove : public MoveCircleTypeRocket {
 public:
  float sMGuillotine = 0.05f;
  float rangerFindEnemy = 2.0f;
  std::function<void(engine::GameObject*)> whenTouchTarget;

  void MoveToPosTarget1(engine::Vector3 point, std::function<void(engine::GameObject*)> callBack);
  void MoveFinish() override;

  // A chase that never closes in (an enemy faster than the blade) gives up after this.
  static constexpr int kChaseFramesMax = 600;

 private:
  engine::Routine Hunt(std::vector<engine::Handle<engine::GameObject>> enemies);
  void End();
};

// The blades leave the hero for the enemies round the point, or land round it.
class HeroSkillThreeAutoRobo : public HeroSkillParent {
 public:
  engine::AudioClipPtr clipAttackSkill;
  std::vector<engine::Handle<GuillotineMove>> lisRoboMoveScript;
  float rangerRandom = 0.5f;

  static constexpr float kRangeFind = 2.0f;

  void AttackSkill(engine::Vector3 posTarget, TypeSkillHero typeSkillHero) override;
};

}  // namespace game
