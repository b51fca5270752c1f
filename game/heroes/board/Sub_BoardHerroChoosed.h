#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"
#include "game/towers/targeting/TypeTargetFind.h"

namespace game {

class DataHeroInObj;

// What the selected-hero board shows, refreshed every frame while it is open.
class DisplayInfoBoardHeroChoosed : public engine::Behaviour {
 public:
  engine::Color colorTexNormal{1, 1, 1, 1};
  engine::Color colorTexBtnChoosed{1, 0.85f, 0.2f, 1};
  engine::Color colorDamageNormal{1, 1, 1, 1};
  engine::Color colorDamageX{1, 0.35f, 0.25f, 1};
  engine::Handle<TextInObj> texNameHero;
  // The repair price.
  engine::Handle<TextInObj> texHeartHero;
  engine::Handle<TextInObj> texLevel;
  engine::Handle<TextInObj> texDamage;
  engine::Handle<TextInObj> texSkill1;
  engine::Handle<TextInObj> texSkill2;
  engine::Handle<engine::Transform> traRestoreHP;
  float scaleRestoreHP = 1.0f;
  // Element 0 shown while the terrain is off, element 1 while it is on.
  std::array<engine::Handle<engine::GameObject>, 2> objBtnLand;
  std::array<engine::Handle<engine::GameObject>, 2> objBtnSea;
  std::array<engine::Handle<engine::GameObject>, 2> objBtnFly;
  // Nearest exit, farthest, nearest, strongest, weakest.
  std::array<engine::Handle<TextInObj>, 5> arrTexTypeTarget;
  bool isChoosed = false;
  engine::Handle<DataHeroInObj> dataHero;
  float damageNormal = 0.0f;
  float damageHeroCurrent = 0.0f;

  void Start() override;
  void Update() override;
  void ChooseHero() { isChoosed = true; }
  void NotChooseHero() { isChoosed = false; }
  // The repair label for a price: "Full Blood" and a space when there is nothing to pay.
  static std::string FixHeartLabel(int price);
  // The label of a target mode among the five.
  static size_t IndexOfMode(TypeTargetFind mode);

 private:
  void Refresh();
};

// The board's buttons: the terrain toggles, the five target modes and the repair.
class BtnBoardHerroChoosed : public engine::Behaviour {
 public:
  Sub_Sound::Clips clipFixHeart, clipTargetNearest, clipTargetNearExitMost, clipTargetWeakest, clipTargetStrongest,
      clipTargetFar, clipTargetLand, clipTargetFly, clipTargetSea;

  void OnLandTarget();
  void OffLandTarget();
  void OnSeaTarget();
  void OffSeaTarget();
  void OnFlyTarget();
  void OffFlyTarget();
  void ChooseNeargestTarget();
  void ChooseNearExitMostTarget();
  void ChooseWeakestTarget();
  void ChooseStrongestTarget();
  void ChooseFarestTarget();
  void FixHeart();

 private:
  void Mode(TypeTargetFind mode, const Sub_Sound::Clips& clips);
};

// The selected-hero board of the battle: slides in beside the battle bar when the finger
// is let go near the hero, slides out on a tap elsewhere.
class Sub_BoardHerroChoosed : public engine::Behaviour {
 public:
  // Set by every board when it is created: the last one wins.
  static engine::Handle<Sub_BoardHerroChoosed> instan;
  engine::Handle<DisplayInfoBoardHeroChoosed> displayInfoScript;
  // The board's slide; its object is the board.
  engine::Handle<MoveObjToPos> objMoveScript;

  void Awake() override;
  void OnDestroy() override;

  // Shown and slid to its place; a chosen tower is let go; the refresh starts.
  void OnBoard();
  // Closes the board unless the current touch is on it.
  void CheckOffBoard();
  // Whether the pointer is off the board: a ray from the interface camera hits none of
  // the board's colliders (true also when there is no interface camera).
  bool IsOff() const;
  // A shown board slides back to rest and is switched off; a hidden one is left alone.
  void OffNotNeedCheck();
  // Shown and not on its way out.
  bool IsOpen() const;
};

}  // namespace game
