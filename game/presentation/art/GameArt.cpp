/*
 * Turns kinds, ids, states and names into resource path strings; no picture is loaded or looked up
 * here. Functions that take a kind or an id check it first and give an empty string on a miss,
 * while those that take only a name append it to a folder, so a misspelt name still yields a path.
 * All() builds its list from the tables here through these same functions, so a new table entry is
 * listed without further code.
 */
#include "game/presentation/art/GameArt.h"

#include <algorithm>

namespace game::GameArt {

namespace {

// Read by All() alone: HudIcon() does not check its argument against these names, and the same
// holds for the other name tables.
constexpr const char* kHudIcons[] = {"Money",       "Heart",       "Wave",      "Star",      "Exp",
                                     "Zulon",       "TargetLand",  "TargetSea", "TargetFly", "Difficulty1",
                                     "Difficulty2", "Difficulty3", "Hero",      "HellFire",  "HellFireOn",
                                     "Pause",       "Resume",      "Speed1",    "Speed2"};
constexpr const char* kProjectiles[] = {"Bullet",         "Rocket",        "SlowBall",    "SlowBomb",
                                        "Flame",          "HealOrb",       "BulletEnemy", "BeamLaser",
                                        "BeamMultiLaser", "BeamLightning", "RocketEnemy", "BeamEnemyLaser"};
constexpr const char* kShots[] = {"BeamLaser",       "BeamMultiLaser", "BeamLightning", "Bolt",        "RaySlow",
                                  "RayFire",         "TrailSide",      "Rocket",        "RocketNose",  "RocketFlame",
                                  "Blast",           "Shell",          "BallGlow",      "BallCore",    "RingLightning",
                                  "RingHeal",        "FirePatch",      "MuzzleFlash",   "GunBarrel",   "BeamEnemy",
                                  "BeamEnemyTurret", "BulletEnemy",    "RocketEnemy",   "MuzzleEnemy", "LockWave",
                                  "LockLit",         "LockDim",        "FlagOpen",      "FlagLocked"};
constexpr const char* kMarks[] = {"Padlock",      "MoveArrows",  "Pedestal",    "HellFireGlow", "BurnFlame",
                                  "HealCharge1",  "HealCharge2", "HealCharge3", "AimDot",       "AimDotHot",
                                  "GroundShadow", "ShieldPlate", "CallSpark",   "SuperGun",     "SuperGunHot",
                                  "GuideCircle",  "GuideArrow"};
// Item 6 is left out because Item(6) gives Tower(106, 0), which All() already lists through its
// tower loop; adding it here would send it to an Art/Items path instead.
constexpr int kItems[] = {1, 2, 3, 4, 5, 7, 8, 111, 112};
constexpr const char* kItemParts[] = {"Mine",    "Ring",    "SweepIce", "SweepFire", "Bomb",    "StrikeBlast",
                                      "Reload1", "Reload2", "Reload3",  "Reload4",   "Reload5", "Hand"};
constexpr const char* kScreens[] = {"TitleBg1", "TitleBg2", "TitleBg3", "MapBg", "AlarmEdge", "SpaceShip", "StoryLeader"};
constexpr const char* kBosses[] = {"BossMap30", "BossMap54", "Bullet54", "LazerRoketPart", "Wreck"};
constexpr const char* kFieldPictures[] = {"map/Land",      "map/Wall",     "map/BgGrass",
                                          "map/BgHarbour", "map/BgDesert", "map/BgCoast"};

// The one kind drawn in two looks.
constexpr int kTwoLooks = 111;

// A search rather than a range test, because the kinds jump from 10 to 106 and 11 to 105 must be
// refused.
bool IsTowerKind(int kind) {
  const auto& k = TowerKinds();
  return std::find(k.begin(), k.end(), kind) != k.end();
}

}  // namespace

// Built on the first call and kept for the whole run, so callers may hold on to the reference.
// Tower() accepts exactly these kinds, and All() lists them in this order.
const std::vector<int>& TowerKinds() {
  static const std::vector<int> kinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 106};
  return kinds;
}

