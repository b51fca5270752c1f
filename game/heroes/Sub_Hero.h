#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/heroes/TypeSkillHero.h"

namespace game {

// The battle hero's facade. Its presence marks the hero's collider, which build spots let
// pass where a tower's blocks. Here so far: the live flags others read, the selection and
// the skill figures the placing asks for.
class Sub_Hero : public engine::Behaviour {
 public:
  static engine::Handle<Sub_Hero> instan;
  // True while a skill that is dropped on the map is aiming; the battle camera then drifts.
  static bool isActionSkillHero;

  // The build spot the placing chose for a skill that is dropped on a spot.
  engine::Handle<engine::GameObject> objToSkillSetParentWhenPutLand;
  // The hero's range circle, shown while the hero is selected.
  engine::Handle<engine::GameObject> objRanger;
  bool isChoosed = false;
  // The two skills' ranges and whether each must be dropped on a build spot; the hero's
  // definition sets them when the hero is made.
  float rangerSkill1 = 0.0f;
  float rangerSkill2 = 0.0f;
  bool isPutLandSkill1 = false;
  bool isPutLandSkill2 = false;

  void Awake() override;
  void OnDestroy() override;

  // Selects the hero: range circle shown.
  void ChooseThis();
  // Deselects it: the selected-hero board closes unless the touch is on it, circle hidden.
  void ResetChoose();
  // Skill 1 for skill1, skill 2 for any other value.
  float GetRangerSkill(TypeSkillHero type) const;
  // Skill 1 for damageSkill1, skill 2 for any other value.
  bool CheckIsPutOnLand(TypeGetDamage type) const;

  // Orders: only while selected the hero flies to the point, then is deselected. The
  // skills cast at the point. The hero's move and skill components take them through the
  // hooks.
  void ChoosePosInMap(engine::Vector3 point);
  void AttackSkill1(engine::Vector3 point);
  void AttackSkill2(engine::Vector3 point);
  engine::Slot<engine::Vector3> deleMoveToPosTarget;
  engine::Slot<engine::Vector3> deleAttackSkill1;
  engine::Slot<engine::Vector3> deleAttackSkill2;
  // Progress of the acting skill, 0 to 1.
  float timeSkillAttack = 0.0f;
};

}  // namespace game
