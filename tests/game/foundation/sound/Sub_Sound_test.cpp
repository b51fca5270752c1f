/*
 * Exercises the sound service through its static calls and then looks at the audio sources behind
 * them. Requests go from Sub_Sound to one controller, which holds separate players for single
 * effects, loops and the music track, each with its own sources and pause flag. Volumes live in
 * the stored settings, so they outlast the service and can be set without it. The last fixture
 * builds no service at first, to check that requests are dropped quietly.
 */
#include "game/foundation/sound/Sub_Sound.h"

#include "FlowWorld.h"
#include "engine/core/Random.h"
#include "engine/sound/AudioSource.h"
#include "engine/storage/Settings.h"
#include "game/foundation/sound/DataSound.h"
#include "game/presentation/text/RunTex.h"
#include "game/scenes/SceneKit.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using game::Sub_Sound;
using game::TypeSound;

class SubSoundTest : public FlowWorld {
 protected:
  // The controller is cached for the helpers below; a test that destroys the service must fetch
  // the new one itself.
  void SetUp() override {
    FlowWorld::SetUp();
    game::SceneKit::BuildSoundService();
    Frames(1);
    ASSERT_TRUE(Sub_Sound::instan);
    controller = Sub_Sound::instan->soundControlScript.Get();
    ASSERT_NE(controller, nullptr);
  }
  game::SoundSingle& Single() { return *controller->soundSingleScript; }
  game::SoundLoop& Loop() { return *controller->soundLoopScripts; }
  game::SoundTrack& Track() { return *controller->soundTrackScript; }
  // Without a clip every playing source counts; with one, just the sources that hold that very
  // clip.
  static int Sounding(const game::SoundParent& player, const AudioClipPtr& clip = nullptr) {
    int n = 0;
    for (const auto& s : player.arrAudioSource)
      if (s && s->IsPlaying() && (!clip || s->Clip() == clip)) ++n;
    return n;
  }
  // A request held back by a pause sits on a paused source, so it shows up here and not in
  // Sounding.
  static int Waiting(const game::SoundParent& player) {
    int n = 0;
    for (const auto& s : player.arrAudioSource)
      if (s && s->IsPaused()) ++n;
    return n;
  }

  game::SoundController* controller = nullptr;
  AudioClipPtr shot = AudioClip::Create("Shot", 1.0f);
  AudioClipPtr boom = AudioClip::Create("Boom", 1.0f);
};

TEST_F(SubSoundTest, OneClipSoundsAtMostThreeTimesAtOnce) {
  // No frame passes between the four requests, so none of the earlier sounds can have ended and
  // the fourth is the one refused.
  for (int i = 0; i < 4; ++i) Sub_Sound::PlaySoundSingleStatic(shot, true);
  EXPECT_EQ(Sounding(Single(), shot), 3);
  Sub_Sound::PlaySoundSingleStatic(boom, true);
  EXPECT_EQ(Sounding(Single(), boom), 1) << "another clip still plays";
}

TEST_F(SubSoundTest, EveryEffectSourceBusyRefusesUntilSomeFinish) {
  const int sources = static_cast<int>(Single().arrAudioSource.size());
  std::vector<AudioClipPtr> clips;
  // Every clip is different, which keeps the limit of three per clip out of play. Lengths
  // alternate between 0.2 s for even and 0.7 s for odd indexes, so that some sources come free
  // early.
  for (int i = 0; i < sources; ++i) clips.push_back(AudioClip::Create("Fx" + std::to_string(i), 0.2f + 0.5f * (i % 2)));
  for (const auto& c : clips) Sub_Sound::PlaySoundSingleStatic(c, true);
  EXPECT_EQ(Sounding(Single()), sources);
  Sub_Sound::PlaySoundSingleStatic(boom, true);
  EXPECT_EQ(Sounding(Single(), boom), 0) << "no free source";
  // 20 frames are about 0.41 s: past the 0.2 s clips, while the 0.7 s ones still sound.
  Frames(20);  // the short clips have ended; the free list is rebuilt on the next request
  Sub_Sound::PlaySoundSingleStatic(boom, true);
  EXPECT_EQ(Sounding(Single(), boom), 1);
}

TEST_F(SubSoundTest, PauseByKindHoldsTheOtherPlayers) {
  struct Row {
    TypeSound kind;
    bool single, loop, track;
  };
  // The kind passed in is the one that is spared, not the one that is paused; None spares nothing.
  const Row rows[] = {{TypeSound::SoundSinggle, false, true, true},
                      {TypeSound::SoundLoop, true, false, true},
                      {TypeSound::SoundBackGround, true, true, false},
                      {TypeSound::None, true, true, true}};
  for (const Row& r : rows) {
    Sub_Sound::PauseSoundStatic(r.kind);
    EXPECT_EQ(Single().isPause, r.single) << static_cast<int>(r.kind);
    EXPECT_EQ(Loop().isPause, r.loop) << static_cast<int>(r.kind);
    EXPECT_EQ(Track().isPause, r.track) << static_cast<int>(r.kind);
    // Clears all three flags, so that each row starts from an unpaused state.
    Sub_Sound::ContinueSoundStatic();
    EXPECT_FALSE(Single().isPause || Loop().isPause || Track().isPause);
  }
}

