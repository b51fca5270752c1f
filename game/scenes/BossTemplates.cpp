/*
 * Builds two map bosses, the shot of one of them, and a third boss with rockets, two beam guns and
 * two side parts, each as a tree of objects put together in code. A builder adds the components to
 * the root or its children, then links them by pointer, so a component is made before the one that
 * refers to it. Bodies use a picture where one is found and coloured boxes where not.
 * RegisterBossTemplates ties the builders to paths and has to run before PlaceMapBoss can find
 * anything to place. The map 30 boss also instantiates turrets from another template while it is
 * being built.
 */
#include "game/scenes/BossTemplates.h"

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Color.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/bosses/BossLookFromAnimation.h"
#include "game/enemies/bosses/Bullet_Boss54_CheckTarget.h"
#include "game/enemies/bosses/EnemyBossMap30.h"
#include "game/enemies/bosses/Enemy_Boss54.h"
#include "game/enemies/bosses/Enemy_BossAttackRoket.h"
#include "game/enemies/bosses/Enemy_BossLazerRoket_Attack.h"
#include "game/enemies/bosses/Enemy_BossLazerRoket_CheckBox.h"
#include "game/enemies/bosses/Enemy_BossLazerRoket_Die.h"
#include "game/enemies/bosses/Enemy_BossMap30_Line.h"
#include "game/enemies/bosses/Sub_EnemyLazerRoket.h"
#include "game/enemies/guns/Enemy_FindCanonToGun.h"
#include "game/enemies/turrets/EnemyCannonAttacked.h"
#include "game/enemies/turrets/EnemyCannonControl.h"
#include "game/enemies/turrets/Sub_EnemyCannon.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"
#include "game/enemies/unit/Sub_Enemy.h"
#include "game/enemies/walkers/Enemy_Sea_Move.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/scenes/EnemyRoleTemplates.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/SceneKit.h"
#include "game/towers/shared/AttackTypeRocketHero.h"
#include "game/towers/shared/RocketMove.h"

