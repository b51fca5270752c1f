/*
 * Builds the resource paths of sound clips and, in Load(), turns a list of such paths into clips.
 * An enemy id is first mapped to a sound family by the table in Families(), and the family's row
 * then names its appear and die clips. All() gathers the paths from the tables and functions here
 * once, and ByName() searches that list, so a clip must be in it to be found by name.
 */
#include "game/presentation/art/GameClips.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace game::GameClips {

namespace {

// Drives the tower part of All(). TowerGun() has its own range test, so a new kind needs both
// places changed.
constexpr int kTowerKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 106};

// One family's clip names, given without the "Enemy/" folder, and the enemy ids that use them. The
// ids must not be empty, since All() takes the first one to stand for the family.
struct FamilyRow {
  EnemyFamily family;
  const char* appear;
  const char* die;
  std::vector<int> ids;
};

// FamilyOf() takes the first row that holds an id, so an id should stand in one row only. The
// Soldier row comes first because RowOf() falls back on the first row.
const std::vector<FamilyRow>& Families() {
  static const std::vector<FamilyRow> rows = {
      {EnemyFamily::Soldier, "SoldierAppear", "SoldierDie", {111, 112, 113, 114, 115, 1117, 1122, 1124}},
      {EnemyFamily::Vehicle, "VehicleAppear", "VehicleDie", {116}},
      {EnemyFamily::Tank, "TankAppear", "TankDie", {117, 118, 119, 1110, 1111, 1114, 1115, 1128, 1129}},
      {EnemyFamily::Walker, "WalkerAppear", "WalkerDie", {1112, 1113}},
      {EnemyFamily::Bomb, "BombAppear", "BombDie", {1123}},
      {EnemyFamily::BossLand, "BossLandAppear", "BossLandDie", {1116, 1118, 1119, 1120, 1121, 1125, 1126, 1127}},
      {EnemyFamily::Boat, "BoatAppear", "BoatDie", {221, 222, 223, 225, 226, 227, 228}},
      {EnemyFamily::BossSea, "BossSeaAppear", "BossSeaDie", {224}},
      {EnemyFamily::Plane, "PlaneAppear", "PlaneDie", {331, 333, 334, 335, 336, 337, 338}},
      // An airship goes down like a plane.
      {EnemyFamily::Airship, "AirshipAppear", "PlaneDie", {332}},
      {EnemyFamily::BossFly, "BossFlyAppear", "BossFlyDie", {339, 3310}},
  };
  return rows;
}

// Each family has a row now, so the fallback at the end is reached only by a value added to the
// enum without one; it then sounds like a soldier.
const FamilyRow& RowOf(EnemyFamily family) {
  for (const FamilyRow& r : Families()) {
    if (r.family == family) return r;
  }
  return Families().front();
}

// Clips with fixed names that no function here builds. They reach All(), and through it ByName(),
// only by standing in this list.
constexpr const char* kInterface[] = {
    "Ui/Click",
    "Ui/ClickNotOk",
    "Ui/DoorClose",
    "Ui/DoorOpen",
    "Ui/Text",
    "Ui/Unlock",
    "Ui/Star",
    "Ui/Scale",
    "Ui/HeroFinish",
    "Ui/UpFinish",
    "Battle/ShipLand",
    "Battle/ShipTakeOff",
    "Board/BuyItemOk",
    "Board/ClickUp",
    "Board/NextWave",
    "Board/LastWave",
    "Board/AppearEnemy",
    "Board/NotShowUp",
    "Board/OffBoard",
    "Board/BuyHeroOk",
    "Board/ChooseHero",
    "Board/HeroToBuy",
    "Board/OffBoardHero",
    "Board/ResetOk",
    "Board/SelectHeroToUse",
    "Board/UpLevelAllOk",
    "Board/UpNumberOk",
    "Board/GiftOpen",
    "Board/WheelSpin",
    "Board/WheelStop",
    "Board/ExpPlus",
    "Board/ExpMinus",
    "Board/ZulonPlus",
    "Board/ZulonMinus",
    "Board/Win",
    "Board/Defeat",
    "Board/RobotPutFinish",
    "Board/LoadSkillFinish",
    "Board/Skill",
    "Board/AttackSkill",
    "Hero/HeroGun",
    "Hero/HeroLaser",
    "Hero/HeroRocket",
    "Hero/HeroFlameLoop",
    "Hero/HeroDie",
    "Hero/HeroHatch",
    "Hero/SkillRobot",
    "Hero/SkillFireDrop",
    "Hero/SkillBlades",
    "Hero/SkillArmour",
    "Hero/SkillBeam",
    "Hero/SkillVolley",
    "Hero/SkillLight",
    "Hero/SkillBarrage",
    "Hero/SkillBlast",
    "Hero/SkillReady",
    "Tower/Sell",
    "Tower/Upgrade",
    "Tower/FixHeart",
    "Tower/MoveCannon",
    "Tower/HellFire",
    "Tower/AutoHellFire",
    "Tower/TargetNearest",
    "Tower/TargetNearExitMost",
    "Tower/TargetFar",
    "Tower/TargetWeakest",
    "Tower/TargetStrongest",
    "Tower/TargetLand",
    "Tower/TargetSea",
    "Tower/TargetFly",
    "Tower/Appear",
    "Tower/Die",
    "Tower/RocketExplose",
    "Tower/BombExplose",
    "Enemy/GunMachine",
    "Enemy/GunRocket",
    "Enemy/RocketBlast",
    "Enemy/GunLaserLoop",
    "Enemy/BossAttack",
    "Item/BomberPass",
    "Item/BombBlast",
    "Item/WheelRoll",
    "Item/WheelStrike",
    "Item/StormCall",
    "Item/StormStrike",
    "Item/BombFuse",
    "Item/MineBlast",
    "Item/FreezeBurst",
    "Item/HellfireArea",
    "DirectionEnemy/EnemyComing",
    "DirectionEnemy/CallEnemy",
};

}  // namespace

