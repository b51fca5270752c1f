/*
 * Listens to the music source over long stretches of simulated time to check when background
 * tracks start and which clip they play. The player components choose clips and pauses, and the
 * sound service owns the source they sound through, so it is built first. Listen turns the
 * source's state into a list of starts, which the tests compare with the expected gaps and names.
 */
#include "game/foundation/sound/PlaySoundBackGround.h"

#include <set>

#include "FlowWorld.h"
#include "engine/sound/AudioSource.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/scenes/SceneKit.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::Engine;
using engine::GameObject;
using game::OnSoundBackGroundMap1;
using game::PlaySoundBackGround;

class MusicTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    game::SceneKit::BuildSoundService();
    Frames(1);
  }
  engine::AudioSource& Music() {
    return *game::Sub_Sound::instan->soundControlScript->soundTrackScript->arrAudioSource.front();
  }
  // Runs the seconds frame by frame and notes the real time and clip of every track start.
  std::vector<std::pair<double, std::string>> Listen(double seconds) {
    // A start is a change from silent to playing, or a play time below 0.03 s, which catches a
    // clip that follows another without a silent frame. A frame lasts about 0.02 s, so one start
    // could be seen twice; the 0.1 s limit drops the repeat. A track well under way when listening
    // begins is not counted.
    std::vector<std::pair<double, std::string>> starts;
    bool was = Music().IsPlaying();
    for (int i = 0; i < static_cast<int>(seconds * 49.0); ++i) {
      Frames(1);
      const bool now = Music().IsPlaying();
      if (now && (!was || Music().PlayTime() < 0.03f)) {
        if (starts.empty() || engine::Time::RealtimeAsDouble() - starts.back().first > 0.1)
          starts.push_back({engine::Time::RealtimeAsDouble(), Music().Clip()->Name()});
      }
      was = now;
    }
    return starts;
  }
};

TEST_F(MusicTest, OneTrackRepeatsWithAPauseOfFifteenToTwentyFiveSecondsEvenWhilePaused) {
  // Scale 0 stands for a paused game. The gaps are measured in real time, so the same limits hold
  // for both passes.
  for (float timeScale : {1.0f, 0.0f}) {
    engine::Time::SetTimeScale(timeScale);
    auto* player = GameObject::Create("Music")->AddComponent<PlaySoundBackGround>();
    player->arrClipBG = {AudioClip::Create("Title", 2.0f)};
    auto starts = Listen(120.0);
    ASSERT_GE(starts.size(), 4u) << "time scale " << timeScale;
    for (size_t i = 1; i < starts.size(); ++i) {
      // Start to start is the 2 s clip plus the pause, so 17 to 27 s; the 0.05 s allows for whole
      // frames.
      const double gap = starts[i].first - starts[i - 1].first;
      EXPECT_GE(gap, 2.0 + 15.0 - 0.05) << "time scale " << timeScale;
      EXPECT_LE(gap, 2.0 + 25.0 + 0.05) << "time scale " << timeScale;
      EXPECT_EQ(starts[i].second, "Title");
    }
    // The player has to be gone before the next pass, as an existing one would win over the new
    // one.
    Engine::Destroy(player->gameObject);
    Frames(1);
  }
}

TEST_F(MusicTest, TheFirstPlayerOfASceneWinsAndARandomListPicksEachCycle) {
  auto* first = GameObject::Create("Music")->AddComponent<PlaySoundBackGround>();
  first->isClipRandom = true;
  first->timeDelayMin = first->timeDelayMax = 0.5f;
  for (const char* n : {"A", "B", "C"}) first->arrClipBG.push_back(AudioClip::Create(n, 1.0f));
  engine::Handle<PlaySoundBackGround> second(GameObject::Create("Music2")->AddComponent<PlaySoundBackGround>());
  Frames(1);
  EXPECT_EQ(PlaySoundBackGround::instan.Get(), first);
  EXPECT_FALSE(second);
  auto starts = Listen(30.0);
  std::set<std::string> names;
  for (const auto& s : starts) names.insert(s.second);
  // A cycle is 1 s of clip and 0.5 s of pause, about 20 starts in 30 s. Two names are enough to
  // prove the choice changes; asking for all three would rest more on chance.
  EXPECT_GE(names.size(), 2u);
}

TEST_F(MusicTest, MapOneHasItsOwnPlayerWithIntroTracksUntilTheStoryEnds) {
  // Set before the load, since the players in the scene wake up during it.
  game::Data_MapExpStar::SetMapCurrent(1);
  Engine::RegisterScene("PlayGame", [] {
    auto* scene = GameObject::Create("Music")->AddComponent<PlaySoundBackGround>();
    scene->arrClipBG = {AudioClip::Create("SceneTrack", 2.0f)};
    auto* map1 = GameObject::Create("Map1")->AddComponent<OnSoundBackGroundMap1>();
    map1->arrClipStart = {AudioClip::Create("Intro", 1.0f)};
    map1->arrClipBG = {AudioClip::Create("Battle", 1.0f)};
    map1->maxWhenStart = 0.5f;
    map1->maxWhenPlay = 0.5f;
  });
  World().LoadSceneImmediately("PlayGame");
  Frames(1);
  EXPECT_FALSE(Engine::Find("Music")) << "the scene's own player is switched off";
  auto intro = Listen(10.0);
  ASSERT_GE(intro.size(), 3u);
  for (const auto& s : intro) EXPECT_EQ(s.second, "Intro");
  game::Sub_Talk::isFinishTalk = true;
  auto battle = Listen(10.0);
  ASSERT_GE(battle.size(), 3u);
  // Begins at 1 because the first start after the flag changes may still be an intro track.
  for (size_t i = 1; i < battle.size(); ++i) EXPECT_EQ(battle[i].second, "Battle");
}

}  // namespace
