/*
 * Checks how map files and wave lists become a playable battlefield. Many tests use small JSON
 * texts, either read at once or placed in a temporary assets folder, and look at the objects,
 * roads and refusals that result; others run on the content the game ships. The map number,
 * difficulty, side-map and gift flags are stored state, so a test sets them before it places a map
 * or asks for settings. Singletons such as RoundController::instan may still hold the map placed
 * before, so loops over several maps reset them first.
 */
#include <filesystem>
#include <fstream>

#include "BattlefieldWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/battlefield/map/CallMapToPlay.h"
#include "game/battlefield/map/Data_MapPlay_Parent.h"
#include "game/battlefield/map/MapCheckScene.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/battlefield/masks/MaskOnePlane.h"
#include "game/battlefield/walls/WallNotGunOver.h"
#include "game/enemies/kinds/Data_Enemy_Save.h"
#include "game/enemies/waves/ScriptableMapMorvane3.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/scenes/Scenes.h"

namespace fs = std::filesystem;
using game::Data_MapExpStar;
using game::Data_MapNormal;
using game::MapTemplate;
using game::RoundController;
using game::Sub_DataMapPlay;
using game::TypeRoadDraw;

namespace {

class MapLoadingTest : public BattlefieldWorld {
 protected:
  // Undoes UseAssets for tests that called it: the assets root goes back first, then the files are
  // deleted. An empty tempRoot_ means the normal assets were in use.
  void TearDown() override {
    if (!tempRoot_.empty()) {
      engine::Assets::SetRoot(previousRoot_);
      fs::remove_all(tempRoot_);
    }
    BattlefieldWorld::TearDown();
  }
  // A separate assets folder with the given files.
  void UseAssets(const std::vector<std::pair<std::string, std::string>>& files) {
    // Remembered for the teardown, so call this once per test; a second call would remember the
    // temporary folder instead.
    previousRoot_ = engine::Assets::Root();
    // The test's name in the path keeps tests apart, and what an earlier run left there is deleted
    // before writing.
    tempRoot_ = fs::temp_directory_path() /
                ("td-maps-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(tempRoot_);
    for (const auto& [rel, text] : files) {
      // An output stream does not create folders, so they are made first. The unnamed stream is
      // closed at the end of its statement, so the text is written out before the assets root is
      // switched.
      fs::create_directories((tempRoot_ / rel).parent_path());
      std::ofstream(tempRoot_ / rel) << text;
    }
    engine::Assets::SetRoot(tempRoot_.string());
  }
  fs::path tempRoot_;
  std::string previousRoot_;
};

// One spot in the normal set and two in the veryHard set: the count alone tells which set a test
// got.
constexpr const char* kSmallMap = R"({"nameMap": "Small",
  "roads": {"lanes": [{"kind": "land", "points": [[-2, 0], [2, 0]]}]},
  "spots": {"normal": [[0, 1]], "veryHard": [[0, -1], [1, -1]]}})";

TEST_F(MapLoadingTest, StartMoneyByMapDifficultyAndGiftMap) {
  struct Case {
    int map, difficulty, gift, money;
  };
  // Map 55 gives 9999 at difficulty 1 and at 3 alike, and the gift value makes no difference on
  // map 1. Numbers below the first map still give a sum: map 0 gets 350 at difficulty 1 and map -3
  // gets 700 at difficulty 2.
  for (const Case& c : {Case{1, 1, 1, 500}, Case{1, 1, 5, 500}, Case{1, 2, 1, 700}, Case{9, 1, 1, 350},
                        Case{12, 3, 5, 6000}, Case{19, 1, 1, 400}, Case{25, 2, 1, 900}, Case{30, 1, 1, 500},
                        Case{55, 1, 1, 9999}, Case{55, 3, 5, 9999}, Case{0, 1, 1, 350}, Case{-3, 2, 1, 700}})
    EXPECT_EQ(Data_MapNormal::MoneyBegin(c.map, c.difficulty, c.gift), c.money)
        << "map " << c.map << " difficulty " << c.difficulty << " gift " << c.gift;
}