// The ids come in runs with gaps, and the list is not in rising order: 221 follows 1129. Lookups
// therefore have to scan it, as Enemy() does; a binary search would miss ids.
const std::vector<int>& EnemyIds() {
  static const std::vector<int> ids = [] {
    std::vector<int> v;
    for (int i = 111; i <= 119; ++i) v.push_back(i);
    for (int i = 1110; i <= 1129; ++i) v.push_back(i);
    for (int i = 221; i <= 228; ++i) v.push_back(i);
    for (int i = 331; i <= 339; ++i) v.push_back(i);
    // The tenth id of the 331 run is 3310, not 340, so the loop above cannot reach it.
    v.push_back(3310);
    return v;
  }();
  return ids;
}

// The kind picks the file stem, the level its suffix and the layer a last suffix that Whole leaves
// off. Tower(3, 9, TowerLayer::Turret) gives "Art/Towers/Cannon3_L4_Turret", and Tower(106, 0)
// gives "Art/Towers/CannonItem6_L0".
std::string Tower(int kind, int level, TowerLayer layer) {
  if (!IsTowerKind(kind)) return {};
  // An odd level is pinned, not refused as an unknown kind is: -1 becomes 0 and 7 becomes 4.
  const int lv = std::clamp(level, 0, 4);
  std::string path = "Art/Towers/" + (kind == 106 ? std::string("CannonItem6") : "Cannon" + std::to_string(kind)) +
                     "_L" + std::to_string(lv);
  if (layer == TowerLayer::Base) path += "_Base";
  if (layer == TowerLayer::Turret) path += "_Turret";
  return path;
}

std::string Enemy(int enemyId, int look) {
  const auto& ids = EnemyIds();
  if (std::find(ids.begin(), ids.end(), enemyId) == ids.end()) return {};
  const std::string path = "Art/Enemies/Enemy" + std::to_string(enemyId);
  // Only 111 with look 1 gets the suffix, as "Art/Enemies/Enemy111_Look1". Other looks of 111, and
  // look 1 of another id, fall back to the plain picture, so Enemy(112, 1) gives
  // "Art/Enemies/Enemy112".
  return enemyId == kTwoLooks && look == 1 ? path + "_Look1" : path;
}

// The table is tried first, then the special case of 6, and what is left is empty: Item(7) gives
// "Art/Items/Item7" and Item(9) gives "".
std::string Item(int id) {
  for (int item : kItems) {
    if (item == id) return "Art/Items/Item" + std::to_string(id);
  }
  // The supergun is placed as a tower.
  if (id == 6) return Tower(106, 0);
  return {};
}

std::string Boss(const std::string& name) { return "Art/Bosses/" + name; }

// There is no picture of the whole turret, so Whole gives the same path as Turret.
std::string EnemyTurret(TowerLayer layer) {
  return layer == TowerLayer::Base ? "Art/Enemies/EnemyTurret_Base" : "Art/Enemies/EnemyTurret_Turret";
}

// The check runs before the name is asked for, so a value cast from an int outside the enum ends
// as an empty path.
std::string Efx(TypeEfx kind) {
  if (!IsTypeEfx(kind)) return {};
  return "Art/Efx/" + TypeEfxName(kind);
}

std::string HudIcon(const std::string& name) { return "Art/Hud/" + name; }

std::string Button(ButtonState state, bool round) {
  // Empty for Normal, because the two shapes name that state differently: the round one leaves it
  // off ("ButtonRound"), the other spells it out ("ButtonNormal"). Pressed gives
  // "ButtonRoundPressed" and "ButtonPressed".
  const char* s = state == ButtonState::Pressed ? "Pressed" : state == ButtonState::Disabled ? "Disabled" : "";
  if (round) return std::string("Art/Buttons/ButtonRound") + s;
  return std::string("Art/Buttons/Button") + (*s ? s : "Normal");
}

std::string ButtonOk() { return "Art/Buttons/ButtonOk"; }
std::string ButtonCancel() { return "Art/Buttons/ButtonCancel"; }

std::string Projectile(const std::string& name) { return "Art/Projectiles/" + name; }

std::string Shot(const std::string& name) {
  // Appended rather than built from the literal: GCC 12 flags that with a false overlap warning.
  std::string path = "Art/Shots/";
  path += name;
  return path;
}

// Only the id is checked; the part is appended as it stands, so HeroPart(2, "Egg") gives
// "Art/Heroes/Hero2Egg".
std::string HeroPart(int id, const std::string& part) {
  if (id < 1 || id > 6) return "";
  return "Art/Heroes/Hero" + std::to_string(id) + part;
}

