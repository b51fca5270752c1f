/*
 * Reads the heroes' values from a data file and registers templates for six heroes and for the
 * robot that a drop skill makes. RegisterHeroTemplates fills the table behind Looks() first, and
 * the template builders take their values from it through LookOf, so the table has to be ready
 * before a hero is built. BuildHero puts together movement, targeting, damage, death and rebirth,
 * then adds one weapon and up to two skills and links the parts by handles. Weapons and skills
 * make their shots in advance as inactive children, and their damage objects get layer and damage
 * kind from DamageObject. Values out of range in the file fall back to the defaults of HeroLook
 * and SkillLook.
 */
#include "game/scenes/HeroTemplates.h"

#include <cctype>
#include <cmath>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/MoveCircleTypeRocket.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/attack/BulletHeroRotate.h"
#include "game/heroes/attack/BulletLaze.h"
#include "game/heroes/attack/HeroAttackBurnFire.h"
#include "game/heroes/attack/HeroAttackMachineGun.h"
#include "game/heroes/attack/HeroAttackRoket.h"
#include "game/heroes/attack/HeroFindTarget.h"
#include "game/heroes/attack/HeroRotateToTarget.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/battle/Sub_HeroAttack.h"
#include "game/heroes/damage/HeroAttacked.h"
#include "game/heroes/entry/HeroAppear.h"
#include "game/heroes/entry/HeroDie.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/heroes/movement/HeroMove.h"
#include "game/heroes/skills/HeroSkillBeams.h"
#include "game/heroes/skills/HeroSkillBlades.h"
#include "game/heroes/skills/HeroSkillBursts.h"
#include "game/heroes/skills/HeroSkillDrop.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/shared/AttackTypeRocketHero.h"
#include "game/towers/shared/RocketMove.h"

