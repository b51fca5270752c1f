#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/online/GiftAppterWatchVideo.h"

namespace game {

// The video-offer button of the reward boards: shown while a rewarded video is ready; its
// tap plays one for the owner's reward and tells the owner the result.
class Sub_GiftVideo : public engine::Behaviour {
 public:
  bool isOn = false;
  std::function<void(bool)> _callBackWhenFinishVideo;
  GiftAppterWatchVideo gift;

  void CheckOn(const std::function<void(bool)>& _callBack = nullptr);
  void SetCallBack(const GiftAppterWatchVideo& _gift, std::function<void(bool)> _callBack);
  void WatchVideo();
};

}  // namespace game
