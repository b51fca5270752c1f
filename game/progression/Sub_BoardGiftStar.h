#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/screen/SetScaleObj.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

class GiftStar;

// The star-total gifts board: its title, the rows, and the badge of its open button.
class GiftStar_Controller : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texNameBoad;
  engine::Handle<engine::GameObject> objNotice;
  engine::Handle<engine::Transform> traParentObjGiftStar;

  void Start() override;
  // -1 while the star total is below the threshold, 1 reached and not taken, 0 taken.
  static int CheckCanReciveGiftStar(int index);
  static int GetZulonGift(int index);
  static int GetStarCondision(int index);
  static bool GetGiftStarReceived(int index);
  static void SetGiftStarReceived(int index);
  static void CheckStarSetGiftOK();
  void OffNotice();
};

// One gift row; its gift is its position among the rows.
class GiftStar : public engine::Behaviour {
 public:
  int indexGiftStar = 0;
  engine::Handle<GiftStar_Controller> giftStar_Controller;
  engine::Handle<TextInObj> texConditionStar;
  engine::Handle<TextInObj> texNameBtn;
  engine::Handle<TextInObj> texGift;
  engine::Handle<engine::Transform> traPosAppearZulon;
  engine::Handle<SetScaleObj> scaleObj;
  engine::Handle<engine::SpriteRenderer> srBtn;
  engine::Handle<engine::BoxCollider2D> boxBtn;

  void Start() override { ShowThis(); }
  void ShowThis();
  void ShowBtnThis();
  void ChooseThis();
};

// Access point of the star-gift board.
class Sub_BoardGiftStar : public engine::Behaviour {
 public:
  static engine::Handle<Sub_BoardGiftStar> instan;
  engine::Handle<MoveObjToPos> moveBoard;
  bool isOffing = false;

  void Awake() override;
  void Start() override { instan = this; }
  void OnDestroy() override;

  void OnBoard();
  void OffBoard();
  static void CheckStarSetGiftOK();
};

}  // namespace game
