#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class HeroCheckPosMouse;

// What is being placed.
enum class TypeObjMoving { item = 0, cannon = 1, skill1 = 2, skill2 = 3, posToHeroMove = 4, none = 5 };

// Names of the battle-bar button objects: a slot named BtnOnToPlayCannon holds a tower,
// any other slot an item.
enum class NameObjBtnOnToPlay { BtnOnToPlayItem = 0, BtnOnToPlayCannon = 1, BtnOnToPlayHero = 2 };
inline constexpr const char* kNameBtnOnToPlayCannon = "BtnOnToPlayCannon";
inline constexpr const char* kNameBtnOnToPlayItem = "BtnOnToPlayItem";

// The battle's placing: told which battle-bar button was chosen, it shows a ghost under
// the finger, slows the battle while a ghost that needs a build spot is out, shows the
// spots and the range circle, snaps to a spot, and on release hands the ghost to its
// creator, gives the hero its order, or cancels.
class ChooseObjOnToPlayPutMap : public engine::Behaviour {
 public:
  static engine::Handle<ChooseObjOnToPlayPutMap> instan;
  // Every frame of a choice, with the pointer's point on the battle view.
  static engine::Slot<TypeObjMoving, engine::Vector3> deleWhenMoveMouse;
  // Whenever a choice is cancelled, and when a new press starts during one.
  static engine::Slot<> deleWhenCancel;
  // Set to none at the start of each choice; kept after the choice ends.
  static TypeObjMoving typeObjMoving;

  // Editor data. Without a camera the scene's interface camera and the main camera.
  engine::Handle<engine::Camera> cameraUI;
  engine::Handle<engine::Camera> cameraMain;
  engine::Handle<engine::SpriteRenderer> srRanger;
  // One ghost per tower kind (kind - 1), per item (id - 1), per free item (111, 112).
  std::vector<engine::Handle<engine::GameObject>> lisCannonMoveFlowHand;
  std::vector<engine::Handle<engine::GameObject>> lisItemMoveFlowHand;
  std::vector<engine::Handle<engine::GameObject>> lisItemFreeMoveFlowHand;
  // Highlights: 0 item button, 1 tower or free-item button, 2 hero move, 3 skill 1, 4 skill 2.
  std::array<engine::Handle<engine::GameObject>, 5> arr_traEfxObjChoosed;

  engine::Handle<engine::GameObject> traEfxObjChoosed;
  bool isSetPosEfxObjChoosed = false;
  engine::Handle<engine::GameObject> objCanPut;
  bool isItem = false;
  bool isHero = false;
  bool isLandOn = true;
  bool isHerMove = false;
  bool isSkillHero = false;
  float distanSetMove = 0.68f;
  float rangerSkillHero = 0.0f;
  int indexClick = 0;
  int indexToGetData = -1;
  engine::Handle<engine::GameObject> objClicked, objToCreat, objclickedOld;
  engine::Vector3 posMouseDown;
  engine::Vector3 posMouseOnScreen;
  std::function<void()> CallBackWhenPutFinish;
  std::function<void(engine::Vector3)> CallBackControlHero;
  engine::Handle<engine::SpriteRenderer> srObjChoosed;
  engine::Handle<HeroCheckPosMouse> heroCheckPosScript;
  engine::Vector3 posDefault;
  bool isSameButton = false;
  float disFix = 1.0f;
  bool isFixPos = false;
  engine::Vector3 posMouse;
  float disMHero = 0.0f;
  float disMHeroBtn = 0.0f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Starts a choice from a battle-bar, free-item or hero button.
  void ObjBtnChoosed(engine::GameObject* objChoosed);
  // Ends the current choice without placing.
  void ResetClick();
  // What is under the pointer: the interface first, then the battle map, where the hero
  // stands for its move button and an enemy for nothing.
  engine::GameObject* GetObjTouch();

  static constexpr float kDistanceHero = 0.5f;
  static constexpr float kDistanceHeroButton = 1.28f;
  static constexpr float kDistanceOpenBoard = 1.0f;

 private:
  engine::Camera* UiCamera() const;
  engine::Camera* BattleCamera() const;
  engine::Vector3 PointerOn(engine::Camera* cam) const;
  void DragStep();
  void Cancel();
  // Deselects the hero; a move let go near it (or on its button) opens its board.
  void EndHeroChoice();
  bool IsHeroBoardRelease();
  void Drop();
  void ShowHighlight(bool on);
  // The frame in which the current choice was taken: its press is the choosing one.
  int64_t frameChoosed_ = -1;
};

}  // namespace game
