#pragma once

#include <string>
#include <vector>

// The six hero templates, "Hero/Hero1" to "Hero/Hero6": the hero's role components with
// the values set on them (read from "heroes/HeroTemplates"), each with its attack.
namespace game::HeroTemplates {

enum class HeroWeapon { gun, flame, rocket, laser };

// The nine skill behaviours a skill slot may hold.
enum class SkillKind { none, robot, fireDrop, blades, armour, beam, volley, light, barrage, blast };

// What an editor sets on one skill slot: the behaviour and the figures it leaves open.
struct SkillLook {
  SkillKind kind = SkillKind::none;
  // Carrier rockets (robot, fire drops), rockets per barrage, bolts per volley, blades.
  int count = 2;
  // A robot's heart.
  float robotHeart = 3000.0f;
  // The fire drop's and the barrage's explosion zone, in world units.
  float zoneRadius = 0.6f;
  // The volley's scatter and the seconds between its bolts.
  float rangerPos = 0.3f;
  float timeDelayOne = 0.12f;
  // The armour's see-through opacity.
  float anfa = 0.35f;
  // The blast ring: final scale (its reach is ten times it), growth per frame, and whether
  // it repairs the towers round the hero.
  float scaleMax = 0.3f;
  float speedScale = 0.006f;
  bool repairTowers = false;
  // The light shot's travel per frame and reach.
  float shotSpeed = 0.25f;
  float shotReach = 12.0f;
};

// What an editor sets on one hero's template.
struct HeroLook {
  int id = 1;
  HeroWeapon weapon = HeroWeapon::gun;
  float body[3] = {0.8f, 0.3f, 0.3f};
  float size = 0.6f;
  // Path points per frame and the speed profile (0 up, 1 down, 2 steady).
  int speedMove = 40;
  int typeMoveRocket = 2;
  // Bursts: gaps between the shots, the pause after them and, for the gun, the firing
  // time before its shots hurt.
  std::vector<float> arrTimeOneBullet{0.1f, 0.1f, 0.1f, 0.1f};
  float timeDelayBullets = 0.6f;
  float timeDelayMinusHeart = 0.05f;
  // The blast of a rocket or the flame's burn box, in world units.
  float blastRadius = 0.45f;
  // Laser bolts: how many fly at once, their aim scatter and their travel and stretch per
  // frame, and the length at which a bolt stops stretching and travels.
  int bolts = 4;
  float rangerPos = 0.1f;
  float boltSpeedMove = 0.3f;
  float boltSpeedScale = 0.45f;
  float boltLength = 0.9f;
  SkillLook skill1;
  SkillLook skill2;
};

// "Hero/Hero3"; empty for an id of no hero.
std::string PathOf(int id);
const HeroLook& LookOf(int id);
// Where a hero waits out of view before it enters.
constexpr float kWaitX = 0.0f;
constexpr float kWaitY = -40.0f;

// The robot a drop skill makes.
inline constexpr const char* kPathRobot = "Hero/SkillRobot";
// The name of a skill kind in the values file ("robot", "blast"); empty for none.
std::string NameOf(SkillKind kind);

// Reads the values and registers the six templates and the robot.
void RegisterHeroTemplates();

}  // namespace game::HeroTemplates
