#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The badge on the in-battle shop button: a rewarded video for money or for a heart.
class Notice_WhenPlay : public engine::Behaviour {
 public:
  static constexpr float kTimePoll = 0.5f;

  engine::Handle<engine::GameObject> objNoticeMoney;
  engine::Handle<engine::GameObject> objNoticeHeart;
  // Covers the shop's video button while no video is ready.
  engine::Handle<engine::GameObject> objDarkVideoInShop;
  bool isBoardShopAppeared = false;
  // Game time of the next poll.
  float timeOptimal = 0.0f;
  // The 1-in-8 draw; unset, the HUD's own dice.
  static std::function<int(int, int)> dice;

  void Start() override;
  void Update() override;
  // The in-battle Zulon shop opens and closes. The board pauses the battle, which stops the
  // polls, so each change is shown at once.
  void AppearBoardShop();
  void OffBoardShop();
  void Poll();
};

}  // namespace game
