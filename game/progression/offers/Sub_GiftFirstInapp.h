#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/RunTex.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

class BtnGiftControl;

// The first-gift board: 10000 Zulon once, after the player's first purchase.
class Sub_GiftFirstInapp : public engine::Behaviour {
 public:
  static engine::Handle<Sub_GiftFirstInapp> instan;

  engine::Handle<RunTex> texContent;
  engine::Handle<TextInObj> texYes;
  engine::Handle<TextInObj> texNameBoard;
  engine::Handle<MoveObjToPos> boardMove;
  engine::Handle<BtnGiftControl> btnGiftControl;
  // The Yes button's parent, hidden once the gift is taken.
  engine::Handle<engine::GameObject> objYes;
  bool isShown = false;
  bool isOffing = false;

  static int indexBuyInappOk();
  static void SetIndexBuyInappOk(int state);

  void Awake() override;
  void OnDestroy() override;
  void OnBoard();
  void ReceiveGift();
  void OffBoard();

  static constexpr int kZulonGift = 10000;
};

// Shows the first-gift button while the gift can still come.
class BtnGiftControl : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objBtnGiftFirstInapp;
  void Start() override { CheckOnBtn(); }
  void CheckOnBtn();
};

class BtnGiftFirstInapp : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texNameBtn;
  engine::Handle<Sub_GiftFirstInapp> sub_GiftFirstInapp;
  void Start() override;
  void OnBoard();
};

// The badge of the first-gift board's Yes: shown while the gift waits.
class Btn_GetZulonGiftFirstInapp : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objNotice;
  void Update() override;
};

}  // namespace game