TEST_F(SubSoundTest, AnEffectDuringABattlePauseWaitsUnlessItIgnoresThePause) {
  // Sparing the music pauses the effects player, which is the state the two requests below meet.
  Sub_Sound::PauseSoundStatic(TypeSound::SoundBackGround);
  Sub_Sound::PlaySoundSingleStatic(shot, true);
  EXPECT_EQ(Sounding(Single(), shot), 0);
  EXPECT_EQ(Waiting(Single()), 1);
  Sub_Sound::PlaySoundSingleStatic(boom, false);
  EXPECT_EQ(Sounding(Single(), boom), 1) << "isCheckPause false plays at once";
  // About 0.61 s go by in the pause. If the waiting sound ran on silently, its play time after the
  // resume would be well above 0.05 s.
  Frames(30);
  Sub_Sound::ContinueSoundStatic();
  EXPECT_EQ(Sounding(Single(), shot), 1);
  for (const auto& s : Single().arrAudioSource) {
    if (s->Clip() == shot) {
      EXPECT_LT(s->PlayTime(), 0.05f) << "starts from its beginning";
      // The held sound must come back at the stored effects volume, 1 by default, and not stay
      // muted.
      EXPECT_FLOAT_EQ(s->Volume(), 1.0f) << "the volume came back";
    }
  }
}

TEST_F(SubSoundTest, ALoopKeepsToOneSourceAndStoppingEmptiesIt) {
  const std::vector<AudioClipPtr> beam{AudioClip::Create("Beam", 0.5f)};
  Sub_Sound::PlaySoundLoopStatic(beam);
  Sub_Sound::PlaySoundLoopStatic(beam);
  EXPECT_EQ(Sounding(Loop(), beam[0]), 1);
  // 60 frames are about 1.2 s, more than two lengths of the 0.5 s clip, so a clip that did not
  // loop would be silent by now.
  Frames(60);
  EXPECT_EQ(Sounding(Loop(), beam[0]), 1) << "it loops";
  Sub_Sound::StopSoundLoopStatic(beam);
  // Stopping also takes the clip off the source, which marks it as free for another loop.
  for (const auto& s : Loop().arrAudioSource) EXPECT_EQ(s->Clip(), nullptr);
  // With every source taken the first one is replaced.
  for (int i = 0; i < 5; ++i) Sub_Sound::PlaySoundLoopStatic({AudioClip::Create("L" + std::to_string(i), 1.0f)});
  // Five different clips are more than the player has sources, so the last request ends up on the
  // first source.
  EXPECT_EQ(Loop().arrAudioSource.front()->Clip()->Name(), "L4");
  Sub_Sound::StopAllSoundLoopStatic();
  EXPECT_EQ(Sounding(Loop()), 0);
}

TEST_F(SubSoundTest, TheMusicFadesInStepsPerFrame) {
  AudioClipPtr music = AudioClip::Create("Music", 30.0f);
  Sub_Sound::AdiustVolumeSoundTrackStatic(0.35f);
  Sub_Sound::PlaySoundTrackStatic(music, true);
  AudioSource* src = Track().arrAudioSource.front().Get();
  ASSERT_FLOAT_EQ(src->Volume(), 0.35f);
  Sub_Sound::FadeVolumeSoundTrackStatic();
  // The frame of the call is the first.
  const float expected[] = {0.25f, 0.15f, 0.05f, 0.0f};
  for (size_t i = 0; i < 4; ++i) {
    if (i > 0) Frames(1);
    EXPECT_NEAR(src->Volume(), expected[i], 1e-5f) << "frame " << i + 1;
  }
  // The volume is 0 on the fourth frame, but the coroutine needs one more to end, so code that
  // waits for corFade waits five.
  EXPECT_TRUE(Track().corFade.IsRunning()) << "ends on the fifth frame";
  Frames(1);
  EXPECT_FALSE(Track().corFade.IsRunning());
  EXPECT_TRUE(src->IsPlaying()) << "the clip plays on at volume 0";
  Sub_Sound::PlaySoundTrackStatic(music, true);
  // The fade changes the source and not the stored volume, which is why 0.35 can be restored here.
  EXPECT_FLOAT_EQ(src->Volume(), 0.35f) << "a new track undoes the fade";
}