namespace game::HeroTemplates {

namespace {

using engine::Color;
using engine::GameObject;
using Json = nlohmann::ordered_json;

constexpr const char* kValuesPath = "heroes/HeroTemplates";
// Base sorting order, the one of the hero's body. The robot's body parts and range ring lie below
// it at -13 to -8, the hero's ring, shadow and marker at -3 to -1, shots and effects at +3 to +8,
// heart bars at +20 and +21.
constexpr int kOrder = SceneKit::kOrderScene + 40;

// The one table of looks, created on first use. ReadValues replaces its whole content, so a
// reference obtained from LookOf must not be kept across a new reading.
std::map<int, HeroLook>& Looks() {
  static std::map<int, HeroLook> looks;
  return looks;
}

// A value outside lo to hi is refused, not clamped: a skill count of 40 with a range of 1 to 32
// gives the fallback and not 32. The limits themselves are allowed. The check is made on the
// double, before the narrowing to float could turn a huge number into infinity.
float ReadFloat(const Json& j, const char* name, float fallback, float lo, float hi) {
  if (!j.contains(name) || !j[name].is_number()) return fallback;
  const double v = j[name].get<double>();
  return std::isfinite(v) && v >= lo && v <= hi ? static_cast<float>(v) : fallback;
}

// The kinds a file may name. A new kind needs an entry here, a name in NameOf and a case in
// BuildSkill; without the entry here its name is reported as unknown.
constexpr SkillKind kKinds[] = {SkillKind::robot,  SkillKind::fireDrop, SkillKind::blades,
                                 SkillKind::armour, SkillKind::beam,     SkillKind::volley,
                                 SkillKind::light,  SkillKind::barrage,  SkillKind::blast};

// Starts from the defaults of SkillLook and replaces what the file gives in range. A missing kind
// is accepted silently; only a name that matches nothing is logged.
SkillLook ReadSkill(const Json& j, int id, int slot) {
  SkillLook skill;
  if (j.contains("kind") && j["kind"].is_string()) {
    const std::string name = j["kind"].get<std::string>();
    // The names come from NameOf, so reading and naming cannot drift apart. The comparison is
    // exact: "fireDrop" matches, "firedrop" does not.
    for (SkillKind k : kKinds)
      if (NameOf(k) == name) skill.kind = k;
    if (skill.kind == SkillKind::none)
      engine::Log::Warning("HeroTemplates: hero " + std::to_string(id) + "'s skill " + std::to_string(slot) +
                           " names no skill (\"" + name + "\"), the slot stays empty");
  }
  // Read as a float and cut to a whole number, so 3.9 becomes 3. The lower limit of 1 means the
  // pools built from it are not empty.
  skill.count = static_cast<int>(ReadFloat(j, "count", static_cast<float>(skill.count), 1.0f, 32.0f));
  skill.robotHeart = ReadFloat(j, "robotHeart", skill.robotHeart, 2.0f, 1.0e6f);
  skill.zoneRadius = ReadFloat(j, "zoneRadius", skill.zoneRadius, 0.05f, 5.0f);
  skill.rangerPos = ReadFloat(j, "rangerPos", skill.rangerPos, 0.0f, 3.0f);
  skill.timeDelayOne = ReadFloat(j, "timeDelayOne", skill.timeDelayOne, 0.0f, 5.0f);
  skill.anfa = ReadFloat(j, "anfa", skill.anfa, 0.0f, 1.0f);
  skill.scaleMax = ReadFloat(j, "scaleMax", skill.scaleMax, 0.01f, 10.0f);
  skill.speedScale = ReadFloat(j, "speedScale", skill.speedScale, 0.0001f, 10.0f);
  // Only a JSON true or false counts; a 1 or a "true" in quotes leaves the default.
  if (j.contains("repairTowers") && j["repairTowers"].is_boolean()) skill.repairTowers = j["repairTowers"].get<bool>();
  skill.shotSpeed = ReadFloat(j, "shotSpeed", skill.shotSpeed, 0.01f, 5.0f);
  skill.shotReach = ReadFloat(j, "shotReach", skill.shotReach, 0.5f, 50.0f);
  return skill;
}

// The id comes from the caller, which has checked it. Fields missing from j keep the defaults of
// HeroLook.
HeroLook ReadLook(const Json& j, int id) {
  HeroLook look;
  look.id = id;
  if (j.contains("weapon") && j["weapon"].is_string()) {
    const std::string w = j["weapon"].get<std::string>();
    // Another word, such as "gun", leaves the default weapon and is not logged.
    if (w == "flame") look.weapon = HeroWeapon::flame;
    if (w == "rocket") look.weapon = HeroWeapon::rocket;
    if (w == "laser") look.weapon = HeroWeapon::laser;
  }
  if (j.contains("body") && j["body"].is_array() && j["body"].size() == 3) {
    // A channel outside 0 to 1 (1e300 read as a float is infinite) keeps the default colour.
    bool channels = true;
    // The three channels are checked before the first is stored, so the colour is never a mix of
    // file and default: [1, 0.5, 2] keeps the default whole. The && also keeps get from running on
    // something that is not a number.
    for (int i = 0; i < 3; ++i) {
      const Json& c = j["body"][i];
      channels = channels && c.is_number() && c.get<double>() >= 0.0 && c.get<double>() <= 1.0;
    }
    if (channels) {
      for (int i = 0; i < 3; ++i) look.body[i] = j["body"][i].get<float>();
    } else {
      engine::Log::Warning("HeroTemplates: hero " + std::to_string(id) +
                           "'s body is not three channels from 0 to 1, its default colour kept");
    }
  }
  look.size = ReadFloat(j, "size", look.size, 0.2f, 2.0f);
  look.speedMove = static_cast<int>(ReadFloat(j, "speedMove", static_cast<float>(look.speedMove), 1.0f, 1000.0f));
  // Held to 0 to 2 because BuildHero casts the number straight to TypeMoveRocket. The fallback is
  // 2, given here and not taken from the field.
  look.typeMoveRocket = static_cast<int>(ReadFloat(j, "typeMoveRocket", 2.0f, 0.0f, 2.0f));
  if (j.contains("arrTimeOneBullet") && j["arrTimeOneBullet"].is_array()) {
    // Bad entries are left out and the good ones kept: [0.1, -1, 0.2] becomes 0.1 and 0.2. The
    // default list stays if nothing remains or if 64 or more do, so the weapon is not handed an
    // empty list from the file.
    std::vector<float> gaps;
    for (const Json& v : j["arrTimeOneBullet"])
      if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0.0 && v.get<double>() < 60.0)
        gaps.push_back(v.get<float>());
    if (!gaps.empty() && gaps.size() < 64) look.arrTimeOneBullet = gaps;
  }
  look.timeDelayBullets = ReadFloat(j, "timeDelayBullets", look.timeDelayBullets, 0.0f, 60.0f);
  look.timeDelayMinusHeart = ReadFloat(j, "timeDelayMinusHeart", look.timeDelayMinusHeart, 0.0f, 10.0f);
  look.blastRadius = ReadFloat(j, "blastRadius", look.blastRadius, 0.05f, 5.0f);
  look.bolts = static_cast<int>(ReadFloat(j, "bolts", static_cast<float>(look.bolts), 1.0f, 16.0f));
  look.rangerPos = ReadFloat(j, "rangerPos", look.rangerPos, 0.0f, 2.0f);
  look.boltSpeedMove = ReadFloat(j, "boltSpeedMove", look.boltSpeedMove, 0.01f, 5.0f);
  look.boltSpeedScale = ReadFloat(j, "boltSpeedScale", look.boltSpeedScale, 0.01f, 5.0f);
  look.boltLength = ReadFloat(j, "boltLength", look.boltLength, 0.05f, 10.0f);
  for (int slot = 1; slot <= 2; ++slot) {
    const std::string key = "skill" + std::to_string(slot);
    if (!j.contains(key) || !j[key].is_object()) continue;
    // Each pass changes only the skill of its own slot; the other one is assigned to itself.
    look.skill1 = slot == 1 ? ReadSkill(j[key], id, slot) : look.skill1;
    look.skill2 = slot == 2 ? ReadSkill(j[key], id, slot) : look.skill2;
  }
  return look;
}

// The six looks are created with their ids first, so each hero has one even if the file is
// unreadable or leaves it out.
void ReadValues() {
  std::map<int, HeroLook> looks;
  for (int id = 1; id <= 6; ++id) looks[id].id = id;
  std::optional<Json> file = engine::Assets::LoadJson(kValuesPath);
  if (!file || !file->is_object() || !(*file).contains("heroes") || !(*file)["heroes"].is_array()) {
    engine::Log::Warning("HeroTemplates: no readable template values, plain heroes built");
  } else {
    for (const Json& h : (*file)["heroes"]) {
      // Entries without a whole-number id are skipped silently; an id written as 3.0 is not an
      // integer in JSON terms and is skipped too.
      if (!h.is_object() || !h.contains("id") || !h["id"].is_number_integer()) continue;
      const int id = h["id"].get<int>();
      // ReadLook starts from the defaults, so a second entry with the same id replaces the first
      // completely instead of adding to it.
      if (id >= 1 && id <= 6) looks[id] = ReadLook(h, id);
    }
  }
  // The table is put together aside and stored in one step, so Looks() never holds a half-read
  // file.
  Looks() = looks;
}

// Gives an object the layer and the damage kind of a hero's hit. It adds no collider: callers put
// one on the same object, with the shape that suits them.
void DamageObject(GameObject* obj, TypeGetDamage kind) {
  obj->SetLayer(Static_Function::GetNameToLayer(TypeLayer::BulletCannon));
  obj->AddComponent<Sub_HeroAttack>()->typeGetDamage = kind;
}

// Unlike the laser and the rocket weapon this one gets no pool of shots; the muzzle flash is the
// only picture built for it.
HeroAttackParent* BuildGun(GameObject& root, const HeroLook& look) {
  auto* gun = root.AddComponent<HeroAttackMachineGun>();
  gun->arrTimeOneBullet = look.arrTimeOneBullet;
  gun->timeDelayBullets = look.timeDelayBullets;
  gun->timeDelayMinusHeart = look.timeDelayMinusHeart;
  gun->arrClipGun = GameClips::Load({GameClips::Path("Hero/HeroGun")});
  // The flash lies at 0.6 of the hero's size from the centre, just past the body's edge at 0.5.
  GameObject* muzzle = SceneKit::Child(&root, "Muzzle", false);
  GameArt::Wear(
      SceneKit::Box(muzzle, "Flash", {0, look.size * 0.6f, 0}, {0.18f, 0.18f}, {1, 0.85f, 0.3f, 1}, kOrder + 4),
      GameArt::Shot("MuzzleFlash"));
  gun->objGunAnimation = muzzle;
  return gun;
}

HeroAttackParent* BuildLaser(GameObject& root, const HeroLook& look) {
  auto* gun = root.AddComponent<HeroAttackMachineGunLaze>();
  gun->arrTimeOneBullet = look.arrTimeOneBullet;
  gun->timeDelayBullets = look.timeDelayBullets;
  gun->timeDelayMinusHeart = look.timeDelayMinusHeart;
  gun->rangerPos = look.rangerPos;
  gun->arrClipGun = GameClips::Load({GameClips::Path("Hero/HeroLaser")});
  // Fills the list from left to right: index 0 is the point at x -0.14, index 1 the one at +0.14.
  for (int side : {-1, 1}) {
    GameObject* at = SceneKit::Child(&root, side < 0 ? "PosBullet1" : "PosBullet2");
    at->transform->SetLocalPosition({0.14f * static_cast<float>(side), look.size * 0.45f, 0});
    gun->arrTraPosBullet.emplace_back(at->transform);
  }
  GameObject* muzzle = SceneKit::Child(&root, "Muzzle", false);
  GameArt::Wear(
      SceneKit::Box(muzzle, "Flash", {0, look.size * 0.5f, 0}, {0.16f, 0.16f}, {1, 0.4f, 0.5f, 1}, kOrder + 4),
      GameArt::Shot("MuzzleFlash"));
  gun->objGunAnimation = muzzle;
  GameObject* pool = SceneKit::Child(&root, "Bolts");
  // The bolts are made once, inactive, and handed to the gun as a pool. ReadLook keeps their
  // number between 1 and 16.
  for (int i = 0; i < look.bolts; ++i) {
    // The bolt's picture lies along its x axis from its tail; the head carries the damage.
    GameObject* boltObj = SceneKit::Child(pool, "Bolt" + std::to_string(i), false);
    // One unit long and shifted by half a unit, so it runs from x 0 to x 1 and stretching it in x
    // leaves the tail in place.
    GameArt::Wear(SceneKit::Box(boltObj, "Look", {0.5f, 0, 0}, {1.0f, 0.08f}, {1, 0.3f, 0.35f, 1}, kOrder + 5),
                  GameArt::Projectile("BeamLaser"));
    GameObject* head = SceneKit::Child(boltObj, "Head");
    head->AddComponent<engine::CircleCollider2D>()->SetRadius(0.12f);
    DamageObject(head, TypeGetDamage::damageHero);
    auto* efx = boltObj->AddComponent<InformationEfxToCall>();
    efx->typeEfx = TypeEfx::efxHitBullet;
    efx->fixSizePecent = 0.6f;
    auto* bolt = boltObj->AddComponent<BulletLaze>();
    // BulletLaze gets the head as the point to move, 1.0 as the picture's unstretched length and x
    // as the direction. These three must agree with the picture above.
    bolt->traPosScale = head->transform;
    bolt->high = 1.0f;
    bolt->direcMove = {1.0f, 0.0f, 0.0f};
    bolt->speedMove = look.boltSpeedMove;
    bolt->speedScale = look.boltSpeedScale;
    bolt->disLaze = look.boltLength;
    gun->arrBullet.emplace_back(bolt);
  }
  return gun;
}

// The flame is one beam that is switched on and off, so there is no pool. It starts at the muzzle
// point, half the hero's size from the centre.
HeroAttackParent* BuildFlame(GameObject& root, const HeroLook& look) {
  auto* fire = root.AddComponent<HeroAttackBurnFire>();
  GameObject* muzzle = SceneKit::Child(&root, "PosBullet");
  muzzle->transform->SetLocalPosition({0, look.size * 0.5f, 0});
  fire->traPosBullet = muzzle->transform;
  GameObject* beam = SceneKit::Child(&root, "Flame", false);
  GameArt::Wear(SceneKit::Box(beam, "Body", {0, 0.5f, 0}, {0.22f, 1.0f}, {1, 0.55f, 0.1f, 0.8f}, kOrder + 3),
                GameArt::Shot("RayFire"));
  fire->bullet.objBullet = beam;
  // The length of the picture at scale 1. It must match the Body box, which runs from y 0 to y 1.
  fire->bullet.highBullet = 1.0f;
  // The burn box lies along the beam, so it burns what the drawn flame covers.
  GameObject* box = SceneKit::Child(beam, "BurnBox", false);
  auto* collider = box->AddComponent<engine::BoxCollider2D>();
  // Here blastRadius is the full width of the box, not half of it: 0.3 burns a strip 0.3 wide. The
  // offset of 0.5 makes the box cover y 0 to 1 like the picture, and as a child of the beam it
  // stretches with it.
  collider->SetSize({look.blastRadius, 1.0f});
  collider->SetOffset({0, 0.5f});
  DamageObject(box, TypeGetDamage::damageHero);
  // The box is switched apart from the beam, so the flame can be in sight without burning at that
  // moment.
  fire->boxToMinusHeartEnemy = box;
  fire->arrClip = GameClips::Load({GameClips::Path("Hero/HeroFlameLoop")});
  return fire;
}

// The work is split in two: the launcher holds the rockets, the gun the timing, the two starting
// points and the blast.
HeroAttackParent* BuildRocket(GameObject& root, const HeroLook& look) {
  auto* gun = root.AddComponent<HeroAttackRoket>();
  gun->arrTimeOneBullet = look.arrTimeOneBullet;
  gun->timeDelayBullets = look.timeDelayBullets;
  auto* launcher = root.AddComponent<AttackTypeRocketHero>();
  gun->attackRocketScript = launcher;
  // Side -1 fills posAppearRocket1 at x -0.2, side 1 fills posAppearRocket2 at x 0.2.
  for (int side : {-1, 1}) {
    GameObject* at = SceneKit::Child(&root, side < 0 ? "PosRocket1" : "PosRocket2");
    at->transform->SetLocalPosition({0.2f * static_cast<float>(side), look.size * 0.3f, 0});
    (side < 0 ? gun->posAppearRocket1 : gun->posAppearRocket2) = at->transform;
  }
  GameObject* pool = SceneKit::Child(&root, "Rockets");
  // The pool is fixed at four rockets and does not come from the data file.
  for (int i = 0; i < 4; ++i) {
    GameObject* rocket = SceneKit::Child(pool, "Rocket" + std::to_string(i), false);
    GameArt::Wear(SceneKit::Box(rocket, "Body", {0, 0, 0}, {0.07f, 0.22f}, {0.85f, 0.85f, 0.9f, 1}, kOrder + 5),
                  GameArt::Shot("Rocket"));
    auto* efx = rocket->AddComponent<InformationEfxToCall>();
    efx->typeEfx = TypeEfx::efxExplosionRocket;
    efx->fixSizePecent = 0.5f;
    auto* move = rocket->AddComponent<RocketMove>();
    move->speedMove = 80;
    launcher->arrRockMoveScript.emplace_back(move);
  }
  // One blast serves the four rockets. The rockets carry no damage object themselves; the hit
  // comes from this circle.
  GameObject* blast = SceneKit::Child(&root, "Blast", false);
  // The side of the picture is twice the radius of the collider below, so a blastRadius of 0.6 is
  // drawn 1.2 wide and hits as far as it is drawn.
  GameArt::Wear(SceneKit::Box(blast, "Look", {0, 0, 0}, {look.blastRadius * 2, look.blastRadius * 2},
                              {1, 0.55f, 0.1f, 0.6f}, kOrder + 5),
                GameArt::Shot("Blast"));
  blast->AddComponent<engine::CircleCollider2D>()->SetRadius(look.blastRadius);
  DamageObject(blast, TypeGetDamage::damageHero);
  gun->objMinusHeartEnemy = blast;
  gun->arrClipGun = GameClips::Load({GameClips::Path("Hero/HeroRocket")});
  gun->arrClipRocketExplose = GameClips::Load({GameClips::Path("Tower/RocketExplose")});
  return gun;
}

// A damage object of a skill, off until the skill shows it.
GameObject* Zone(GameObject* parent, const std::string& name, float radius, TypeGetDamage kind,
                 const std::string& art, const Color& colour) {
  // Picture and collider are both sized from radius, so what is drawn is what hurts.
  GameObject* zone = SceneKit::Child(parent, name, false);
  GameArt::Wear(SceneKit::Box(zone, "Look", {0, 0, 0}, {radius * 2, radius * 2}, colour, kOrder + 6), art);
  zone->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
  DamageObject(zone, kind);
  return zone;
}

// Rockets for the two drop skills. They have no damage object: they only bring the load, and the
// robot or the explosion is set up by the skill. The pool under the skill holds the objects; the
// result is only handles to them.
std::vector<engine::Handle<RocketMove>> Carriers(GameObject* skill, int count) {
  std::vector<engine::Handle<RocketMove>> rockets;
  GameObject* pool = SceneKit::Child(skill, "Carriers");
  for (int i = 0; i < count; ++i) {
    GameObject* rocket = SceneKit::Child(pool, "Carrier" + std::to_string(i), false);
    GameArt::Wear(SceneKit::Box(rocket, "Body", {0, 0, 0}, {0.14f, 0.36f}, {0.9f, 0.9f, 0.95f, 1}, kOrder + 7),
                  GameArt::HeroSkill("Carrier"));
    auto* move = rocket->AddComponent<RocketMove>();
    move->speedMove = 70;
    move->typeMoveRocket = TypeMoveRocket::speedUp;
    rockets.emplace_back(move);
  }
  return rockets;
}

// A wider bolt than the laser weapon's, with a larger head of 0.18 and the damage kind of its
// skill. Speeds and length come from the hero's look and not from the skill, so a change to
// boltSpeedMove in the file alters both the laser weapon and this skill.
BulletLaze* Bolt(GameObject* pool, int i, TypeGetDamage kind, const HeroLook& look, const Color& colour) {
  GameObject* boltObj = SceneKit::Child(pool, "Bolt" + std::to_string(i), false);
  GameArt::Wear(SceneKit::Box(boltObj, "Look", {0.5f, 0, 0}, {1.0f, 0.12f}, colour, kOrder + 5),
                GameArt::HeroSkill("Bolt"));
  GameObject* head = SceneKit::Child(boltObj, "Head");
  head->AddComponent<engine::CircleCollider2D>()->SetRadius(0.18f);
  DamageObject(head, kind);
  auto* efx = boltObj->AddComponent<InformationEfxToCall>();
  efx->typeEfx = TypeEfx::efxExploseSkillHero;
  efx->fixSizePecent = 0.5f;
  auto* bolt = boltObj->AddComponent<BulletLaze>();
  bolt->traPosScale = head->transform;
  bolt->high = 1.0f;
  bolt->direcMove = {1.0f, 0.0f, 0.0f};
  bolt->speedMove = look.boltSpeedMove;
  bolt->speedScale = look.boltSpeedScale;
  bolt->disLaze = look.boltLength;
  return bolt;
}

// The usual way is Idle, Aim on isAwake, Attack while isAttack is true, then back to Idle by exit
// time. isIdle breaks off from any state.
std::shared_ptr<engine::AnimatorController> LightAnimation() {
  auto ctrl = std::make_shared<engine::AnimatorController>();
  ctrl->defaultState = "Idle";
  ctrl->AddState("Idle", 1.0f, true);
  ctrl->AddState("Aim", 1.0f, true);
  ctrl->AddState("Attack", 0.3f);
  // The name is matched as text, so it has to stay the same as the one its handler is registered
  // under.
  ctrl->AddEvent("Attack", 0.15f, "WhenAttack");
  ctrl->AddTransition("Idle", "Aim", {engine::AnimatorCondition::Trigger("isAwake")});
  ctrl->AddTransition("Aim", "Attack", {engine::AnimatorCondition::Bool("isAttack", true)});
  // isAttack is a bool and not a trigger: if it is still true when Attack returns to Idle, this
  // transition starts the next attack at once.
  ctrl->AddTransition("Idle", "Attack", {engine::AnimatorCondition::Bool("isAttack", true)});
  auto& back = ctrl->AddTransition("Attack", "Idle");
  back.hasExitTime = true;
  back.exitTime = 1.0f;
  ctrl->AddTransition(engine::AnimatorTransitionDef::kAnyState, "Idle", {engine::AnimatorCondition::Trigger("isIdle")});
  ctrl->Validate();
  return ctrl;
}

// The slot decides both which values are read and which damage kind the hits carry. The body
// renderer is needed only by the armour skill. A slot without a kind gives null, though its empty
// child object is still made.
HeroSkillParent* BuildSkill(GameObject& root, const HeroLook& look, int slot, engine::SpriteRenderer* body) {
  const SkillLook& sk = slot == 1 ? look.skill1 : look.skill2;
  const TypeGetDamage damage = slot == 1 ? TypeGetDamage::damageSkill1 : TypeGetDamage::damageSkill2;
  std::string clip = NameOf(sk.kind);
  // Turns the kind's name into the clip's: "fireDrop" becomes "Hero/SkillFireDrop". The cast to
  // unsigned char is needed because toupper is undefined for negative values, and the empty name
  // of no skill has no first letter to change.
  if (!clip.empty()) clip[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(clip[0])));
  clip = "Hero/Skill" + clip;
  GameObject* obj = SceneKit::Child(&root, "Skill" + std::to_string(slot));
  switch (sk.kind) {
    case SkillKind::robot: {
      auto* skill = obj->AddComponent<HeroSkillDropRobot>();
      skill->arrRocketMoveScript = Carriers(obj, sk.count);
      // Only the path is stored; the robot itself is the template that RegisterHeroTemplates
      // registers under the same constant.
      skill->prefabRobot = kPathRobot;
      skill->arrClipGun = GameClips::Load({GameClips::Path("Hero/HeroRocket")});
      skill->arrClipRobotPutFinish = GameClips::Load({GameClips::Path(clip)});
      return skill;
    }
    case SkillKind::fireDrop: {
      auto* skill = obj->AddComponent<HeroSkillDropExplose>();
      skill->arrRocketMoveScript = Carriers(obj, sk.count);
      skill->objExplose = Zone(obj, "Explose", sk.zoneRadius, damage, GameArt::HeroSkill("Drop"), {1, 0.5f, 0.1f, 0.8f});
      // Drawn at +30, above the heart bars, so nothing of the hero covers it.
      GameObject* hand = SceneKit::Child(obj, "Hand", false);
      GameArt::Wear(SceneKit::Box(hand, "Look", {0.2f, -0.3f, 0}, {0.6f, 0.6f}, {1, 1, 1, 1}, kOrder + 30),
                    GameArt::HeroSkill("Hand"));
      skill->objFlowHand = hand;
      skill->typeEfx = TypeEfx::efxExploseSkillHero;
      skill->arrClipGun = GameClips::Load({GameClips::Path("Hero/HeroRocket")});
      skill->arrClip = GameClips::Load({GameClips::Path(clip)});
      return skill;
    }
    case SkillKind::blades: {
      auto* skill = obj->AddComponent<HeroSkillThreeAutoRobo>();
      skill->clipAttackSkill = engine::AudioClip::Load(GameClips::Path(clip));
      GameObject* pool = SceneKit::Child(obj, "Blades");
      for (int i = 0; i < sk.count; ++i) {
        GameObject* blade = SceneKit::Child(pool, "Blade" + std::to_string(i), false);
        GameArt::Wear(SceneKit::Box(blade, "Look", {0, 0, 0}, {0.4f, 0.4f}, {0.85f, 0.9f, 1, 1}, kOrder + 7),
                      GameArt::HeroSkill("Blade"));
        // The blades keep one speed, where the carriers of the drop skills speed up.
        auto* move = blade->AddComponent<GuillotineMove>();
        move->speedMove = 90;
        move->typeMoveRocket = TypeMoveRocket::speedNotChange;
        skill->lisRoboMoveScript.emplace_back(move);
      }
      return skill;
    }
    case SkillKind::armour: {
      auto* skill = obj->AddComponent<HeroSkillHidden>();
      // anfa was held to 0 to 1 when read, and ren is the hero's own body picture, so the skill
      // works on the hero itself and not on a copy.
      skill->anfa = sk.anfa;
      skill->ren = body;
      GameObject* efx = SceneKit::Child(obj, "Armour", false);
      GameArt::Wear(SceneKit::Box(efx, "Look", {0, 0, 0}, {look.size * 1.6f, look.size * 1.6f}, {0.5f, 0.9f, 1, 0.6f},
                                  kOrder + 8),
                    GameArt::HeroSkill("Armour"));
      // The armour rides on the hero.
      skill->efxHidden = efx;
      skill->arrClipGun = GameClips::Load({GameClips::Path(clip)});
      skill->arrClipWhenDisplayApterGun = GameClips::Load({GameClips::Path("Hero/HeroHatch")});
      return skill;
    }
    case SkillKind::beam: {
      auto* skill = obj->AddComponent<HeroSkillLaze>();
      GameObject* beam = SceneKit::Child(obj, "Beam", false);
      GameArt::Wear(SceneKit::Box(beam, "Body", {0, 0.5f, 0}, {0.24f, 1.0f}, {0.4f, 0.9f, 1, 0.9f}, kOrder + 3),
                    GameArt::HeroSkill("Beam"));
      // Active inside an inactive beam, so it hurts as soon as the beam is shown. The flame
      // weapon's box differs: it is off by itself and switched apart.
      GameObject* hurt = SceneKit::Child(beam, "Hurt");
      auto* box = hurt->AddComponent<engine::BoxCollider2D>();
      // The same width and length as the picture, from y 0 to y 1, and highBullet below gives that
      // length. Change the three together.
      box->SetSize({0.24f, 1.0f});
      box->SetOffset({0, 0.5f});
      DamageObject(hurt, damage);
      skill->bullet.objBullet = beam;
      skill->bullet.highBullet = 1.0f;
      GameObject* gun = SceneKit::Child(obj, "GunEfx", false);
      GameArt::Wear(SceneKit::Box(gun, "Look", {0, look.size * 0.5f, 0}, {0.3f, 0.3f}, {0.6f, 0.95f, 1, 1}, kOrder + 4),
                    GameArt::Shot("MuzzleFlash"));
      skill->objEfxGunSkill = gun;
      skill->arrClip = GameClips::Load({GameClips::Path(clip)});
      return skill;
    }
    case SkillKind::volley: {
      auto* skill = obj->AddComponent<HeroSkilllLazeGun>();
      // These two come from the skill's own values. The look has a rangerPos too, but that one
      // belongs to the laser weapon.
      skill->rangerPos = sk.rangerPos;
      skill->timeDelayOne = sk.timeDelayOne;
      GameObject* muzzle = SceneKit::Child(obj, "Muzzle");
      muzzle->transform->SetLocalPosition({0, look.size * 0.5f, 0});
      skill->traPosAppearBullet = muzzle->transform;
      GameObject* wait = SceneKit::Child(obj, "Charge", false);
      GameArt::Wear(SceneKit::Box(wait, "Look", {0, 0, 0}, {look.size * 1.3f, look.size * 1.3f}, {1, 0.4f, 0.9f, 0.6f},
                                  kOrder + 8),
                    GameArt::HeroSkill("Charge"));
      skill->objEfxWait = wait;
      GameObject* pool = SceneKit::Child(obj, "Bolts");
      // As many bolts as the skill's count, each with this slot's damage kind.
      for (int i = 0; i < sk.count; ++i)
        skill->arrBulletLaze.emplace_back(Bolt(pool, i, damage, look, {1, 0.5f, 0.95f, 1}));
      skill->arrClipGun = GameClips::Load({GameClips::Path(clip)});
      return skill;
    }
    case SkillKind::light: {
      auto* skill = obj->AddComponent<HeroSkillLight>();
      skill->traHero = root.transform;
      GameObject* shot = SceneKit::Child(obj, "LightShot", false);
      GameArt::Wear(SceneKit::Box(shot, "Look", {0, 0, 0}, {0.5f, 0.9f}, {1, 0.95f, 0.6f, 1}, kOrder + 6),
                    GameArt::HeroSkill("Light"));
      shot->AddComponent<engine::CircleCollider2D>()->SetRadius(0.35f);
      DamageObject(shot, damage);
      auto* flight = shot->AddComponent<HeroLightShot>();
      // Speed and reach belong to the shot and not to the skill, since the shot flies by itself
      // once it is shown.
      flight->speedMove = sk.shotSpeed;
      flight->reach = sk.shotReach;
      skill->objBullet = shot;
      auto* ani = obj->AddComponent<engine::Animator>();
      ani->SetController(LightAnimation());
      // Off until it is needed, so the controller does not run through its states while the skill
      // rests.
      ani->SetEnabled(false);
      skill->aniAtackSkill = ani;
      skill->clipSkill = engine::AudioClip::Load(GameClips::Path(clip));
      return skill;
    }
    case SkillKind::barrage: {
      auto* skill = obj->AddComponent<HeroSkillManyRocket>();
      // The same count sizes the pool below, so there is a rocket for each shot: a count of 8
      // gives 8 rockets.
      skill->numberBullet = sk.count;
      // A launcher of its own on the skill's object. A hero with the rocket weapon has another on
      // the root, and their pools stay apart.
      auto* launcher = obj->AddComponent<AttackTypeRocketHero>();
      GameObject* pool = SceneKit::Child(obj, "Rockets");
      for (int i = 0; i < sk.count; ++i) {
        GameObject* rocket = SceneKit::Child(pool, "Rocket" + std::to_string(i), false);
        GameArt::Wear(SceneKit::Box(rocket, "Body", {0, 0, 0}, {0.08f, 0.24f}, {0.95f, 0.6f, 0.5f, 1}, kOrder + 5),
                      GameArt::Shot("Rocket"));
        auto* efx = rocket->AddComponent<InformationEfxToCall>();
        efx->typeEfx = TypeEfx::efxExplosionRocket;
        efx->fixSizePecent = 0.6f;
        auto* move = rocket->AddComponent<RocketMove>();
        move->speedMove = 80;
        launcher->arrRockMoveScript.emplace_back(move);
      }
      skill->attackRocketScript = launcher;
      // One explosion for the whole barrage, as with the rocket weapon's blast.
      skill->objMinusHeartEnmey =
          Zone(obj, "Explose", sk.zoneRadius, damage, GameArt::Shot("Blast"), {1, 0.55f, 0.1f, 0.6f});
      skill->arrClipGun = GameClips::Load({GameClips::Path("Hero/HeroRocket")});
      skill->arrClipRocketExplose = GameClips::Load({GameClips::Path(clip)});
      return skill;
    }
    case SkillKind::blast: {
      auto* skill = obj->AddComponent<HeroSkillRadiate>();
      skill->scaleMax = sk.scaleMax;
      skill->speedScale = sk.speedScale;
      skill->isAddHeartForCannon = sk.repairTowers;
      // At scale 1 the ring reaches 10 units: its reach at scaleMax is the repair radius.
      GameObject* ring = SceneKit::Child(obj, "Ring", false);
      // 20 units wide to match the collider's radius of 10 below. It is drawn at -4, under the
      // hero's range ring, shadow and body.
      engine::SpriteRenderer* sr = GameArt::Wear(
          SceneKit::Box(ring, "Look", {0, 0, 0}, {20.0f, 20.0f}, {1, 0.9f, 0.5f, 1}, kOrder - 4), GameArt::HeroSkill("Ring"));
      // The reach follows the object's scale: a scaleMax of 0.25 gives 10 * 0.25 = 2.5 units.
      // Picture and collider grow together because both hang on the ring.
      ring->AddComponent<engine::CircleCollider2D>()->SetRadius(10.0f);
      DamageObject(ring, damage);
      skill->objScale = ring;
      skill->srScale = sr;
      GameObject* particle = SceneKit::Child(obj, "Charge", false);
      GameArt::Wear(SceneKit::Box(particle, "Look", {0, 0, 0}, {look.size * 1.5f, look.size * 1.5f},
                                  {1, 0.9f, 0.4f, 0.6f}, kOrder + 8),
                    GameArt::HeroSkill("Charge"));
      skill->objParticle = particle;
      skill->arrClipGun = GameClips::Load({GameClips::Path(clip)});
      return skill;
    }
    default:
      // An empty slot. BuildHero stores the null as it is, so users of heroSkill1 and heroSkill2
      // must expect it.
      return nullptr;
  }
}

