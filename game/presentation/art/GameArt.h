#pragma once

#include <string>
#include <vector>

#include "game/presentation/effects/pool/TypeEfx.h"

// Resource paths of the game's drawn pictures, made by tools/make_pictures.py. A path whose
// picture is missing still loads: the sprite draws as the labelled stand-in shape.
namespace game::GameArt {

enum class TowerLayer { Whole, Base, Turret };
enum class ButtonState { Normal, Pressed, Disabled };
enum class RoadTerrain { Land, Sea, Sky };

// A tower kind (1 to 10, 106) at an in-battle level (0 to 4, clamped): the whole tower, or
// the base and the turret that turns. Empty for an index of no kind.
std::string Tower(int kind, int level, TowerLayer layer = TowerLayer::Whole);
// Facing right. The scout (111) has a second look (1); other kinds have one. Empty for an id
// of no kind.
std::string Enemy(int enemyId, int look = 0);
// A battle item's picture (1 to 8, and the free bomb 111 and bomber 112), its icon and its
// look in the field; the supergun (6) is tower 106's. Empty for an id of no item.
std::string Item(int id);
// The map bosses, facing down the screen: "BossMap30", "BossMap54", the seeking bullet
// "Bullet54", the rocket and laser boss's part "LazerRoketPart" (facing right) and a
// destroyed boss's "Wreck".
std::string Boss(const std::string& name);
// The enemy turret's standing part (Base) or its gun pointing up (Turret or Whole).
std::string EnemyTurret(TowerLayer layer);
std::string Efx(TypeEfx kind);
// "Money", "Heart", "Wave", "Star", "Exp", "Zulon", "TargetLand", "TargetSea", "TargetFly",
// the difficulty badges "Difficulty1" to "Difficulty3", the hero's portrait "Hero" and a
// tower's hellfire marks, offered ("HellFire") and burning ("HellFireOn"), and the looks of
// the pause button ("Pause" running, "Resume" paused) and the speed button ("Speed1",
// "Speed2").
std::string HudIcon(const std::string& name);
std::string Button(ButtonState state, bool round = false);
// The long confirm and cancel buttons.
std::string ButtonOk();
std::string ButtonCancel();
// Flying right: "Bullet", "Rocket", "SlowBall", "SlowBomb", "Flame", "HealOrb", "BulletEnemy",
// "RocketEnemy"; beams to stretch along their length: "BeamLaser", "BeamMultiLaser",
// "BeamLightning", "BeamEnemyLaser".
std::string Projectile(const std::string& name);
// Pointing up and filling their square, to lay on the battle's own shot boxes: beams and
// rays "BeamLaser", "BeamMultiLaser", "BeamLightning", "Bolt", "RaySlow", "RayFire", a laser
// bolt's trail lying sideways "TrailSide", "Rocket" with its "RocketNose" and "RocketFlame",
// "Blast", "Shell", a lightning ball's "BallGlow" and "BallCore", "RingLightning",
// "RingHeal", "FirePatch", "MuzzleFlash"; the enemies' "GunBarrel", "BeamEnemy",
// "BeamEnemyTurret", "BulletEnemy", "RocketEnemy", "MuzzleEnemy", "LockWave", "LockLit",
// "LockDim"; and the map screen's flags "FlagOpen" and "FlagLocked".
std::string Shot(const std::string& name);
// Square pictures of the battle's small marks, laid on their boxes: a locked tower's
// "Padlock", the "MoveArrows" round a tower being moved, the "Pedestal" plate a tower stands
// on, a boosted tower's "HellFireGlow", a burning enemy turret's "BurnFlame", the healer's
// charge stages "HealCharge1" to "HealCharge3", the map-30 boss's aim dots, waiting
// ("AimDot") and firing ("AimDotHot"), a big unit's soft "GroundShadow", the shield
// bearer's "ShieldPlate" (drawn to be stretched long), the calling boss's "CallSpark" and
// the supergun's barrel, resting ("SuperGun") and firing ("SuperGunHot").
std::string Mark(const std::string& name);
// The battle items in action: "Mine", the ring's "Ring", the sweeps' "SweepIce" and
// "SweepFire" (drawn standing, one by five), a falling "Bomb", the air strike's
// "StrikeBlast" and its reload dial "Reload1" to "Reload5", and the tutorial "Hand".
std::string ItemPart(const std::string& name);
// A screen's backdrop, a one-unit square picture stretched over the whole view:
// "TitleBg1" to "TitleBg3" (the title's), "MapBg" (the map screen's), "AlarmEdge" (the
// battle alarm's red glow along the view's edges).
std::string Screen(const std::string& name);
// A hero's pictures (1 to 6), facing up: "Body", "Egg", "Portrait" and the idle "Marker".
// Empty for an id of no hero.
std::string HeroPart(int id, const std::string& part);
// The heroes' skills: "Robot" parts "RobotBase" and "RobotGun" (gun up), the drop skill's
// "Carrier" rocket, its "Drop" blast and aiming "Hand", the "Blade", the "Armour" round the
// hero, the "Beam" (pointing up, stretched along its length), the volley's "Bolt" (lying
// right), the "Charge" glow before a volley or blast, the "Light" shot and the blast "Ring".
std::string HeroSkill(const std::string& name);
// A hero's (1 to 6) skill button icon (skill 1 or 2); empty for an id of no hero.
std::string HeroSkillIcon(int id, int skill);
std::string BoardFrame();
std::string BoardCard();
// The new-version board's arrow and an achievement's medal, square.
std::string BoardNewVersion();
std::string BoardMedal();
std::string Road(RoadTerrain terrain);

// The enemy ids, land, sea, then air.
const std::vector<int>& EnemyIds();
const std::vector<int>& TowerKinds();
// Every path above, plus the battlefield's own pictures (build spot, wall, backgrounds).
const std::vector<std::string>& All();

}  // namespace game::GameArt