namespace game::BossTemplates {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Base drawing order for the bosses. Pieces here run from 3 below it (ground shadow) to 6 above it
// (rockets), while health bars sit at kOrderScene + 20 and + 21, which is 12 and 13 above it, so
// they stay in front.
constexpr int kOrderBoss = SceneKit::kOrderScene + 8;

// A health bar above a unit: a frame of the given width whose fill shrinks toward its
// left end.
engine::Transform* Bar(GameObject* root, float y, float width, const Color& fill) {
  GameObject* frame = SceneKit::Child(root, "BarHeart", false);
  frame->transform->SetLocalPosition({0, y, 0});
  SceneKit::Box(frame, "Frame", {0, 0, 0}, {width, 0.07f}, {0.1f, 0.1f, 0.1f, 1}, SceneKit::kOrderScene + 20);
  GameObject* left = SceneKit::Child(frame, "Fill");
  // The fill hangs from a pivot at the bar's left end, so scaling the pivot in x moves the right
  // end alone. With width 1.6 the pivot is at -0.8 and the box centre 0.8 to its right, covering
  // -0.8 to 0.8; at x scale 0.5 it covers -0.8 to 0. The pivot is what the caller gets back and
  // stores as tra_Heart.
  left->transform->SetLocalPosition({-width / 2, 0, 0});
  SceneKit::Box(left, "Bar", {width / 2, 0, 0}, {width, 0.05f}, fill, SceneKit::kOrderScene + 21);
  return left->transform;
}

// The drawn picture fitted to the box; without it, the plain shapes the caller draws.
bool Drawn(GameObject* parent, const std::string& name, const std::string& picture, engine::Vector2 box, int order) {
  // The test also does the work: when it returns true the picture has already been added under the
  // parent, so callers draw their boxes on false alone.
  return GameArt::AddPicture(parent, name, picture, box, order) != nullptr;
}

GameObject* Flame(GameObject* root, engine::Vector2 body, int order) {
  GameObject* burn = SceneKit::Child(root, "EfxBurned", false);
  SceneKit::Box(burn, "Flame", {0, body.y * 0.3f, 0}, {body.x * 0.6f, body.y * 0.3f}, {1, 0.5f, 0.1f, 0.8f}, order);
  GameArt::WearChild(burn, "Flame", GameArt::Mark("BurnFlame"), {body.x * 0.6f, body.x * 0.6f});
  return burn;
}

// ---- Map 30 ----

// The boss shows itself, stays until told to hide, hides and waits to be called again.
std::shared_ptr<engine::AnimatorController> BossMap30Animation() {
  // The cycle is Hidden, Appear, Shown, Off and back to Hidden. The isAppear trigger starts it and
  // isOff ends the Shown state; the other two steps follow when their state has played out.
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddParameter("isAppear", engine::AnimatorParameterKind::Trigger);
  c->AddParameter("isOff", engine::AnimatorParameterKind::Bool, false);
  c->AddState("Hidden", 1, true);
  c->AddState("Appear", 0.8f);
  // The look is switched on at the first moment of Appear so that the appearance can be seen,
  // while the lines wait for its end. Events are bound by name, so the spelling here has to match
  // the handlers exactly, "CreatAllLine" included.
  c->AddEvent("Appear", 0, "ShowLook");
  c->AddEvent("Appear", engine::AnimationEventDef::kAtEnd, "CreatAllLine");
  c->AddState("Shown", 1, true);
  c->AddState("Off", 0.6f);
  c->AddEvent("Off", engine::AnimationEventDef::kAtEnd, "HideLook");
  c->AddEvent("Off", engine::AnimationEventDef::kAtEnd, "WhenOffThis");
  c->defaultState = "Hidden";
  // Starting from any state means the trigger works in the middle of Off as well as from Hidden.
  c->AddTransition(engine::AnimatorTransitionDef::kAnyState, "Appear",
                   {engine::AnimatorCondition::Trigger("isAppear")});
  auto& shown = c->AddTransition("Appear", "Shown");
  shown.hasExitTime = true;
  // isOff is a bool, not a trigger, so it keeps its value after the transition. Whoever calls the
  // boss again has to clear it first, or Shown would give way to Off at once.
  c->AddTransition("Shown", "Off", {engine::AnimatorCondition::Bool("isOff", true)});
  auto& hidden = c->AddTransition("Off", "Hidden");
  hidden.hasExitTime = true;
  return c;
}

// One line of dots with a turret at its far end.
struct LinePlan {
  // The turret's place, from the boss.
  Vector3 turret;
  // How many dots lie strictly between the boss and the turret; neither end gets one.
  int dots;
};

// Three lines toward the turrets of the fixture map, each with its own pace.
const std::vector<LinePlan> kLines = {{{-3.0f, 0.6f, 0}, 7}, {{-1.0f, -4.6f, 0}, 9}, {{2.8f, -2.6f, 0}, 7}};

// Makes one line object that holds the dots, the script that runs them, the turret and the control
// that joins the two. The boss receives the controls in the order of kLines.
void BuildLine(GameObject* lines, Enemy::EnemyBossMap30* boss, size_t index, const LinePlan& plan) {
  GameObject* lineObj = SceneKit::Child(lines, "Line" + std::to_string(index));
  auto* line = lineObj->AddComponent<Enemy_BossMap30_Line>();
  // Staggers the lines: indexes 0, 1 and 2 wait 0.6, 0.8 and 1.0.
  line->timeDelayStartAttack = 0.6f + 0.2f * static_cast<float>(index);
  line->timeDelayStep = 0.12f;
  line->timeDelayStep2 = 0.08f;
  line->arrSprPoint = {GameArt::Backdrop(GameArt::Mark("AimDot"), SceneKit::ColourSprite({1, 0.75f, 0.3f, 0.9f})),
                       GameArt::Backdrop(GameArt::Mark("AimDotHot"), SceneKit::ColourSprite({1, 0.15f, 0.1f, 1}))};
  for (int i = 0; i < plan.dots; ++i) {
    // Spaces the dots evenly and keeps them off both ends. With 7 dots t runs from 1/8 to 7/8, so
    // for the turret at (-3.0, 0.6) the first dot is at (-0.375, 0.075) and the last at (-2.625,
    // 0.525).
    const float t = static_cast<float>(i + 1) / static_cast<float>(plan.dots + 1);
    engine::SpriteRenderer* dot = SceneKit::Box(lineObj, "Dot" + std::to_string(i), plan.turret * t, {0.26f, 0.26f},
                                                Color::White(), kOrderBoss - 2);
    // Box gives the dot its size, order and white tint, but the sprite is taken away again, so the
    // dot shows nothing until it is given one. The two sprites for it are in arrSprPoint.
    dot->SetSprite(std::shared_ptr<const engine::Sprite>());
    // Stored from the boss outward; walking the list forward therefore moves toward the turret.
    line->lisSr.emplace_back(dot);
  }
  auto* control = lineObj->AddComponent<Enemy::EnemyBossMap30_LineControl>();
  control->lineScript = line;
  // The turret hides until its line has run once.
  if (GameObject* turret = engine::Engine::InstantiateUnder(EnemyRoleTemplates::kTurretPath, lineObj->transform)) {
    // The turret is a child of the line, as the dots are, so the same offset puts it at the end of
    // the row.
    turret->transform->SetLocalPosition(plan.turret);
    if (engine::Transform* pedestal = turret->transform->Find("Pedestal")) pedestal->gameObject->SetActive(false);
    control->enemyCannonScript = turret->GetComponent<EnemyCannonControl>();
  } else {
    // The line is still built and handed to the boss, but its enemyCannonScript is left unset.
    engine::Log::Warning("Boss of map 30: no turret template, its line raises no turret");
  }
  boss->lisLineControl.emplace_back(control);
}

// The boss takes a fixed place on its map, and the offsets in kLines count from there. With the
// root at (5.0, 2.2) the turrets stand at (2.0, 2.8), (4.0, -2.4) and (7.8, -0.4), so moving the
// boss moves its turrets and dots too.
void BuildBossMap30(GameObject& root) {
  root.SetTag("Enemy");
  root.SetLayer(static_cast<int>(engine::PhysicsLayer::Enemy));
  root.transform->SetPosition({5.0f, 2.2f, 0});
  const engine::Vector2 body{1.6f, 1.3f};
  root.AddComponent<engine::BoxCollider2D>()->SetSize(body);
  root.AddComponent<Enemy_Data_InObj>()->indexEnemyGetData = kBossMap30Id;
  auto* efx = root.AddComponent<InformationEfxToCall>();
  efx->typeEfx = TypeEfx::efxEnemyDie1116;
  efx->fixSizePecent = 2;

  GameObject* shadow = SceneKit::Child(&root, "Shadow");
  GameArt::Wear(SceneKit::Box(shadow, "Mark", {0, -0.35f, 0}, {1.8f, 0.5f}, {0, 0, 0, 0.4f}, kOrderBoss - 3),
                GameArt::Mark("GroundShadow"));
  // Holds the hull picture or its boxes, so that one switch shows or hides the body while the root
  // and its components stay as they are. The shadow, flame and health bar are outside it and need
  // their own handling.
  GameObject* look = SceneKit::Child(&root, "Look", false);
  if (!Drawn(look, "Picture", GameArt::Boss("BossMap30"), {2.2f, 1.6f}, kOrderBoss)) {
    SceneKit::Box(look, "Hull", {0, 0, 0}, body, {0.45f, 0.12f, 0.16f, 1}, kOrderBoss);
    SceneKit::Box(look, "Dome", {0, 0.15f, 0}, {0.8f, 0.6f}, {0.8f, 0.2f, 0.25f, 1}, kOrderBoss + 1);
    SceneKit::Box(look, "Eye", {0, 0.2f, 0}, {0.3f, 0.2f}, {1, 0.85f, 0.2f, 1}, kOrderBoss + 2);
  }

  auto* attacked = root.AddComponent<EnemyCannonAttacked>();
  attacked->isViberate = true;
  attacked->timeBurned = 2;
  attacked->radiusCheckAttacked = 1;
  attacked->objEfxBurned = Flame(&root, body, kOrderBoss + 3);
  attacked->tra_Heart = Bar(&root, 0.95f, 1.6f, {0.85f, 0.25f, 0.2f, 1});
  root.AddComponent<Sub_EnemyCannon>();

  auto* ani = root.AddComponent<engine::Animator>();
  ani->SetController(BossMap30Animation());
  root.AddComponent<BossLookFromAnimation>()->objLook = look;

  auto* boss = root.AddComponent<Enemy::EnemyBossMap30>();
  boss->objShadow = shadow;
  boss->attackedScript = attacked;
  boss->aniBoss = ani;
  GameObject* lines = SceneKit::Child(&root, "Lines");
  // Runs last because BuildLine appends to the boss component, which has to exist by then.
  for (size_t i = 0; i < kLines.size(); ++i) BuildLine(lines, boss, i, kLines[i]);
}

// ---- Map 54 ----

std::shared_ptr<engine::AnimatorController> Boss54Animation() {
  // Roar plays first and passes to a looping Idle. There are no parameters and no way back, so the
  // roar comes once per run of the controller.
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddState("Roar", 1.2f);
  c->AddEvent("Roar", 0.4f, "Shake");
  c->AddState("Idle", 2, true);
  c->defaultState = "Roar";
  c->AddTransition("Roar", "Idle").hasExitTime = true;
  return c;
}

// Unlike the map 30 boss, this root gets no tag, collider or health bar here; its work is split
// among attack, move and off components that the controller is given at the end.
void BuildBoss54(GameObject& root) {
  root.transform->SetPosition({0, 3.4f, 0});
  GameObject* look = SceneKit::Child(&root, "Look");
  const bool drawn = Drawn(look, "Picture", GameArt::Boss("BossMap54"), {3.6f, 1.55f}, kOrderBoss);
  if (!drawn) {
    SceneKit::Box(look, "Hull", {0, 0, 0}, {3.2f, 1.1f}, {0.3f, 0.16f, 0.42f, 1}, kOrderBoss);
    SceneKit::Box(look, "Core", {0, -0.1f, 0}, {1.0f, 0.7f}, {0.62f, 0.3f, 0.85f, 1}, kOrderBoss + 1);
  }

  auto* attack = root.AddComponent<EnemyBoss54::Enemy_Boss54_Attack>();
  // The shot is named by its template path, so that template must be registered before the boss
  // fires.
  attack->objBulletPrefab = kBullet54Path;
  attack->soundAttack = {engine::AudioClip::Load(GameClips::Path("Enemy/BossAttack"))};
  const Vector3 launch[3] = {{-1.4f, -0.5f, 0}, {0, -0.65f, 0}, {1.4f, -0.5f, 0}};
  for (int i = 0; i < 3; ++i) {
    // The launch points are made whether or not a picture was found, because the attack needs
    // their transforms; only the port boxes depend on it.
    GameObject* p = SceneKit::Child(&root, "PosAppearBullet" + std::to_string(i));
    p->transform->SetLocalPosition(launch[i]);
    // The drawn boss has its ports in its picture.
    if (!drawn) SceneKit::Box(p, "Port", {0, 0, 0}, {0.3f, 0.18f}, {0.15f, 0.08f, 0.2f, 1}, kOrderBoss + 1);
    attack->lisPosAppearBullet.emplace_back(p->transform);
  }
  auto* ani = root.AddComponent<engine::Animator>();
  ani->SetController(Boss54Animation());
  // The animation waits for the boss to appear.
  ani->SetEnabled(false);
  auto* off = root.AddComponent<EnemyBoss54::Enemy_Boss54_Off>();
  off->ani = ani;
  auto* move = root.AddComponent<EnemyBoss54::Enemy_Boss54_Move>();
  auto* controller = root.AddComponent<EnemyBoss54::Enemy_Boss54Controller>();
  controller->bossOff = off;
  controller->enemyBossMove = move;
  controller->attack = attack;
}

// The shot is drawn above the boss, whose own pieces go no higher than kOrderBoss + 1, with the
// small bright core over the wider glow.
void BuildBullet54(GameObject& root) {
  root.SetTag(kBullet54Tag);
  if (!Drawn(&root, "Picture", GameArt::Boss("Bullet54"), {0.34f, 0.34f}, kOrderBoss + 4)) {
    SceneKit::Box(&root, "Glow", {0, 0, 0}, {0.34f, 0.34f}, {1, 0.35f, 0.85f, 0.45f}, kOrderBoss + 4);
    SceneKit::Box(&root, "Core", {0, 0, 0}, {0.18f, 0.18f}, {1, 0.85f, 1, 1}, kOrderBoss + 5);
  }
  root.AddComponent<Bullet_Boss54_CheckTarget>();
}

// ---- The rocket and laser boss ----

GameObject* BuildRocketPool(GameObject& root, AttackTypeRocketHero* launcher) {
  // Makes the rockets once and hands their RocketMove scripts to the launcher. There are four, one
  // more than the entries BuildLazerRoket puts in arrTimeOneBullet.
  GameObject* pool = SceneKit::Child(&root, "Rockets");
  for (int i = 0; i < 4; ++i) {
    GameObject* rocket = SceneKit::Child(pool, "Rocket" + std::to_string(i), false);
    GameArt::Wear(SceneKit::Box(rocket, "Body", {0, 0, 0}, {0.12f, 0.34f}, {0.9f, 0.9f, 0.85f, 1}, kOrderBoss + 6),
                  GameArt::Shot("RocketEnemy"));
    // The flame sits at the lower end of the body, so a rocket's nose points along its local +y.
    GameArt::Wear(SceneKit::Box(rocket, "Flame", {0, -0.22f, 0}, {0.1f, 0.12f}, {1, 0.55f, 0.1f, 1}, kOrderBoss + 6),
                  GameArt::Shot("RocketFlame"));
    auto* efx = rocket->AddComponent<InformationEfxToCall>();
    efx->typeEfx = TypeEfx::efxExplosionRocket;
    efx->fixSizePecent = 0.6f;
    auto* move = rocket->AddComponent<RocketMove>();
    move->speedMove = 60;
    launcher->arrRockMoveScript.emplace_back(move);
  }
  return pool;
}

// Makes one beam gun with its own target finder, so each gun searches from its own mount. The side
// is 1 or -1 and mirrors the resting aim: the rest point (3.5, 3.5 * side) lies 45 degrees to
// either side of the boss's nose, which is toward +x.
GameObject* BuildBeamGun(GameObject& root, Enemy_Data_InObj* data, const std::string& name, Vector3 at, float side) {
  GameObject* gunObj = SceneKit::Child(&root, name);
  gunObj->transform->SetLocalPosition(at);
  GameArt::Wear(SceneKit::Box(gunObj, "Emitter", {0, 0, 0}, {0.16f, 0.16f}, {0.55f, 0.1f, 0.15f, 1}, kOrderBoss + 3),
                GameArt::Mark("AimDotHot"));
  GameObject* rest = SceneKit::Child(gunObj, "PosToRotateDefault");
  // Ahead of the boss and out to its side.
  rest->transform->SetLocalPosition({3.5f, 3.5f * side, 0});
  GameObject* beam = SceneKit::Child(gunObj, "Beam", false);
  // The ray is one unit long and centred at 0.5, so it begins at the gun. Scaling the beam in y
  // stretches it away from the gun: at 3 it covers 0 to 3.
  GameArt::Wear(SceneKit::Box(beam, "Ray", {0, 0.5f, 0}, {0.12f, 1}, {1, 0.2f, 0.3f, 0.85f}, kOrderBoss + 2),
                GameArt::Shot("BeamEnemy"));
  auto* finder = gunObj->AddComponent<Enemy_FindCanonToGun>();
  finder->rangerToFindTarget = 4.0f;
  auto* gun = gunObj->AddComponent<Enemy::Enemy_BossLazerRoket_Attack>();
  gun->dataEnemy = data;
  gun->findTargetScript = finder;
  gun->tra_PosToRotateDefault = rest->transform;
  gun->bullet = {beam, 1};
  gun->arrClip = {engine::AudioClip::Load(GameClips::Path("Enemy/GunLaserLoop"))};
  return gunObj;
}

// A side part is an enemy in its own right, with its own tag, layer, collider, data and health.
// Its die script holds the boss's shield component, which links the loss of a part to the main
// body.
Sub_Enemy* BuildPart(GameObject& root, Enemy::Enemy_BossLazerRoket_CheckBox* shield, const std::string& side, float y) {
  GameObject* part = SceneKit::Child(&root, "Part" + side);
  part->SetTag("Enemy");
  part->SetLayer(static_cast<int>(engine::PhysicsLayer::Enemy));
  part->transform->SetLocalPosition({-0.1f, y, 0});
  const engine::Vector2 body{0.8f, 0.55f};
  part->AddComponent<engine::BoxCollider2D>()->SetSize(body);
  part->AddComponent<Enemy_Data_InObj>()->indexEnemyGetData = kLazerRoketPartId;
  if (!Drawn(part, "Picture", GameArt::Boss("LazerRoketPart"), {0.8f, 0.8f}, kOrderBoss + 1)) {
    SceneKit::Box(part, "Body", {0, 0, 0}, body, {0.5f, 0.28f, 0.62f, 1}, kOrderBoss + 1);
    SceneKit::Box(part, "Pod", {0.25f, 0, 0}, {0.3f, 0.3f}, {0.25f, 0.12f, 0.32f, 1}, kOrderBoss + 2);
  }
  auto* efx = part->AddComponent<InformationEfxToCall>();
  efx->typeEfx = TypeEfx::efxEnemyDie333;
  efx->fixSizePecent = 1;
  auto* attacked = part->AddComponent<Enemy_Attacked_Parent>();
  attacked->tra_Heart = Bar(part, 0.45f, 0.1f, {0.2f, 0.85f, 0.25f, 1});
  attacked->objEfxBurned = Flame(part, body, kOrderBoss + 3);
  attacked->typeMinusSpeed = Enemy_Attacked_Parent::TypeMinusSpeed::notMinusSpeed;
  auto* die = part->AddComponent<Enemy::Enemy_BossLazerRoket_Die>();
  die->enemy_BossLazerRoket_CheckBox = shield;
  // The wreck is a child of the boss and not of the part, so it can remain, and move with the
  // boss, once the part is gone. It uses the part's position, so the two places must change
  // together.
  GameObject* wreck = SceneKit::Child(&root, "Wreck" + side, false);
  wreck->transform->SetLocalPosition({-0.1f, y, 0});
  if (!Drawn(wreck, "Picture", GameArt::Boss("Wreck"), {0.8f, 0.8f}, kOrderBoss + 1)) {
    SceneKit::Box(wreck, "Hulk", {0, 0, 0}, body, {0.18f, 0.16f, 0.18f, 1}, kOrderBoss + 1);
    SceneKit::Box(wreck, "Smoke", {0.1f, 0.1f, 0}, {0.35f, 0.35f}, {0.4f, 0.4f, 0.4f, 0.6f}, kOrderBoss + 2);
  }
  die->objEfx = wreck;
  part->AddComponent<Enemy_Appear_Parent>();
  return part->AddComponent<Sub_Enemy>();
}

// No position is set here, unlike for the two map bosses, so placing it is left to whoever
// instantiates it.
void BuildLazerRoket(GameObject& root) {
  root.SetTag("Enemy");
  root.SetLayer(static_cast<int>(engine::PhysicsLayer::Enemy));
  const engine::Vector2 body{1.4f, 1.0f};
  auto* box = root.AddComponent<engine::BoxCollider2D>();
  box->SetSize(body);
  auto* data = root.AddComponent<Enemy_Data_InObj>();
  data->indexEnemyGetData = kLazerRoketId;
  if (!Drawn(&root, "Picture", GameArt::Enemy(kLazerRoketId), {1.6f, 1.6f}, kOrderBoss)) {
    SceneKit::Box(&root, "Body", {0, 0, 0}, body, {0.42f, 0.2f, 0.55f, 1}, kOrderBoss);
    SceneKit::Box(&root, "Nose", {0.6f, 0, 0}, {0.3f, 0.4f}, {0.12f, 0.08f, 0.15f, 1}, kOrderBoss + 1);
  }
  // A dark copy of the picture casts the shadow, as for every enemy kind.
  engine::SpriteRenderer* shadow =
      GameArt::AddPicture(&root, "Shadow", GameArt::Enemy(kLazerRoketId), {1.6f, 1.6f}, kOrderBoss - 1);
  if (shadow) {
    shadow->SetColor({0, 0, 0, 0.35f});
  } else {
    // The shadow must not be null past this point, since its transform is read right below; the
    // box stands in when there is no picture.
    shadow = SceneKit::Box(&root, "Shadow", {0, 0, 0}, body, {0, 0, 0, 0.35f}, kOrderBoss - 1);
  }
  data->shadowThis = {shadow->transform, 0.35f};
  auto* efx = root.AddComponent<InformationEfxToCall>();
  efx->typeEfx = TypeEfx::efxEnemyDie332;
  efx->fixSizePecent = 1.8f;
  auto* attacked = root.AddComponent<Enemy_Attacked_Parent>();
  attacked->tra_Heart = Bar(&root, 1.5f, 0.1f, {0.2f, 0.85f, 0.25f, 1});
  attacked->objEfxBurned = Flame(&root, body, kOrderBoss + 3);
  attacked->typeMinusSpeed = Enemy_Attacked_Parent::TypeMinusSpeed::notMinusSpeed;
  root.AddComponent<Enemy_Die_Parent>()->isViberate = true;
  // Given the root's own collider, and passed to both parts, so it has to be made before BuildPart
  // is called.
  auto* shield = root.AddComponent<Enemy::Enemy_BossLazerRoket_CheckBox>();
  shield->boxThis = box;

  auto* finder = root.AddComponent<Enemy_FindCanonToGun>();
  finder->rangerToFindTarget = 7.0f;
  auto* launcher = root.AddComponent<AttackTypeRocketHero>();
  BuildRocketPool(root, launcher);
  auto* rocket = root.AddComponent<Enemy::Enemy_BossAttackRoket>();
  rocket->timeDelayBullets = 3;
  rocket->arrTimeOneBullet = {0.35f, 0.35f, 0.35f};
  rocket->dataEnemy = data;
  rocket->attackRocketScript = launcher;
  rocket->findTargetScript = finder;
  rocket->arrClipGun = {engine::AudioClip::Load(GameClips::Path("Enemy/GunRocket"))};
  rocket->arrClipRocketExplose = {engine::AudioClip::Load(GameClips::Path("Enemy/RocketBlast"))};
  // Visits -1 and then 1, skipping 0. The first launch point is therefore the right one at y -0.3
  // and the second the left one at y 0.3, since left is +y for a boss facing +x.
  for (int side = -1; side <= 1; side += 2) {
    GameObject* p = SceneKit::Child(&root, side < 0 ? "PosRocketRight" : "PosRocketLeft");
    p->transform->SetLocalPosition({-0.4f, 0.3f * static_cast<float>(side), 0});
    rocket->arrPosAppearRocket.emplace_back(p->transform);
  }
  BuildBeamGun(root, data, "LazerLeft", {0.45f, 0.42f, 0}, 1);
  BuildBeamGun(root, data, "LazerRight", {0.45f, -0.42f, 0}, -1);

  // At 0.85 from the centre a part's collider covers 0.575 to 1.125 in y, while the main body ends
  // at 0.5. The gap of 0.075 keeps the three colliders apart; a taller body or a nearer part would
  // close it.
  Sub_Enemy* left = BuildPart(root, shield, "Left", 0.85f);
  Sub_Enemy* right = BuildPart(root, shield, "Right", -0.85f);
  root.AddComponent<Enemy_Fly_Move>();
  root.AddComponent<Enemy_Appear_Parent>();
  // Added once the rocket attack and both parts exist, because it keeps pointers to them.
  auto* facade = root.AddComponent<Sub_EnemyLazerRoket>();
  facade->attackRocket = rocket;
  facade->sub_EnemyLeft = left;
  facade->sub_EnemyRight = right;
}

}  // namespace

// The builders run when a path is instantiated, not here. The rocket and laser boss is filed under
// the path EnemyTemplates gives its id, so it can be asked for like an ordinary enemy; the others
// have paths of their own.
void RegisterBossTemplates() {
  engine::Engine::RegisterTemplate(kBossMap30Path, BuildBossMap30);
  engine::Engine::RegisterTemplate(kBossMap54Path, BuildBoss54);
  engine::Engine::RegisterTemplate(kBullet54Path, BuildBullet54);
  engine::Engine::RegisterTemplate(EnemyTemplates::PathOf(kLazerRoketId), BuildLazerRoket);
}

// Gives null for a map other than 30 or 54, and also when the boss's template has not been
// registered, so the caller has to check the result.
GameObject* PlaceMapBoss(int map) {
  const std::string path = map == 30 ? kBossMap30Path : map == 54 ? kBossMap54Path : "";
  if (path.empty() || !engine::Engine::HasTemplate(path)) return nullptr;
  // The boss appears where its builder put it: (5.0, 2.2) on map 30 and (0, 3.4) on map 54.
  return engine::Engine::Instantiate(path);
}

}  // namespace game::BossTemplates
