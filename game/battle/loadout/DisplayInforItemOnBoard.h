#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/battle/loadout/InterfaceClickDown.h"
#include "game/heroes/Data_Item.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game::SeleceObjBeginGame {

// The parts of the item card.
struct UIItemChoosed {
  engine::Handle<TextInObj> texName, texDamage, texRanger, texNumberItem;
  engine::Handle<engine::GameObject> objBgComingSoon;
  // The buy button: a label and a 3D box, or a 2D box.
  engine::Handle<engine::GameObject> objBuyItem;
  std::vector<engine::Handle<engine::SpriteRenderer>> arrSRPicture;
};

// The item card of the loadout board; also the base of the in-battle buy board's card.
class DisplayInforItemOnBoard : public engine::Behaviour {
 public:
  UIItemChoosed uiItemChoosed;
  IntityItem dataItem;
  int indexClickBuy = 0;
  static std::shared_ptr<const engine::Sprite> sprItemChoosed;
  static engine::Handle<DisplayInforItemOnBoard> instan;

  void Start() override;
  void OnDestroy() override;

  static void ShowInforItemChooseStatic(int _indexItem, std::shared_ptr<const engine::Sprite> _sprItemChoosed,
                                        const engine::Color& _colorItemChoosed);
  static void SetSprite(std::shared_ptr<const engine::Sprite> spr) { sprItemChoosed = std::move(spr); }
  virtual void DisplayInforItem(int _indexItem, std::shared_ptr<const engine::Sprite> _sprItemChoosed,
                                const engine::Color& _colorItemChoosed);
  void SetTextBuyItem(int _indexClickBuy);
  // The item price after the VIP discount on items.
  static int PriceItem(int moneyBuy);

 private:
  void SetBuyTappable(bool on);
};

// The item card's buy button: the first tap arms it, every further tap buys one.
class ObjButtonBuyItemChoosed : public engine::Behaviour, public InterfaceClickDown {
 public:
  engine::AudioClipPtr clipBuyItemOk;
  engine::Handle<engine::GameObject> objAppearWhenBuy1, objAppearWhenBuy2, objAppearWhenBuy3;
  engine::Handle<engine::SpriteRenderer> srBtn;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprBtn;
  std::vector<engine::Handle<MoveObjToPos>> arrMoveScript;
  int indexObjMove = 0;
  engine::Handle<engine::Transform> traTargetMove;
  int indexMoveAppearWhenBuy = 0;

  static engine::Handle<ObjButtonBuyItemChoosed> instan;
  static int indexItemChoose;
  static std::function<void()> actionShowInforItem;
  static bool isChooseThisOld;
  static int indexClick;

  void Awake() override;
  void OnDestroy() override;

  static void SetDataItemChoosed(int _indexItemChoose, std::function<void()> _showInforItem);
  static int GetIndexItemChoosed();
  static void SetIndexToMove(int i);
  void ChooseThis(bool _isClickInBtnOnToPlay) override;
  void RefreshLook();

  static void ResetForNewRun();

 private:
  void BuyResult(bool ok);
  void PurchaseEnd();
};

}  // namespace game::SeleceObjBeginGame
