/*
 * Runs the watch-video board from offer to answer. OnBoard fills in the gift's labels, pauses the
 * battle for gifts of battle money or hearts and slides the board in. ClickOk plays the video
 * through Sub_Ads; the result closes the board and then goes to the caller's callback. OffBoard
 * slides the board out and gives back the popup and the pause at the end of the move. The flags
 * isOpen_, isClosing_ and isPlaying_ decide which of these calls take effect. The smaller classes
 * place the board for the battle and start its videos.
 */
#include "game/online/Sub_WatchVideo.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/sceneflow/BackAndroid.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/online/Sub_Ads.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/shop/Sub_Shop.h"

namespace game {

engine::Handle<Sub_WatchVideo> Sub_WatchVideo::instan;

void Sub_WatchVideo::Awake() {
  if (!instan) instan = this;
  isPause = false;
  if (TextInObj* t = texYes.Get()) t->SetTex(Tex::Yes());
  if (TextInObj* t = texNo.Get()) t->SetTex(Tex::No());
  if (TextInObj* t = texContent.Get()) t->SetTex(Tex::ApterWatchVideoYouReceive());
  // The closer keeps a handle rather than a bare pointer, so a close request that comes after the
  // board is destroyed finds null and does nothing.
  engine::Handle<Sub_WatchVideo> self(this);
  BackAndroid::SetBoardCloser(TypePobup::WatchVideo, this, [self] {
    if (Sub_WatchVideo* b = self.Get()) b->OffBoard();
  });
}

void Sub_WatchVideo::OnDestroy() {
  // A board that goes with its scene gives back the battle it paused.
  ReleasePause();
  // Awake keeps the first board, so a second copy that is destroyed must not clear the first one's
  // handle.
  if (instan.Get() == this) instan.Reset();
}

void Sub_WatchVideo::AddToLisTraTexOn(TextInObj* _tex, const std::string& _str) {
  if (!_tex) return;
  _tex->gameObject->SetActive(true);
  _tex->SetTex(_str);
  lisTraTexOn.emplace_back(_tex);
}

void Sub_WatchVideo::OnBoard(std::function<void(bool)> _callBack, const GiftAppterWatchVideo& _gift) {
  // A second offer while one is open replaces its callback; the popup is pushed once.
  callBack = std::move(_callBack);
  const bool wasOpen = isOpen_ && !isClosing_;
  isOpen_ = true;
  isClosing_ = false;
  isPlaying_ = false;
  gameObject->SetActive(true);
  if (!wasOpen) ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::WatchVideo);
  if (MoveObjToPos* move = moveBoard.Get()) {
    move->StopCorutineMove();
    move->gameObject->SetActive(true);
    move->StartMoveFromPosOrigin(false);
  }

  // Labels of the previous offer are hidden first, because the lines below switch on only the
  // amounts above zero.
  lisTraTexOn.clear();
  for (auto* h : {&texZulon, &texExp, &texMoneyPlaying, &texAddHeart, &texAddTicket})
    if (TextInObj* t = h->Get()) t->gameObject->SetActive(false);
  if (_gift.exp > 0) AddToLisTraTexOn(texExp.Get(), std::to_string(_gift.exp));
  if (_gift.zulon > 0) AddToLisTraTexOn(texZulon.Get(), std::to_string(_gift.zulon));
  if (_gift.moneyWhenPlaying > 0) {
    // isPause makes the two battle gifts share one pause: with money and a heart in the same gift
    // the second block finds it already true, so the single UnPause in ReleasePause is enough.
    if (!isPause) Sub_GamePlay::Pause(strPauseWatchVideo);
    isPause = true;
    AddToLisTraTexOn(texMoneyPlaying.Get(), std::to_string(_gift.moneyWhenPlaying));
  }
  if (_gift.addHeartPlaying > 0) {
    if (!isPause) Sub_GamePlay::Pause(strPauseWatchVideo);
    isPause = true;
    AddToLisTraTexOn(texAddHeart.Get(), std::to_string(_gift.addHeartPlaying));
  }
  if (_gift.addTicketSpin > 0) AddToLisTraTexOn(texAddTicket.Get(), std::to_string(_gift.addTicketSpin));

  std::string sentence = _gift.isPlayAgain ? Tex::YouNeedWatchVideoToPlayAgain() : Tex::ApterWatchVideoYouReceive();
  // A load-wave offer overrides the sentence chosen above, even for a play-again gift; without a
  // translation the English key itself is shown.
  if (_gift.isLoadWave) {
    sentence = engine::Localization::GetTranslation("View This Ad To Load Wave").value_or("View This Ad To Load Wave");
    if (engine::Transform* c = traPosCenter.Get()) {
      engine::Vector3 p = c->LocalPosition();
      c->SetLocalPosition({p.x, p.y, -29.0f});
    }
  }
  if (TextInObj* t = texContent.Get()) t->SetTex(sentence);

