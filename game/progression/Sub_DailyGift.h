#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/online/Sub_GiftVideo.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"
#include "game/progression/Data_DailyGift.h"

namespace game {

class UI_DailyGiftControl;

// The two badges of the daily gift: on the board's open button, and on the claim button
// while the board is shown.
class Notice_DailyGift : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objNoticeBtnTab;
  engine::Handle<engine::GameObject> objNoticeBtnReceive;
  bool isBoardAppeared = false;

  void Start() override { CheckNotice(); }
  void CheckNotice();
  void AppearBoardThis();
  void OffBoardThis();
  void OffAllNotice();
};

// One day cell of the ladder grid.
class UI_DailyGift : public engine::Behaviour {
 public:
  int dayIndex = 0;
  engine::Handle<TextInObj> texNameDay;
  engine::Handle<TextInObj> texGift;
  engine::Handle<engine::SpriteRenderer> srGift;
  engine::Handle<engine::GameObject> objReceived;
  engine::Handle<UI_DailyGiftControl> control;

  void ShowInfor();
  void ShowReceived();
};

// Owner of the cells and their pictures.
class UI_DailyGiftControl : public engine::Behaviour {
 public:
  // [0] Zulon, [1] Exp.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprGift;
  // Item id i at i - 1.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSprItem;
  float disX = 3.0f;
  float disY = 1.5f;
  // The 30 cells in day order, under the grid object.
  engine::Handle<engine::GameObject> grid;
  std::vector<engine::Handle<UI_DailyGift>> cells;

  void ShowInforBoardGift();
  UI_DailyGift* Cell(int day) const;
  static int GetValueGift(const IntityDailyGift& gift);
  std::shared_ptr<const engine::Sprite> GetSprGift(const IntityDailyGift& gift) const;
};

// The claim and the board's top area: title, claim button, countdown, markers, video offer.
class ReceiveGift : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texNameBoard;
  engine::Handle<TextInObj> texContent;
  engine::Handle<TextInObj> texTimeRemain;
  engine::Handle<Notice_DailyGift> noticeScript;
  engine::Handle<UI_DailyGiftControl> uiControl;
  engine::Handle<engine::GameObject> traReceiveGift;
  engine::Handle<engine::GameObject> traNextDayReceive;
  engine::Handle<engine::SpriteRenderer> srThis;
  // [0] claimable, [1] not.
  std::vector<std::shared_ptr<const engine::Sprite>> arrSpr;
  engine::Handle<Sub_GiftVideo> giftVideo;

  void Appear();
  void ChooseThis();

 private:
  void NotReceiveGift();
  void AppterReceive();
  void ShowTexTime();
  engine::Routine CountDown();
  void Grant(const IntityDailyGift& gift, engine::Transform* from);
  engine::RoutineHandle countDown_;
};

// The daily gift board's access point.
class Sub_DailyGift : public engine::Behaviour {
 public:
  static engine::Handle<Sub_DailyGift> instan;
  engine::Handle<MoveObjToPos> moveBoardDailyScript;
  engine::Handle<Notice_DailyGift> noticeDailyGiftScript;
  engine::Handle<Event_Button> evenButton;
  engine::Handle<UI_DailyGiftControl> uiControl;
  engine::Handle<ReceiveGift> receiveGift;
  bool isOffing = false;

  void Awake() override;
  void OnDestroy() override;

  void Appear();
  void OffBoard();
  void OffMoveBoard();
  bool IsBoardOn() const;

  static void SetNextTimeReceiveGift();
  static bool IsCanReceiveGiftToDay();

 private:
  void Close(bool slide);
};

// Opens the daily gift by itself a moment after the map screen first starts in a run, once
// the player is past map 2 and a gift waits.
class OpenDailyGiftWhenStart : public engine::Behaviour {
 public:
  static bool isStart;
  static constexpr float kDelay = 1.68f;
  engine::Handle<Event_Button> evenButtonScript;

  void Start() override;
  // A new program run.
  static void ResetForNewRun() { isStart = false; }
};

}  // namespace game