TEST_F(MapLoadingTest, SettingsOfTheStoredMap) {
  // Map 61 lies one past the 60 campaign maps. Money and hearts still come back for it, while the
  // wave list is null and a log line tells of it, so callers have to test the pointer.
  Sub_DataMapPlay::SetDataMapPlay(61);
  EXPECT_EQ(engine::Settings::GetInt("LevelMapToPlay"), 61);
  Data_MapExpStar::SetTypeLevelPlay(3);
  Data_MapExpStar::SetPlayMapGift(true);
  game::IntityDataMapPlay s = Sub_DataMapPlay::GetIntityMapPlay();
  EXPECT_EQ(s.moneyBegin, 7500);
  EXPECT_EQ(s.heartMax, 20);
  EXPECT_EQ(s.levelMap, 61);
  EXPECT_EQ(s.dataCallEnemy, nullptr) << "no wave list for map 61, past the campaign";
  EXPECT_NE(debug_.find("Không load được từ resource levelMap: 61 str: MapNormal"), std::string::npos);

  Data_MapExpStar::SetMapBranch(true);
  EXPECT_EQ(Sub_DataMapPlay::GetIntityMapPlay().heartMax, 1) << "a side map has one heart";
  engine::Settings::DeleteKey("LevelMapToPlay");
  EXPECT_EQ(Sub_DataMapPlay::GetLevelMapPlay(), 1);
}

TEST_F(MapLoadingTest, TheWaveListComesFromTheFolderOfThePlayMode) {
  // The same map number has one wave in the campaign folder and two in the tournament folder, so
  // the number of waves shows which file was read.
  UseAssets(
      {{"DataO_CallEnemy/MapNormal/Map3.json", R"({"lisWave": [{"lisParaEnemyInWave": []}]})"},
       {"DataO_CallEnemy/Tournament/Map3.json",
        R"({"lisWave": [{"lisParaEnemyInWave": [{"enemyID": 111, "numberEnemy": 2}]}, {"lisParaEnemyInWave": []}]})"}});
  Sub_DataMapPlay::SetDataMapPlay(3);
  auto campaign = Sub_DataMapPlay::GetIntityMapPlay();
  ASSERT_NE(campaign.dataCallEnemy, nullptr);
  EXPECT_EQ(campaign.dataCallEnemy->lisWave.size(), 1u);
  auto* controller = engine::GameObject::Create("DataController")->AddComponent<game::DataController>();
  controller->modePlay = game::ModePlay::TOURNAMENT;
  auto tournament = Sub_DataMapPlay::GetIntityMapPlay();
  ASSERT_NE(tournament.dataCallEnemy, nullptr);
  EXPECT_EQ(tournament.dataCallEnemy->lisWave.size(), 2u);
}

