#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/online/Sub_GiftVideo.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"
#include "game/progression/dailyplay/DailyPlay_Data.h"

namespace game {

// Six badges: [0] on the board's open button, [1] to [5] on the cells of gifts 1, 2, 4, 12
// and 30; polled every half second of game time.
class Notice_DailyPlay : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> arrObjNotice;
  bool isBoardAppeared = false;
  bool isOffAll = false;

  void Update() override;
  void CheckNotice();
  void AppearBoardThis();
  void OffBoardThis() { isBoardAppeared = false; }

 private:
  float nextPoll_ = 0.0f;
};

// The day bar, the week's count and the time left in the week.
class DailyPlay_UIBoard : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> tra_Scale;
  engine::Handle<TextInObj> texNameBoard;
  engine::Handle<TextInObj> texNameDaily;
  engine::Handle<TextInObj> texContent;
  engine::Handle<TextInObj> texNameWeek;
  engine::Handle<TextInObj> texContentWeek;
  engine::Handle<TextInObj> texTimeWeek;

  void DisplayBoard();
};

// One gift cell.
class DailyPlay_UIGift : public engine::Behaviour {
 public:
  int indexThis = 1;
  engine::Handle<engine::GameObject> objDark;
  engine::Handle<engine::BoxCollider2D> boxThis;
  engine::Handle<TextInObj> texZulon;
  engine::Handle<TextInObj> texExp;
  engine::Handle<engine::GameObject> objV;
  engine::Handle<Sub_GiftVideo> giftVideo;
  DailyPlay_Gift gift;

  void Appear(bool isCanReceive);
  void ReceiveGift();

 private:
  void ReceiveSave();
  void ShowClaimed();
};

class DailyPlay_Control : public engine::Behaviour {
 public:
  engine::Handle<DailyPlay_UIBoard> dailyPlayUIBoardScript;
  // In the order of the gifts 1, 2, 4, 12, 30.
  std::vector<engine::Handle<DailyPlay_UIGift>> arrDailyPlay_UIGift;

  void Appear();
  // When now is past the stored moment: the reset (unless the timer was never set), and the
  // next moment at the coming midnight (the week's: midnight seven days on).
  static void CheckResetDailyPlay();
  static void CheckResetWeekPlay();

  static constexpr const char* strIDDailyPlay = "strIDDailyPlay";
  static constexpr const char* strIDWeekPlay = "strIDWeekPlay";
};

// The win gifts board's access point.
class Sub_DailyPlay : public engine::Behaviour {
 public:
  static engine::Handle<Sub_DailyPlay> instan;
  engine::Handle<MoveObjToPos> moveBoardSetting;
  engine::Handle<DailyPlay_Control> dailyPlayControlScript;
  engine::Handle<Notice_DailyPlay> noticeScript;
  engine::Handle<Event_Button> evenButton;
  bool isOffing = false;

  void Awake() override;
  void OnDestroy() override;

  void OpenDailyPlay();
  void OffBoard();
  void OffMoveBoard();
  bool IsBoardOn() const;

 private:
  void Close(bool slide);
};

}  // namespace game
