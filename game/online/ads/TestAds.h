#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/buttons/Event_Button.h"

namespace game {

// The developer screen of the ad layer: four buttons, wired when it starts.
class TestAds : public engine::Behaviour {
 public:
  engine::Handle<Event_Button> btnShowBanner, btnHideBanner, btnShowInterstitial, btnShowVideo;
  // Switched on when an interstitial has closed.
  engine::Handle<engine::GameObject> completeFull;
  // [0] after a watched video, [1] after one closed early.
  std::array<engine::Handle<engine::GameObject>, 2> completeVideo;

  void Start() override;
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowRewardedVideo();
};

}  // namespace game
