#pragma once

#include <string>
#include <vector>

// The six hero templates, "Hero/Hero1" to "Hero/Hero6": the hero's role components with
// the values set on them (read from "heroes/HeroTemplates"), each with its attack.
namespace game::HeroTemplates {

enum class HeroWeapon { gun, flame, rocket, laser };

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
};

// "Hero/Hero3"; empty for an id of no hero.
std::string PathOf(int id);
const HeroLook& LookOf(int id);
// Where a hero waits out of view before it enters.
constexpr float kWaitX = 0.0f;
constexpr float kWaitY = -40.0f;

// Reads the values and registers the six templates.
void RegisterHeroTemplates();

}  // namespace game::HeroTemplates
