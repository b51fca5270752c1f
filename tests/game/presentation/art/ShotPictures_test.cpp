/*
 * Checks the pictures worn by shots: that they load as square drawings, and that towers, enemies
 * and the turret built from their templates wear the expected ones. The table tests register the
 * templates first, then instantiate a path, collect the known shot names on the object with Worn,
 * and look up the expected names in that set. The lookup runs one way, so a picture worn beyond
 * the expected ones does not fail a test.
 */
#include <set>
#include <string>
#include <vector>

#include "PictureWorld.h"
#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/art/GameArt.h"
#include "game/scenes/EnemyRoleTemplates.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/attacks/Cannon_Slow_Attack.h"

using namespace engine;
using namespace game;

namespace {

class ShotPicturesTest : public TestWorld {
 protected:
  // The shot pictures an object's boxes wear, shown or not.
  static std::set<std::string> Worn(GameObject* root) {
    std::set<std::string> worn;
    for (auto* sr : root->GetComponentsInChildren<SpriteRenderer>(true)) {
      const auto& sprite = sr->GetSprite();
      if (!sprite || !sprite->GetTexture()) continue;
      // Names are found by comparing texture pointers, so this relies on a second load of a path
      // giving the same texture. A picture missing from kNames stays unseen here, even when a
      // renderer wears it, so a new shot name must be added to that list before a table can expect
      // it.
      for (const std::string& name : kNames) {
        if (sprite->GetTexture() == Sprite::Load(GameArt::Shot(name))->GetTexture()) worn.insert(name);
      }
    }
    return worn;
  }
  static inline const std::vector<std::string> kNames = {
      "BeamLaser",     "BeamMultiLaser", "BeamLightning", "Bolt",        "RaySlow",   "RayFire",   "TrailSide",
      "Rocket",        "RocketNose",     "RocketFlame",   "Blast",       "Shell",     "BallGlow",  "BallCore",
      "RingLightning", "RingHeal",       "FirePatch",     "MuzzleFlash", "GunBarrel", "BeamEnemy", "BeamEnemyTurret",
      "BulletEnemy",   "RocketEnemy",    "MuzzleEnemy",   "LockWave",    "LockLit",   "LockDim"};
};

TEST_F(ShotPicturesTest, EveryShotPictureIsDrawnAndSquare) {
  std::vector<std::string> paths;
  for (const std::string& name : kNames) paths.push_back(GameArt::Shot(name));
  // The helper asserts that a picture is drawn before it reads the texture, so the first missing
  // one ends the loop and the paths after it are not checked in that run.
  ExpectDrawnAndSquare(paths);
}

TEST_F(ShotPicturesTest, EachTowerKindsShotsWearTheirPictures) {
  TowerTemplates::RegisterTowerTemplates();
  struct Case {
    int kind;
    std::vector<std::string> shots;
  };
  const Case cases[] = {
      {1, {"MuzzleFlash", "BeamLaser"}},
      {2, {"RaySlow"}},
      {3, {"BeamLaser", "TrailSide"}},
      {4, {"Rocket", "RocketNose", "RocketFlame", "Blast"}},
      {5, {"RayFire", "FirePatch"}},
      {6, {"BeamLightning", "Bolt", "RingLightning"}},
      {8, {"RingHeal"}},
      {9, {"BeamMultiLaser"}},
      {10, {"BallGlow", "BallCore", "Bolt"}},
      {106, {"Shell"}},
  };
  for (const Case& c : cases) {
    GameObject* tower = Engine::Instantiate(TowerTemplates::PathOf(c.kind));
    ASSERT_NE(tower, nullptr) << c.kind;
    std::set<std::string> worn = Worn(tower);
    // The fire patch leaves the tower once the tower wakes, to lie where it burns.
    if (auto* fire = tower->GetComponent<Cannon::Cannon_BurnFire_Attack>()) {
      // The patch is no longer among the tower's children, so its pictures are collected
      // separately and joined to the tower's. Without this, tower 5 would lack FirePatch.
      if (GameObject* patch = fire->objBulletBurnSkill.Get()) worn.merge(Worn(patch));
    }
    for (const std::string& shot : c.shots) EXPECT_TRUE(worn.count(shot)) << "tower " << c.kind << " " << shot;
  }
}

TEST_F(ShotPicturesTest, EnemyGunsAndTheTurretWearTheirPictures) {
  EnemyTemplates::RegisterEnemyTemplates();
  EnemyRoleTemplates::RegisterTurretTemplate();
  struct Case {
    std::string path;
    std::vector<std::string> shots;
  };
  const Case cases[] = {
      {EnemyTemplates::PathOf(1116), {"GunBarrel", "BeamEnemy"}},
      {EnemyTemplates::PathOf(1120), {"GunBarrel", "RocketEnemy", "MuzzleEnemy"}},
      {EnemyTemplates::PathOf(227), {"GunBarrel", "BulletEnemy", "MuzzleEnemy"}},
      {EnemyTemplates::PathOf(1127), {"GunBarrel", "LockWave", "LockLit", "LockDim"}},
      {EnemyRoleTemplates::kTurretPath, {"GunBarrel", "BeamEnemyTurret"}},
  };
  for (const Case& c : cases) {
    GameObject* enemy = Engine::Instantiate(c.path);
    ASSERT_NE(enemy, nullptr) << c.path;
    const std::set<std::string> worn = Worn(enemy);
    for (const std::string& shot : c.shots) EXPECT_TRUE(worn.count(shot)) << c.path << " " << shot;
  }
  // The turret's standing and turning parts are its own drawn pictures.
  GameObject* turret = Engine::Instantiate(EnemyRoleTemplates::kTurretPath);
  // A set of texture pointers is enough because only identity matters: the base and turret layers
  // must each be found on some renderer, whichever child carries it.
  std::set<Texture*> textures;
  for (auto* sr : turret->GetComponentsInChildren<SpriteRenderer>(true)) {
    if (sr->GetSprite()) textures.insert(sr->GetSprite()->GetTexture().get());
  }
  for (GameArt::TowerLayer layer : {GameArt::TowerLayer::Base, GameArt::TowerLayer::Turret}) {
    EXPECT_TRUE(textures.count(Sprite::Load(GameArt::EnemyTurret(layer))->GetTexture().get()));
  }
}

}  // namespace
