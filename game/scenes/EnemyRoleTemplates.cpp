/*
 * Builds the parts that set one enemy apart from another, chosen by its id: guns, shield, healing,
 * soldier drops and the ways it appears, moves and dies. It also builds the enemy turret, the burn
 * effect's behaviour and the carrier spawners. The functions add components and child objects to a
 * root they are given and link them by pointer. Enemy_Data_InObj must already be on an enemy's
 * root, because guns and droppers look it up there. For the calling boss AddRoles must run before
 * AddAppear, which looks up a component the role has added.
 */
#include "game/scenes/EnemyRoleTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Color.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/auras/Load.h"
#include "game/enemies/auras/ScaleAddHeartEnemy.h"
#include "game/enemies/auras/SubMagicalEnemy.h"
#include "game/enemies/carriers/CallEnemyFlyDropSoldierAppear.h"
#include "game/enemies/carriers/CallEnemySeaDropSoldierAppear.h"
#include "game/enemies/carriers/Enemy_FlyDropSoldier.h"
#include "game/enemies/carriers/Enemy_SeaDropSoldier_DropSoldier.h"
#include "game/enemies/guns/EfxBurnHeartCannon.h"
#include "game/enemies/guns/Enemy_AttackCannon_Laze.h"
#include "game/enemies/guns/Enemy_AttackCannon_MachineGun.h"
#include "game/enemies/guns/Enemy_AttackCannon_Rocket.h"
#include "game/enemies/guns/Enemy_BulletMachineGun.h"
#include "game/enemies/guns/Enemy_FindCanonToGun.h"
#include "game/enemies/guns/Enemy_LockCannon_Attack.h"
#include "game/enemies/guns/Enemy_RotateToTarget.h"
#include "game/enemies/spawners/BossDropSoldierPosThis.h"
#include "game/enemies/spawners/Enemy_Boss_CallSoldierRandom.h"
#include "game/enemies/spawners/Enemy_CreatEnemyOtherWhenDie.h"
#include "game/enemies/turrets/EnemyCannonAttack.h"
#include "game/enemies/turrets/EnemyCannonAttacked.h"
#include "game/enemies/turrets/EnemyCannonControl.h"
#include "game/enemies/turrets/EnemyCannon_RotateToTarget.h"
#include "game/enemies/turrets/Sub_EnemyCannon.h"
#include "game/enemies/unit/Enemy_Bomb_Die.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/walkers/Enemy_Land_Move.h"
#include "game/enemies/walkers/Enemy_Sea_Move.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/presentation/effects/sprite/FadingSpr.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/motion/ScaleObj.h"
#include "game/scenes/SceneKit.h"

