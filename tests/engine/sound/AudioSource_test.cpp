/*
 * Checks clip timing, playback state, loading by path and sound file lengths. Most tests run on a
 * silent backend, where a sound moves on only as the fixture steps frames, so durations are
 * counted as frames of 1/49 s with a part frame rounded up. Tests that need files write small WAVs
 * into a temporary folder, point the asset root at it and put the old root back before deleting
 * it. The mixer test switches the backend and returns to the silent one, and the last test feeds
 * hand-built bytes straight to the length reader.
 */
#include "engine/sound/AudioSource.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioLength.h"

using namespace engine;

namespace {

class SoundTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Audio::Init(true);
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  }
  // Frames stepped until the source stops, bounded.
  int FramesWhilePlaying(AudioSource* s = nullptr, int limit = 1000) {
    if (!s) s = source;
    int n = 0;
    // The limit of 1000 frames is about 20 s, far above the longest clip counted here (3 s, 147
    // frames). A source that does not stop gives back the limit, so the caller's check fails
    // instead of hanging.
    while (s->IsPlaying() && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }
  AudioSource* source = nullptr;
};

TEST_F(SoundTest, SilentBackendIsChosenAndKeepsLengths) {
  EXPECT_TRUE(Audio::IsSilent());
  auto clip = AudioClip::Create("Shot", 0.75f);
  EXPECT_EQ(clip->Name(), "Shot");
  EXPECT_FLOAT_EQ(clip->Length(), 0.75f);
  EXPECT_FLOAT_EQ(AudioClip::Create("Bad", -2.0f)->Length(), 0.0f);
}

// A clip plays for exactly its length of real time, in whole frames of 1/49 s, whatever
// the time scale.
TEST_F(SoundTest, PlaysForExactlyTheClipLengthOnRealTime) {
  struct Case {
    float length;
    float timeScale;
    int frames;
  } cases[] = {
      {1.0f, 1.0f, 49}, {1.0f, 0.0f, 49},  {1.0f, 2.0f, 49},        {0.5f, 1.0f, 25},
      {2.0f, 0.0f, 98}, {3.0f, 2.0f, 147}, {1.0f / 49.0f, 1.0f, 1}, {0.0f, 1.0f, 0},
  };
  // 0.5 s is 24.5 frames and so takes 25, while 3 s is exactly 147. The last case has scale 1,
  // which leaves normal time behind after the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " scale " << c.timeScale);
    Time::SetTimeScale(c.timeScale);
    source->SetClip(AudioClip::Create("Clip", c.length));
    source->Play();
    EXPECT_EQ(FramesWhilePlaying(), c.frames);
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST_F(SoundTest, LoopingClipKeepsPlaying) {
  source->SetClip(AudioClip::Create("Beam", 0.2f));
  source->SetLoop(true);
  source->Play();
  // 0.2 s is 9.8 frames, so 200 frames cover about twenty passes. Once looping is switched off,
  // only the rest of the current pass remains, at most 10 frames.
  Frames(200);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_LT(source->PlayTime(), 0.2f);
  source->SetLoop(false);
  EXPECT_LE(FramesWhilePlaying(), 10);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, PauseHoldsThePositionAndStopResets) {
  source->SetClip(AudioClip::Create("Music", 1.0f));
  source->Play();
  Frames(20);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  Frames(100);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  // 20 of the 49 frames were played before the pause and the 100 paused frames do not count, which
  // leaves 29.
  EXPECT_EQ(FramesWhilePlaying(), 29);

  source->Play();
  Frames(10);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->IsPaused());
  source->UnPause();  // nothing to resume after a stop
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, StartPausedResumesFromTheBeginning) {
  source->SetClip(AudioClip::Create("Click", 0.5f));
  source->SetVolume(0.0f);
  source->Play();
  // No frame is stepped between Play and Pause, so the held position is zero and the full 0.5 s,
  // 25 frames, is still to come after UnPause.
  source->Pause();
  source->SetVolume(0.8f);
  Frames(300);
  EXPECT_TRUE(source->IsPaused());
  source->UnPause();
  EXPECT_FLOAT_EQ(source->PlayTime(), 0.0f);
  EXPECT_EQ(FramesWhilePlaying(), 25);
}

