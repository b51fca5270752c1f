#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/presentation/effects/pool/TypeEfx.h"

namespace game {

class RocketMove;
class HeroFindTarget;

// A carrier rocket flies from the hero to the point and drops a machine-gun robot there.
class HeroSkillDropRobot : public HeroSkillParent {
 public:
  // The carrier rockets, used in turn.
  std::vector<engine::Handle<RocketMove>> arrRocketMoveScript;
  // The template a drop makes.
  std::string prefabRobot;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRobotPutFinish;
  int indexRocketScript = 0;

  void AttackSkill(engine::Vector3 posTarget, TypeSkillHero typeSkillHero) override;
  // A carrier rocket arrived.
  virtual void MoveToPosFinish(engine::Vector3 pos, RocketMove* rocket);
  // The robots dropped so far this battle.
  const std::vector<engine::Handle<engine::GameObject>>& Robots() const { return robots_; }

 protected:
  void SendRocket(engine::Vector3 point);
  static void HideRocket(RocketMove* rocket);

 private:
  std::vector<engine::Handle<engine::GameObject>> robots_;
};

// Aimed fire drops: a cast with a charge held starts aiming; each tap on the map spends a
// charge and sends a carrier rocket there, whose arrival blows up the one explosion zone.
class HeroSkillDropExplose : public HeroSkillDropRobot {
 public:
  // The explosion zone, one object moved to each arrival.
  engine::Handle<engine::GameObject> objExplose;
  engine::Handle<engine::GameObject> objAniSkill;
  TypeEfx typeEfx = TypeEfx::efxExploseSkillHero;
  float timeOffEfx = 0.1f;
  // Follows the finger while aiming.
  engine::Handle<engine::GameObject> objFlowHand;
  Sub_Sound::Clips arrClip;
  TypeSkillHero typeSkillThis = TypeSkillHero::skill1;
  engine::Vector3 posHand;

  bool IsAttacking() const { return isSaveAttacking; }
  // Also shows or hides the aiming marker.
  void SetIsAttacking(bool on);

  void AttackSkill(engine::Vector3 posTarget, TypeSkillHero typeSkillHero) override;
  void MoveToPosFinish(engine::Vector3 pos, RocketMove* rocket) override;
  void Update() override;
  void OnDisable() override;
  // The finger is off the interface and over open map, an enemy, a shot or a tower.
  static bool IsAcceptedPoint();

 private:
  void CheckCharge();
  bool isSaveAttacking = false;
  // The release that cast the skill is no drop.
  int64_t frameCast_ = -1;
};

// A dropped robot's heart: it goes for good at 1 or less; its bar shows only while hurt.
class SkillRobotAttacked : public engine::Behaviour, public IHeart {
 public:
  float heartThis = 3000.0f;
  engine::Handle<engine::Transform> traHearPicture;
  Sub_Sound::Clips arrClipDie;
  float hearDefault = 1.0f;
  // -1: the bar's x scale when the robot is made.
  float scaleDefault = -1.0f;

  void Start() override;
  void AddHeart(TypeTerrain typeTerrain, float minusHeart) override;
  float GetHeart() override { return heartThis; }

 private:
  void ShowBar();
};

// A dropped robot's range marker, shown by a tap on the robot and hidden by a press
// anywhere else.
class RobotCheckChoosed : public engine::Behaviour {
 public:
  engine::Handle<HeroFindTarget> heroFindTarget;
  engine::Handle<engine::GameObject> traRanger;

  void ChooseThis();
  void Update() override;
};

}  // namespace game