namespace game::EnemyRoleTemplates {

using engine::Color;
using engine::GameObject;

namespace {

// A beam picture one unit long from its origin up its local y, so stretching the object
// along y reaches the target.
GameObject* BuildBeam(GameObject* parent, const std::string& name, float width, const Color& colour, int order,
                      const std::string& picture) {
  // The box is one unit long and centred at 0.5, so it spans y 0 to 1. Scaling the returned
  // object's y to 3 makes it reach from 0 to 3 while its start stays put.
  GameObject* beam = SceneKit::Child(parent, name, false);
  GameArt::Wear(SceneKit::Box(beam, "Ray", {0, 0.5f, 0}, {width, 1}, colour, order), picture);
  return beam;
}

engine::Transform* BuildBar(GameObject* root, float y) {
  GameObject* frame = SceneKit::Child(root, "BarHeart", false);
  frame->transform->SetLocalPosition({0, y, 0});
  SceneKit::Box(frame, "Frame", {0, 0, 0}, {0.9f, 0.07f}, {0.1f, 0.1f, 0.1f, 1}, SceneKit::kOrderScene + 20);
  GameObject* fill = SceneKit::Child(frame, "Fill");
  fill->transform->SetLocalPosition({-0.45f, 0, 0});
  SceneKit::Box(fill, "Bar", {0.45f, 0, 0}, {0.9f, 0.05f}, {0.85f, 0.25f, 0.2f, 1}, SceneKit::kOrderScene + 21);
  return fill->transform;
}

// Tags an object with the effect kind to call for it and a size factor; enemies, bullets and
// rockets carry the same component.
void AddEfxInfo(GameObject* obj, TypeEfx kind, float size) {
  auto* info = obj->AddComponent<InformationEfxToCall>();
  info->typeEfx = kind;
  info->fixSizePecent = size;
}

// Assembles the whole turret on the given root. Only the Rotate child turns, so the pedestal,
// heart bar and burn mark keep their heading while the body, barrel and beam follow the aim. The
// components are added first and linked as their targets come into being.
void BuildTurret(GameObject& root) {
  root.SetTag("Enemy");
  root.SetLayer(static_cast<int>(engine::PhysicsLayer::Enemy));
  const int order = SceneKit::kOrderScene + 6;
  root.AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
  root.AddComponent<Enemy_Data_InObj>()->indexEnemyGetData = kTurretId;
  AddEfxInfo(&root, TypeEfx::efxEnemyDie1115, 1);

  GameObject* pedestal = SceneKit::Child(&root, "Pedestal");
  GameArt::Wear(SceneKit::Box(pedestal, "Base", {0, 0, 0}, {0.9f, 0.9f}, {0.35f, 0.3f, 0.3f, 1}, order),
                GameArt::EnemyTurret(GameArt::TowerLayer::Base));
  GameObject* gun = SceneKit::Child(&root, "Cannon", false);
  GameObject* turn = SceneKit::Child(gun, "Rotate");
  GameArt::Wear(SceneKit::Box(turn, "Body", {0, 0, 0}, {0.55f, 0.55f}, {0.7f, 0.15f, 0.15f, 1}, order + 2),
                GameArt::EnemyTurret(GameArt::TowerLayer::Turret));
  GameArt::Wear(SceneKit::Box(turn, "Barrel", {0, 0.35f, 0}, {0.14f, 0.45f}, {0.2f, 0.05f, 0.05f, 1}, order + 3),
                GameArt::Shot("GunBarrel"));
  GameObject* beam = BuildBeam(turn, "Beam", 1, {1, 0.25f, 0.2f, 0.85f}, order + 1, GameArt::Shot("BeamEnemyTurret"));
  // The barrel box spans y 0.125 to 0.575, so the beam starts just inside its tip.
  beam->transform->SetLocalPosition({0, 0.5f, 0});
  auto* grow = beam->AddComponent<ScaleObj>();
  // The beam grows in width; its length follows the target.
  grow->isScaleFlowY = false;
  // The beam was built with a width of 1, so these scales are its width in the parent's units:
  // from 0.05 up to 0.2.
  grow->scaleDefault = 0.05f;
  grow->scaleTarget = 0.2f;
  grow->speedScale = 0.01f;
  GameObject* burn = SceneKit::Child(&root, "EfxBurned", false);
  SceneKit::Box(burn, "Flame", {0, 0.3f, 0}, {0.5f, 0.25f}, {1, 0.5f, 0.1f, 0.8f}, order + 4);
  GameArt::WearChild(burn, "Flame", GameArt::Mark("BurnFlame"), {0.6f, 0.6f});

  // The finder is shared: the aimer reads its target from here, and the range is in world units.
  auto* finder = root.AddComponent<Enemy_FindCanonToGun>();
  finder->rangerToFindTarget = 3.5f;
  auto* attacked = root.AddComponent<EnemyCannonAttacked>();
  attacked->timeBurned = 2;
  attacked->objEfxBurned = burn;
  // The body's collider reaches 0.4 above the centre and the base picture box 0.45, so 0.65 keeps
  // the bar clear of both.
  attacked->tra_Heart = BuildBar(&root, 0.65f);
  auto* attack = root.AddComponent<EnemyCannonAttack>();
  attack->bullet = {beam, 1};
  attack->scaleBullet = grow;
  auto* aimer = root.AddComponent<EnemyCannon_RotateToTarget>();
  aimer->findCannonToGunScript = finder;
  aimer->attackCannonSript = attack;
  aimer->objRotate = turn;
  // The shadow: a dark copy of the drawn gun, or a dark square when it is missing.
  engine::SpriteRenderer* shadow =
      SceneKit::Box(gun, "Shadow", {0.05f, -0.05f, 0}, {0.55f, 0.55f}, {0, 0, 0, 1}, order);
  GameArt::Wear(shadow, GameArt::EnemyTurret(GameArt::TowerLayer::Turret))->SetColor({0, 0, 0, 0.35f});
  // The shadow hangs under Cannon rather than Rotate, so it does not turn with the gun by itself;
  // the aimer is given its transform and an offset of 0.08.
  aimer->eShadow = {shadow->transform, 0.08f};
  auto* control = root.AddComponent<EnemyCannonControl>();
  control->enemyCannonRotateToTarget = aimer;
  control->attackedScript = attacked;
  control->objCannon = gun;
  control->objPedestal = pedestal;
  // The control already points at the attacked script and, through the aimer, at the attack. These
  // links back can be set only now, once the control exists.
  attacked->enemyControlScript = control;
  attack->enemyControlScript = control;
  root.AddComponent<Sub_EnemyCannon>();
}

// What an enemy's gun fires.
enum class GunKind { laser, machineGun, bullets, bulletsWithFire, rockets, lock };

// One enemy's gun: AddGun passes range and notHero to the finder and AddGunAttack branches on
// kind.
struct GunRole {
  int id;
  GunKind kind;
  // The finder's range, in world units.
  float range;
  // Copied to the finder's isTargetNotContainHero; it is set for the lock gun alone.
  bool notHero;
};

// Enemies with an id absent from this table get no gun. AddRoles does not stop at the first match,
// so a repeated id would put two guns on one enemy.
const GunRole kGuns[] = {
    {1116, GunKind::laser, 3.0f, false},      {1120, GunKind::rockets, 3.5f, false},
    {1121, GunKind::machineGun, 3.0f, false}, {1126, GunKind::bulletsWithFire, 3.2f, false},
    {1127, GunKind::lock, 2.5f, true},        {224, GunKind::laser, 3.2f, false},
    {225, GunKind::machineGun, 2.5f, false},  {226, GunKind::machineGun, 2.5f, false},
    {227, GunKind::bullets, 2.8f, false},     {228, GunKind::bulletsWithFire, 2.8f, false},
};

// The launch animation: the launch frame comes 0.2 s after the flash shows.
std::shared_ptr<engine::AnimatorController> LaunchController() {
  // Built on the first call and then shared by every rocket gun, so a change to the returned
  // controller would reach them all.
  static std::shared_ptr<engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->defaultState = "Launch";
    c->AddState("Launch", 0.3f, false);
    // The event has to lie within the state's 0.3 s, and as the state does not loop it comes once
    // per play.
    c->AddEvent("Launch", 0.2f, "Attack");
    c->Validate();
    return c;
  }();
  return controller;
}

// Adds the attack component for the role's kind to the gun, along with the pictures and
// projectiles it uses, and returns it as the common parent type. The caller links the finder, the
// data and the aimer. The order is the body's drawing order, and the parts are layered relative to
// it.
Enemy_AttackCannon_Parent* AddGunAttack(GameObject* gun, const GunRole& role, int order) {
  switch (role.kind) {
    case GunKind::laser: {
      auto* laze = gun->AddComponent<Enemy_AttackCannon_Laze>();
      GameObject* beam = BuildBeam(gun, "Beam", 0.08f, {1, 0.2f, 0.9f, 0.85f}, order + 2, GameArt::Shot("BeamEnemy"));
      beam->transform->SetLocalPosition({0, 0.3f, 0});
      // The second value is the picture's length at scale 1, which BuildBeam fixes at one unit.
      laze->bullet = {beam, 1};
      laze->arrClip = {engine::AudioClip::Load(GameClips::Path("Enemy/GunLaserLoop"))};
      return laze;
    }
    case GunKind::machineGun:
    case GunKind::bullets:
    case GunKind::bulletsWithFire: {
      // The plain machine gun shows just a muzzle flash. The two bullet kinds use the derived
      // class, which also moves visible shells.
      const bool visible = role.kind != GunKind::machineGun;
      Enemy_AttackCannon_MachineGun* mg = visible ? gun->AddComponent<Enemy_AttackMachineGunOnBullet>()
                                                  : gun->AddComponent<Enemy_AttackCannon_MachineGun>();
      mg->timeDelayBullets = 1.2f;
      mg->arrTimeOneBullet = {0.12f, 0.12f, 0.12f};
      GameObject* flash = SceneKit::Child(gun, "Flash", false);
      GameArt::Wear(SceneKit::Box(flash, "Fire", {0, 0.45f, 0}, {0.15f, 0.15f}, {1, 0.9f, 0.3f, 1}, order + 3),
                    GameArt::Shot("MuzzleEnemy"));
      mg->objAnimation = flash;
      mg->arrClipGun = {engine::AudioClip::Load(GameClips::Path("Enemy/GunMachine"))};
      // The cast succeeds for the two bullet kinds alone, so the plain machine gun skips the
      // muzzle and the shells.
      if (auto* onBullet = dynamic_cast<Enemy_AttackMachineGunOnBullet*>(mg)) {
        GameObject* muzzle = SceneKit::Child(gun, "Muzzle");
        muzzle->transform->SetLocalPosition({0, 0.4f, 0});
        onBullet->arrTraPosBullet.emplace_back(muzzle->transform);
        // Six shells are made in advance and handed to the attack as a fixed set. For the fire
        // kind numbers 1, 3 and 5 burn, while 0, 2 and 4 do not.
        for (int i = 0; i < 6; ++i) {
          GameObject* b = SceneKit::Child(gun, "Bullet" + std::to_string(i), false);
          GameArt::Wear(SceneKit::Box(b, "Shell", {0, 0, 0}, {0.06f, 0.14f}, {1, 0.8f, 0.2f, 1}, order + 3),
                        GameArt::Shot("BulletEnemy"));
          AddEfxInfo(b, TypeEfx::efxHitBullet, 1);
          auto* bullet = b->AddComponent<Enemy_BulletMachineGun>();
          bullet->speedMove = 6;
          bullet->disCheckCannon = 0.1f;
          // Every other bullet of the fire kind leaves a fire on the tower it hits.
          bullet->isCreatEfxBurnCannon = role.kind == GunKind::bulletsWithFire && i % 2 == 1;
          onBullet->arrBullet.emplace_back(bullet);
        }
      }
      return mg;
    }
    case GunKind::rockets: {
      auto* rocket = gun->AddComponent<Enemy_AttackCannon_Rocket>();
      GameObject* launch = SceneKit::Child(gun, "Launch", false);
      GameArt::Wear(SceneKit::Box(launch, "Fire", {0, 0.45f, 0}, {0.2f, 0.2f}, {1, 0.6f, 0.2f, 1}, order + 3),
                    GameArt::Shot("MuzzleEnemy"));
      auto* anim = launch->AddComponent<engine::Animator>();
      anim->SetController(LaunchController());
      // Placed on the same object as the Animator and pointed at the rocket attack, which ties the
      // launch animation to the gun's shot.
      launch->AddComponent<Enemy_KeyAttackFromAnimation>()->enemyAttackCannonParentScript = rocket;
      rocket->objAniamtion = launch;
      rocket->arrClipGun = {engine::AudioClip::Load(GameClips::Path("Enemy/GunRocket"))};
      rocket->arrClipRocketExplose = {engine::AudioClip::Load(GameClips::Path("Enemy/RocketBlast"))};
      GameObject* holder = SceneKit::Child(gun, "Rockets");
      // Four rockets are made in advance, each with its own blast effect and mover, and handed to
      // the attack as a fixed set.
      for (int i = 0; i < 4; ++i) {
        GameObject* r = SceneKit::Child(holder, "Rocket" + std::to_string(i), false);
        GameArt::Wear(SceneKit::Box(r, "Body", {0, 0, 0}, {0.08f, 0.22f}, {0.85f, 0.85f, 0.85f, 1}, order + 3),
                      GameArt::Shot("RocketEnemy"));
        AddEfxInfo(r, TypeEfx::efxExplosionRocket, 0.6f);
        auto* slide = r->AddComponent<MoveObjToPos>();
        slide->typeMoveObj.typeMoving = TypeMoving::typeMoveToWar;
        slide->speedMove = 0.12f;
        slide->isUnscaleTime = false;
        rocket->arr_BulletRocketMove.emplace_back(r);
      }
      return rocket;
    }
    case GunKind::lock: {
      // The wave made below becomes a child of the gun's parent, so the turning gun does not carry
      // it round. The gun must therefore already have a parent when this runs.
      auto* lock = gun->AddComponent<Enemy_LockCannon_Attack>();
      // The wave: a ring one unit across at scale 1 carrying the lock zone's collider.
      GameObject* wave = SceneKit::Child(gun->transform->Parent()->gameObject, "LockWave", false);
      GameArt::Wear(SceneKit::Box(wave, "Ring", {0, 0, 0}, {1, 1}, {0.4f, 0.9f, 1, 1}, order - 2),
                    GameArt::Shot("LockWave"));
      wave->SetLayer(Static_Function::GetNameToLayer(TypeLayer::CheckLockCannon));
      wave->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
      // The second value is the wave's radius at scale 1, equal to the collider's 0.5. The beams
      // pass 1 here because they are one unit long from their origin.
      lock->bullet = {wave, 0.5f};
      GameObject* ok = SceneKit::Child(gun, "GunOk", false);
      GameArt::Wear(SceneKit::Box(ok, "Lit", {0, 0.2f, 0}, {0.2f, 0.2f}, {0.4f, 0.9f, 1, 1}, order + 3),
                    GameArt::Shot("LockLit"));
      GameObject* idle = SceneKit::Child(gun, "GunIdle");
      GameArt::Wear(SceneKit::Box(idle, "Dim", {0, 0.2f, 0}, {0.2f, 0.2f}, {0.2f, 0.3f, 0.4f, 1}, order + 3),
                    GameArt::Shot("LockDim"));
      lock->objSprGunOk = ok;
      lock->objSprGunRandomAngle = idle;
      return lock;
    }
  }
  // Reached only by a value outside the enum. AddGun uses the result without a null test, so a new
  // kind needs its own case above.
  return nullptr;
}

// Mounts a gun child on an enemy and links finder, attack and aimer. The barrel follows the body's
// size: with a body.y of 1 it is 0.6 long and centred at 0.3, so it runs from the centre to 0.6.
void AddGun(GameObject& root, const GunRole& role, engine::Vector2 body, int order) {
  // The rest point belongs to the root, not the gun. It turns with the enemy, so a gun without a
  // target has a fixed direction on the body to return to.
  GameObject* rest = SceneKit::Child(&root, "GunRest");
  // Enemies face along their local x axis, as their lanes' headings are measured.
  rest->transform->SetLocalPosition({5, 0, 0});
  GameObject* gun = SceneKit::Child(&root, "Gun");
  GameArt::Wear(
      SceneKit::Box(gun, "Barrel", {0, body.y * 0.3f, 0}, {0.12f, body.y * 0.6f}, {0.15f, 0.15f, 0.15f, 1}, order + 2),
      GameArt::Shot("GunBarrel"));
  auto* finder = gun->AddComponent<Enemy_FindCanonToGun>();
  finder->rangerToFindTarget = role.range;
  finder->isTargetNotContainHero = role.notHero;
  Enemy_AttackCannon_Parent* attack = AddGunAttack(gun, role, order);
  // Of the attack types, only the lock gun holds its own link to the finder; for the others the
  // finder is linked to the aimer alone.
  if (auto* lock = dynamic_cast<Enemy_LockCannon_Attack*>(attack)) lock->enemyFindCannonScript = finder;
  // The data is looked up on the root, so Enemy_Data_InObj has to be added before the gun.
  attack->dataEnemy = root.GetComponent<Enemy_Data_InObj>();
  auto* aimer = gun->AddComponent<Enemy_RotateToTarget>();
  aimer->findCannonToGunScript = finder;
  aimer->attackCannonSript = attack;
  aimer->traPosToRotateDefault = rest->transform;
}

// These ids choose the special branches below, and some appear in several functions: the dropping
// boss in AddAppear and AddMove, the boat in AddDie and AddMove, the carrier in AddMove and
// AddRoles. The boat and the carrier are also given to the spawners.
constexpr int kSplitterId = 1117;
constexpr int kCallingBossId = 1118;
constexpr int kDroppingBossId = 1119;
constexpr int kShieldId = 1125;
constexpr int kCarrierId = 332;
constexpr int kBoatId = 223;
constexpr int kHealerId = 339;

// A curved plate in front of the enemy: hits on it do nothing, and its wall stops the
// shots' aim line.
void AddShield(GameObject& root, engine::Vector2 body, int order) {
  GameObject* shield = SceneKit::Child(&root, "Shield");
  shield->transform->SetLocalPosition({0, body.y * 0.5f + 0.2f, 0});
  shield->SetLayer(static_cast<int>(engine::PhysicsLayer::Enemy));
  // The plate's collider and the wall's share this size, so they cover the same area. A body 1 by
  // 1 gives a strip 1.3 wide and 0.2 deep, centred 0.7 from the middle.
  const engine::Vector2 size{body.x * 1.3f, 0.2f};
  shield->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  auto* part = shield->AddComponent<SubMagicalEnemy>();
  part->sr = GameArt::Wear(
      SceneKit::Box(shield, "Plate", {0, 0, 0}, {size.x, size.y * 1.6f}, {0.55f, 0.85f, 1, 0.9f}, order + 3),
      GameArt::Mark("ShieldPlate"));
  part->colorAttacked = {1, 0.45f, 0.45f, 1};
  // The wall is a separate child because an object has one layer, and the shield's own object
  // already uses the Enemy layer.
  GameObject* wall = SceneKit::Child(shield, "Wall");
  wall->SetLayer(Static_Function::GetNameToLayer(TypeLayer::WallEnemy));
  wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

// The healer's charge marks above it and the pulse that grows to a radius of 2 around it.
void AddHealer(GameObject& root, engine::Vector2 body, int order) {
  GameObject* charge = SceneKit::Child(&root, "Load");
  charge->transform->SetLocalPosition({0, body.y * 0.5f + 0.35f, 0});
  engine::SpriteRenderer* mark = SceneKit::Box(charge, "Mark", {0, 0, 0}, {0.3f, 0.3f}, {1, 1, 1, 1}, order + 3);
  auto* load = charge->AddComponent<Load>();
  load->srLoad = mark;
  load->timeLoad = 25;
  // The counter is raised before use, so the pictures are HealCharge1 to HealCharge3, going from
  // dim to bright green in the order they are added.
  int stage = 0;
  for (const Color& c : {Color{0.3f, 0.5f, 0.3f, 1}, Color{0.3f, 0.75f, 0.3f, 1}, Color{0.3f, 1, 0.3f, 1}}) {
    load->arrSprLoad.push_back(
        GameArt::Backdrop(GameArt::Mark("HealCharge" + std::to_string(++stage)), SceneKit::ColourSprite(c)));
  }
  // The first stage shows while the charge waits to begin.
  mark->SetSprite(load->arrSprLoad.front());
  GameObject* aura = SceneKit::Child(&root, "Aura");
  // The pulse's collider has a radius of 0.5, so the parent's scale of 4 makes it 2 units when the
  // pulse itself is at scale 1. Resizing the aura here leaves the pulse's own growth from
  // ScaleAddHeartEnemy untouched.
  aura->transform->SetLocalScale({4, 4, 1});
  GameObject* pulse = SceneKit::Child(aura, "Pulse");
  pulse->SetLayer(Static_Function::GetNameToLayer(TypeLayer::BulletCannon));
  pulse->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
  pulse->AddComponent<AddHeartEnemy>();
  auto* grow = pulse->AddComponent<ScaleAddHeartEnemy>();
  // Ties the pulse to the charge mark built above, which is why the charge is made first.
  grow->loadScript = load;
  grow->srSprCircle = GameArt::Wear(SceneKit::Box(pulse, "Circle", {0, 0, 0}, {1, 1}, {0.4f, 1, 0.5f, 1}, order - 3),
                                    GameArt::Shot("RingHeal"));
}

// The calling boss's three effects that fly to the spawn points near it.
void AddCallSoldier(GameObject& root, int order) {
  auto* call = root.AddComponent<Enemy_Boss_CallSoldierRandom>();
  call->dataEnemy = root.GetComponent<Enemy_Data_InObj>();
  call->numberSoldierDrop = 3;
  call->timeDelayToAppearOneEnemy = 0.5f;
  call->indexSoliderMinMax = {1, 5};
  // The loop makes three effects, the same number as numberSoldierDrop above.
  for (int i = 0; i < 3; ++i) {
    GameObject* efx = SceneKit::Child(&root, "CallEfx" + std::to_string(i), false);
    GameArt::Wear(SceneKit::Box(efx, "Spark", {0, 0, 0}, {0.3f, 0.3f}, {0.9f, 0.3f, 1, 1}, order + 4),
                  GameArt::Mark("CallSpark"));
    auto* slide = efx->AddComponent<MoveObjToPos>();
    slide->typeMoveObj.typeMoving = TypeMoving::typeMoveToWar;
    slide->speedMove = 0.08f;
    slide->isUnscaleTime = false;
    call->lisMoveEfxScript.emplace_back(slide);
  }
  // Added here with its link to the caller already set; AddAppear later fetches this component
  // instead of adding another.
  root.AddComponent<Enemy_Boss_CallSoldierRandom_Appear>()->callSoliderRandomScript = call;
}

}  // namespace

// Gives the enemy its appear component and returns it. The calling boss already has one from
// AddRoles, the dropping boss gets a dropper and an appear script linked to it, and other ids take
// the plain parent class.
Enemy_Appear_Parent* AddAppear(GameObject& root, int id) {
  if (id == kCallingBossId) return root.GetComponent<Enemy_Boss_CallSoldierRandom_Appear>();
  if (id == kDroppingBossId) {
    auto* drop = root.AddComponent<BossDropSoldierPosThis::Enemy_BossDropSoldierPosThis_DropSolider>();
    drop->dataEnemy = root.GetComponent<Enemy_Data_InObj>();
    drop->numberSoldierDrop = 4;
    drop->timeDelayToAppearOneEnemy = 0.5f;
    drop->indexSoliderMinMax = {2, 6};
    auto* appear = root.AddComponent<BossDropSoldierPosThis::Enemy_BossDropSoldierPosThis_Appear>();
    appear->bossDropScript = drop;
    return appear;
  }
  return root.AddComponent<Enemy_Appear_Parent>();
}

// The id is tested before bombDie, so the splitter and the boat keep their own deaths even when
// the flag is set.
Enemy_Die_Parent* AddDie(GameObject& root, int id, bool bombDie) {
  if (id == kSplitterId) {
    auto* split = root.AddComponent<Enemy_CreatEnemyOtherWhenDie>();
    split->numberSoldierDrop = 3;
    // The splitter leaves enemies of id 1124, not of its own id, so the new ones do not split in
    // turn through this branch.
    split->indexEnemyGetData = 1124;
    split->indexRoadRandom = {-30, 30};
    split->dataEnemy = root.GetComponent<Enemy_Data_InObj>();
    return split;
  }
  if (id == kBoatId) return root.AddComponent<Enemy_SeaDropSoldier_Die>();
  if (bombDie) return root.AddComponent<Enemy_Bomb_Die>();
  return root.AddComponent<Enemy_Die_Parent>();
}

// Special ids take their own mover whatever the terrain. For the rest 0 means land, 1 means sea
// and any other value means flying.
Enemy_Move_Parent* AddMove(GameObject& root, int id, int terrain) {
  if (id == kDroppingBossId) return root.AddComponent<BossDropSoldierPosThis::Enemy_BossDropSoldierPosThis_Move>();
  if (id == kCarrierId) return root.AddComponent<EnemyDropSoldier::Enemy_FlyDropSoldier_Move>();
  if (id == kBoatId) {
    // The landing script is created first so the mover can be linked to it. The mover is what gets
    // returned.
    auto* landing = root.AddComponent<EnemySeaDropSoldier::Enemy_SeaDropSoldier_DropSoldier>();
    landing->numberSoldierToCall = 3;
    landing->timeOneSoldierAppear = 0.8f;
    landing->timeTurnSoldierAppear = 6;
    auto* sail = root.AddComponent<EnemySeaDropSoldier::Enemy_SeaDropSoldier_Move>();
    sail->seaDropSoldierScript = landing;
    return sail;
  }
  if (terrain == 0) return root.AddComponent<Enemy_Land_Move>();
  if (terrain == 1) return root.AddComponent<Enemy_Sea_Move>();
  return root.AddComponent<Enemy_Fly_Move>();
}

// Adds what the id calls for beyond appearing, moving and dying. The tests are independent, not a
// chain, so one id could hold several roles; an id that matches none leaves the root unchanged.
void AddRoles(GameObject& root, int id, engine::Vector2 body, int order) {
  if (id == kCallingBossId) AddCallSoldier(root, order);
  for (const GunRole& gun : kGuns) {
    if (gun.id == id) AddGun(root, gun, body, order);
  }
  if (id == kShieldId) AddShield(root, body, order);
  if (id == kCarrierId) {
    auto* drop = root.AddComponent<EnemyDropSoldier::Enemy_FlyDropSoldier_DropSoldier>();
    drop->dataEnemy = root.GetComponent<Enemy_Data_InObj>();
    drop->numberSoldierDrop = 3;
    drop->timeDelayToAppearOneEnemy = 0.4f;
    drop->indexSoliderMinMax = {1, 4};
    // Points at the dropper just added, so the dropper has to exist first.
    root.AddComponent<EnemyDropSoldier::Sub_FlyDropSoldier>()->enemyFlyDropScript = drop;
  }
  if (id == kHealerId) AddHealer(root, body, order);
}

// Adds the burning behaviour to the flame effect's root. The sprite must already be among the
// children: without one the burn component is still added, but no fade is created or linked.
void AddBurnRole(GameObject& root) {
  auto* burn = root.AddComponent<EfxBurnHeartCannon>();
  burn->timeOff = 3;
  burn->damage = 2;
  burn->disCheck = 0.8f;
  if (engine::SpriteRenderer* sr = root.GetComponentInChildren<engine::SpriteRenderer>()) {
    auto* fade = root.AddComponent<FadingSpr>();
    fade->srThis = sr;
    fade->speedFading = 0.02f;
    burn->fadingScript = fade;
  }
}

// Creates one scene object for each spawner and gives it the single id it may call. These are the
// same ids that AddMove tests, so the spawned enemies match the carrier and boat branches.
void BuildCarrierSpawners() {
  auto* carriers = GameObject::Create("CallEnemyFlyDropSoldierAppear")->AddComponent<CallEnemyFlyDropSoldierAppear>();
  carriers->timeOneFlyAppear = 10;
  carriers->lisIndexToGetDataFlyDropSoldier = {kCarrierId};
  auto* boats = GameObject::Create("CallEnemySeaDropSoldierAppear")->AddComponent<CallEnemySeaDropSoldierAppear>();
  boats->timeOneBoadAppear = 4;
  boats->lisIndexToGetDataBoadDropSoldier = {kBoatId};
}

// Hands over the builder under the turret's path; BuildTurret then fills in the root it receives.
void RegisterTurretTemplate() { engine::Engine::RegisterTemplate(kTurretPath, BuildTurret); }

}  // namespace game::EnemyRoleTemplates