// The robot a drop skill makes: a turret on skill 1's numbers, a heart bar shown while it
// is hurt, and its range shown by a tap on it.
void BuildRobot(GameObject& root) {
  // The same tag and layer as the hero's.
  root.SetTag("Cannon");
  root.SetLayer(Static_Function::GetNameToLayer(TypeLayer::Cannon));
  root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
  int hero = 2;
  // One template serves the heroes with a robot skill, so only one hero's values count. The loop
  // does not stop at the first match: if heroes 1 and 4 both have the skill, hero 4's are used. If
  // none has it, hero 2 stays.
  for (int id = 1; id <= 6; ++id)
    if (LookOf(id).skill1.kind == SkillKind::robot || LookOf(id).skill2.kind == SkillKind::robot) hero = id;
  // Skill 1 goes first if both slots are robots.
  const SkillLook& sk = LookOf(hero).skill1.kind == SkillKind::robot ? LookOf(hero).skill1 : LookOf(hero).skill2;
  GameObject* shadow = SceneKit::Child(&root, "Shadow");
  GameArt::Wear(SceneKit::Box(shadow, "Look", {0.08f, -0.12f, 0}, {0.6f, 0.4f}, {0, 0, 0, 0.3f}, kOrder - 12),
                GameArt::Mark("GroundShadow"));
  GameArt::Wear(SceneKit::Box(&root, "Base", {0, 0, 0}, {0.6f, 0.6f}, {0.55f, 0.6f, 0.7f, 1}, kOrder - 10),
                GameArt::HeroSkill("RobotBase"));
  GameObject* turret = SceneKit::Child(&root, "Turret");
  GameArt::Wear(SceneKit::Box(turret, "Look", {0, 0.08f, 0}, {0.4f, 0.5f}, {0.75f, 0.8f, 0.9f, 1}, kOrder - 9),
                GameArt::HeroSkill("RobotGun"));
  auto* finder = root.AddComponent<HeroFindTarget>();
  // The gun below gets the same kind, so the search for a target and the shooting work from the
  // same values.
  finder->typeFindTarget = TypeObj::bulletSkill1;
  auto* gun = root.AddComponent<HeroAttackMachineGun>();
  gun->typeObjThis = TypeObj::bulletSkill1;
  // The robot's rhythm is fixed here; only its heart comes from the data file.
  gun->arrTimeOneBullet = {0.1f, 0.1f, 0.1f};
  gun->timeDelayBullets = 0.5f;
  gun->arrClipGun = GameClips::Load({GameClips::Path("Hero/HeroGun")});
  // A child of the turret, so the flash turns with the gun.
  GameObject* muzzle = SceneKit::Child(turret, "Muzzle", false);
  GameArt::Wear(SceneKit::Box(muzzle, "Flash", {0, 0.4f, 0}, {0.16f, 0.16f}, {1, 0.85f, 0.3f, 1}, kOrder - 8),
                GameArt::Shot("MuzzleFlash"));
  gun->objGunAnimation = muzzle;
  auto* rotate = root.AddComponent<BulletHeroRotate>();
  rotate->findTargetToGunScript = finder;
  rotate->attackSript = gun;
  // Only the turret turns; the base and the heart bar are children of the root and keep their
  // position.
  rotate->objRotate = turret;
  rotate->traShadow = shadow->transform;
  GameObject* barRoot = SceneKit::Child(&root, "BarHeart", false);
  barRoot->transform->SetLocalPosition({-0.3f, 0.42f, 0});
  SceneKit::Box(barRoot, "Frame", {0.3f, 0, 0}, {0.62f, 0.09f}, {0.1f, 0.1f, 0.1f, 1}, kOrder + 20);
  // The bar's root is shifted by -0.3 and the fill's picture by +0.3, so the picture is centred
  // over the robot while its pivot is on the left end. Scaling the pivot to 0.5 leaves the left
  // half, from x -0.3 to 0.
  GameObject* bar = SceneKit::Child(barRoot, "Fill");
  SceneKit::Box(bar, "Look", {0.3f, 0, 0}, {0.6f, 0.06f}, {0.2f, 0.85f, 0.25f, 1}, kOrder + 21);
  auto* heart = root.AddComponent<SkillRobotAttacked>();
  heart->heartThis = sk.robotHeart;
  heart->traHearPicture = bar->transform;
  heart->arrClipDie = GameClips::Load({GameClips::Path("Hero/HeroDie")});
  GameObject* ranger = SceneKit::Child(&root, "Ranger", false);
  auto* ring = ranger->AddComponent<engine::SpriteRenderer>();
  ring->SetSprite(TowerTemplates::RangeRing());
  ring->SetColor({1, 1, 1, 0.8f});
  ring->SetSortingOrder(kOrder - 13);
  auto* check = root.AddComponent<RobotCheckChoosed>();
  check->heroFindTarget = finder;
  check->traRanger = ranger;
  auto* tap = root.AddComponent<Event_Button>();
  tap->isOnSound = false;
  // Reacts to the press and not to the release.
  tap->typeClick = TypeClick::ClickDown;
  tap->myEvent.Add(check, [](RobotCheckChoosed& c) { c.ChooseThis(); });
}

