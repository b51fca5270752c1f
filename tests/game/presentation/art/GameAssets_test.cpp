/*
 * Checks the game's tables of clips and pictures against the asset folder, so that a name and its
 * file cannot drift apart unnoticed. The tests take paths from GameClips and GameArt, load them
 * through AudioClip, Sprite or Assets, and test lengths, sizes and uniqueness. They also pin down
 * what unknown names and ids give: an empty path, a default family or a sprite without a picture.
 */
#include <filesystem>
#include <set>
#include <string>

#include "PictureWorld.h"
#include "TestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/sound/Audio.h"
#include "engine/sound/AudioClip.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GameClips.h"

using namespace engine;
using namespace game;

namespace {

class GameAssetsTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Audio::Init(true);
  }
};

TEST_F(GameAssetsTest, EveryClipTheGameNamesHasAFileWithARealLength) {
  // An empty list would let the loop below pass without checking a single clip.
  ASSERT_FALSE(GameClips::All().empty());
  std::set<std::string> unique;
  for (const std::string& path : GameClips::All()) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(unique.insert(path).second) << "listed twice";
    // ByName gets the part after the last slash, so two clips with the same file name in different
    // folders could not both come back as themselves.
    EXPECT_EQ(GameClips::ByName(path.substr(path.find_last_of('/') + 1)), path) << "its name is its own";
    EXPECT_TRUE(Assets::Exists(path, AssetType::Audio));
    // The silent backend reads the length from the file.
    AudioClipPtr clip = AudioClip::Load(path);
    EXPECT_GT(clip->Length(), 0.02f);
    // Music is told by its folder and may last up to 90 seconds; other clips must stay under 3.
    EXPECT_LT(clip->Length(), path.find("/Music/") != std::string::npos ? 90.0f : 3.0f);
  }
}

TEST_F(GameAssetsTest, EveryClipNameTheScenesMakeTodayHasAnAsset) {
  // The names the scene builders and the sound service give their clips.
  const char* names[] = {"Click",
                         "ClickNotOk",
                         "DoorClose",
                         "DoorOpen",
                         "Music_StartGame_1",
                         "Music_StartGame_2",
                         "Music_ChooseMap_1",
                         "Music_ChooseMap_2",
                         "Music_PlayGame_1",
                         "Music_PlayGame_2",
                         "Music_Map1_Intro",
                         "Music_Map1_Battle1",
                         "music_map1_battle2"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    // The last name is spelt in lower case, unlike its neighbours, and has to resolve all the
    // same.
    const std::string path = GameClips::ByName(name);
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(Assets::Exists(path, AssetType::Audio));
  }
  EXPECT_TRUE(GameClips::ByName("NoSuchClip").empty());
}

TEST_F(GameAssetsTest, MusicTracksAreLoopsAFewTensOfSecondsLong) {
  std::vector<std::string> tracks = GameClips::Map1Battle();
  for (const char* scene : {"StartGame", "ChooseMap", "PlayGame"}) {
    auto m = GameClips::SceneMusic(scene);
    EXPECT_EQ(m.size(), 2u) << scene;
    tracks.insert(tracks.end(), m.begin(), m.end());
  }
  // Measures the first intro clip; front() needs the list to hold at least one.
  tracks.push_back(GameClips::Map1Intro().front());
  tracks.push_back(GameClips::MusicVictory());
  tracks.push_back(GameClips::MusicDefeat());
  for (const std::string& path : tracks) {
    SCOPED_TRACE(path);
    const float length = AudioClip::Load(path)->Length();
    EXPECT_GE(length, 20.0f);
    EXPECT_LE(length, 90.0f);
  }
  // A scene without music gives an empty list.
  EXPECT_TRUE(GameClips::SceneMusic("Startup").empty());
}