TEST_F(MapLoadingTest, BadTemplatesAreRefusedNamingTheFault) {
  struct Case {
    const char* json;
    const char* fault;
  };
  // Each text is paired with a piece of the message it must cause. Tunnel points have to come in
  // an even number, so a single one is refused. The lane with step 0.0001 is 1800 units long and
  // would need about 18 million walk points.
  const Case cases[] = {
      {R"({"nameMap": "M", "roads": {"lanes": [{"kind": "land", "points": [[0, 0]]}]}, "spots": {"normal": [], "veryHard": []}})",
       "fewer than two control points"},
      {R"({"nameMap": "M", "roads": {"lanes": [{"kind": "land", "points": [[0, 0], {"pos": [1, 0], "flags": ["tunnel"]}, [2, 0]]}]}, "spots": {"normal": [], "veryHard": []}})",
       "odd count (1) of tunnel"},
      {R"({"nameMap": "M", "roads": {"lanes": [{"kind": "river", "points": [[0, 0], [1, 0]]}]}, "spots": {"normal": [], "veryHard": []}})",
       "unknown kind \"river\""},
      {R"({"nameMap": "M", "roads": {"lanes": [{"kind": "sky", "points": [[0, 0], {"pos": [1, 0], "flags": ["drop"]}, [2, 0]]}]}, "spots": {"normal": [], "veryHard": []}})",
       "drop point on a flying road"},
      {R"({"nameMap": "M", "roads": {"lanes": [{"kind": "land", "points": [{"pos": [0, 0], "flags": ["spawn"]}, [2, 0]]}]}, "spots": {"normal": [], "veryHard": []}})",
       "first point"},
      {R"({"nameMap": "M", "roads": {"lanes": [{"kind": "land", "points": [[0, 0], [1, "x"]]}]}, "spots": {"normal": [], "veryHard": []}})",
       "is not a number"},
      {R"({"nameMap": "M", "roads": {"lanes": [{"kind": "land", "points": [[0, 0], [1, 0]]}]}})", "no spots"},
      {R"({"nameMap": "M", "roads": {"lanes": [{"kind": "land", "step": 0.0001, "points": [[-900, 0], [900, 0]]}]}, "spots": {"normal": [], "veryHard": []}})",
       "walk points"},
      {R"({"nameMap": "M", "roads": {"lanes": []}, "spots": {"normal": [], "veryHard": []}})", "no lanes"},
      {R"({"roads": {}})", "no nameMap"},
      {R"([1, 2])", "not a JSON object"},
  };
  for (const Case& c : cases)
    EXPECT_NE(Refusal(c.json).find(c.fault), std::string::npos) << c.json << " -> " << Refusal(c.json);
  // A good map gives an empty text; without this check a helper that refused everything would
  // pass.
  EXPECT_EQ(Refusal(kSmallMap), "");
}

TEST_F(MapLoadingTest, BadWaveListsAreRefusedNamingTheFault) {
  struct Case {
    const char* json;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"enemyID": 120, "numberEnemy": 3}]}]})", "unknown enemy id 120"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"enemyID": 111, "numberEnemy": -1}]}]})", "numberEnemy"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"enemyID": 111, "numberEnemy": 1, "timeAppearTop": -2}]}]})",
       "timeAppearTop"},
      {R"({"lisWave": [{"lisParaEnemyInWave": [{"numberEnemy": 1}]}]})", "no integer enemyID"},
      {R"({"lisWave": [{}]})", "wave 0 has no lisParaEnemyInWave"},
      {R"({"waves": []})", "no lisWave"},
  };
  for (const Case& c : cases) {
    std::string fault;
    auto json = engine::Json::Parse(c.json);
    // The texts must parse as JSON, so that a refusal comes from the wave rules and not from the
    // parser.
    ASSERT_TRUE(json);
    EXPECT_FALSE(game::ScriptableMapMorvane3::FromJson(*json, &fault));
    EXPECT_NE(fault.find(c.fault), std::string::npos) << c.json << " -> " << fault;
  }
}

TEST_F(MapLoadingTest, RefusedFilesGiveOneLogLineAndNoTemplate) {
  UseAssets(
      {{"map/MapNormal/Map1.json", kSmallMap},
       {"map/MapNormal/Map2.json",
        R"({"nameMap": "Broken", "roads": {"lanes": [{"kind": "land", "points": [[0, 0]]}]}, "spots": {"normal": [], "veryHard": []}})"},
       {"map/MapNormal/Map3.json", "{ not json"},
       {"DataO_CallEnemy/MapNormal/Map1.json",
        R"({"lisWave": [{"lisParaEnemyInWave": [{"enemyID": 999, "numberEnemy": 1}]}]})"}});
  lines_.clear();
  // Three files are in the folder but one is registered: Map2 has a lane of one point and Map3 is
  // not JSON. The return value counts the templates registered, not the files found.
  EXPECT_EQ(MapTemplate::RegisterFolder("map/MapNormal"), 1);
  // The folder was given as MapNormal and is asked for here as mapnormal; the name has to be found
  // all the same.
  EXPECT_TRUE(engine::Engine::HasTemplate("map/mapnormal/Map1"));
  EXPECT_FALSE(engine::Engine::HasTemplate("map/mapnormal/Map2"));
  EXPECT_EQ(CountLogged("map/MapNormal/Map2"), 1);
  EXPECT_TRUE(Logged("Map template \"map/MapNormal/Map2\" refused: lane 0 (land) has fewer than two control points"));
  EXPECT_EQ(CountLogged("Map3"), 1);
  lines_.clear();
  EXPECT_EQ(game::ScriptableMapMorvane3::Load("DataO_CallEnemy/MapNormal/Map1"), nullptr);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("DataO_CallEnemy/MapNormal/Map1\" refused: wave 0: unknown enemy id 999"),
            std::string::npos);
}

