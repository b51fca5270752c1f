#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/online/GiftAppterWatchVideo.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

class Sub_Ads;

// The watch-video board: what a video will give, and a confirm that plays it. The caller
// grants the gift itself when its callback hears of a watched video.
class Sub_WatchVideo : public engine::Behaviour {
 public:
  static engine::Handle<Sub_WatchVideo> instan;
  static constexpr const char* strPauseWatchVideo = "strPauseWatchVideo";

  engine::Handle<Sub_Ads> subAds;
  engine::Handle<MoveObjToPos> moveBoard;
  engine::Handle<TextInObj> texContent;
  engine::Handle<TextInObj> texZulon, texExp, texMoneyPlaying, texAddHeart, texAddTicket;
  engine::Handle<TextInObj> texYes, texNo;
  engine::Handle<engine::Transform> traPosCenter;
  engine::Handle<engine::Transform> traPosOn;
  float disTex = 1.6f;
  bool isPause = false;
  std::vector<engine::Handle<TextInObj>> lisTraTexOn;
  std::function<void(bool)> callBack;

  void Awake() override;
  void OnDestroy() override;

  void OnBoard(std::function<void(bool)> _callBack, const GiftAppterWatchVideo& _gift);
  void OffBoard();
  void ClickOk();
  void SetPosTargetInThis();
  void AddToLisTraTexOn(TextInObj* _tex, const std::string& _str);
  // Between OnBoard and the end of OffBoard.
  bool IsOpen() const { return isOpen_; }

 private:
  void ReleasePause();
  bool isOpen_ = false;
  bool isClosing_ = false;
  bool isPlaying_ = false;
};

// Places the watch-video board for the battle screen.
class PosOnBoardWatchVideo : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> posOnWhenPlay1, posOnWhenPlay2;
  void Start() override;
};

// The battle's video buttons: Zulon board, 300 battle money or one heart for a video.
class WatchingAdWhenPlay : public engine::Behaviour {
 public:
  static constexpr int kMoney = 300;
  void AddZulon();
  void AddMoney();
  void AddHeart();
};

// Carried by the scenes that react to a touch with an ad; it does nothing.
class CheckTouchShowAds : public engine::Behaviour {};

}  // namespace game
