#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace game::SeleceObjBeginGame {

class ListOnToPlay;
class ObjButtonOnBoardCannon;
class ObjButtonOnBoardItem;

// The flying icon of one board button: it flies 0.5 units a frame into its slot and home
// again, and the bar's gaps close behind it.
class ObjOnBoardMove_Parent : public engine::Behaviour {
 public:
  float speedMove = 0.5f;
  engine::Vector3 posDefault;
  engine::Vector3 posTarget;
  bool isStopMove = false;
  bool isMoveToPosDefault = false;
  bool isSetPosToMoveWhenStart = false;
  engine::Handle<ListOnToPlay> lisOnToPlayScript;
  engine::Handle<engine::GameObject> objMove;
  std::shared_ptr<const engine::Sprite> sprObjMove;
  int indexThisInLisTraMoveOnToPlay = -1;
  int indexThisOld = -1;
  int indexObjToGetData = 0;
  // Drawn over the board.
  int sortingOrderIcon = 0;
  engine::Vector3 scaleIcon{1.0f, 1.0f, 1.0f};

  void Awake() override;
  void Update() override;
  // The icon arrived in a slot (true) or left one (false).
  virtual void DisplayOnToPlay(bool _isOn) = 0;
  // Hands the chosen sprite to the battle unless the last move was homewards.
  virtual void SetAddSpriteThisToLis() = 0;

  void CreatObjMove(std::shared_ptr<const engine::Sprite> spr);
  void SetLisOnToPlay(ListOnToPlay* list) { lisOnToPlayScript = list; }
  void MoveToTarget(engine::Vector3 p);
  void OnMoveToPosDefault();
  void SetPosTarget(engine::Vector3 p);
  void SetObjMoveBegin();

 protected:
  engine::GameObject* SlotAt(int index) const;
};

class ObjMoveOnBoardCannon : public ObjOnBoardMove_Parent {
 public:
  // The icons that sit in tower slots.
  static std::vector<engine::Handle<engine::GameObject>> lisObjMoveOnToPlay;

  void Awake() override;
  void Update() override;
  void DisplayOnToPlay(bool _isOn) override;
  void SetAddSpriteThisToLis() override;
  void ShowLevelCannonOnToPlay();
  static int CountOnToPlay();

 private:
  ObjButtonOnBoardCannon* Button() const;
};

class ObjMoveOnBoardItem : public ObjOnBoardMove_Parent {
 public:
  void DisplayOnToPlay(bool _isOn) override;
  void SetAddSpriteThisToLis() override;
  void ShowLevelCannonOnToPlay();

 private:
  ObjButtonOnBoardItem* Button() const;
};

}  // namespace game::SeleceObjBeginGame
