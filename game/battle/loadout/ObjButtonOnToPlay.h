#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/battle/loadout/DisplayLevelCannon.h"
#include "game/battle/loadout/InterfaceClickDown.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/presentation/text/TextInObj.h"

namespace game::SeleceObjBeginGame {

class ListOnToPlay;

// Base of the battle-bar slot buttons, on the loadout board and in the battle. The slot
// number is the button's sibling index at the time of each access.
class ObjButtonOnToPlay_Parent : public engine::Behaviour, public InterfaceClickDown {
 public:
  engine::Handle<ListOnToPlay> lisOnToPlayScript;

  // A tap on a filled slot of the board sends its icon home.
  void ChooseThis(bool _isClickInBtnOnToPlay) override;
  // The sprite of the first entry of that index, none without one.
  static std::shared_ptr<const engine::Sprite> GetSprFromIndex(const std::vector<IntitySpriteObj>& lis, int index);

  int SlotNumber() const;

 protected:
  // The stored value under the key plus the slot number; every write also goes to the
  // slot's Sub_OnToPlay.
  int ReadSlot(const char* key) const;
  void WriteSlot(const char* key, int value);
  static bool InBattleScene();
};

// A tower slot: build price, level marks.
class ObjButtonOnToPlayCannon : public ObjButtonOnToPlay_Parent {
 public:
  engine::Handle<TextInObj> texMoneyToBuy;
  LevelMarks arr_srLevelCannon;

  int indexCannon() const { return ReadSlot(kKeyCannon); }
  void SetIndexCannon(int kind) { WriteSlot(kKeyCannon, kind); }

  void Start() override;
  void ShowLevelCannon(int _idToGetDataCannon);
  void NotShowlevelCannon();

  static constexpr const char* kKeyCannon = "idCannonBtnOnToPlay";
};

// An item slot: stock, "+" when none is left.
class ObjButtonOnToPlayItem : public ObjButtonOnToPlay_Parent {
 public:
  engine::Handle<TextInObj> texNumberItem;

  int indexItem() const { return ReadSlot(kKeyItem); }
  void SetIndexItem(int id) { WriteSlot(kKeyItem, id); }

  void Start() override;
  void ShowNumberItem(int _indexItem);
  void DisplayNumberItem();
  int GetNumberItemThis() const;
  void NotShowNumberItem();

  static constexpr const char* kKeyItem = "idItemBtnOnToPlay";
};

}  // namespace game::SeleceObjBeginGame
