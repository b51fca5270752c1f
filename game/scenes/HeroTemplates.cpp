#include "game/scenes/HeroTemplates.h"

#include <cmath>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/MoveCircleTypeRocket.h"
#include "game/heroes/Sub_Hero.h"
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
constexpr int kOrder = SceneKit::kOrderScene + 40;

std::map<int, HeroLook>& Looks() {
  static std::map<int, HeroLook> looks;
  return looks;
}

float ReadFloat(const Json& j, const char* name, float fallback, float lo, float hi) {
  if (!j.contains(name) || !j[name].is_number()) return fallback;
  const double v = j[name].get<double>();
  return std::isfinite(v) && v >= lo && v <= hi ? static_cast<float>(v) : fallback;
}

HeroLook ReadLook(const Json& j, int id) {
  HeroLook look;
  look.id = id;
  if (j.contains("weapon") && j["weapon"].is_string()) {
    const std::string w = j["weapon"].get<std::string>();
    if (w == "flame") look.weapon = HeroWeapon::flame;
    if (w == "rocket") look.weapon = HeroWeapon::rocket;
    if (w == "laser") look.weapon = HeroWeapon::laser;
  }
  if (j.contains("body") && j["body"].is_array() && j["body"].size() == 3) {
    // A channel outside 0 to 1 (1e300 read as a float is infinite) keeps the default colour.
    bool channels = true;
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
  look.typeMoveRocket = static_cast<int>(ReadFloat(j, "typeMoveRocket", 2.0f, 0.0f, 2.0f));
  if (j.contains("arrTimeOneBullet") && j["arrTimeOneBullet"].is_array()) {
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
  return look;
}

void ReadValues() {
  std::map<int, HeroLook> looks;
  for (int id = 1; id <= 6; ++id) looks[id].id = id;
  std::optional<Json> file = engine::Assets::LoadJson(kValuesPath);
  if (!file || !file->is_object() || !(*file).contains("heroes") || !(*file)["heroes"].is_array()) {
    engine::Log::Warning("HeroTemplates: no readable template values, plain heroes built");
  } else {
    for (const Json& h : (*file)["heroes"]) {
      if (!h.is_object() || !h.contains("id") || !h["id"].is_number_integer()) continue;
      const int id = h["id"].get<int>();
      if (id >= 1 && id <= 6) looks[id] = ReadLook(h, id);
    }
  }
  Looks() = looks;
}

void DamageObject(GameObject* obj, TypeGetDamage kind) {
  obj->SetLayer(Static_Function::GetNameToLayer(TypeLayer::BulletCannon));
  obj->AddComponent<Sub_HeroAttack>()->typeGetDamage = kind;
}

HeroAttackParent* BuildGun(GameObject& root, const HeroLook& look) {
  auto* gun = root.AddComponent<HeroAttackMachineGun>();
  gun->arrTimeOneBullet = look.arrTimeOneBullet;
  gun->timeDelayBullets = look.timeDelayBullets;
  gun->timeDelayMinusHeart = look.timeDelayMinusHeart;
  gun->arrClipGun = GameClips::Load({GameClips::Path("Hero/HeroGun")});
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
  for (int i = 0; i < look.bolts; ++i) {
    // The bolt's picture lies along its x axis from its tail; the head carries the damage.
    GameObject* boltObj = SceneKit::Child(pool, "Bolt" + std::to_string(i), false);
    GameArt::Wear(SceneKit::Box(boltObj, "Look", {0.5f, 0, 0}, {1.0f, 0.08f}, {1, 0.3f, 0.35f, 1}, kOrder + 5),
                  GameArt::Projectile("BeamLaser"));
    GameObject* head = SceneKit::Child(boltObj, "Head");
    head->AddComponent<engine::CircleCollider2D>()->SetRadius(0.12f);
    DamageObject(head, TypeGetDamage::damageHero);
    auto* efx = boltObj->AddComponent<InformationEfxToCall>();
    efx->typeEfx = TypeEfx::efxHitBullet;
    efx->fixSizePecent = 0.6f;
    auto* bolt = boltObj->AddComponent<BulletLaze>();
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

HeroAttackParent* BuildFlame(GameObject& root, const HeroLook& look) {
  auto* fire = root.AddComponent<HeroAttackBurnFire>();
  GameObject* muzzle = SceneKit::Child(&root, "PosBullet");
  muzzle->transform->SetLocalPosition({0, look.size * 0.5f, 0});
  fire->traPosBullet = muzzle->transform;
  GameObject* beam = SceneKit::Child(&root, "Flame", false);
  GameArt::Wear(SceneKit::Box(beam, "Body", {0, 0.5f, 0}, {0.22f, 1.0f}, {1, 0.55f, 0.1f, 0.8f}, kOrder + 3),
                GameArt::Shot("RayFire"));
  fire->bullet.objBullet = beam;
  fire->bullet.highBullet = 1.0f;
  // The burn box lies along the beam, so it burns what the drawn flame covers.
  GameObject* box = SceneKit::Child(beam, "BurnBox", false);
  auto* collider = box->AddComponent<engine::BoxCollider2D>();
  collider->SetSize({look.blastRadius, 1.0f});
  collider->SetOffset({0, 0.5f});
  DamageObject(box, TypeGetDamage::damageHero);
  fire->boxToMinusHeartEnemy = box;
  fire->arrClip = GameClips::Load({GameClips::Path("Hero/HeroFlameLoop")});
  return fire;
}

HeroAttackParent* BuildRocket(GameObject& root, const HeroLook& look) {
  auto* gun = root.AddComponent<HeroAttackRoket>();
  gun->arrTimeOneBullet = look.arrTimeOneBullet;
  gun->timeDelayBullets = look.timeDelayBullets;
  auto* launcher = root.AddComponent<AttackTypeRocketHero>();
  gun->attackRocketScript = launcher;
  for (int side : {-1, 1}) {
    GameObject* at = SceneKit::Child(&root, side < 0 ? "PosRocket1" : "PosRocket2");
    at->transform->SetLocalPosition({0.2f * static_cast<float>(side), look.size * 0.3f, 0});
    (side < 0 ? gun->posAppearRocket1 : gun->posAppearRocket2) = at->transform;
  }
  GameObject* pool = SceneKit::Child(&root, "Rockets");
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
  GameObject* blast = SceneKit::Child(&root, "Blast", false);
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

void BuildHero(GameObject& root, int id) {
  const HeroLook& look = LookOf(id);
  root.SetTag("Cannon");
  root.SetLayer(Static_Function::GetNameToLayer(TypeLayer::Cannon));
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
  move->typeMoveRocket = static_cast<TypeMoveRocket>(look.typeMoveRocket);
  choose->heroMoveScript = move;

  GameObject* shadow = SceneKit::Child(&root, "Shadow");
  GameArt::Wear(
      SceneKit::Box(shadow, "Look", {0.12f, -0.18f, 0}, {look.size, look.size * 0.6f}, {0, 0, 0, 0.3f}, kOrder - 2),
      GameArt::Mark("GroundShadow"));
  move->traShadow = shadow->transform;
  GameObject* bodyObj = SceneKit::Child(&root, "Body");
  GameArt::Wear(SceneKit::Box(bodyObj, "Look", {0, 0, 0}, {look.size, look.size}, body, kOrder),
                GameArt::HeroPart(id, "Body"));
  move->traObjHeroAnimation = bodyObj->transform;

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
    default:
      attack = BuildGun(root, look);
      break;
  }
  rotate->attackSript = attack;
  hero->heroAttackParentScript = attack;

  // The hurt bar over the hero, kept upright.
  GameObject* bar = SceneKit::Child(&root, "BarHeart", false);
  bar->transform->SetLocalPosition({0, look.size * 0.5f + 0.2f, 0});
  SceneKit::Box(bar, "Frame", {0, 0, 0}, {look.size, 0.09f}, {0.1f, 0.1f, 0.1f, 1}, kOrder + 20);
  auto* attacked = root.AddComponent<HeroAttacked>();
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
  attacked->heroDieScript = die;

  auto* appear = root.AddComponent<HeroAppear>();
  appear->heroMoveScript = move;
  appear->heroDieScript = die;
  appear->heroAttackedScript = attacked;
  hero->heroAppearScript = appear;
}

}  // namespace

std::string PathOf(int id) { return id >= 1 && id <= 6 ? "Hero/Hero" + std::to_string(id) : ""; }

const HeroLook& LookOf(int id) {
  static const HeroLook none;
  auto it = Looks().find(id);
  return it == Looks().end() ? none : it->second;
}

void RegisterHeroTemplates() {
  ReadValues();
  for (int id = 1; id <= 6; ++id)
    engine::Engine::RegisterTemplate(PathOf(id), [id](GameObject& root) { BuildHero(root, id); });
}

}  // namespace game::HeroTemplates