TEST_F(MapLoadingTest, TheBattlePlacesTheSideMapOnlyWhenListed) {
  engine::Engine::RegisterTemplate("map/mapnormal/Map4", [](engine::GameObject& root) { root.SetName("Campaign4"); });
  engine::Engine::RegisterTemplate("map/mapnormalbranch/Map4", [](engine::GameObject& root) { root.SetName("Side4"); });
  Sub_DataMapPlay::SetDataMapPlay(4);
  // Registers the caller template anew with the given side-map list, instantiates it and returns
  // the name of the map it placed, or none. The list is captured by value because the template
  // function runs later, in Instantiate. The root names set above tell the campaign map from the
  // side map.
  auto place = [&](bool branch, std::vector<game::CallMapToPlay::MapBranch> listed) {
    Data_MapExpStar::SetMapBranch(branch);
    engine::Engine::RegisterTemplate("test/Call", [listed](engine::GameObject& root) {
      root.AddComponent<game::CallMapToPlay>()->lisObjMapBranch = listed;
    });
    engine::GameObject* call = engine::Engine::Instantiate("test/Call");
    engine::GameObject* map = call->GetComponent<game::CallMapToPlay>()->objMap.Get();
    return map ? map->Name() : std::string("none");
  };
  EXPECT_EQ(place(false, {{4}}), "Campaign4");
  EXPECT_EQ(place(true, {{4}}), "Side4");
  EXPECT_EQ(place(true, {{7}}), "Campaign4") << "not listed: the campaign template";
  Sub_DataMapPlay::SetDataMapPlay(8);
  EXPECT_EQ(place(false, {}), "none");
  EXPECT_TRUE(Logged("No map template \"map/mapnormal/Map8\" for map 8"));
}

TEST_F(MapLoadingTest, TheSpotSetFollowsTheDifficulty) {
  for (int difficulty : {1, 2, 3}) {
    Data_MapExpStar::SetTypeLevelPlay(difficulty);
    // Forgets the spots of the map from the pass before, so the map placed next provides its own.
    game::Control_LandPutCannon::instan.Reset();
    PlaceMap(kSmallMap);
    game::Control_LandPutCannon* spots = game::Control_LandPutCannon::instan.Get();
    ASSERT_NE(spots, nullptr);
    game::LandToPutCannon* use = spots->landUse.Get();
    ASSERT_NE(use, nullptr);
    // Difficulty 3 uses landNormal, which holds the two veryHard spots; 1 and 2 use landAll with
    // the single normal one. The member names do not follow the names in the map file, so go by
    // this line.
    EXPECT_EQ(use, difficulty == 3 ? spots->landNormal.Get() : spots->landAll.Get());
    EXPECT_EQ(use->lisLand.size(), difficulty == 3 ? 2u : 1u);
    EXPECT_FALSE(use->gameObject->ActiveSelf()) << "no spot shows until placing asks";
    spots->OnOffThis(true);
    EXPECT_TRUE(use->gameObject->ActiveSelf());
    EXPECT_TRUE(use->lisLand[0]->ActiveInHierarchy());
    game::LandToPutCannon* other = difficulty == 3 ? spots->landAll.Get() : spots->landNormal.Get();
    // A spot of the other set has no id in this one and gives -1. An index outside the list, here
    // 5 or -1, gives null.
    EXPECT_EQ(use->GetIDLand(other->lisLand[0].Get()), -1);
    EXPECT_EQ(use->GetIDLand(use->lisLand[0].Get()), 0);
    EXPECT_EQ(use->GetObjLandCanPut(5), nullptr);
    EXPECT_EQ(use->GetObjLandCanPut(-1), nullptr);
    spots->OnOffThis(false);
    EXPECT_FALSE(use->lisLand[0]->ActiveSelf());
  }
}