TEST_F(SoundTest, VolumeIsClampedAndClipSlotMayBeEmpty) {
  // Only the first pair names its type; the list's element type is deduced from it, and the bare
  // braces after it convert to that type.
  for (auto [in, out] : {std::pair{-1.0f, 0.0f}, {0.4f, 0.4f}, {3.0f, 1.0f}}) {
    source->SetVolume(in);
    EXPECT_FLOAT_EQ(source->Volume(), out);
  }
  source->Play();  // no clip: nothing happens
  EXPECT_FALSE(source->IsPlaying());

  auto clip = AudioClip::Create("Loop", 1.0f);
  source->SetClip(clip);
  source->Play();
  EXPECT_EQ(source->Clip(), clip);
  source->SetClip(nullptr);  // emptying the source ends its sound
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Clip(), nullptr);
}

TEST_F(SoundTest, SwitchedOffOrDestroyedSourceIsSilent) {
  source->SetClip(AudioClip::Create("Flame", 1.0f));
  source->Play();
  source->gameObject->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->gameObject->SetActive(true);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());

  // A destroyed source frees its voice for the next one.
  Engine::Destroy(source->gameObject);
  Frames(1);
  // The fixture's source was on the destroyed object, so the rest of the test goes through this
  // new one.
  auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
  other->SetClip(AudioClip::Create("Other", 1.0f));
  other->Play();
  EXPECT_TRUE(other->IsPlaying());
  Frames(49);
  EXPECT_FALSE(other->IsPlaying());
}

// Writes a mono 16-bit WAV of the given number of samples at 8000 Hz.
std::string WriteWav(const std::filesystem::path& file, uint32_t samples) {
  // Writes the low n bytes of v, lowest first, as WAV stores its numbers: 8000 (0x1F40) in four
  // bytes becomes 40 1F 00 00.
  auto le = [](std::ofstream& o, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  std::ofstream o(file, std::ios::binary);
  // Two bytes a sample: 12000 samples give 24000 bytes, which at 16000 bytes a second last 1.5 s.
  // The RIFF size adds the 36 header bytes that follow its own field.
  uint32_t data = samples * 2;
  o.write("RIFF", 4);
  le(o, 36 + data, 4);
  o.write("WAVEfmt ", 8);
  le(o, 16, 4);
  le(o, 1, 2);
  le(o, 1, 2);
  le(o, 8000, 4);
  le(o, 16000, 4);
  le(o, 2, 2);
  le(o, 16, 2);
  o.write("data", 4);
  le(o, data, 4);
  for (uint32_t i = 0; i < data; ++i) o.put(0);
  // The stream closes as the function returns, so the file is complete before the caller loads it.
  return file.string();
}

TEST_F(SoundTest, ClipsLoadByPathWithTheirLength) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running at the same time out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("td_sound_" + std::to_string(::getpid()));
  fs::create_directories(root / "Sound");
  WriteWav(root / "Sound" / "Boom.wav", 12000);  // 1.5 s
  std::string oldRoot = Assets::Root();
  Assets::SetRoot(root.string());

  auto clip = AudioClip::Load("sound/boom");
  // The name follows the requested path, not the file on disk, which is spelled Boom.wav.
  EXPECT_EQ(clip->Name(), "boom");
  EXPECT_NEAR(clip->Length(), 1.5f, 1e-4f);
  EXPECT_EQ(AudioClip::Load("SOUND/BOOM"), clip);  // one clip per asset

  // A path with no asset still yields a clip that can be used, with its name and a length of zero.
  auto missing = AudioClip::Load("Sound/Nothing");
  EXPECT_EQ(missing->Name(), "Nothing");
  EXPECT_FLOAT_EQ(missing->Length(), 0.0f);

  source->SetClip(clip);
  source->Play();
  EXPECT_EQ(FramesWhilePlaying(), 74);  // 1.5 s = 73.5 frames

  Assets::SetRoot(oldRoot);
  fs::remove_all(root);
}

}  // namespace

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied because setenv may invalidate the pointer getenv returned. had_ tells
  // an unset variable from an empty one, so the destructor knows whether to restore or unset. The
  // name is kept as a bare pointer and must outlive the object; callers pass literals.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST_F(SoundTest, DummyDriverMeansSilent) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  Audio::Init(false);
  EXPECT_TRUE(Audio::IsSilent());
}

