#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/enemies/guns/Enemy_AttackCannon_Laze.h"
#include "game/enemies/guns/Enemy_LockCannon_Attack.h"
#include "game/enemies/turrets/EnemyCannonAttack.h"
#include "game/enemies/turrets/EnemyCannonControl.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/scenes/EnemyRoleTemplates.h"

namespace {

using game::BattleDriver::PlayerScript;

// Towers on most spots of the map and every wave called as soon as its arrows show.
constexpr const char* kTowersAndEarlyWaves = R"(
at 0 build 1 on 0
at 0 build 1 on 1
at 0 build 1 on 2
at 0 build 1 on 3
at 0 build 1 on 4
at 0 build 1 on 5
at 0 build 1 on 6
at 0 build 1 on 7
at 8 wave every 3
)";

// A tower stand-in that enemy guns may aim at and that never falls.
class Decoy : public engine::Behaviour, public game::IHeart, public game::ICanAttacked, public game::IEnemyInTunnel {
 public:
  void AddHeart(game::TypeTerrain, float) override {}
  float GetHeart() override { return 1e9f; }
  bool IsCanAttacked() override { return true; }
  bool GetIsInTunnel() override { return false; }
};

class EnemyBattleTest : public BattleWorld {
 protected:
  void Play(int map) {
    std::string fault;
    ASSERT_TRUE(Driver().Load(Setup(map, 1, 7), &fault)) << fault;
    auto script = PlayerScript::Parse(kTowersAndEarlyWaves, &fault);
    ASSERT_TRUE(script) << fault;
    ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  }
  // One frame, noting the towers' health, the extra enemies requested and the live ones.
  void Step() {
    Driver().Step();
    for (const auto& t : Driver().Towers()) {
      if (!t) continue;
      if (game::IHeart* h = t->GetComponent<game::IHeart>()) {
        auto [it, fresh] = firstHeart.emplace(t.Get(), h->GetHeart());
        if (!fresh && h->GetHeart() < it->second) towersHurt.insert(t.Get());
      }
    }
    if (game::Sub_InforEnemy* infor = game::Sub_InforEnemy::instan.Get()) {
      const auto& added = infor->lisEnemyAdded;
      if (added.size() < extrasSeen) extrasSeen = 0;
      for (size_t i = extrasSeen; i < added.size(); ++i) extras.push_back(added[i]);
      extrasSeen = added.size();
    }
    for (const auto& e : game::CheckLisEnemy::GetLisEnemyOn()) {
      const auto* data = e ? e->GetComponent<game::Enemy_Data_InObj>() : nullptr;
      if (!data || !data->GetIntityPath()) continue;
      roadsWalked.insert(static_cast<int>(data->GetIntityPath()->typeRoadDraw));
      kindsSeen.insert(data->indexEnemyGetData);
    }
  }
  int CountExtras(int low, int high) const {
    int n = 0;
    for (int id : extras) n += id >= low && id <= high;
    return n;
  }
  static bool Shoot(const std::string& name) {
    const std::filesystem::path out = std::filesystem::current_path() / "enemy_screenshots";
    std::filesystem::create_directories(out);
    return engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (out / name).string());
  }

  std::map<const engine::GameObject*, float> firstHeart;
  std::set<const engine::GameObject*> towersHurt;
  std::vector<int> extras;
  size_t extrasSeen = 0;
  std::set<int> roadsWalked;
  std::set<int> kindsSeen;
  engine::GameObject* decoy = nullptr;
};

// Map 4 with towers: the carrier lets soldiers down at the drop point on its way, and the
// machine-gun and lock bosses shoot and arm towers.
TEST_F(EnemyBattleTest, MapFourGunsHurtTowersAndTheCarrierDrops) {
  Play(4);
  bool lockShot = false;
  for (int f = 0; f < 49 * 400 && !(lockShot && CountExtras(111, 113) > 0 && !towersHurt.empty()); ++f) {
    Step();
    if (!lockShot) {
      for (const auto& e : game::CheckLisEnemy::GetLisEnemyOn()) {
        auto* lock = e ? e->GetComponentInChildren<game::Enemy_LockCannon_Attack>() : nullptr;
        // A tower stand-in set just ahead of the lock boss once it is under way, so that its
        // lock is seen whatever the towers of the battle do to it first.
        if (lock && !decoy && e->GetComponent<game::Enemy_Data_InObj>()->GetIndexInLisMoveAtCurrent() > 3500) {
          decoy = engine::GameObject::Create("Decoy");
          decoy->transform->SetPosition(e->transform->TransformPoint({1.2f, 0, 0}));
          decoy->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::Cannon));
          decoy->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
          decoy->AddComponent<Decoy>();
        }
        if (lock && lock->bullet.objBullet && lock->bullet.objBullet->ActiveInHierarchy() && lock->scale > 1.0f) {
          Driver().Step();
          lockShot = Shoot("lock_wave.png");
        }
      }
    }
  }
  EXPECT_FALSE(towersHurt.empty()) << "enemy guns hurt towers";
  EXPECT_TRUE(kindsSeen.count(1121)) << "the machine-gun boss came";
  EXPECT_TRUE(lockShot) << "a lock wave was pictured";
  EXPECT_TRUE(kindsSeen.count(332)) << "a carrier came";
  EXPECT_GT(CountExtras(111, 113), 0) << "the carrier dropped soldiers";
}

// Map 5: the laser boss's beam, the boat of the drop road pair landing soldiers on the
// land road, and an enemy turret firing at a tower of the battle.
TEST_F(EnemyBattleTest, MapFiveBeamBoatLandingAndATurretFiring) {
  Play(5);
  bool beamShot = false;
  bool turretShot = false;
  engine::GameObject* turret = nullptr;
  for (int f = 0; f < 49 * 240; ++f) {
    Step();
    if (!beamShot) {
      for (const auto& e : game::CheckLisEnemy::GetLisEnemyOn()) {
        auto* laze = e ? e->GetComponentInChildren<game::Enemy_AttackCannon_Laze>() : nullptr;
        if (laze && laze->bullet.objBullet && laze->bullet.objBullet->ActiveInHierarchy()) {
          Driver().Step();
          beamShot = Shoot("enemy_beam.png");
          break;
        }
      }
    }
    if (!turret && f == 49 * 20 && !Driver().Towers().empty() && Driver().Towers()[2]) {
      // A turret set down beside a tower of the battle.
      turret = engine::Engine::Instantiate(game::EnemyRoleTemplates::kTurretPath);
      turret->transform->SetPosition(Driver().Towers()[2]->transform->Position() + engine::Vector3{1.6f, -1.2f, 0});
      auto* control = turret->GetComponent<game::EnemyCannonControl>();
      control->AppearPedestal();
      control->AppearEnemyCannonAttack();
    }
    if (turret && !turretShot && turret->GetComponent<game::EnemyCannonAttack>()->isMinusHeart) {
      Driver().Step();
      turretShot = Shoot("turret_firing.png");
    }
    if (beamShot && turretShot && roadsWalked.count(static_cast<int>(game::TypeRoadDraw::landDropSoldier2))) break;
  }
  EXPECT_TRUE(beamShot) << "the laser boss's beam was pictured";
  EXPECT_TRUE(turretShot) << "the turret fired";
  EXPECT_GT(CountExtras(223, 223), 0) << "a boat was sent to the drop road pair";
  EXPECT_TRUE(roadsWalked.count(static_cast<int>(game::TypeRoadDraw::landDropSoldier2)))
      << "the boat landed soldiers on the paired land road";
  EXPECT_FALSE(towersHurt.empty());
}

}  // namespace