std::string Mark(const std::string& name) {
  std::string path = "Art/Marks/";
  path += name;
  return path;
}

std::string ItemPart(const std::string& name) {
  std::string path = "Art/Items/Parts/";
  path += name;
  return path;
}

std::string Screen(const std::string& name) { return "Art/Screens/" + name; }

std::string HeroSkill(const std::string& name) { return "Art/HeroSkills/" + name; }

// Both numbers count from 1 and both are checked: (3, 2) gives "Art/HeroSkills/Hero3Skill2", while
// (3, 0) and (7, 1) give an empty string.
std::string HeroSkillIcon(int id, int skill) {
  if (id < 1 || id > 6 || skill < 1 || skill > 2) return "";
  return "Art/HeroSkills/Hero" + std::to_string(id) + "Skill" + std::to_string(skill);
}

std::string BoardFrame() { return "Art/Boards/Frame"; }

std::string BoardCard() { return "Art/Boards/Card"; }

std::string BoardNewVersion() { return "Art/Boards/NewVersion"; }

std::string BoardMedal() { return "Art/Boards/Medal"; }

std::string Road(RoadTerrain terrain) {
  switch (terrain) {
    case RoadTerrain::Sea:
      return "Art/Roads/RoadSea";
    case RoadTerrain::Sky:
      return "Art/Roads/RoadSky";
    // Land comes through here, and so does a value outside the enum.
    default:
      return "Art/Roads/RoadLand";
  }
}

constexpr const char* kHeroSkillParts[] = {"RobotBase", "RobotGun", "Carrier", "Drop",  "Hand", "Blade",
                                           "Armour",    "Beam",     "Bolt",    "Charge", "Light", "Ring"};

// The list is filled once, on the first call, and the same vector is returned from then on. It is
// grouped by sort of picture in the order of the loops below.
const std::vector<std::string>& All() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> v;
    for (int kind : TowerKinds()) {
      for (int lv = 0; lv <= 4; ++lv) {
        // 11 kinds at 5 levels in 3 layers make 165 paths.
        for (TowerLayer layer : {TowerLayer::Whole, TowerLayer::Base, TowerLayer::Turret}) {
          v.push_back(Tower(kind, lv, layer));
        }
      }
    }
    for (int id : EnemyIds()) v.push_back(Enemy(id));
    // The loop above asks for the default look only, so the second look of 111 has to be added by
    // itself.
    v.push_back(Enemy(kTwoLooks, 1));
    for (const char* boss : kBosses) v.push_back(Boss(boss));
    for (int item : kItems) v.push_back(Item(item));
    for (const char* part : kItemParts) v.push_back(ItemPart(part));
    v.push_back(EnemyTurret(TowerLayer::Base));
    v.push_back(EnemyTurret(TowerLayer::Turret));
    // Relies on the TypeEfx values running from 0 without gaps; a value that Efx() refuses would
    // put an empty string in the list.
    for (int i = 0; i < kTypeEfxCount; ++i) v.push_back(Efx(static_cast<TypeEfx>(i)));
    for (const char* shot : kProjectiles) v.push_back(Projectile(shot));
    for (const char* shot : kShots) v.push_back(Shot(shot));
    for (const char* mark : kMarks) v.push_back(Mark(mark));
    for (const char* icon : kHudIcons) v.push_back(HudIcon(icon));
    for (bool round : {false, true}) {
      for (ButtonState s : {ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled}) {
        v.push_back(Button(s, round));
      }
    }
    v.push_back(ButtonOk());
    v.push_back(ButtonCancel());
    for (const char* screen : kScreens) v.push_back(Screen(screen));
    for (const char* part : kHeroSkillParts) v.push_back(HeroSkill(part));
    for (int id = 1; id <= 6; ++id)
      for (int skill = 1; skill <= 2; ++skill) v.push_back(HeroSkillIcon(id, skill));
    v.push_back(BoardFrame());
    v.push_back(BoardCard());
    v.push_back(BoardNewVersion());
    v.push_back(BoardMedal());
    for (RoadTerrain t : {RoadTerrain::Land, RoadTerrain::Sea, RoadTerrain::Sky}) v.push_back(Road(t));
    // These entries already hold their full path, under "map/" and not "Art/", so they go in
    // unchanged.
    for (const char* p : kFieldPictures) v.push_back(p);
    return v;
  }();
  return all;
}

}  // namespace game::GameArt
