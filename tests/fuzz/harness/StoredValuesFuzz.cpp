#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "FuzzWorld.h"
#include "engine/storage/Settings.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/foundation/store/Data_CircleWhell.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/scenes/Scenes.h"

namespace {

// The game's start: the start-up scene until the title is open, the map screen, then a
// battle of map 2 for a few seconds. False, with the reason, when one does not come.
bool StartAndPlay(fuzz::World& world, std::string* fault) {
  game::RegisterScenes();
  world.Engine().LoadSceneImmediately(game::kStartupScene);
  for (int i = 0;
       i < 600 && !(engine::Engine::ActiveSceneName() == "StartGame" && game::Sub_DoorLoading::IsOpenFinish()); ++i)
    world.Engine().StepFrames(1);
  if (engine::Engine::ActiveSceneName() != "StartGame") {
    *fault = "the title did not open";
    return false;
  }
  world.Engine().StepFrames(15);
  // The map screen reads every map's stars, the heroes, the offers and the wheel.
  world.Engine().LoadSceneImmediately("ChooseMap");
  world.Engine().StepFrames(30);
  if (engine::Engine::ActiveSceneName() != "ChooseMap") {
    *fault = "the map screen did not open";
    return false;
  }
  game::BattleDriver::Battle battle(world.Engine());
  if (!battle.Load(game::BattleDriver::BattleSetup(2, 1, 7), fault)) return false;
  while (battle.GameSeconds() < 3.0 && !battle.Ended()) battle.Step();
  return true;
}

// Every key the start and a battle read from a fresh store, found by watching the reads.
const std::vector<std::string>& KeysTheGameReads() {
  static const std::vector<std::string> keys = [] {
    std::set<std::string> seen;
    fuzz::World world;
    engine::Settings::ObserveReadsForTesting([&seen](const std::string& key) { seen.insert(key); });
    std::string fault;
    StartAndPlay(world, &fault);
    engine::Settings::ObserveReadsForTesting(nullptr);
    return std::vector<std::string>(seen.begin(), seen.end());
  }();
  return keys;
}

// Reads the next byte of the input, 0 past its end.
struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t Next() { return at < size ? data[at++] : 0; }
  uint32_t Next32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | Next();
    return v;
  }
};

// One extreme value for a key, chosen by the input.
void Put(const std::string& key, Bytes& in) {
  const uint8_t choice = in.Next() % 20;
  switch (choice) {
    case 0:
      break;  // left missing
    case 1:
      engine::Settings::SetInt(key, std::numeric_limits<int>::max());
      break;
    case 2:
      engine::Settings::SetInt(key, std::numeric_limits<int>::min());
      break;
    case 3:
      engine::Settings::SetInt(key, -1);
      break;
    case 4:
      engine::Settings::SetInt(key, 0);
      break;
    case 5:
      engine::Settings::SetInt(key, 1);
      break;
    case 6:
      engine::Settings::SetInt(key, 1000000000);
      break;
    case 7:
      engine::Settings::SetInt(key, static_cast<int>(in.Next32()));
      break;
    case 8:
      engine::Settings::SetFloat(key, std::numeric_limits<float>::quiet_NaN());
      break;
    case 9:
      engine::Settings::SetFloat(key, std::numeric_limits<float>::infinity());
      break;
    case 10:
      engine::Settings::SetFloat(key, -std::numeric_limits<float>::infinity());
      break;
    case 11:
      engine::Settings::SetFloat(key, -3.0e38f);
      break;
    case 12:
      engine::Settings::SetFloat(key, 3.0e38f);
      break;
    case 13: {
      const uint32_t bits = in.Next32();
      float f = 0.0f;
      std::memcpy(&f, &bits, sizeof f);
      engine::Settings::SetFloat(key, f);
      break;
    }
    case 14:
      engine::Settings::SetString(key, "");
      break;
    case 15:
      engine::Settings::SetString(key, "-99999999999999999999");
      break;
    case 16:
      engine::Settings::SetString(key, "not a number \xff\xfe");
      break;
    case 17:
      engine::Settings::SetString(key, std::string(10000, '9'));
      break;
    case 18:
      engine::Settings::SetString(key, "NaN");
      break;
    default: {
      std::string text;
      for (uint8_t n = in.Next() % 32; n > 0; --n) text.push_back(static_cast<char>(in.Next()));
      engine::Settings::SetString(key, text);
    }
  }
}

// What a victory, the shop and the wheel do with the stored balances and stars: each adds
// to what is stored, so an extreme stored value meets every sum. A gift either arrives whole
// or, when the sum would leave the stored range, is refused and the balance stays.
void RewardsOnTheStore() {
  using game::Data_MapExpStar;
  using game::Data_MoneyGame;
  for (int amount : {45, -200, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    const long long before = Data_MoneyGame::GetZulon();
    bool accepted = false;
    Data_MoneyGame::AddZulon(amount, [&accepted](bool ok) { accepted = ok; });
    const long long after = Data_MoneyGame::GetZulon();
    fuzz::Check(accepted ? after == before + amount : after == before, "stored values: a Zulon change half made");
  }
  Data_MoneyGame::AddMoney(25);
  Data_MoneyGame::AddMoney(-50);
  Data_MapExpStar::AddExp(60);
  Data_MapExpStar::AddExp(std::numeric_limits<int>::min());
  game::Data_CircleWhell::AddTickit(1);
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    Data_MapExpStar::TotalStarInTypeMap(difficulty);
    Data_MapExpStar::GetMapNotEnough5Star(difficulty);
    Data_MapExpStar::GetMapMax(difficulty);
  }
  Data_MapExpStar::SetStarMap(Data_MapExpStar::GetMapCurrent(), 3);
  Data_MapExpStar::CheckOpenNewMap();
  Data_MapExpStar::GetTotalStar();
  Data_MapExpStar::RateHeartEnemyDefault();
  Data_MapExpStar::GetTypeLand();
  Data_MoneyGame::GetXZulonVip();
}

}  // namespace

// Every key the game reads at its start and in a battle, set to an extreme, negative, huge,
// non-numeric or missing value (one input byte per key, in key order); then the start-up to
// the open title and a battle.
int StoredValuesFuzz(const uint8_t* data, size_t size) {
  const std::vector<std::string>& keys = KeysTheGameReads();
  fuzz::World world;
  Bytes in{data, size};
  for (const std::string& key : keys) Put(key, in);
  std::string fault;
  if (!StartAndPlay(world, &fault)) fuzz::Fail("stored values: " + fault);
  RewardsOnTheStore();
  return 0;
}
