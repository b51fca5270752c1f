/*
 * Polls for a loaded video every half second of game time and switches the shop button's badges to
 * match. Opening or closing the shop sets a flag first and then polls, because Poll branches on
 * it.
 */
#include "game/battle/hud/Notice_WhenPlay.h"

#include "engine/core/Time.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/hud/HudDice.h"
#include "game/online/Sub_Ads.h"

namespace game {

std::function<int(int, int)> Notice_WhenPlay::dice;

namespace {
void Show(const engine::Handle<engine::GameObject>& obj, bool on) {
  if (engine::GameObject* o = obj.Get()) o->SetActive(on);
}
}  // namespace

void Notice_WhenPlay::Start() { Show(objNoticeHeart, false); }

void Notice_WhenPlay::Update() {
  // Game time stands still while paused, so nothing is polled then.
  if (engine::Time::GameTime() < timeOptimal) return;
  timeOptimal = engine::Time::GameTime() + kTimePoll;
  Poll();
}

void Notice_WhenPlay::AppearBoardShop() {
  isBoardShopAppeared = true;
  Poll();
}

void Notice_WhenPlay::OffBoardShop() {
  isBoardShopAppeared = false;
  Poll();
}

void Notice_WhenPlay::Poll() {
  if (isBoardShopAppeared) {
    Show(objNoticeMoney, false);
    Show(objNoticeHeart, false);
    Show(objDarkVideoInShop, !Sub_Ads::IsLoadVideo());
    return;
  }
  if (Sub_Ads::IsLoadVideo()) {
    // At 20 hearts or more the money badge is chosen without a draw. Below that, a 6 out of 0 to 7
    // picks money and the rest pick the heart.
    if (Sub_GamePlay::GetHeartStatic() >= 20 || HudDice(dice, 0, 8) == 6) {
      Show(objNoticeMoney, true);
    } else {
      Show(objNoticeHeart, true);
    }
    return;
  }
  Show(objNoticeMoney, false);
  Show(objNoticeHeart, false);
}

}  // namespace game
