#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/heroes/buttons/BtnHeroOnToPlay.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The reload overlay of one hero button, shown only while it loads.
class LoadToBtnCanUse : public engine::Behaviour {
 public:
  engine::Handle<engine::Collider2D> boxBtn;
  engine::Handle<TextInObj> texPercentLoad;

  // Shows the overlay full and fills it down over timeLoad seconds of game time, one
  // step at most per frame; then hides it and calls back.
  void Load(float timeLoad, TypeBtnHero typeBtn, std::function<void()> callBack);
  void LoadFinish(TypeBtnHero typeBtn, std::function<void()> callBack);
  // Shown at full scale without a reload of its own.
  void SetOnLoadWhenHeroDie();
  bool IsLoading() const { return loadCor_.IsRunning(); }

 private:
  engine::Routine LoadIE(float timeLoad, TypeBtnHero typeBtn, std::function<void()> callBack);
  engine::RoutineHandle loadCor_;
};

// The hero's buttons on the battle bar: the move button's death reload, the skill
// overlays while the hero is away, and the heart bar.
class BtnHeroControl : public engine::Behaviour {
 public:
  static engine::Handle<BtnHeroControl> instan;

  float timeLoadWhenHeroDie = 15.0f;
  engine::Handle<LoadToBtnCanUse> loadBtnNormalScript;
  engine::Handle<LoadToBtnCanUse> loadSkill1Script;
  engine::Handle<LoadToBtnCanUse> loadSkill2Script;
  engine::Handle<engine::Transform> traHeartHero;
  float scaleDefault = 1.0f;
  float hearDefault = 1.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Both skill buttons covered, the move button reloads for timeLoadWhenHeroDie, then the
  // callback runs.
  void LoadWhenDie(std::function<void()> callBack);
  void OpenSkill1();
  void OpenSkill2();
  // x scale = scaleDefault x the hero's heart / its heart when the buttons started.
  void ScaleHeart();
};

}  // namespace game
