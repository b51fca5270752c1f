#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"
#include "game/foundation/time/CountTime.h"
#include "game/online/Sub_GiftVideo.h"
#include "game/presentation/buttons/CheckOnOffBtn.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/motion/ScaleObj.h"
#include "game/presentation/text/TextInObj.h"
#include "game/progression/wheel/CircleWhell.h"

namespace game {

class BtnOnBoardCircleWhell;
class Btn_VideoAddTicket;
class Btn_TimeAddTicketFree;

// What one slot of the wheel gives.
struct WheelGift {
  int exp = 0;
  int zulon = 0;
  int item = 0;
  // The slot's video-offer button, -1 for none.
  int video = -1;
};

// The lucky-wheel board: tickets, the spin, the gift of the slot won.
class ControlWhell : public engine::Behaviour {
 public:
  engine::Handle<CircleWhell> circleWhellScript;
  engine::Handle<BtnOnBoardCircleWhell> btnOnBoardScript;
  engine::Handle<ScaleObj> scaleTextNumberTicket;
  engine::Handle<TextInObj> texNumberTickit;
  engine::Handle<TextInObj> texBtnWhell;
  engine::Handle<TextInObj> texBtnZulon;
  engine::Handle<TextInObj> texBtnOffer;
  engine::Handle<CheckOnOffBtn> onOffBtnWhell;
  engine::Handle<Btn_VideoAddTicket> btn_VideoAddTicket;
  engine::Handle<Btn_TimeAddTicketFree> btn_TimeAddTicket;
  std::vector<engine::Handle<CheckOnOffBtn>> arrOnOffBtn;
  std::array<engine::Handle<Sub_GiftVideo>, 4> arrGiftVideo;
  // Heard as a spin starts and as its gift comes.
  engine::AudioClipPtr clipSpin;
  engine::AudioClipPtr clipFinish;

  void OkStartWhell();
  void StopWhell();
  void WhenSpin();
  void WhenFinishWhell(int slot);
  void ShowInfoTickit();
  void OnOffAllBtnOther(bool isOn);
  void AddTickit(int n);

  // 500 Zulon less the VIP discount on tickets.
  static int PriceTicket();
  // Slot 0 100 Exp, 1 50 Zulon, 2 item 1, 3 item 2, 4 500 Exp, 5 200 Zulon, 6 to 11 items 3
  // to 8; nothing beyond.
  static WheelGift GiftOfSlot(int slot);

 private:
  void GrantAmount(const WheelGift& gift, int slot);
};

// The access point of the wheel board.
class Sub_CircleWhell : public engine::Behaviour {
 public:
  static engine::Handle<Sub_CircleWhell> instan;
  engine::Handle<MoveObjToPos> boardMoveScript;
  engine::Handle<ControlWhell> control;
  std::function<void()> callBack;
  bool isShown = false;
  bool isOffing = false;

  void Awake() override;
  void OnDestroy() override;

  void OnCircleWhell();
  void OnCircleWhell(std::function<void()> callBack_);
  void OffCircleWhell();
  static void OnCircleWhellStatic();
  static void OffCircleWhellStatic();
};

// The wheel's opening button on the map screen; its badge tells a video waits.
class BtnOnBoardCircleWhell : public engine::Behaviour {
 public:
  engine::Handle<TextInObj> texCircleWhell;
  engine::Handle<engine::GameObject> objNote;
  engine::Handle<Sub_CircleWhell> subWhell;
  void Start() override;
  void ChooseThis();
};

class Btn_ZulonAddTicket : public engine::Behaviour {
 public:
  engine::Handle<ControlWhell> controlWhell;
  void AddTicket();
};

// One ticket free once the wait is over: an hour, or the VIP free-spin minutes.
class Btn_TimeAddTicketFree : public engine::Behaviour {
 public:
  engine::Handle<ControlWhell> controlWhell;
  engine::Handle<engine::GameObject> objNote;
  engine::Handle<CountTime> countTime;
  engine::Handle<CheckOnOffBtn> onOffThis;
  std::string idCountTimeCircleWhell = "idCountTimeCircleWhell";
  bool isReady = false;

  void StartCount();
  void AddTicketFree();
  void Disable();
  // The wait after a free ticket, in minutes.
  static int MinutesToWait();

 private:
  void ShowFree();
};

class Btn_VideoAddTicket : public engine::Behaviour {
 public:
  engine::Handle<ControlWhell> controlWhell;
  engine::Handle<engine::GameObject> objNote;
  engine::Handle<CheckOnOffBtn> onOffBtn;
  engine::RoutineHandle corCheck;
  bool isReady = false;

  void CheckOnOff();
  void WatchVideoAddTicket();
  void OffBtn();

 private:
  engine::Routine Check();
};

// The ticket offer: twenty tickets from an approved payment.
class Btn_MoneyAddTicket : public engine::Behaviour {
 public:
  engine::Handle<ControlWhell> controlWhell;
  std::string productId = "wheel_tickets_20";
  void BuyTicket();
};

}  // namespace game