TEST_F(GameAssetsTest, TowerKindsAndEnemyFamiliesSoundApart) {
  std::set<std::string> guns;
  for (int kind : GameArt::TowerKinds()) guns.insert(GameClips::TowerGun(kind));
  // Two kinds with the same clip would collapse into one entry and leave the set smaller than the
  // list of kinds.
  EXPECT_EQ(guns.size(), GameArt::TowerKinds().size());
  EXPECT_TRUE(GameClips::TowerGun(11).empty());
  // The loop clip is optional: kind 3 has one, kind 1 gives an empty path.
  EXPECT_FALSE(GameClips::TowerGunLoop(3).empty());
  EXPECT_TRUE(GameClips::TowerGunLoop(1).empty());

  // Each family sounds like itself; a boss never shares a soldier's clip.
  struct Case {
    int id;
    GameClips::EnemyFamily family;
  };
  // One id for each of eleven families. The leading digits do not settle the family: 1112 is a
  // Walker, 1116 a BossLand and 1123 a Bomb, so a new id needs its own look at FamilyOf.
  const Case cases[] = {{111, GameClips::EnemyFamily::Soldier}, {116, GameClips::EnemyFamily::Vehicle},
                        {118, GameClips::EnemyFamily::Tank},    {1112, GameClips::EnemyFamily::Walker},
                        {1123, GameClips::EnemyFamily::Bomb},   {1116, GameClips::EnemyFamily::BossLand},
                        {221, GameClips::EnemyFamily::Boat},    {224, GameClips::EnemyFamily::BossSea},
                        {333, GameClips::EnemyFamily::Plane},   {332, GameClips::EnemyFamily::Airship},
                        {3310, GameClips::EnemyFamily::BossFly}};
  std::set<std::string> appear;
  for (const Case& c : cases) {
    EXPECT_EQ(GameClips::FamilyOf(c.id), c.family) << c.id;
    appear.insert(GameClips::EnemyAppear(c.id));
  }
  // Holds only if no two of the families share an appear clip.
  EXPECT_EQ(appear.size(), std::size(cases));
  for (int id : GameArt::EnemyIds()) EXPECT_FALSE(GameClips::EnemyDie(id).empty()) << id;
  // An id outside the table still gets a family, so a caller need not handle a missing one.
  EXPECT_EQ(GameClips::FamilyOf(999), GameClips::EnemyFamily::Soldier);
}

TEST_F(GameAssetsTest, EveryPictureTheGameNamesDecodes) {
  // An exact count: adding or removing an enemy id means changing this number too.
  EXPECT_EQ(GameArt::EnemyIds().size(), 47u);
  std::set<std::string> unique;
  for (const std::string& path : GameArt::All()) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(unique.insert(path).second) << "listed twice";
    auto sprite = Sprite::Load(path);
    EXPECT_TRUE(sprite->HasPicture());
  }
  // A 100-pixel picture covers the one world unit of the stand-in shape.
  auto tower = Sprite::Load(GameArt::Tower(4, 2));
  ASSERT_TRUE(tower->GetTexture());
  EXPECT_EQ(tower->GetTexture()->Width(), 100);
  // A level above the last is held at level 4, while an unknown kind or enemy id gives an empty
  // path.
  EXPECT_EQ(GameArt::Tower(4, 9), GameArt::Tower(4, 4));
  EXPECT_TRUE(GameArt::Tower(11, 0).empty());
  EXPECT_TRUE(GameArt::Enemy(120).empty());
}

TEST_F(GameAssetsTest, EveryShippedMapHasItsPictureAndBackground) {
  int maps = 0;
  for (const std::string& path : ShippedMaps()) {
    SCOPED_TRACE(path);
    auto json = Assets::LoadJson(path);
    ASSERT_TRUE(json);
    ++maps;
    // The nameMap key is required in each map file; background may be left out and is checked only
    // when present.
    EXPECT_TRUE(Sprite::Load("map/" + (*json)["nameMap"].get<std::string>())->HasPicture());
    if (json->contains("background")) {
      EXPECT_TRUE(Sprite::Load("map/" + (*json)["background"].get<std::string>())->HasPicture());
    }
  }
  // Without this, a run that found no maps at all would pass.
  EXPECT_GT(maps, 0);
}

TEST_F(GameAssetsTest, AllAssetsTogetherStayWellUnderThirtyMebibytes) {
  std::uintmax_t bytes = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Assets::Root())) {
    // Counts each regular file under the asset root, whether or not a table names it. The limit is
    // 31,457,280 bytes.
    if (e.is_regular_file()) bytes += e.file_size();
  }
  EXPECT_LT(bytes, 30u * 1024u * 1024u);
}

TEST_F(GameAssetsTest, AKindWithoutAPictureFallsBackToTheLabelledShapeWithOneLogLine) {
  int lines = 0;
  const int id = Log::AddListener([&lines](const std::string& m, const std::string&, LogKind) {
    // Both texts must be in the message, so other log lines do not disturb the count.
    if (m.find("Enemy999") != std::string::npos && m.find("labelled shape") != std::string::npos) ++lines;
  });
  auto a = Sprite::Load("Art/Enemies/Enemy999");
  auto b = Sprite::Load("Art/Enemies/Enemy999");
  // The listener holds a reference to the local counter and has to go before the counter does.
  Log::RemoveListener(id);
  EXPECT_FALSE(a->HasPicture());
  // The second load gives back the same sprite, so the fallback is made and logged once for a
  // path.
  EXPECT_EQ(a, b);
  EXPECT_EQ(lines, 1);
}

}  // namespace
