#pragma once

namespace game {

// The popup kinds that boards push on the popup stack while they are open. 28 is unused.
enum class TypePobup {
  None = 0,
  UISelectBeginFire = 1,
  Quest = 2,
  BoardRank = 3,
  Shop = 4,
  Herro = 5,
  Endgame = 6,
  BoardBuyItemOnPlay = 7,
  BoardDailyGift = 8,
  BoardSetting = 9,
  RewarShow = 10,
  GetZulonWhenPlay = 11,
  Language = 12,
  DailyPlay = 13,
  Tutorial = 14,
  InfoDetailEnemyWhenPlay = 15,
  ExitGame = 16,
  BoardGiftPlay8h = 17,
  BoardCircleWell = 18,
  BoardIconHero = 19,
  BoardUpNewVersion = 20,
  BoardInAppBonus = 21,
  BoardVIP = 22,
  BoardBackUp = 23,
  BoardSaveScene = 24,
  BackUpConfirm = 25,
  WatchVideo = 26,
  BoardInfoSkillHero = 27,
  BoardGiftStar = 29,
  BoardGiftFirstInapp = 30,
  // The local test store's purchase board and the test ad layer's video board.
  TestPurchase = 31,
  TestVideo = 32,
  // The game service's screens, which a phone would show over the app.
  BoardAchievement = 33,
  BoardLeaderboardPlatform = 34,
};

}  // namespace game
