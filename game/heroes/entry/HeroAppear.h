#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

class HeroMove;
class HeroDie;
class HeroAttacked;

// The hero's entry (wait, "PosAppear", wait or the story's signal, fly to the first
// place) and its rebirth where the egg stands.
class HeroAppear : public engine::Behaviour {
 public:
  engine::Handle<HeroMove> heroMoveScript;
  engine::Handle<HeroDie> heroDieScript;
  engine::Handle<HeroAttacked> heroAttackedScript;
  float timeDeplayMoveFirst = 3.0f;

  void Start() override;
  void Appear(engine::Vector3 point);
  // At "PosAppear" and waiting, or beyond.
  bool IsEntered() const { return isEntered_; }
  // The first flight has been ordered: the hero is the player's to move.
  bool IsEntryDone() const { return isEntryDone_; }

 private:
  engine::Routine Enter();
  bool isEntered_ = false;
  bool isEntryDone_ = false;
};

// On the battle scene: makes the hero in use from its template and dresses its button.
class CallHeroAppear : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> srIconHero;
  engine::Handle<TextInObj> texLevel;

  // Makes the hero once, as the scene's first frame starts.
  void Start() override;
  engine::GameObject* Hero() const { return hero_.Get(); }

 private:
  engine::Handle<engine::GameObject> hero_;
};

}  // namespace game