// Creates the parts in an order that lets each be linked as soon as both ends exist, which is why
// the skills, needing the body's picture, come last.
void BuildHero(GameObject& root, int id) {
  const HeroLook& look = LookOf(id);
  root.SetTag("Cannon");
  root.SetLayer(Static_Function::GetNameToLayer(TypeLayer::Cannon));
  // A new hero stands at the waiting place until it is brought in.
  root.transform->SetPosition({kWaitX, kWaitY, 0});
  root.AddComponent<engine::CircleCollider2D>()->SetRadius(look.size * 0.5f);
  const Color body(look.body[0], look.body[1], look.body[2], 1.0f);

  // The record before the facade, which reads its default terrains.
  root.AddComponent<DataHeroInObj>()->indexHerro = id;
  auto* choose = root.AddComponent<HeroCheckChoosed>();
  // A press on the hero is a press on its move button: the drag that follows orders it.
  auto* press = root.AddComponent<Event_Button>();
  press->isOnSound = false;
  press->typeClick = TypeClick::ClickDown;
  press->myEvent.Add(choose, [](HeroCheckChoosed& c) { c.ObjBtnChoosed(nullptr); });
  auto* hero = root.AddComponent<Sub_Hero>();
  auto* move = root.AddComponent<HeroMove>();
  move->speedMove = look.speedMove;
  // The cast relies on ReadLook, which let through only 0 to 2.
  move->typeMoveRocket = static_cast<TypeMoveRocket>(look.typeMoveRocket);
  choose->heroMoveScript = move;

  GameObject* shadow = SceneKit::Child(&root, "Shadow");
  GameArt::Wear(
      SceneKit::Box(shadow, "Look", {0.12f, -0.18f, 0}, {look.size, look.size * 0.6f}, {0, 0, 0, 0.3f}, kOrder - 2),
      GameArt::Mark("GroundShadow"));
  move->traShadow = shadow->transform;
  // The picture is a child apart from the root, so movement can animate it without touching the
  // hero's collider.
  GameObject* bodyObj = SceneKit::Child(&root, "Body");
  engine::SpriteRenderer* bodyLook = GameArt::Wear(
      SceneKit::Box(bodyObj, "Look", {0, 0, 0}, {look.size, look.size}, body, kOrder), GameArt::HeroPart(id, "Body"));
  move->traObjHeroAnimation = bodyObj->transform;

  // Off at first; the choosing script holds it and can show it.
  GameObject* ranger = SceneKit::Child(&root, "Ranger", false);
  auto* ring = ranger->AddComponent<engine::SpriteRenderer>();
  ring->SetSprite(TowerTemplates::RangeRing());
  ring->SetColor({1, 1, 1, 0.8f});
  ring->SetSortingOrder(kOrder - 3);
  choose->objRanger = ranger;

  GameObject* idle = SceneKit::Child(&root, "IdleMarker", false);
  GameArt::Wear(
      SceneKit::Box(idle, "Look", {0, 0, 0}, {look.size * 1.3f, look.size * 1.3f}, {0.3f, 0.9f, 1, 0.5f}, kOrder - 1),
      GameArt::HeroPart(id, "Marker"));
  move->objAppearWhenHeroIdle = idle;

  auto* finder = root.AddComponent<HeroFindTarget>();
  auto* rotate = root.AddComponent<HeroRotateToTarget>();
  rotate->findTargetToGunScript = finder;
  rotate->heroMoveScript = move;
  // Movement and turning refer to each other, so both have to exist before this link can be made.
  move->heroRotateScript = rotate;
  HeroAttackParent* attack = nullptr;
  switch (look.weapon) {
    case HeroWeapon::flame:
      attack = BuildFlame(root, look);
      break;
    case HeroWeapon::rocket:
      attack = BuildRocket(root, look);
      break;
    case HeroWeapon::laser:
      attack = BuildLaser(root, look);
      break;
    // The gun is also the weapon for a hero whose file entry names none or an unknown one.
    default:
      attack = BuildGun(root, look);
      break;
  }
  // The same weapon goes to the turning script and to the facade, so both act on one object.
  rotate->attackSript = attack;
  hero->heroAttackParentScript = attack;

  // The hurt bar over the hero, kept upright.
  GameObject* bar = SceneKit::Child(&root, "BarHeart", false);
  // 0.2 above the body's upper edge: for a size of 0.8 that is 0.4 + 0.2 = 0.6.
  bar->transform->SetLocalPosition({0, look.size * 0.5f + 0.2f, 0});
  SceneKit::Box(bar, "Frame", {0, 0, 0}, {look.size, 0.09f}, {0.1f, 0.1f, 0.1f, 1}, kOrder + 20);
  auto* attacked = root.AddComponent<HeroAttacked>();
  // The renderer itself is handed over and the fill is centred on the bar, unlike the robot's,
  // which hangs on a pivot at its left end.
  attacked->image = SceneKit::Box(bar, "Fill", {0, 0, 0}, {look.size, 0.06f}, {0.2f, 0.85f, 0.25f, 1}, kOrder + 21);

  // The death and the egg.
  GameObject* dieObj = SceneKit::Child(&root, "Die");
  auto* die = dieObj->AddComponent<HeroDie>();
  auto* efx = dieObj->AddComponent<InformationEfxToCall>();
  efx->typeEfx = TypeEfx::efxHeroDie;
  efx->fixSizePecent = 1.0f;
  die->heroMoveScript = move;
  die->clipExploseDie = engine::AudioClip::Load(GameClips::Path("Hero/HeroDie"));
  GameObject* egg = SceneKit::Child(dieObj, "Egg", false);
  GameArt::Wear(SceneKit::Box(egg, "Look", {0, 0, 0}, {look.size * 0.8f, look.size}, {0.95f, 0.9f, 0.75f, 1}, kOrder),
                GameArt::HeroPart(id, "Egg"));
  auto* reborn = egg->AddComponent<HeroReborn>();
  GameObject* hatch = SceneKit::Child(egg, "EfxReborn", false);
  GameArt::Wear(
      SceneKit::Box(hatch, "Look", {0, 0, 0}, {look.size * 1.4f, look.size * 1.4f}, {1, 1, 0.6f, 0.7f}, kOrder + 6),
      GameArt::Efx(TypeEfx::efxExploseSkillHero));
  reborn->objEfxReborn = hatch;
  reborn->clipHatch = engine::AudioClip::Load(GameClips::Path("Hero/HeroHatch"));
  die->objEgg = egg;
  die->heroRebornScript = reborn;
  // Completes the chain: HeroAttacked leads to HeroDie, and HeroDie to the egg and HeroReborn.
  attacked->heroDieScript = die;

  // Comes after movement, damage and death because it holds a handle to each of the three.
  auto* appear = root.AddComponent<HeroAppear>();
  appear->heroMoveScript = move;
  appear->heroDieScript = die;
  appear->heroAttackedScript = attacked;
  hero->heroAppearScript = appear;

  // The two calls differ only in the slot, which also gives the child objects different names,
  // Skill1 and Skill2.
  choose->heroSkill1 = BuildSkill(root, look, 1, bodyLook);
  choose->heroSkill2 = BuildSkill(root, look, 2, bodyLook);
}

}  // namespace