TEST_F(MapLoadingTest, ThePreviewShowsTheSpotArtOfTheDifficultyAndBuildsNoRoads) {
  engine::Engine::RegisterScene("ChooseMap", [] {});
  // The map is placed as a preview because this scene is the current one, so it must be loaded
  // before PlaceMap.
  World().LoadSceneImmediately("ChooseMap");
  Data_MapExpStar::SetTypeLevelPlay(3);
  engine::GameObject* map = PlaceMap(kSmallMap);
  auto* check = map->GetComponent<game::MapCheckScene>();
  ASSERT_NE(check, nullptr);
  check->OnLandInSceneChooseMap();
  // Entry 0 is the art of the normal spots and entry 1 that of the veryHard set; difficulty 3
  // shows entry 1, placed at z -0.5.
  EXPECT_FALSE(check->arrObjLand[0]->ActiveSelf());
  EXPECT_TRUE(check->arrObjLand[1]->ActiveSelf());
  EXPECT_EQ(check->arrObjLand[1]->transform->LocalPosition(), engine::Vector3(0, 0, -0.5f));
  RoundController* r = check->roundControScript.Get();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->lisRoadLand.empty()) << "a preview builds no roads";
  EXPECT_FALSE(r->gameObject->ActiveSelf());
  Frame();
  EXPECT_EQ(check->arrSr[0]->SortingOrder(), 0) << "the preview flattens the art";
}

TEST_F(MapLoadingTest, TheTemplateBuildsItsObjectsOnTheirLayers) {
  // The map stands at x 1, so its boxes and outlines shift by 1: the ground box centred on 0,2 is
  // found at 1,2 and the wall at 3,2 is found at 4,2.
  engine::GameObject* map = PlaceMap(R"({"nameMap": "Layers", "position": [1, 0, 0],
    "roads": {"lanes": [{"kind": "seaDropSoldier2", "points": [[0, -3], [3, -3]]},
                        {"kind": "land", "points": [[-2, 0], [2, 0]]}]},
    "spots": {"normal": [], "veryHard": []},
    "putCannon": [{"box": [0, 2, 2, 1]}],
    "walls": [{"layer": "WallNotGunThrough", "box": [3, 2, 1, 1]}, {"layer": "WallEnemy", "polygon": [[4, 4], [5, 4], [5, 5]]}],
    "terrainMasks": [{"outline": [[-4, -4], [-3, -4], [-3, -3]]}]})");
  ASSERT_NE(map, nullptr);
  using game::Static_Function;
  using game::TypeLayer;
  // Looks for a collider on one layer only, so overlapping shapes on other layers cannot answer
  // for it.
  auto at = [](float x, float y, TypeLayer layer) {
    return engine::Physics2D::OverlapPoint({x, y}, engine::LayerMask{Static_Function::GetMask(layer)});
  };
  ASSERT_NE(at(1, 2, TypeLayer::PutCannon), nullptr) << "ground follows the map's position";
  engine::Collider2D* wall = at(4, 2, TypeLayer::WallNotGunThrough);
  ASSERT_NE(wall, nullptr);
  auto* flash = wall->gameObject->GetComponent<game::WallNotGunOver>();
  ASSERT_NE(flash, nullptr) << "every tower-fire wall can flash";
  EXPECT_TRUE(flash->srWall);
  // In the map's own coordinates this is 4.8,4.2, inside the triangle 4,4 to 5,4 to 5,5.
  EXPECT_NE(at(5.8f, 4.2f, TypeLayer::WallEnemy), nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({-2.8f, -3.8f}), nullptr) << "a mask outline blocks nothing";
  EXPECT_NE(map->GetComponentInChildren<game::MaskTerrain::MaskOnePlane>(), nullptr);
  // The road registry is the first child of the map's first child; a change in the order of the
  // template's objects breaks this path.
  engine::Transform* registry = map->transform->GetChild(0)->GetChild(0);
  EXPECT_EQ(registry->GetChild(0)->gameObject->GetComponent<game::DrawPath>()->typeRoadDraw,
            TypeRoadDraw::seaDropSoldier2)
      << "boat lanes are the registry's own children";
  EXPECT_EQ(RoundController::instan->lisRoadSeaDropSoldier[1].size(), 1u);
}

