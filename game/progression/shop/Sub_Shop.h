#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/progression/shop/Shop.h"

namespace game {

// The shop board of the map screen: Zulon packs, Exp packs and battle items.
class Sub_Shop : public engine::Behaviour {
 public:
  static engine::Handle<Sub_Shop> instan;

  engine::Handle<MoveObjToPos> moveShopScript;
  engine::Handle<Shop::UI_BoardControl> boardControl;
  engine::Handle<Event_Button> evenButton;
  engine::Handle<Shop::Notice_Shop> notice;
  std::string idOnOffUISelect = "OnOffSelectByBoardShop";
  bool isAutoOffBoardSelect = false;
  bool isOffing = false;
  bool isShown = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static void AppearShop(int tab);
  static void OffShop();
  void AppearShopThis(int tab);
  void OffShopThis();
};

// The in-battle Zulon board: pauses the battle while it is open.
class Sub_BoardGetZulonWhenPlay : public engine::Behaviour {
 public:
  static engine::Handle<Sub_BoardGetZulonWhenPlay> instan;

  engine::Handle<MoveObjToPos> moveBoard;
  std::vector<engine::Handle<Shop::UI_ObjZulonToBuy>> lisEntries;
  std::string idPauseWhenAppearBoardShop = "idPauseWhenAppearBoardShop";
  bool isShown = false;
  bool isOffing = false;

  void Awake() override;
  void OnDestroy() override;

  static void OnBoard();
  static void OffBoard();
  void OnBoardThis();
  void OffBoardThis();
};

// Makes every listed button act while its board's popup kind is on top.
class BoardShopBtn : public engine::Behaviour {
 public:
  std::vector<engine::Handle<Event_Button>> btn;
  TypePobup typePobup = TypePobup::Shop;

  void Start() override;
};

}  // namespace game
