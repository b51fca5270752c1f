#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The screen of the house-ad network, kept across scenes over the view: the full-screen ad
// (one of the studio's games, labelled as an ad, with its real-time countdown), the banners
// at the bottom or top, and the "TEST MODE" strip while the ad layer is in test mode.
class BoardTestVideo : public engine::Behaviour {
 public:
  static engine::Handle<BoardTestVideo> instan;

  engine::Handle<engine::GameObject> objBoard;
  engine::Handle<TextInObj> texKind, texGame, texCountdown, texClose;
  engine::Handle<engine::GameObject> objClose;
  engine::Handle<engine::GameObject> objBanner, objBannerTop;
  engine::Handle<TextInObj> texBanner, texBannerTop;
  engine::Handle<engine::GameObject> objTestMode;
  bool isShown = false;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // The buttons: close the ad (a video closed before its end is not watched), tap the game
  // (its store page), tap a banner.
  void CloseAd();
  void ClickAd();
  void ClickBanner();
  void ClickBannerTop();

 private:
  void Show(bool on);
  void FollowView();
};

}  // namespace game
