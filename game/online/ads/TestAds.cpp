/*
 * Wires four buttons to the shared Advertisements object and switches on a result object when a
 * full-screen ad reports back. Each action does nothing while that object does not exist.
 */
#include "game/online/ads/TestAds.h"

#include "game/online/Advertisements.h"

namespace game {

void TestAds::Start() {
  if (Event_Button* b = btnShowBanner.Get()) b->myEvent.Add(this, &TestAds::ShowBanner);
  if (Event_Button* b = btnHideBanner.Get()) b->myEvent.Add(this, &TestAds::HideBanner);
  if (Event_Button* b = btnShowInterstitial.Get()) b->myEvent.Add(this, &TestAds::ShowInterstitial);
  if (Event_Button* b = btnShowVideo.Get()) b->myEvent.Add(this, &TestAds::ShowRewardedVideo);
}

void TestAds::ShowBanner() {
  if (Advertisements* ads = Advertisements::Ins.Get())
    ads->ShowBanner(BannerPosition::Bot, BannerType::Adaptive, SupportedAdvertisers::Facebook);
}

void TestAds::HideBanner() {
  if (Advertisements* ads = Advertisements::Ins.Get()) ads->HideBanner();
}

void TestAds::ShowInterstitial() {
  Advertisements* ads = Advertisements::Ins.Get();
  if (!ads) return;
  // The ad may report after this screen is gone, so the callback holds a handle and looks the
  // screen up again instead of capturing `this`.
  engine::Handle<TestAds> self(this);
  ads->ShowInterstitial([self] {
    if (TestAds* me = self.Get())
      if (engine::GameObject* o = me->completeFull.Get()) o->SetActive(true);
  });
}

void TestAds::ShowRewardedVideo() {
  Advertisements* ads = Advertisements::Ins.Get();
  if (!ads) return;
  engine::Handle<TestAds> self(this);
  ads->ShowRewardedVideo([self](bool watched) {
    // Watched picks index 0 and closed early index 1, the reverse of the usual bool to number
    // conversion.
    if (TestAds* me = self.Get())
      if (engine::GameObject* o = me->completeVideo[watched ? 0 : 1].Get()) o->SetActive(true);
  });
}

}  // namespace game