TEST_F(SubSoundTest, VolumesAreStoredAndTheEffectsOneSparesTheMusic) {
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundTrackStatic(), 1.0f);
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundNormalStatic(), 1.0f);
  Sub_Sound::AdiustVolumeSoundNormalStatic(0.0f);
  Sub_Sound::AdiustVolumeSoundTrackStatic(0.6f);
  // The fallback of -1 tells a stored 0 apart from a value that was never saved.
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("SaveVolumSingle", -1), 0.0f);
  EXPECT_FLOAT_EQ(engine::Settings::GetFloat("SaveVolumetrack", -1), 0.6f);
  // The effects volume covers single sounds and loops alike; the music follows its own value.
  for (const auto& s : Single().arrAudioSource) EXPECT_FLOAT_EQ(s->Volume(), 0.0f);
  for (const auto& s : Loop().arrAudioSource) EXPECT_FLOAT_EQ(s->Volume(), 0.0f);
  EXPECT_FLOAT_EQ(Track().arrAudioSource.front()->Volume(), 0.6f);
  // Out-of-range values are clamped, and a value that is not a number changes nothing.
  Sub_Sound::AdiustVolumeSoundTrackStatic(3.0f);
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundTrackStatic(), 1.0f);
  Sub_Sound::AdiustVolumeSoundTrackStatic(std::nanf(""));
  // Still the 1.0 left by clamping 3.0. NaN fails every comparison, so a range check alone would
  // not reliably stop it from being stored.
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundTrackStatic(), 1.0f);
}

TEST_F(SubSoundTest, ANewControllerAppliesTheStoredVolumes) {
  Sub_Sound::AdiustVolumeSoundNormalStatic(0.25f);
  Sub_Sound::AdiustVolumeSoundTrackStatic(0.5f);
  engine::Engine::Destroy(Sub_Sound::instan->gameObject);
  // Lets the old service go completely; built any sooner, the new one would count as a later
  // service and remove itself.
  Frames(1);
  game::SceneKit::BuildSoundService();
  Frames(1);
  game::SoundController* fresh = Sub_Sound::instan->soundControlScript.Get();
  // The last effects source is checked, so the volume has to reach beyond the first.
  EXPECT_FLOAT_EQ(fresh->soundSingleScript->arrAudioSource.back()->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(fresh->soundTrackScript->arrAudioSource.front()->Volume(), 0.5f);
}

TEST_F(SubSoundTest, ALaterServiceRemovesItselfAndTypingSoundsGoThroughTheFirst) {
  Sub_Sound* first = Sub_Sound::instan.Get();
  game::SceneKit::BuildSoundService();
  Frames(1);
  EXPECT_EQ(Sub_Sound::instan.Get(), first);
  EXPECT_TRUE(first->gameObject->IsKept());
  // The text code plays its typing sounds through this hook, without calling the service by name.
  // The sound must arrive at the first controller, the one cached in SetUp, even after a second
  // service was built.
  ASSERT_NE(game::RunTex::playSound, nullptr);
  game::RunTex::playSound(shot);
  EXPECT_EQ(Sounding(Single(), shot), 1);
}

class SubSoundWithoutServiceTest : public FlowWorld {};

TEST_F(SubSoundWithoutServiceTest, RequestsWithoutTheServiceOrAClipAreDroppedWithOneLineEach) {
  AudioClipPtr clip = AudioClip::Create("Click", 0.1f);
  // Seven kinds of request, three times over, make 21 dropped calls and still a single warning, so
  // a scene without sound does not flood the log.
  for (int i = 0; i < 3; ++i) {
    Sub_Sound::PlaySoundSingleStatic(clip, true);
    Sub_Sound::PlaySoundLoopStatic({clip});
    Sub_Sound::PlaySoundTrackStatic(clip, true);
    Sub_Sound::PauseSoundStatic(TypeSound::SoundBackGround);
    Sub_Sound::ContinueSoundStatic();
    Sub_Sound::FadeVolumeSoundTrackStatic();
    Sub_Sound::StopAllSoundLoopStatic();
  }
  EXPECT_EQ(WarningsContaining("no sound service"), 1);
  // The volumes are still kept for the next start.
  Sub_Sound::AdiustVolumeSoundNormalStatic(0.4f);
  EXPECT_FLOAT_EQ(Sub_Sound::GetVolumeSoundNormalStatic(), 0.4f);

  game::SceneKit::BuildSoundService();
  Frames(1);
  for (int i = 0; i < 3; ++i) {
    // A null clip and an empty list are treated alike: nine requests share one warning.
    Sub_Sound::PlaySoundSingleStatic(nullptr, true);
    Sub_Sound::PlaySoundSingleStatic(std::vector<AudioClipPtr>{});
    Sub_Sound::PlaySoundTrackStatic(nullptr, true);
  }
  EXPECT_EQ(WarningsContaining("without a clip"), 1);
}

}  // namespace