// The mixer backend, on SDL's file-writing driver so no device is needed.
TEST_F(SoundTest, MixerBackendPlaysRealSamples) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("td_mixer_" + std::to_string(::getpid()));
  fs::create_directories(root / "Sound");
  WriteWav(root / "Sound" / "Hit.wav", 8000);  // 1 s
  std::string oldRoot = Assets::Root();
  Assets::SetRoot(root.string());
  // Both variables must be set before Init, since SDL picks its driver when audio is opened.
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", (root / "out.raw").string());

  Audio::Init(false);
  if (Audio::IsSilent()) {
    // GTEST_SKIP returns from the test, so the root and the folder are put right first.
    Assets::SetRoot(oldRoot);
    fs::remove_all(root);
    GTEST_SKIP() << "SDL has no disk audio driver here";
  }
  auto clip = AudioClip::Load("Sound/Hit");
  EXPECT_NEAR(clip->Length(), 1.0f, 0.01f);
  auto* s = GameObject::Create("Mixer")->AddComponent<AudioSource>();
  s->SetClip(clip);
  s->SetVolume(0.5f);
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(s->IsPaused());
  s->UnPause();
  EXPECT_TRUE(s->IsPlaying());
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  // A clip without samples keeps its silent timing on the mixer too.
  s->SetClip(AudioClip::Create("Code", 0.5f));
  s->Play();
  EXPECT_EQ(FramesWhilePlaying(s), 25);

  // Leaves the mixer before the folder that holds its output file is deleted.
  Audio::Init(true);
  Assets::SetRoot(oldRoot);
  fs::remove_all(root);
}

}  // namespace

namespace {

// Builds a page with a single segment, whose size goes into one byte, so the packet must stay
// under 255 bytes. The header takes 28 bytes, with the granule written lowest byte first and the
// checksum left at zero.
std::vector<unsigned char> OggPage(uint64_t granule, const std::vector<unsigned char>& packet) {
  std::vector<unsigned char> p = {'O', 'g', 'g', 'S', 0, 0};
  for (int i = 0; i < 8; ++i) p.push_back(static_cast<unsigned char>(granule >> (8 * i)));
  p.resize(p.size() + 12, 0);  // serial, sequence, checksum
  p.push_back(1);
  p.push_back(static_cast<unsigned char>(packet.size()));
  p.insert(p.end(), packet.begin(), packet.end());
  return p;
}

TEST(SoundFileLength, ReadsOggVorbisAndRefusesOtherData) {
  std::vector<unsigned char> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0};  // 44100 Hz
  id.resize(30, 0);
  auto ogg = OggPage(0, id);
  // The length comes from the last page's granule over the sample rate: 110250 / 44100 = 2.5 s.
  auto last = OggPage(88200 + 22050, std::vector<unsigned char>(20, 7));
  ogg.insert(ogg.end(), last.begin(), last.end());
  auto length = engine::SoundFileLength(ogg);
  ASSERT_TRUE(length.has_value());
  EXPECT_NEAR(*length, 2.5, 1e-9);

  EXPECT_FALSE(engine::SoundFileLength({}).has_value());
  EXPECT_FALSE(engine::SoundFileLength(std::vector<unsigned char>(100, 'x')).has_value());
  // Ends two bytes after the WAVE mark, before a whole chunk header.
  std::vector<unsigned char> brokenWav = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E', 0, 0};
  EXPECT_FALSE(engine::SoundFileLength(brokenWav).has_value());
  // 28 header bytes and 12 of the packet remain, which stops just before the sample rate.
  ogg.resize(40);  // cut inside the header
  EXPECT_FALSE(engine::SoundFileLength(ogg).has_value());
}

}  // namespace
