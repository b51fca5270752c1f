#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/sound/AudioClip.h"

namespace game {

class HeroMove;

// The egg that stands in for the dead hero and hatches it again. The hatching runs two
// timed beats: the effect shows, then the hero is back.
class HeroReborn : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objEfxReborn;
  std::function<void(engine::Vector3)> actionRebornFinish;
  engine::AudioClipPtr clipHatch;
  float timeShowEfx = 0.5f;
  float timeFinish = 0.5f;

  void RunAnimationReborn(std::function<void(engine::Vector3)> callBack);
  void ShowEfxReborn();
  void AnimationRebornFinish();
  bool IsHatching() const { return hatching_; }

 private:
  engine::Routine Hatch();
  bool hatching_ = false;
};

// The hero's death: once only, until the rebirth clears it.
class HeroDie : public engine::Behaviour {
 public:
  // Fired at each death; skills reset themselves.
  static engine::Event<> deleWhenDie;

  engine::Handle<HeroReborn> heroRebornScript;
  engine::Handle<HeroMove> heroMoveScript;
  engine::Handle<engine::GameObject> objEgg;
  engine::AudioClipPtr clipExploseDie;
  bool isDie = false;
  float timeOffHero = 1.1f;

  void Die();
  // Hatch the egg and call back with its position.
  void WhenAppear(std::function<void(engine::Vector3)> callBack);

 private:
  engine::GameObject* Root() const;
  engine::Routine OffHero();
};

}  // namespace game