TEST_F(MapLoadingTest, AWaveListWrittenAsJsonReadsBack) {
  game::ScriptableMapMorvane3 list;
  // The second wave stays empty to show that a wave without enemies survives the trip instead of
  // being dropped.
  list.lisWave.resize(2);
  list.lisWave[0].lisParaEnemyInWave = {game::ParameterSortEnemy(111, 10, 1.5f, 0.0f),
                                        game::ParameterSortEnemy(331, 3, 1.0f, 4.0f)};
  std::string fault;
  auto back = game::ScriptableMapMorvane3::FromJson(*engine::Json::Parse(engine::Json::ToText(list)), &fault);
  ASSERT_TRUE(back) << fault;
  ASSERT_EQ(back->lisWave.size(), 2u);
  ASSERT_EQ(back->lisWave[0].lisParaEnemyInWave.size(), 2u);
  const auto& e = back->lisWave[0].lisParaEnemyInWave[1];
  EXPECT_EQ(e.enemyID, 331);
  EXPECT_EQ(e.numberEnemy, 3);
  EXPECT_FLOAT_EQ(e.timeAppearEnemy, 1.0f);
  EXPECT_FLOAT_EQ(e.timeAppearTop, 4.0f);
  EXPECT_TRUE(back->lisWave[1].lisParaEnemyInWave.empty());
}