std::string Path(const std::string& name) { return "Sound/" + name; }

// Kind 106 is tested before the range check, which would otherwise refuse it: 106 gives
// "Sound/Tower/GunItem6", 4 gives "Sound/Tower/Gun4" and 11 an empty string.
std::string TowerGun(int kind) {
  if (kind == 106) return Path("Tower/GunItem6");
  if (kind < 1 || kind > 10) return {};
  return Path("Tower/Gun" + std::to_string(kind));
}

// An empty string is the sign that a kind has no loop, and All() relies on it to skip the kind.
std::string TowerGunLoop(int kind) {
  if (kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 9)
    return Path("Tower/GunLoop" + std::to_string(kind));
  return {};
}

// An unknown id still gets a family, so EnemyAppear() and EnemyDie() always have a row to read.
// The warning is logged on each call, not once per id.
EnemyFamily FamilyOf(int enemyId) {
  for (const FamilyRow& r : Families()) {
    if (std::find(r.ids.begin(), r.ids.end(), enemyId) != r.ids.end()) return r.family;
  }
  engine::Log::Warning("GameClips: enemy id " + std::to_string(enemyId) + " is no kind; soldier sounds used");
  return EnemyFamily::Soldier;
}

std::string EnemyAppear(int enemyId) { return Path(std::string("Enemy/") + RowOf(FamilyOf(enemyId)).appear); }

// Two lookups, id to family and family to row. For 332 they give Airship and then "PlaneDie", so
// the path is "Sound/Enemy/PlaneDie".
std::string EnemyDie(int enemyId) { return Path(std::string("Enemy/") + RowOf(FamilyOf(enemyId)).die); }

// The scene name becomes part of the file name, and its letter case must match: "PlayGame" gives
// "Sound/Music/Music_PlayGame_1" and "Sound/Music/Music_PlayGame_2", while "playgame" gives no
// tracks.
std::vector<std::string> SceneMusic(const std::string& scene) {
  if (scene != "StartGame" && scene != "ChooseMap" && scene != "PlayGame") return {};
  return {Path("Music/Music_" + scene + "_1"), Path("Music/Music_" + scene + "_2")};
}

std::vector<std::string> Map1Intro() { return {Path("Music/Music_Map1_Intro")}; }

std::vector<std::string> Map1Battle() { return {Path("Music/Music_Map1_Battle1"), Path("Music/Music_Map1_Battle2")}; }

std::string MusicVictory() { return Path("Music/Music_Victory"); }

std::string MusicDefeat() { return Path("Music/Music_Defeat"); }

// Built on the first call and kept, so the reference stays good for the whole run. The order
// matters to ByName(), which returns the first match.
const std::vector<std::string>& All() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v;
    for (const char* name : kInterface) v.push_back(Path(name));
    for (int kind : kTowerKinds) {
      v.push_back(TowerGun(kind));
      if (!TowerGunLoop(kind).empty()) v.push_back(TowerGunLoop(kind));
    }
    for (const FamilyRow& r : Families()) {
      // The first id stands for its whole family, because the ids of a row share both clips.
      for (const std::string& p : {EnemyAppear(r.ids.front()), EnemyDie(r.ids.front())}) {
        // Two families may share a clip: "PlaneDie" is added by the Plane row and met again in the
        // Airship row, where this check drops it.
        if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
      }
    }
    for (const char* scene : {"StartGame", "ChooseMap", "PlayGame"}) {
      for (const std::string& p : SceneMusic(scene)) v.push_back(p);
    }
    for (const std::string& p : Map1Intro()) v.push_back(p);
    for (const std::string& p : Map1Battle()) v.push_back(p);
    v.push_back(MusicVictory());
    v.push_back(MusicDefeat());
    return v;
  }();
  return all;
}

// Scans the whole list and lowers each name anew, so a caller that needs a clip often should keep
// the path. "click" finds "Sound/Ui/Click".
std::string ByName(const std::string& name) {
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const std::string want = lower(name);
  for (const std::string& p : All()) {
    // Compares only what follows the last slash, so a name that includes its folder, such as
    // "Ui/Click", finds nothing. If two clips in different folders shared a last part, the earlier
    // one in All() would win.
    if (lower(p.substr(p.find_last_of('/') + 1)) == want) return p;
  }
  return {};
}

// The result has one entry per path, repeats included, so clips[i] belongs to paths[i].
std::vector<engine::AudioClipPtr> Load(const std::vector<std::string>& paths) {
  std::vector<engine::AudioClipPtr> clips;
  clips.reserve(paths.size());
  for (const std::string& p : paths) clips.push_back(engine::AudioClip::Load(p));
  return clips;
}

}  // namespace game::GameClips
