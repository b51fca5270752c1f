/*
 * Shows the video button only while Sub_Ads reports a loaded video, and on a tap passes Sub_Ads
 * the stored gift and callback, so SetCallBack has to come before WatchVideo.
 */
#include "game/online/Sub_GiftVideo.h"

#include "engine/core/GameObject.h"
#include "game/online/Sub_Ads.h"

namespace game {

void Sub_GiftVideo::CheckOn(const std::function<void(bool)>& _callBack) {
  isOn = Sub_Ads::IsLoadVideoNow();
  gameObject->SetActive(isOn);
  if (_callBack) _callBack(isOn);
}

void Sub_GiftVideo::SetCallBack(const GiftAppterWatchVideo& _gift, std::function<void(bool)> _callBack) {
  gift = _gift;
  _callBackWhenFinishVideo = std::move(_callBack);
}

void Sub_GiftVideo::WatchVideo() { Sub_Ads::ShowVideoRiwardNow(gift, _callBackWhenFinishVideo); }

}  // namespace game
