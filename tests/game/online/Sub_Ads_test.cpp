#include "game/online/Sub_Ads.h"

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "game/online/Advertisements.h"

using game::Sub_Ads;

namespace {

class SubAdsTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    Sub_Ads::timeLastShowVideo = -100.0f;
    Sub_Ads::isShowVideo = false;
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 49.0f) + 1); }
};

TEST_F(SubAdsTest, AVideoIsOfferedAtMostOncePerHundredSeconds) {
  EXPECT_FALSE(Sub_Ads::IsLoadVideo()) << "no ad layer";
  auto* ads = engine::GameObject::Create("Advertisements")->AddComponent<game::Advertisements>();
  ads->isVideoReady = true;
  Frames(1);
  EXPECT_TRUE(Sub_Ads::IsLoadVideo()) << "at once after start";
  Seconds(10);
  EXPECT_TRUE(Sub_Ads::IsLoadVideo()) << "once a check passed, the next ones pass";
  Sub_Ads::ShowVideoRiwardNow({}, nullptr);
  ads->FinishVideo(true);
  EXPECT_FALSE(Sub_Ads::IsLoadVideo()) << "a finished video starts the wait";
  Seconds(99);
  EXPECT_FALSE(Sub_Ads::IsLoadVideo());
  Seconds(1.1f);
  EXPECT_TRUE(Sub_Ads::IsLoadVideo());
  ads->isVideoReady = false;
  EXPECT_FALSE(Sub_Ads::IsLoadVideo()) << "no network has a video";
}

}  // namespace