  // The labels stand in a row about the centre, spaced by disTex; five stay where they are.
  const size_t n = lisTraTexOn.size();
  if (engine::Transform* c = traPosCenter.Get(); c && n >= 1 && n <= 4) {
    const engine::Vector3 centre = c->Position();
    // With disTex 1.6, two labels stand at -0.8 and 0.8 from the centre, three at -1.6, 0 and 1.6,
    // and four at -2.4, -0.8, 0.8 and 2.4.
    for (size_t i = 0; i < n; ++i) {
      const float offset = (static_cast<float>(i) - (static_cast<float>(n) - 1.0f) * 0.5f) * disTex;
      if (TextInObj* t = lisTraTexOn[i].Get()) t->transform->SetPosition({centre.x + offset, centre.y, centre.z});
    }
  }
}

void Sub_WatchVideo::ClickOk() {
  // Repeated taps are ignored while a video plays or the board slides out, so one confirm starts
  // one video.
  if (!isOpen_ || isClosing_ || isPlaying_) return;
  Sub_Ads* ads = subAds.Get();
  if (!ads) ads = Sub_Ads::instan.Get();
  // No network has a video: nothing plays and the board stays open.
  if (!ads || !Sub_Ads::IsLoadVideoNow()) return;
  engine::Handle<Sub_WatchVideo> self(this);
  isPlaying_ = true;
  ads->OkShowVideo([self](bool watched) {
    Sub_WatchVideo* board = self.Get();
    if (!board) return;
    // The order matters: OffBoard clears callBack, so it is moved out first, and OffBoard returns
    // at once while isPlaying_ is set, so that flag drops before the call. The caller is told
    // last, with the board already closing.
    auto cb = std::move(board->callBack);
    board->callBack = nullptr;
    board->isPlaying_ = false;
    board->OffBoard();
    if (cb) cb(watched);
  });
}

void Sub_WatchVideo::ReleasePause() {
  // Both OffBoard and OnDestroy come here; the flag lets the battle be released once for each
  // pause this board made.
  if (!isPause) return;
  isPause = false;
  Sub_GamePlay::UnPause(strPauseWatchVideo);
}

void Sub_WatchVideo::OffBoard() {
  if (!isOpen_ || isClosing_ || isPlaying_) return;
  isClosing_ = true;
  // A board closed without a video drops its callback uncalled.
  callBack = nullptr;
  engine::Handle<Sub_WatchVideo> self(this);
  auto done = [self](engine::GameObject&) {
    Sub_WatchVideo* board = self.Get();
    // OnBoard clears isClosing_, so the end of a slide-out that a new offer has overtaken changes
    // nothing here.
    if (!board || !board->isClosing_) return;
    board->ReleasePause();
    ControlClickPobup::OffPobup();
    board->isClosing_ = false;
    board->isOpen_ = false;
    if (MoveObjToPos* m = board->moveBoard.Get()) m->gameObject->SetActive(false);
  };
  // Only a board that is active in the hierarchy slides out; otherwise the closing work is done at
  // once.
  if (MoveObjToPos* move = moveBoard.Get(); move && move->gameObject->ActiveInHierarchy()) {
    move->StopCorutineMove();
    move->StartMoveWithTargetIsPosOrigin(true, done);
  } else {
    done(*gameObject);
  }
}

void Sub_WatchVideo::SetPosTargetInThis() {
  MoveObjToPos* move = moveBoard.Get();
  engine::Transform* on = traPosOn.Get();
  if (!move || !on) return;
  move->traPosTarget = on;
  move->SetPosTargetInThis();
}

void PosOnBoardWatchVideo::Start() {
  engine::Handle<PosOnBoardWatchVideo> self(this);
  // The placing waits 0.1 seconds and then looks both objects up again, since either may be
  // missing by that time.
  Invoke("Place", 0.1f, [self] {
    PosOnBoardWatchVideo* me = self.Get();
    Sub_WatchVideo* board = Sub_WatchVideo::instan.Get();
    if (!me || !board) return;
    if (engine::Transform* p1 = me->posOnWhenPlay1.Get()) {
      if (engine::Transform* parent = board->transform->Parent()) {
        parent->SetPosition(p1->Position());
      } else {
        board->transform->SetPosition(p1->Position());
      }
    }
    if (engine::Transform* p2 = me->posOnWhenPlay2.Get())
      if (engine::Transform* on = board->traPosOn.Get()) on->SetPosition(p2->Position());
    // traPosOn must already stand in its new place, because this call makes it the move's target.
    board->SetPosTargetInThis();
  });
}

void WatchingAdWhenPlay::AddZulon() { Sub_BoardGetZulonWhenPlay::OnBoard(); }

void WatchingAdWhenPlay::AddMoney() {
  GiftAppterWatchVideo gift;
  // The same constant fills the gift and the grant below, so the amount offered and the amount
  // paid cannot drift apart.
  gift.moneyWhenPlaying = kMoney;
  Sub_Ads::ShowVideoRiwardNow(gift, [](bool watched) {
    if (watched) Sub_GamePlay::AddMoneyControlStatic(kMoney, nullptr);
  });
}

void WatchingAdWhenPlay::AddHeart() {
  GiftAppterWatchVideo gift;
  gift.addHeartPlaying = 1;
  Sub_Ads::ShowVideoRiwardNow(gift, [](bool watched) {
    if (watched) Sub_GamePlay::AddHeartControlStatic(1);
  });
}

}  // namespace game
