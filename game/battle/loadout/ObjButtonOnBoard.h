#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/loadout/DisplayLevelCannon.h"
#include "game/battle/loadout/InterfaceClickDown.h"
#include "game/presentation/text/TextInObj.h"
#include "game/towers/kinds/Data_Cannon_Parent.h"

namespace game::SeleceObjBeginGame {

class ListOnToPlay;
class ObjOnBoardMove_Parent;

// Base of the loadout board's tower and item buttons: a state stored under its own key,
// and a flying icon that fills the next free slot of its bar.
class ObjButtonOnBoard_Parent : public engine::Behaviour, public InterfaceClickDown {
 public:
  int indexObjToGetData = 0;
  std::string idSetStateObj;
  engine::Handle<ListOnToPlay> lisOnToPlayScript;
  engine::Handle<engine::Transform> traMove;
  std::vector<engine::Handle<engine::SpriteRenderer>> arr_srToChangColor;
  engine::Handle<ObjOnBoardMove_Parent> objMoveParentScript;

  void ChooseThis(bool _isClickInBtnOnToPlay) override;
  virtual void SetColorObj();
  // Takes the mover, makes its icon and restores a stored choice.
  void DelayStart();
  std::string GetNameObj() const { return "" + idSetStateObj; }
  TypeStateOnBoard GetState() const;
  void SetState(TypeStateOnBoard s);
  // The stored text of a state, and a stored text read back (any other text is free).
  static std::string StateName(TypeStateOnBoard s);
  static TypeStateOnBoard ParseState(const std::string& text);

  static constexpr const char* kKeyState = "TypeStateOnBoard";
  static constexpr float kDelayStart = 0.68f;

 protected:
  void CommonStart();
  void StoreState(TypeStateOnBoard s);
  void LockNull();
  std::shared_ptr<const engine::Sprite> Icon() const;
  engine::Color PictureColour() const;
};

class ObjButtonOnBoardCannon : public ObjButtonOnBoard_Parent {
 public:
  engine::Handle<TextInObj> tex_MoneyToBuy;
  engine::Handle<engine::GameObject> objLock;
  LevelMarks arr_srLevelCannon;
  // Set by the tower's icon while it sits in a slot.
  std::function<void()> deleShowLevelCannon;
  bool isChooseThis = false;

  void Start() override;
  void ChooseThis(bool _isClickInBtnOnToPlay) override;
  void SetColorObj() override;
  std::shared_ptr<Data_Cannon_Parent> GetDataThisCannon() const;
  void ShowLevelThis();
  void ShowInforThis();
};

class ObjButtonOnBoardItem : public ObjButtonOnBoard_Parent {
 public:
  engine::Handle<TextInObj> textNumberItem;
  std::function<void()> deleShowNumberItem;
  bool isAwakeFirst = true;

  void Start() override;
  void ChooseThis(bool _isClickInBtnOnToPlay) override;
  void ShowInforItem();
};

}  // namespace game::SeleceObjBeginGame