// Hero 3 gives "Hero/Hero3". An id outside 1 to 6 gives an empty path, so callers have to check
// for that before they use it.
std::string PathOf(int id) { return id >= 1 && id <= 6 ? "Hero/Hero" + std::to_string(id) : ""; }

// Looks the id up with find, so asking for an unknown id does not add an entry; it gets one shared
// look with default values. The result is a reference into the table, not a copy.
const HeroLook& LookOf(int id) {
  static const HeroLook none;
  auto it = Looks().find(id);
  return it == Looks().end() ? none : it->second;
}

// The text serves twice: as the spelling in the data file and, with a capital letter, in the
// clip's path. Renaming a kind here means renaming both.
std::string NameOf(SkillKind kind) {
  switch (kind) {
    case SkillKind::robot:
      return "robot";
    case SkillKind::fireDrop:
      return "fireDrop";
    case SkillKind::blades:
      return "blades";
    case SkillKind::armour:
      return "armour";
    case SkillKind::beam:
      return "beam";
    case SkillKind::volley:
      return "volley";
    case SkillKind::light:
      return "light";
    case SkillKind::barrage:
      return "barrage";
    case SkillKind::blast:
      return "blast";
    default:
      return "";
  }
}

void RegisterHeroTemplates() {
  // Must come first, because the builders registered below read the table through LookOf.
  ReadValues();
  HeroSkillLight::RegisterEvents();
  engine::Engine::RegisterTemplate(kPathRobot, [](GameObject& root) { BuildRobot(root); });
  // The id is captured by value, since the loop is over by the time a hero is built.
  for (int id = 1; id <= 6; ++id)
    engine::Engine::RegisterTemplate(PathOf(id), [id](GameObject& root) { BuildHero(root, id); });
}

}  // namespace game::HeroTemplates
