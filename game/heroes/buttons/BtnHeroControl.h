#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/heroes/TypeSkillHero.h"
#include "game/heroes/buttons/BtnHeroOnToPlay.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The reload overlay of one hero button, shown only while it loads.
class LoadToBtnCanUse : public engine::Behaviour {
 public:
  engine::AudioClipPtr clipLoadSkillFinish;
  engine::Handle<engine::Collider2D> boxBtn;
  engine::Handle<TextInObj> texPercentLoad;
  // The darkening laid over the button, hidden while the skill holds a charge.
  engine::Handle<engine::SpriteRenderer> srLoad;
  // Its pivot at the button's left edge: the width follows the reload left.
  engine::Handle<engine::Transform> traFill;

  // Shows the overlay full and runs a new reload of timeLoad seconds of game time; a
  // skill still acting holds it first.
  void Load(float timeLoad, TypeBtnHero typeBtn, std::function<void()> callBack);
  // Hidden, the label cleared; a skill's sound plays and its charge comes; the button
  // takes touches again.
  void LoadFinish(TypeBtnHero typeBtn, std::function<void()> callBack);
  void SetOnOffLoad(bool on);
  void OnOffBox(bool on);
  // Shown at full scale without a reload of its own.
  void SetOnLoadWhenHeroDie();
  bool IsLoading() const { return loadCor_.IsRunning(); }

  // How long a skill's reload waits on real time before it reads the skill's progress.
  static constexpr float kWaitProgress = 0.05f;

 private:
  engine::Routine LoadIE(float timeLoad, TypeBtnHero typeBtn, std::function<void()> callBack);
  void SetFill(float left);
  engine::RoutineHandle loadCor_;
};

// Shown while a drop skill aims; it starts shown to register, then hides.
class EfxObjChoosedSkill1 : public engine::Behaviour {
 public:
  static engine::Handle<EfxObjChoosedSkill1> instan;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

// The hero's buttons on the battle bar: the skill buttons by their click kind, their
// charges and reloads, the move button's death reload, and the heart bar.
class BtnHeroControl : public engine::Behaviour {
 public:
  static engine::Handle<BtnHeroControl> instan;

  float timeLoadWhenHeroDie = 15.0f;
  engine::Handle<LoadToBtnCanUse> loadBtnNormalScript;
  engine::Handle<engine::Transform> traHeartHero;
  float scaleDefault = 1.0f;
  float hearDefault = 1.0f;
  engine::Handle<TextInObj> texNumberSkill1;
  engine::Handle<TextInObj> texNumberSkill2;
  // Element 0 the tap button of the skill, element 1 its drag button.
  std::array<engine::Handle<engine::GameObject>, 2> arrBtnSkill1;
  std::array<engine::Handle<engine::GameObject>, 2> arrBtnSkill2;
  engine::Handle<LoadToBtnCanUse> loadSkill1Script;
  engine::Handle<LoadToBtnCanUse> loadSkill2Script;
  engine::Handle<engine::SpriteRenderer> srLoadSkill1;
  engine::Handle<engine::SpriteRenderer> srLoadSkill2;
  // 0: the skill keeps no charges.
  int numberMaxSkill1 = 0;
  int numberMaxSkill2 = 0;
  int numberAttackSkil1 = 0;
  int numberAttackSkil2 = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A skill that keeps charges gains or spends them; a gain below the limit restarts its
  // reload.
  void AddIndexAttackSkill(TypeSkillHero typeSkill, int numberAdd);
  int GetIndexAttackSkill(TypeSkillHero typeSkill) const;
  // A cast: the button takes no touch while no charge is left, and the reload restarts.
  void LoadSkill1();
  void LoadSkill2();
  // The reload ends at once.
  void OpenSkill1();
  void OpenSkill2();
  // Both skill buttons covered, the move button reloads for timeLoadWhenHeroDie, then the
  // callback runs.
  void LoadWhenDie(std::function<void()> callBack);
  // x scale = scaleDefault x the hero's heart / its heart when the buttons started.
  void ScaleHeart();

 private:
  void SetUpSkill(TypeSkillHero skill);
  void DisplayNumber();
};

}  // namespace game
