#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/time/CountTime.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The premium button and badge of the map screen, with the premium's countdowns.
class BtnBuyVip : public engine::Behaviour {
 public:
  static engine::Handle<BtnBuyVip> instan;

  engine::Handle<TextInObj> texNameBtn;
  engine::Handle<CountTime> countTimeScript;
  engine::Handle<CountTime> countTimeInBoardScript;
  engine::Handle<engine::SpriteRenderer> srVip;
  engine::Handle<engine::SpriteRenderer> srVipInBoard;
  engine::Handle<engine::SpriteRenderer> srVipMove;
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprVip;
  std::string idTimeBuyVip = "idTimeBuyVip";
  engine::Handle<MoveObjToPos> logoMoveScript;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // The premium button's countdowns (named so beside the CountTime labels it holds).
  void StartCountTimeVip();
  // Buys the premium of a kind (1 long, 2 short) through the store.
  void AddTime(int kind);
  void BoardVipOff();
  // The term has run out: premium ends.
  void EndPremium();
};

// The premium board: the two offers, or once premium is active its congratulation.
class BoardVip : public engine::Behaviour {
 public:
  engine::Handle<BtnBuyVip> btnBuyVip;
  engine::Handle<engine::GameObject> objBtnBuy;
  engine::Handle<engine::GameObject> objCongratulation;
  engine::Handle<TextInObj> texNamePremium;
  engine::Handle<TextInObj> texContentPremium;
  engine::Handle<TextInObj> texCongratulations;
  engine::Handle<TextInObj> texX5Gift;
  engine::Handle<TextInObj> texDay10;
  engine::Handle<TextInObj> texDay30;

  void Appear();
  void BuyLong();
  void BuyShort();
};

// The premium board's access point.
class SubBoardVip : public engine::Behaviour {
 public:
  static engine::Handle<SubBoardVip> instan;

  engine::Handle<MoveObjToPos> moveBoard;
  engine::Handle<BoardVip> boardVipScript;
  bool isShown = false;
  bool isOffing = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnBoard();
  void OffBoard();
};

}  // namespace game
