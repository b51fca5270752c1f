#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/loadout/DisplayInforItemOnBoard.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// An entry's buy button: the first tap turns it to confirm, every tap after that buys.
class BtnBuyItem : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> srBtn;
  std::function<void()> WhenClickBuyItem;
  int indexClick = 0;

  void SetUpBtnBuyItem(std::function<void()> action);
  void SetSpriteBtn();
  void BuyThis();
};

// One entry of the in-battle purchase board: the loadout's item card with a description,
// the discounted price and a buy button; bought units fly as icons to the item's slot.
class DisplayInForItem : public SeleceObjBeginGame::DisplayInforItemOnBoard {
 public:
  engine::Handle<TextInObj> texInforItem;
  engine::Handle<BtnBuyItem> btnBuyItemScript;
  engine::Handle<engine::Transform> posStartMoveSpr;
  engine::Handle<engine::SpriteRenderer> srThis;
  std::vector<engine::Handle<MoveObjToPos>> lisTraMove;
  int indexItem = 0;
  std::shared_ptr<const engine::Sprite> sprItemThis;
  engine::Handle<engine::Transform> traTarget;
  std::function<void()> ActionDisplayNumberItem;
  int indexInLis = 0;

  void Awake() override;
  // Unlike the loadout's card, no entry is the board's single card.
  void Start() override {}
  void OnDestroy() override {}

  void SetUp(int _indexItem, std::shared_ptr<const engine::Sprite> spr, engine::Transform* traSlot,
             std::function<void()> actionDisplayNumberItem);
  void DisplayInforItem(int _indexItem, std::shared_ptr<const engine::Sprite> _sprItemChoosed,
                        const engine::Color& _colorItemChoosed) override;
  // One unit bought with Zulon at the discounted price, or the Zulon shortage route.
  void BuyThis();
};

// The in-battle purchase board: it pauses the battle while it is open and lists one entry
// per item slot of the battle bar.
class UIBoardBuyItem : public engine::Behaviour {
 public:
  static engine::Handle<UIBoardBuyItem> instan;
  engine::Handle<TextInObj> texNameBoardBuyItem;
  engine::Handle<MoveObjToPos> moveBoardBuyItemScript;
  std::vector<engine::Handle<DisplayInForItem>> lisDisplayInfoItemScript;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprBtn;
  std::string strBoarItem = "OnBoardBuyItem";
  engine::Handle<engine::GameObject> objCanvas;
  // The board object that shows and slides.
  engine::Handle<engine::GameObject> objBoard;

  void Awake() override;
  void OnDestroy() override;
  void OnBoardItem();
  void OffBoardItem();
  bool IsOpen() const { return isOpen_; }

 private:
  bool isOpen_ = false;
};

}  // namespace game