// The content the game ships: every map and wave file loads, each map's waves have roads
// for their enemies' terrains, and the campaign counts its maps.
TEST_F(MapLoadingTest, ShippedMapsAndWaveListsLoadAndFitTogether) {
  // The campaign's maps and side maps as the map design tool's plan lists them.
  constexpr int kMaps = 60;
  // Must match the side-map files that are shipped, since the number of registered templates is
  // compared with its size. Adding a side map means adding it here.
  const std::vector<int> sideMaps = {1, 8, 14, 20, 26, 38, 47, 57};
  EXPECT_EQ(MapTemplate::RegisterFolder("map/MapNormalBranch"), static_cast<int>(sideMaps.size()));
  EXPECT_EQ(MapTemplate::RegisterFolder("map/MapNormal"), kMaps);
  game::LoadMapFromResource::ResetCount();
  EXPECT_EQ(game::LoadMapFromResource::GetNumberMapNormal(), kMaps);
  EXPECT_EQ(game::LoadMapFromResource::GetMapNormal(3), "Map/MapNormal/Map3");
  EXPECT_EQ(game::LoadMapFromResource::GetMapNormal(kMaps + 1), "");
  struct Play {
    std::string map, waves;
  };
  // Holds 73 pairs in the end: 5 tournament lists on campaign maps, 8 side maps with the campaign
  // list of the same number, and the 60 campaign maps with their own lists.
  std::vector<Play> plays;
  for (int n : {1, 9, 15, 22, 27})
    plays.push_back({"map/MapNormal/Map" + std::to_string(n), "DataO_CallEnemy/Tournament/Map" + std::to_string(n)});
  for (int n : sideMaps)
    plays.push_back({"map/MapNormalBranch/Map" + std::to_string(n), "DataO_CallEnemy/MapNormal/Map" + std::to_string(n)});
  for (int n = 1; n <= kMaps; ++n)
    plays.push_back({"map/MapNormal/Map" + std::to_string(n), "DataO_CallEnemy/MapNormal/Map" + std::to_string(n)});
  for (const Play& p : plays) {
    auto waves = game::ScriptableMapMorvane3::Load(p.waves);
    ASSERT_NE(waves, nullptr) << p.waves;
    EXPECT_GE(waves->lisWave.size(), 6u) << p.waves;
    // Reset so that the check further down proves that this map set its own controller.
    RoundController::instan.Reset();
    engine::GameObject* map = engine::Engine::Instantiate(p.map);
    ASSERT_NE(map, nullptr) << p.map;
    ASSERT_NE(RoundController::instan.Get(), nullptr);
    for (const auto& wave : waves->lisWave)
      for (const auto& entry : wave.lisParaEnemyInWave) {
        game::TypeTerrain t = game::Data_Enemy_Save::GetIntityEnemy(entry.enemyID).typeTerrain;
        // Land wins over sea, and whatever is neither needs a sky road, so an enemy marked as both
        // land and sea is checked against land.
        TypeRoadDraw kind = t.isLand ? TypeRoadDraw::land : (t.isSea ? TypeRoadDraw::sea : TypeRoadDraw::sky);
        EXPECT_GT(RoundController::GetIndexMaxOnRoadType(kind), 0) << p.map << " has no road for " << entry.enemyID;
      }
    EXPECT_FALSE(map->GetComponent<game::MapCheckScene>()->arrObjLand[0].Get() == nullptr);
    engine::Engine::Destroy(map);
    Frame();
  }
}

}  // namespace

namespace {

TEST_F(MapLoadingTest, TheBattleSceneBuildsTheStoredMap) {
  game::RegisterScenes();
  // The scene picks its map by the stored number while it builds, so the number is set before the
  // load.
  Sub_DataMapPlay::SetDataMapPlay(3);
  World().LoadSceneImmediately("PlayGame");
  RoundController* r = RoundController::instan.Get();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->transform->Root()->gameObject->Name(), "Map3");
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::land), 1);
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::sea), 1);
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::seaDropSoldier1), 1);
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::landDropSoldier1), 1);
  ASSERT_NE(game::Control_LandPutCannon::instan.Get(), nullptr);
  EXPECT_EQ(game::Control_LandPutCannon::instan->landUse->lisLand.size(), 10u);
  Frames(3);
  EXPECT_NE(RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::sea), nullptr);
}

TEST_F(MapLoadingTest, AWallPictureCoversItsWholeBox) {
  engine::GameObject* map = PlaceMap(R"({"nameMap": "Walls",
    "roads": {"lanes": [{"kind": "land", "points": [[-2, 0], [2, 0]]}]},
    "spots": {"normal": [], "veryHard": []},
    "walls": [{"layer": "WallNotGunThrough", "box": [3, 2, 2.5, 0.5]}]})");
  ASSERT_NE(map, nullptr);
  // The box is 2.5 wide around x 3 and reaches from 1.75 to 4.25. The point at 4.1 is near its
  // right end, so a much narrower collider would not be hit.
  engine::Collider2D* wall = engine::Physics2D::OverlapPoint(
      {4.1f, 2}, engine::LayerMask{game::Static_Function::GetMask(game::TypeLayer::WallNotGunThrough)});
  ASSERT_NE(wall, nullptr);
  auto* sr = wall->gameObject->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  // In sliced mode the picture is drawn at Size() and not at its own size, so that size has to
  // equal the box.
  EXPECT_EQ(sr->DrawMode(), engine::SpriteDrawMode::Sliced);
  EXPECT_FLOAT_EQ(sr->Size().x, 2.5f);
  EXPECT_FLOAT_EQ(sr->Size().y, 0.5f);
}

}  // namespace
