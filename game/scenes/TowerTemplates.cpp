/*
 * Builds each tower object in code from a table of values, so that the engine can create towers by
 * path like any other template. RegisterTowerTemplates first fills one shared Values record from
 * JSON over built-in defaults, then registers a builder per kind. When such a builder runs,
 * BuildTower reads that record, adds the common components and five level bodies to the empty
 * root, and ends with BuildWeapon, which adds the kind's attack and prebuilds its shots as hidden
 * children. Registration therefore has to come before a tower is built. Helpers that draw a part
 * fall back to plain coloured boxes when its picture is missing.
 */
#include "game/scenes/TowerTemplates.h"

#include <cmath>
#include <map>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/presentation/effects/shadow/Shadow.h"
#include "game/presentation/effects/sprite/FadingSpr.h"
#include "game/presentation/effects/sprite/OnMaterialHit.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/scenes/SceneKit.h"
#include "game/towers/attacks/Bullet_Laze_MoveAttack.h"
#include "game/towers/attacks/Bullet_Lightning.h"
#include "game/towers/attacks/Bullet_Rocket.h"
#include "game/towers/attacks/CannonDamageZone.h"
#include "game/towers/attacks/Cannon_AddHeart_Attack.h"
#include "game/towers/attacks/Cannon_GunLightingAttack.h"
#include "game/towers/attacks/Cannon_Laze_Attack.h"
#include "game/towers/attacks/Cannon_MachineGun_Attack.h"
#include "game/towers/attacks/Cannon_MachineLighting_Attack.h"
#include "game/towers/attacks/Cannon_Rocket_Attack.h"
#include "game/towers/attacks/Cannon_Slow_Attack.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/health/Cannon_Attacked_Base.h"
#include "game/towers/health/Cannon_FixHeart_Base.h"
#include "game/towers/health/Cannon_Lock.h"
#include "game/towers/kinds/Sub_DataCannon.h"
#include "game/towers/relocation/Cannon_ChangePosition_Base.h"
#include "game/towers/relocation/SetPosFixCannon.h"
#include "game/towers/targeting/Cannon_FindChooseTargetAttack_Base.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/unit/GetTypeTerrainThis.h"
#include "game/towers/unit/GunRecoil.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

namespace game::TowerTemplates {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kValuesPath = "towers/TowerTemplates";
// In-battle levels run from 0 to 4. The same number fixes the length of the per-level JSON lists,
// the bodies built under "Levels" and the bolts of the lightning chain, so changing it means
// changing the value file too.
constexpr int kLevels = 5;
// Base sorting order of a tower, with the parts placed relative to it: pedestal -3, range ring -2,
// glows -1, body 0, turret shadow +2, turret +3, shots from +10, hp bar +20 and padlock +26. A new
// part needs an offset that fits between these.
constexpr int kOrder = SceneKit::kOrderScene + 30;

// Each kind listed here gets a look entry and a registered template. A new one also needs a path
// in PathOf and, unless the timed-shot weapon suits it, a case in BuildWeapon.
const std::vector<int> kKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, Sub_DataCannon::kIndexItem6};

// The values that towers are built from. The initialisers are the defaults that stay in force
// wherever the JSON is absent or rejected.
struct Values {
  std::map<int, TowerKindLook> looks;
  Color white{1, 1, 1, 0.3f};
  Color red{1, 0.2f, 0.2f, 0.3f};
  float shadowDistance = 0.08f;
  // Relocation: the share of the way back covered per frame, and the body's scale while dragged.
  float speedAutoMovePosOld = 0.2f;
  float scaleToPut = 1.15f;
};

// The one shared record, created on first use. Until ReadValues has run its looks map is empty, so
// LookOf gives plain defaults while BuildTower's lookup would throw.
Values& Current() {
  static Values values;
  return values;
}

// Reads [r, g, b] or, with alpha, [r, g, b, a]. On failure it returns false and leaves out as it
// was, which lets callers pass a default and ignore the result. Without alpha a fourth entry is
// ignored and the colour is opaque: [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1). Components are not
// limited to 0..1.
bool ReadColour(const Json& j, Color& out, bool withAlpha) {
  if (!j.is_array() || j.size() < (withAlpha ? 4u : 3u)) return false;
  // Every entry is checked before the first one is converted, so out is written whole or not at
  // all.
  for (const Json& v : j) {
    if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
  }
  out = Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), withAlpha ? j[3].get<float>() : 1.0f);
  return true;
}

float ReadFloat(const Json& j, const char* name, float fallback) {
  // The name is tested before indexing because operator[] on a const JSON object must not be given
  // a missing key.
  if (!j.contains(name) || !j[name].is_number()) return fallback;
  double v = j[name].get<double>();
  return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

bool ReadBool(const Json& j, const char* name, bool fallback) {
  return j.contains(name) && j[name].is_boolean() ? j[name].get<bool>() : fallback;
}

// Finds the effect by comparing the text with TypeEfxName of each enum value, so names in the JSON
// must match exactly, including case. An unknown name leaves out untouched.
bool EfxByName(const std::string& name, TypeEfx& out) {
  for (int i = 0; i < kTypeEfxCount; ++i) {
    if (TypeEfxName(static_cast<TypeEfx>(i)) == name) {
      out = static_cast<TypeEfx>(i);
      return true;
    }
  }
  return false;
}

// Same contract as EfxByName, with the names held in a table here. A new attack type cannot be
// named in the JSON until it has a row in it.
bool TypeAttackByName(const std::string& name, Cannon::TypeCannonAttack& out) {
  static const std::pair<const char*, Cannon::TypeCannonAttack> names[] = {
      {"TakeDamage", Cannon::TypeCannonAttack::TakeDamage},
      {"TakeSpeed", Cannon::TypeCannonAttack::TakeSpeed},
      {"TakeDamageAndSpeed", Cannon::TypeCannonAttack::TakeDamageAndSpeed},
      {"OnlyRotateScaleBullet", Cannon::TypeCannonAttack::OnlyRotateScaleBullet},
      {"AddHeart", Cannon::TypeCannonAttack::AddHeart}};
  for (const auto& [n, type] : names) {
    if (name == n) {
      out = type;
      return true;
    }
  }
  return false;
}

// A list of one number per in-battle level within [lo, hi]; anything else keeps the default.
template <class T>
void ReadLevels(const Json& j, const char* name, T lo, T hi, std::vector<T>& out) {
  // A missing list is normal and stays silent. One that is present but unusable is logged further
  // down.
  if (!j.contains(name)) return;
  const Json& a = j[name];
  std::vector<T> v;
  if (a.is_array() && a.size() == static_cast<size_t>(kLevels)) {
    for (const Json& x : a) {
      // Stopping early leaves v shorter than kLevels, which rejects the whole list. With lo = 0,
      // [1, 2, -1, 4, 5] stops after two values and the default list stays, so good and default
      // levels are never mixed.
      if (!x.is_number() || !std::isfinite(x.get<double>())) break;
      const double d = x.get<double>();
      if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) break;
      // For an int list the fraction is cut off after the range check, so 2.7 is stored as 2.
      v.push_back(static_cast<T>(d));
    }
  }
  if (v.size() == static_cast<size_t>(kLevels)) {
    out = v;
  } else {
    engine::Log::Warning(std::string("TowerTemplates: ") + name + " needs " + std::to_string(kLevels) +
                         " numbers in range, default kept");
  }
}

float ReadRanged(const Json& j, const char* name, float lo, float hi, float fallback) {
  // A value outside the range is replaced by the fallback, not clamped: a poolSize of 100 against
  // 1..64 gives the default size, not 64. The fallback itself is not checked.
  const float v = ReadFloat(j, name, fallback);
  return v >= lo && v <= hi ? v : fallback;
}

// Starts from the default attack values and overwrites only what the JSON gives in a usable form,
// so a partial "attack" object is fine and a non-object yields pure defaults.
TowerAttackValues ReadAttack(const Json& j, int kind) {
  TowerAttackValues a;
  if (!j.is_object()) return a;
  // The lookup in the condition also stores the type it finds. The warning is reached only for a
  // string that matches no name; a missing or non-string entry keeps the default silently.
  if (j.contains("typeAttack") && j["typeAttack"].is_string() &&
      !TypeAttackByName(j["typeAttack"].get<std::string>(), a.typeAttack)) {
    engine::Log::Warning("TowerTemplates: kind " + std::to_string(kind) + " names an unknown typeAttack, default kept");
  }
  ReadLevels(j, "timeDelayToFireOneBullet", 0.0f, 60.0f, a.timeDelayToFireOneBullet);
  ReadLevels(j, "numberBulletInTurnFire", 0, 100, a.numberBulletInTurnFire);
  ReadLevels(j, "extraBeams", 0, 16, a.extraBeams);
  a.timeWaitFireOneBullet = ReadRanged(j, "timeWaitFireOneBullet", 0.01f, 600.0f, a.timeWaitFireOneBullet);
  // Read as a float and cut to a whole number, so 6.9 gives 6. The upper bound limits how many
  // hidden shots are created for every tower of the kind, and the lower one keeps a pool from
  // being empty.
  a.poolSize = static_cast<int>(ReadRanged(j, "poolSize", 1.0f, 64.0f, static_cast<float>(a.poolSize)));
  a.rocketSpeed = ReadRanged(j, "rocketSpeed", 0.1f, 100.0f, a.rocketSpeed);
  a.rocketTurn = ReadRanged(j, "rocketTurn", 0.1f, 100.0f, a.rocketTurn);
  a.rocketFlyMax = ReadRanged(j, "rocketFlyMax", 0.1f, 120.0f, a.rocketFlyMax);
  a.ballSpeed = ReadRanged(j, "ballSpeed", 0.1f, 100.0f, a.ballSpeed);
  a.ballBolts = static_cast<int>(ReadRanged(j, "ballBolts", 0.0f, 16.0f, static_cast<float>(a.ballBolts)));
  a.ballLifeMax = ReadRanged(j, "ballLifeMax", 0.1f, 600.0f, a.ballLifeMax);
  a.zoneDamage = ReadRanged(j, "zoneDamage", 0.0f, 100.0f, a.zoneDamage);
  a.xDamageFly = ReadRanged(j, "xDamageFly", 0.0f, 100.0f, a.xDamageFly);
  a.bombSpeed = ReadRanged(j, "bombSpeed", 0.001f, 10.0f, a.bombSpeed);
  return a;
}

// Begins with a default look and replaces fields one by one, so a bad field costs only itself. The
// kind is set from the argument, which the caller has already checked.
TowerKindLook ReadLook(const Json& j, int kind) {
  TowerKindLook look;
  look.kind = kind;
  Color c;
  if (j.contains("body") && ReadColour(j["body"], c, false)) {
    look.body[0] = c.r, look.body[1] = c.g, look.body[2] = c.b;
  }
  if (j.contains("turret") && ReadColour(j["turret"], c, false)) {
    look.turret[0] = c.r, look.turret[1] = c.g, look.turret[2] = c.b;
  }
  float size = ReadFloat(j, "size", look.size);
  // The size multiplies nearly every dimension of the tower, its tap collider included, so values
  // near zero or very large ones are refused and the default stays.
  if (size > 0.05f && size < 5.0f) look.size = size;
  look.speedRotate = ReadFloat(j, "speedRotate", look.speedRotate);
  look.isNotRotate = ReadBool(j, "isNotRotate", look.isNotRotate);
  if (j.contains("specialTerrain") && j["specialTerrain"].is_array()) {
    for (const Json& t : j["specialTerrain"]) {
      if (!t.is_string()) continue;
      const std::string s = t.get<std::string>();
      // Flags add up over the list, so ["land", "fly"] sets both. Unknown words set nothing.
      look.specialTerrain.isLand |= s == "land";
      look.specialTerrain.isSea |= s == "sea";
      look.specialTerrain.isFly |= s == "fly";
    }
    // True only when a known word was found. An empty list, or one of unknown words, therefore
    // counts as having no special terrain, and BuildTower then adds no terrain component.
    look.hasSpecialTerrain = look.specialTerrain.isLand || look.specialTerrain.isSea || look.specialTerrain.isFly;
  }
  if (j.contains("timeLoadHellFire") && j["timeLoadHellFire"].is_array() &&
      j["timeLoadHellFire"].size() == static_cast<size_t>(kLevels)) {
    std::vector<int> times;
    for (const Json& t : j["timeLoadHellFire"]) {
      // The range is checked on the 64-bit value before narrowing to int. An unfit entry is left
      // out, which makes the count fall short below and drops the whole list.
      if (t.is_number_integer() && t.get<int64_t>() >= 0 && t.get<int64_t>() <= 3600) times.push_back(t.get<int>());
    }
    if (times.size() == static_cast<size_t>(kLevels)) look.timeLoadHellFire = times;
  }
  // One entry fewer than there are levels, since a time belongs to the step between two of them:
  // five levels have four upgrades.
  if (j.contains("timeUpLevel") && j["timeUpLevel"].is_array() && j["timeUpLevel"].size() == kLevels - 1u) {
    std::vector<float> times;
    for (const Json& t : j["timeUpLevel"]) {
      if (t.is_number() && t.get<double>() >= 0.0 && t.get<double>() <= 3600.0) times.push_back(t.get<float>());
    }
    if (times.size() == kLevels - 1u) look.timeUpLevel = times;
  }
  float boost = ReadFloat(j, "timeHoleXDamage", look.timeHoleXDamage);
  if (boost >= 0.0f && boost <= 3600.0f) look.timeHoleXDamage = boost;
  if (j.contains("removalEfx") && j["removalEfx"].is_string()) {
    if (!EfxByName(j["removalEfx"].get<std::string>(), look.removalEfx)) {
      engine::Log::Warning("TowerTemplates: kind " + std::to_string(kind) + " names an unknown effect, default kept");
    }
  }
  look.removalEfxSize = ReadFloat(j, "removalEfxSize", look.removalEfxSize);
  // Without an explicit flag only the item kind counts as an item tower. ReadValues applies the
  // same default to kinds that the file does not describe.
  look.isCannonItem = ReadBool(j, "isCannonItem", kind == Sub_DataCannon::kIndexItem6);
  if (j.contains("attack")) look.attack = ReadAttack(j["attack"], kind);
  return look;
}

// Fills a local record and stores it in one assignment at the end. That assignment replaces the
// looks map, so references obtained from LookOf should not be kept across another call.
void ReadValues() {
  Values values;
  for (int kind : kKinds) {
    // Indexing creates the entry, so every kind has a look even if the file is missing. BuildTower
    // depends on this, as its at() throws for an absent kind.
    values.looks[kind].kind = kind;
    values.looks[kind].isCannonItem = kind == Sub_DataCannon::kIndexItem6;
  }
  std::optional<Json> file = engine::Assets::LoadJson(kValuesPath);
  if (!file || !file->is_object()) {
    engine::Log::Warning("TowerTemplates: no readable template values, plain towers built");
  } else {
    const Json& j = *file;
    if (j.contains("rangerColours") && j["rangerColours"].is_object()) {
      const Json& rc = j["rangerColours"];
      // The result can be ignored because a rejected colour leaves the default in place.
      if (rc.contains("white")) ReadColour(rc["white"], values.white, true);
      if (rc.contains("red")) ReadColour(rc["red"], values.red, true);
    }
    values.shadowDistance = ReadFloat(j, "shadowDistance", values.shadowDistance);
    if (j.contains("relocation") && j["relocation"].is_object()) {
      const float speed = ReadFloat(j["relocation"], "speedAutoMovePosOld", values.speedAutoMovePosOld);
      // This is a share of the remaining way, so 0 would never bring the tower back and more than
      // 1 would overshoot. At 0.2 a distance of 1 shrinks to 0.8, then 0.64; at 1 the tower is
      // back in a single frame.
      if (speed > 0.0f && speed <= 1.0f) values.speedAutoMovePosOld = speed;
      const float scale = ReadFloat(j["relocation"], "scaleToPut", values.scaleToPut);
      if (scale > 0.1f && scale < 5.0f) values.scaleToPut = scale;
    }
    std::map<int, bool> read;
    if (j.contains("kinds") && j["kinds"].is_array()) {
      for (const Json& k : j["kinds"]) {
        if (!k.is_object() || !k.contains("kind") || !k["kind"].is_number_integer()) continue;
        int kind = k["kind"].get<int>();
        // The map already holds exactly the kinds that get templates, so an entry for another
        // number is skipped without adding to it.
        if (!values.looks.count(kind)) continue;
        // The look is rebuilt from defaults, not merged. If a kind appears twice, the later entry
        // replaces the earlier one completely.
        values.looks[kind] = ReadLook(k, kind);
        read[kind] = true;
      }
    }
    for (int kind : kKinds) {
      // Indexing read for a kind that was not seen inserts false, so each kind without a usable
      // entry is reported once and keeps its prefilled look.
      if (!read[kind]) engine::Log::Warning("TowerTemplates: no values for kind " + std::to_string(kind) + ", plain");
    }
  }
  Current() = values;
}

// The scale darkens the colour but leaves alpha at 1. It lets the barrel (0.7) and the pedestal
// (0.45) take shades of the tower's own colours.
Color Rgb(const float c[3], float scale = 1.0f) { return Color(c[0] * scale, c[1] * scale, c[2] * scale, 1.0f); }

// A white ring with a faint inside, two world units across: scaled by the range in x and
// y it marks that radius.
std::shared_ptr<const engine::Sprite> RingSprite() {
  // Painted once on the first call and then shared by every range circle and ring effect, so users
  // tint their renderer and leave the texture alone.
  static std::shared_ptr<const engine::Sprite> ring = [] {
    constexpr int n = 128;
    auto tex = std::make_shared<engine::Texture>(n, n);
    auto& px = tex->MutablePixels();
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        // Maps pixel centres to -1..1: x = 0 gives 0.5 / 64 - 1 = -0.992 and x = 127 gives +0.992.
        // The half pixel keeps the circle symmetrical.
        float dx = (static_cast<float>(x) + 0.5f) / (n / 2.0f) - 1.0f;
        float dy = (static_cast<float>(y) + 0.5f) / (n / 2.0f) - 1.0f;
        float r = std::sqrt(dx * dx + dy * dy);
        // Outside the unit circle is clear, the outer 5 percent of the radius (about 3 pixels) is
        // opaque, and the inside has alpha 60 of 255, roughly a quarter.
        uint8_t alpha = r > 1.0f ? 0 : (r > 0.95f ? 255 : 60);
        size_t i = static_cast<size_t>((y * n + x) * 4);
        px[i] = px[i + 1] = px[i + 2] = 255;
        px[i + 3] = alpha;
      }
    }
    tex->Apply();
    // 128 pixels at 64 per unit make the sprite 2 units wide, so its radius is exactly 1 and a
    // scale of 3 marks a range of 3.
    return engine::Sprite::Create(tex, 0, 0, n, n, {0.5f, 0.5f}, n / 2.0f);
  }();
  return ring;
}

// The hp bar: a frame and a fill whose pivot is its left end, so a narrower fill shrinks
// toward the left. Gives the fill, which the damage component scales.
engine::Transform* BuildHeartBar(GameObject* root, float size) {
  GameObject* bar = SceneKit::Child(root, "BarHeart");
  bar->transform->SetLocalPosition({0, size * 0.5f + 0.18f, 0});
  SceneKit::Box(bar, "Frame", {0, 0, 0}, {size, 0.08f}, {0.1f, 0.1f, 0.1f, 1}, kOrder + 20);
  GameObject* fill = SceneKit::Child(bar, "Fill");
  // The holder stands at the left end and its box is shifted back by half a width. With size 1 the
  // holder is at -0.5 and the box spans -0.5 to 0.5; scaled to 0.5 in x it spans -0.5 to 0, with
  // the left end fixed.
  fill->transform->SetLocalPosition({-size * 0.5f, 0, 0});
  SceneKit::Box(fill, "Bar", {size * 0.5f, 0, 0}, {size, 0.06f}, {0.2f, 0.85f, 0.25f, 1}, kOrder + 21);
  return fill->transform;
}

// The kind's drawn picture at the size, in its own colours; null when the picture is
// missing (its loading logged it), so the caller draws the stand-in shape.
engine::SpriteRenderer* Picture(GameObject* parent, const std::string& name, const std::string& path, float size,
                                int order) {
  if (path.empty()) return nullptr;
  auto sprite = engine::Sprite::Load(path);
  if (!sprite->HasPicture()) return nullptr;
  engine::SpriteRenderer* sr = SceneKit::Box(parent, name, {0, 0, 0}, {size, size}, Color::White(), order);
  sr->SetSprite(sprite);
  return sr;
}

// The standing part of one level: its picture, or a plain square with a pip per level.
void BuildLevelBody(GameObject* body, const TowerKindLook& look, int level, float s) {
  const std::string path = GameArt::Tower(look.kind, level, GameArt::TowerLayer::Base);
  if (Picture(body, "Base", path, s, kOrder)) return;
  SceneKit::Box(body, "Base", {0, 0, 0}, {s, s}, Rgb(look.body), kOrder);
  // Levels count from 0, so level 0 shows one pip and level 4 shows five. With s = 1 they run from
  // x = -0.4 in steps of 0.1 up to 0.
  for (int dot = 0; dot <= level; ++dot) {
    float x = -s * 0.4f + 0.1f * static_cast<float>(dot);
    SceneKit::Box(body, "Pip" + std::to_string(dot), {x, -s * 0.4f, 0}, {0.06f, 0.06f}, {1, 0.9f, 0.3f, 1}, kOrder + 1);
  }
}

// The turning part of one level, pointing +y, and its shadow: the picture and a dark copy
// of it, or a disc with a barrel over a dark square.
// The firing kick of a turning part: the attack's "isGun" flag plays it on the picture.
void AddRecoil(GameObject* turret, engine::Transform* picture, float s) {
  // The recoil is handed a picture below the turret, not the turret's own transform, because the
  // turret is what the rotation component turns. It is a child, so its local +y follows the aim.
  // The kick grows with the level, being 0.08 for s = 1.
  auto* ani = turret->AddComponent<engine::Animator>();
  ani->SetController(Cannon::GunRecoil::MakeController());
  auto* recoil = turret->AddComponent<Cannon::GunRecoil>();
  recoil->animator = ani;
  recoil->picture = picture;
  recoil->kick = s * 0.08f;
}

void BuildTurret(GameObject* turret, GameObject* shadow, const TowerKindLook& look, int level, float s) {
  const std::string path = GameArt::Tower(look.kind, level, GameArt::TowerLayer::Turret);
  if (engine::SpriteRenderer* drawn = Picture(turret, "Picture", path, s, kOrder + 3)) {
    // The shadow uses the same picture tinted black at 35 percent, one order below the turret. It
    // sits under its own object so that it can be offset and turned apart from the turret.
    if (auto* dark = Picture(shadow, "Dark", path, s, kOrder + 2)) dark->SetColor({0, 0, 0, 0.35f});
    AddRecoil(turret, drawn->transform, s);
    return;
  }
  SceneKit::Box(shadow, "Dark", {0, 0, 0}, {s * 0.55f, s * 0.55f}, {0, 0, 0, 0.35f}, kOrder + 2);
  SceneKit::Box(turret, "Disc", {0, 0, 0}, {s * 0.55f, s * 0.55f}, Rgb(look.turret), kOrder + 3);
  engine::SpriteRenderer* barrel =
      SceneKit::Box(turret, "Barrel", {0, s * 0.38f, 0}, {s * 0.14f, s * 0.4f}, Rgb(look.turret, 0.7f), kOrder + 4);
  AddRecoil(turret, barrel->transform, s);
}

// The upgrade's percent label on its frame above the tower, hidden until an upgrade.
TextInObj* BuildPercentLabel(GameObject* root, float size) {
  GameObject* frame = SceneKit::Child(root, "PercentUpLevel", false);
  // Higher than the hp bar so that both can show: the bar's frame ends 0.22 above the body's top
  // edge and this frame begins at 0.28.
  frame->transform->SetLocalPosition({0, size * 0.5f + 0.42f, 0});
  SceneKit::Box(frame, "Frame", {0, 0, 0}, {0.62f, 0.28f}, {0.08f, 0.1f, 0.16f, 0.85f}, kOrder + 23);
  return SceneKit::Label(frame, "Percent", {0, 0, 0}, 0.2f, "", kOrder + 24, {1, 0.92f, 0.4f, 1});
}

// Relocation: a ring of four arrows shown while the tower is moved (drawn, or plain when the
// picture is missing), and the pedestal left where it stood.
void BuildRelocationParts(GameObject& root, Cannon::Cannon_ChangePosition_Base* move, const TowerKindLook& look) {
  const float s = look.size;
  // Slightly wider than the body and three orders below it, so that only a rim shows while the
  // tower stands on it.
  GameObject* pedestal = SceneKit::Child(&root, "Pedestal");
  GameArt::Wear(SceneKit::Box(pedestal, "Plate", {0, 0, 0}, {s * 1.05f, s * 1.05f}, Rgb(look.body, 0.45f), kOrder - 3),
                GameArt::Mark("Pedestal"));
  GameObject* picture = SceneKit::Child(&root, "ChangPosPicture", false);
  if (!GameArt::AddPicture(picture, "Arrows", GameArt::Mark("MoveArrows"), {s * 1.7f, s * 1.7f}, kOrder + 22)) {
    const Vector3 arrows[4] = {{0, s * 0.7f, 0}, {0, -s * 0.7f, 0}, {s * 0.7f, 0, 0}, {-s * 0.7f, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      // The first two arrows lie above and below the tower and are tall; the other two lie at its
      // sides and are wide.
      const bool upright = i < 2;
      SceneKit::Box(picture, "Arrow" + std::to_string(i), arrows[i],
                    upright ? Vector2{0.1f, 0.22f} : Vector2{0.22f, 0.1f}, {0.35f, 0.85f, 1, 1}, kOrder + 22);
    }
  }
  move->traPedestal = pedestal->transform;
  move->objPictureChangPos = picture;
  move->speedAutoMovePosOld = Current().speedAutoMovePosOld;
  move->scaleToPut = Current().scaleToPut;
  move->setPosFixThis = root.AddComponent<SetPosFixCannon>();
}

// The hit flash: every picture of the tower's levels turns reddish for two frames.
OnMaterialHit* BuildHitFlash(GameObject& root, GameObject* levels) {
  auto* flash = root.AddComponent<OnMaterialHit>();
  flash->materialDefault = engine::Material::Load("Default");
  flash->materialHit = engine::Material::Load("Material/TowerHit");
  flash->materialHit->SetColor({1, 0.55f, 0.55f, 1});
  // The true asks for inactive objects too, which matters because only level 0 is active while the
  // tower is built. The list is taken once, so parts that BuildWeapon later hangs on the turrets,
  // such as beams and muzzle flashes, do not take part in the flash.
  for (auto* sr : levels->GetComponentsInChildren<engine::SpriteRenderer>(true))
    flash->lisSrChangeMaterial.emplace_back(sr);
  return flash;
}

// The lock picture: the drawn padlock over the tower, or a plain one when it is missing.
GameObject* BuildLockPicture(GameObject* root, float size) {
  // Built hidden; Cannon_Lock receives this object and is the one to show it.
  GameObject* lock = SceneKit::Child(root, "Lock", false);
  if (GameArt::AddPicture(lock, "Padlock", GameArt::Mark("Padlock"), {size * 0.6f, size * 0.6f}, kOrder + 26))
    return lock;
  SceneKit::Box(lock, "Shackle", {0, 0.1f, 0}, {size * 0.32f, size * 0.3f}, {0.75f, 0.75f, 0.8f, 1}, kOrder + 25);
  SceneKit::Box(lock, "Body", {0, -0.06f, 0}, {size * 0.46f, size * 0.34f}, {0.95f, 0.78f, 0.2f, 1}, kOrder + 26);
  return lock;
}

// --- weapons: boxes laid out as the shots, wearing their drawn pictures (plain when missing) ---

constexpr int kOrderShot = kOrder + 10;

const Color kBulletYellow{1.0f, 0.9f, 0.35f, 1.0f};

// A contact zone: on the tower-shot layer, answering its tower's damage times the factor.
Cannon::CannonDamageZone* Zone(GameObject* obj, Sub_Cannon* tower, float factor) {
  // The zone brings no collider of its own. Each caller puts a box or circle on the same object
  // first, sized to match what is drawn.
  obj->SetLayer(Static_Function::GetNameToLayer(TypeLayer::BulletCannon));
  auto* zone = obj->AddComponent<Cannon::CannonDamageZone>();
  zone->subCannon = tower;
  zone->xDamage = factor;
  return zone;
}

// A beam drawn from its origin along +y, one unit long at scale 1; with a zone its box
// covers the drawn length.
Bullet Beam(GameObject* parent, const std::string& name, float width, const Color& colour, Sub_Cannon* zoneOf,
            float zoneFactor, const std::string& picture) {
  // The body's centre is half a unit up, so it covers y 0 to 1 from the origin. Scaling the beam
  // to 3 in y stretches it to 0..3 without moving its start. It is created hidden.
  GameObject* beam = SceneKit::Child(parent, name, false);
  GameArt::Wear(SceneKit::Box(beam, "Body", {0, 0.5f, 0}, {width, 1.0f}, colour, kOrderShot), picture);
  // Without a tower the beam is only a picture, with neither collider nor zone. The ray towers
  // pass one and so get contact damage along the beam.
  if (zoneOf) {
    auto* box = beam->AddComponent<engine::BoxCollider2D>();
    box->SetSize({width, 1.0f});
    box->SetOffset({0, 0.5f});
    Zone(beam, zoneOf, zoneFactor);
  }
  Bullet b;
  // The weapon receives the object together with its length at scale 1, so highBullet has to
  // change if the body's length does.
  b.objBullet = beam;
  b.highBullet = 1.0f;
  return b;
}

engine::GameObject* Ring(GameObject* parent, const std::string& name, const Color& colour, int order,
                         const std::string& drawn) {
  // The holder is hidden and carries the scale, while the picture below it stays active. At scale
  // 1 the ring has radius 1, which is why a circle collider of radius 1 on the holder follows the
  // drawn edge at every even scale.
  GameObject* ring = SceneKit::Child(parent, name, false);
  GameObject* picture = SceneKit::Child(ring, "Picture");
  auto* sr = picture->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(RingSprite());
  sr->SetColor(colour);
  sr->SetSortingOrder(order);
  GameArt::Wear(sr, drawn, 2.0f);
  return ring;
}

Sub_Sound::Clips Clips(const std::string& path) {
  // An empty path gives an empty list, not a list with an empty clip in it.
  if (path.empty()) return {};
  return {engine::AudioClip::Load(path)};
}

// Prebuilds poolSize hidden bombs that are meant to be reused. They hang from the tower root and
// not from a turret, so turning the turret does not swing a bomb in flight.
std::vector<engine::Handle<GameObject>> Bombs(GameObject& root, const TowerAttackValues& a, const Color& colour,
                                              const std::string& picture) {
  std::vector<engine::Handle<GameObject>> pool;
  for (int i = 0; i < a.poolSize; ++i) {
    GameObject* bomb = SceneKit::Child(&root, "Bomb" + std::to_string(i), false);
    GameArt::Wear(SceneKit::Box(bomb, "Body", {0, 0, 0}, {0.18f, 0.18f}, colour, kOrderShot + 2), picture);
    auto* move = bomb->AddComponent<MoveObjToPos>();
    move->typeMoveObj.typeMoving = TypeMoving::typeMoveToWar;
    move->speedMove = a.bombSpeed;
    // Bombs move on scaled game time, so they slow down and stop together with the battle.
    move->isUnscaleTime = false;
    pool.push_back(bomb);
  }
  return pool;
}

// Lightning bolts under a holder, one unit long at scale 1.
std::vector<engine::Handle<engine::Transform>> Bolts(GameObject* holder, int count) {
  // Each bolt is laid out like a beam, from its origin along +y, so a chain can stretch one
  // between two points by turning and scaling it. A count of 0 gives an empty list.
  std::vector<engine::Handle<engine::Transform>> bolts;
  for (int i = 0; i < count; ++i) {
    GameObject* bolt = SceneKit::Child(holder, "Bolt" + std::to_string(i), false);
    GameArt::Wear(SceneKit::Box(bolt, "Body", {0, 0.5f, 0}, {0.04f, 1.0f}, {0.75f, 0.85f, 1.0f, 1.0f}, kOrderShot + 1),
                  GameArt::Shot("Bolt"));
    bolts.push_back(bolt->transform);
  }
  return bolts;
}

// Adds the attack component and the settings shared by the machine gun, lightning ball and rocket
// weapons. Sounds, projectiles and links are left to the caller.
template <class Burst>
Burst* AddBurst(GameObject& root, const TowerAttackValues& a) {
  auto* burst = root.AddComponent<Burst>();
  burst->typeAttack = a.typeAttack;
  burst->timeDelayToFireOneBullet = a.timeDelayToFireOneBullet;
  burst->numberBulletInTurnFire = a.numberBulletInTurnFire;
  return burst;
}

void BuildMachineGun(GameObject& root, const TowerKindLook& look, const std::vector<GameObject*>& turrets,
                     const std::vector<GameObject*>& bodies) {
  const TowerAttackValues& a = look.attack;
  // The tower's control drives the gun: it is added before its laser.
  auto* gun = AddBurst<Cannon::Cannon_MachineGun_Attack>(root, a);
  gun->XDamageFly = a.xDamageFly;
  gun->arr_ClipNormal = Clips(GameClips::TowerGun(look.kind));
  GameObject* hit = SceneKit::Child(&root, "HitEfx");
  auto* efx = hit->AddComponent<InformationEfxToCall>();
  efx->typeEfx = TypeEfx::efxHitBullet;
  efx->fixSizePecent = 0.5f;
  gun->infoEfxBulletMachineGunToCall = efx;
  // One flash per level, since each level has its own turret and only the active level shows. The
  // flash holder goes on the level's body, the flash itself on the turret so that it turns with
  // the gun.
  for (size_t level = 0; level < bodies.size() && level < turrets.size(); ++level) {
    // Repeats the growth per level used in BuildTower, and both must stay alike. The plain barrel
    // ends at 0.38 s + 0.2 s = 0.58 s, so a flash at 0.62 s sits at its muzzle.
    const float s = look.size * (1.0f + 0.06f * static_cast<float>(level));
    auto* flashes = bodies[level]->AddComponent<GetObjToSetOnOff>();
    engine::SpriteRenderer* flash = GameArt::Wear(
        SceneKit::Box(turrets[level], "Flash", {0, s * 0.62f, 0}, {0.16f, 0.16f}, kBulletYellow, kOrderShot + 3),
        GameArt::Shot("MuzzleFlash"));
    flash->gameObject->AddComponent<BulletGunRandomAngle>();
    flash->gameObject->SetActive(false);
    flashes->lisObjToSetOnOff.push_back(flash->gameObject);
  }
  auto* laze = root.AddComponent<Cannon::Cannon_MachineGun_AttackTypeLaze>();
  laze->typeAttack = a.typeAttack;
  laze->bullet =
      Beam(turrets[0], "Laser", 0.05f, {1.0f, 0.25f, 0.25f, 0.9f}, nullptr, 0.0f, GameArt::Shot("BeamLaser"));
  // The gun's laser mode borrows the loop sound of kind 3, the laser tower, and not that of its
  // own kind.
  laze->arr_AudioClipGunLoop = Clips(GameClips::TowerGunLoop(3));
  gun->attackTypeLazeScript = laze;
}

void BuildMachineLightning(GameObject& root, const TowerKindLook& look) {
  const TowerAttackValues& a = look.attack;
  auto* gun = AddBurst<Cannon::Cannon_MachineLighting_Attack>(root, a);
  gun->posSpawnBullet = root.transform;
  gun->arr_ClipAttack = Clips(GameClips::TowerGun(look.kind));
  for (int i = 0; i < a.poolSize; ++i) {
    GameObject* ball = SceneKit::Child(&root, "Ball" + std::to_string(i), false);
    GameArt::Wear(SceneKit::Box(ball, "Glow", {0, 0, 0}, {0.24f, 0.24f}, {0.5f, 0.75f, 1.0f, 0.6f}, kOrderShot + 2),
                  GameArt::Shot("BallGlow"));
    GameArt::Wear(SceneKit::Box(ball, "Core", {0, 0, 0}, {0.12f, 0.12f}, {0.95f, 0.97f, 1.0f, 1.0f}, kOrderShot + 3),
                  GameArt::Shot("BallCore"));
    auto* efx = ball->AddComponent<InformationEfxToCall>();
    efx->typeEfx = TypeEfx::efxExploseGunLighting;
    efx->fixSizePecent = 0.5f;
    // The holder stays active inside the hidden ball, and only its bolts start hidden. Activating
    // the ball is therefore enough to make the chain component run.
    GameObject* chainHolder = SceneKit::Child(ball, "Chain");
    auto* chain = chainHolder->AddComponent<Cannon::Bullet_Lightning>();
    chain->arr_traBulletLight = Bolts(chainHolder, a.ballBolts);
    auto* move = ball->AddComponent<Cannon::Bullet_MachineLight>();
    move->speedMove = a.ballSpeed;
    // Must equal the number of bolts built for the chain above; both come from ballBolts.
    move->numberBulletLight = a.ballBolts;
    move->highBullet = 1.0f;
    move->timeLifeMax = a.ballLifeMax;
    move->bulletLightning = chain;
    move->infoEfxBulletMachineGunToCall = efx;
    gun->arr_BulletScript.push_back(move);
  }
}

void BuildRocket(GameObject& root, const TowerKindLook& look, Sub_Cannon* tower) {
  const TowerAttackValues& a = look.attack;
  auto* gun = AddBurst<Cannon::Cannon_Rocket_Attack>(root, a);
  gun->arrClipGun = Clips(GameClips::TowerGun(look.kind));
  gun->arrClipRocketExplose = Clips(GameClips::Path("Tower/RocketExplose"));
  GameObject* holder = SceneKit::Child(&root, "RocketHolder");
  // The gun is given this holder and no list of rockets, unlike the bomb and ball pools. Only
  // rockets belong directly under it.
  gun->bullet.objBullet = holder;
  for (int i = 0; i < a.poolSize; ++i) {
    GameObject* rocket = SceneKit::Child(holder, "Rocket", false);
    GameArt::Wear(SceneKit::Box(rocket, "Body", {0, 0, 0}, {0.07f, 0.22f}, {0.85f, 0.85f, 0.9f, 1.0f}, kOrderShot + 2),
                  GameArt::Shot("Rocket"));
    GameArt::Wear(
        SceneKit::Box(rocket, "Tip", {0, 0.12f, 0}, {0.07f, 0.05f}, {0.9f, 0.2f, 0.15f, 1.0f}, kOrderShot + 2),
        GameArt::Shot("RocketNose"));
    GameObject* trail = SceneKit::Child(rocket, "Trail");
    GameArt::Wear(
        SceneKit::Box(trail, "Flame", {0, -0.17f, 0}, {0.05f, 0.12f}, {1.0f, 0.6f, 0.1f, 0.9f}, kOrderShot + 1),
        GameArt::Shot("RocketFlame"));
    GameObject* blast = SceneKit::Child(rocket, "Blast", false);
    auto* picture = Ring(blast, "Look", {1.0f, 0.55f, 0.1f, 0.8f}, kOrderShot + 4, GameArt::Shot("Blast"));
    // Ring returns a hidden object. It is switched on here so that the blast object alone decides
    // whether the look and the damage zone are present.
    picture->SetActive(true);
    // Scales the look and the collider together: radius 1 at scale 0.5 gives a blast of radius 0.5
    // for both.
    blast->transform->SetLocalScale({0.5f, 0.5f, 1.0f});
    blast->AddComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
    Zone(blast, tower, a.zoneDamage);
    auto* efx = rocket->AddComponent<InformationEfxToCall>();
    efx->typeEfx = TypeEfx::efxExplosionRocket;
    efx->fixSizePecent = 0.5f;
    auto* move = rocket->AddComponent<Cannon::Bullet_Rocket>();
    move->speedMove = a.rocketSpeed;
    move->speedRotation = a.rocketTurn;
    move->timeFlyMax = a.rocketFlyMax;
    move->traEfx = trail->transform;
    move->objExplode = blast;
    move->inforEfxScript = efx;
  }
}

// A laser bolt with its contact zone and three fading trail pieces.
Bullet_Laze_MoveAttack* LaserBolt(GameObject& root, const std::string& name, Sub_Cannon* tower, float zoneFactor) {
  GameObject* bolt = SceneKit::Child(&root, name, false);
  const Color colour{1.0f, 0.3f, 0.35f, 1.0f};
  GameArt::Wear(SceneKit::Box(bolt, "Body", {0, 0.5f, 0}, {0.06f, 1.0f}, colour, kOrderShot + 1),
                GameArt::Shot("BeamLaser"));
  auto* box = bolt->AddComponent<engine::BoxCollider2D>();
  box->SetSize({0.06f, 1.0f});
  box->SetOffset({0, 0.5f});
  Zone(bolt, tower, zoneFactor);
  auto* move = bolt->AddComponent<Bullet_Laze_MoveAttack>();
  move->highBullet = 1.0f;
  for (int i = 0; i < 3; ++i) {
    // The glow runs along +x from 0 to 1. A quarter turn carries its centre (0.5, 0) to (0, 0.5),
    // which is where the bolt's own body lies.
    GameObject* piece = SceneKit::Child(bolt, "Trail" + std::to_string(i), false);
    // Lies along the bolt once turned by the 90 degrees it is given when left behind.
    engine::SpriteRenderer* glow =
        GameArt::Wear(SceneKit::Box(piece, "Glow", {0.5f, 0, 0}, {1.0f, 0.05f}, {1.0f, 0.5f, 0.5f, 0.8f}, kOrderShot),
                      GameArt::Shot("TrailSide"));
    auto* fading = piece->AddComponent<FadingSpr>();
    fading->srThis = glow;
    fading->speedFading = 0.04f;
    move->arrFadingScript.push_back(fading);
  }
  return move;
}

void BuildLaser(GameObject& root, const TowerKindLook& look, const std::vector<GameObject*>& turrets,
                Sub_Cannon* tower) {
  const TowerAttackValues& a = look.attack;
  auto* laser = root.AddComponent<Cannon::Cannon_Laze_Attack>();
  laser->typeAttack = a.typeAttack;
  laser->xDamageFly = a.xDamageFly;
  // The steady beam has no contact zone, so its damage is not dealt by touch. The two bolts below
  // do carry zones and use the zoneDamage factor.
  laser->bullet =
      Beam(turrets[0], "Laser", 0.06f, {1.0f, 0.3f, 0.35f, 0.9f}, nullptr, 0.0f, GameArt::Shot("BeamLaser"));
  laser->arr_AudioClipGunLoop = Clips(GameClips::TowerGunLoop(look.kind));
  laser->arr_AudioClipGunNormal = Clips(GameClips::TowerGun(look.kind));
  laser->bullet1 = LaserBolt(root, "Bolt1", tower, a.zoneDamage);
  laser->bullet2 = LaserBolt(root, "Bolt2", tower, a.zoneDamage);
}

void BuildMultipleLaser(GameObject& root, const TowerKindLook& look, const std::vector<GameObject*>& turrets) {
  const TowerAttackValues& a = look.attack;
  auto* laser = root.AddComponent<Cannon::Cannon_MultipleLaze_Attack>();
  laser->typeAttack = a.typeAttack;
  laser->xDamageFly = a.xDamageFly;
  const Color colour{0.95f, 0.4f, 0.95f, 0.9f};
  laser->bullet = Beam(turrets[0], "Laser", 0.06f, colour, nullptr, 0.0f, GameArt::Shot("BeamMultiLaser"));
  laser->arr_AudioClipGunLoop = Clips(GameClips::TowerGunLoop(look.kind));
  for (size_t level = 0; level < turrets.size(); ++level) {
    Cannon::LisBullet beams;
    // A list shorter than the number of turrets counts as no extra beams for the levels it lacks.
    const int n = level < a.extraBeams.size() ? a.extraBeams[level] : 0;
    for (int i = 0; i < n; ++i) {
      beams.lisBullet.push_back(Beam(turrets[level], "Extra" + std::to_string(i), 0.04f, colour, nullptr, 0.0f,
                                     GameArt::Shot("BeamMultiLaser")));
    }
    // Added even when empty, so that an index into the outer list is the level.
    laser->lislisBullet.push_back(beams);
  }
}

void BuildLightning(GameObject& root, const TowerKindLook& look, const std::vector<GameObject*>& turrets,
                    Sub_Cannon* tower) {
  const TowerAttackValues& a = look.attack;
  auto* lightning = root.AddComponent<Cannon::Cannnon_Lightning_Attack>();
  lightning->typeAttack = a.typeAttack;
  lightning->bullet =
      Beam(turrets[0], "Lightning", 0.06f, {0.7f, 0.8f, 1.0f, 0.95f}, nullptr, 0.0f, GameArt::Shot("BeamLightning"));
  lightning->arr_AudioClipGunLoop = Clips(GameClips::TowerGunLoop(look.kind));
  lightning->arr_AudioClipSpecial = Clips(GameClips::TowerGun(look.kind));
  // The chain component sits on the main beam, so the beam has to exist first and the chain is
  // active only while the beam is shown.
  auto* chain = lightning->bullet.objBullet->AddComponent<Cannon::Bullet_Lightning>();
  // One bolt per in-battle level at most; they hang from the unturned tower root.
  GameObject* bolts = SceneKit::Child(&root, "ChainBolts");
  chain->arr_traBulletLight = Bolts(bolts, kLevels);
  GameObject* ring =
      Ring(&root, "LightningRing", {0.6f, 0.75f, 1.0f, 1.0f}, kOrderShot, GameArt::Shot("RingLightning"));
  // Placed on the scaled holder, so the damage area grows with the drawn ring.
  ring->AddComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
  Zone(ring, tower, a.zoneDamage);
  lightning->objBulletLightningCircle = ring;
}

// A ray tower: the ray is a contact zone whose box a delay switch on the tower keeps off
// for a moment each time the ray shows.
template <class Ray>
Ray* AddRay(GameObject& root, const TowerKindLook& look, GameObject* turret, const Color& colour, float width,
            Sub_Cannon* tower, const std::string& picture) {
  auto* ray = root.AddComponent<Ray>();
  ray->typeAttack = look.attack.typeAttack;
  ray->arr_AudioClipGunLoop = Clips(GameClips::TowerGunLoop(look.kind));
  ray->bullet = Beam(turret, "Ray", width, colour, tower, look.attack.zoneDamage, picture);
  auto* delay = root.AddComponent<Cannon::DelayOnBox>();
  // Only the ray's box is delayed; its picture shows at once. The template keyword is needed
  // because the type of ray depends on the template parameter.
  delay->box = ray->bullet.objBullet->template GetComponent<engine::BoxCollider2D>();
  // Off until its delay has passed the first time the ray shows.
  delay->box->SetEnabled(false);
  ray->delayOnBoxScript = delay;
  return ray;
}

void BuildSlow(GameObject& root, const TowerKindLook& look, const std::vector<GameObject*>& turrets,
               Sub_Cannon* tower) {
  AddRay<Cannon::Cannon_Slow_Attack>(root, look, turrets[0], {0.5f, 0.9f, 1.0f, 0.7f}, 0.12f, tower,
                                     GameArt::Shot("RaySlow"));
}

void BuildBurnFire(GameObject& root, const TowerKindLook& look, const std::vector<GameObject*>& turrets,
                   Sub_Cannon* tower) {
  auto* fire = AddRay<Cannon::Cannon_BurnFire_Attack>(root, look, turrets[0], {1.0f, 0.55f, 0.1f, 0.75f}, 0.2f, tower,
                                                      GameArt::Shot("RayFire"));
  GameObject* patch = SceneKit::Child(&root, "FirePatch", false);
  GameArt::Wear(SceneKit::Box(patch, "Flames", {0, 0, 0}, {0.55f, 0.55f}, {1.0f, 0.35f, 0.05f, 0.6f}, kOrder - 1),
                GameArt::Shot("FirePatch"));
  // Close to half the width of the drawn flames (0.55 / 2 = 0.275), so the burning area matches
  // the picture.
  patch->AddComponent<engine::CircleCollider2D>()->SetRadius(0.28f);
  auto* zone = Zone(patch, tower, look.attack.zoneDamage);
  // The patch reports burn damage as its own type instead of taking the type from the tower.
  zone->isOwnTypeDamage = true;
  zone->typeDamageOwn = TypeDamageAttack::pk_burnFire;
  fire->objBulletBurnSkill = patch;
}

void BuildSupport(GameObject& root, const TowerKindLook& look) {
  // The support tower has no projectile and no contact zone. Its ring is drawn one order below the
  // body so that the tower stays visible.
  auto* heal = root.AddComponent<Cannon::Cannon_AddHeart_Attack>();
  heal->typeAttack = look.attack.typeAttack;
  heal->objEfxAddHeart = Ring(&root, "HealEfx", {0.35f, 1.0f, 0.45f, 0.8f}, kOrder - 1, GameArt::Shot("RingHeal"));
}

// A timed-shot weapon with its bomb pool and sounds.
template <class Gun>
Gun* AddTimedShot(GameObject& root, const TowerKindLook& look, const Color& bombColour) {
  const TowerAttackValues& a = look.attack;
  auto* gun = root.AddComponent<Gun>();
  gun->typeAttack = a.typeAttack;
  // A single waiting time for all levels, unlike the per-level delays of the burst weapons.
  gun->timeWaitFireOneBullet = a.timeWaitFireOneBullet;
  // The slow bomb lobs its bombs; the item tower lobs shells that burst like rockets.
  const bool item6 = look.kind == Sub_DataCannon::kIndexItem6;
  gun->arr_ObjBullet = Bombs(root, a, bombColour, item6 ? GameArt::Shot("Shell") : GameArt::Projectile("SlowBomb"));
  gun->arrClipGun = Clips(GameClips::TowerGun(look.kind));
  gun->arrClipRocketExplose = Clips(GameClips::Path(item6 ? "Tower/RocketExplose" : "Tower/BombExplose"));
  return gun;
}

void BuildTimedShot(GameObject& root, const TowerKindLook& look, const std::vector<GameObject*>& turrets) {
  if (look.kind != Sub_DataCannon::kIndexItem6) {
    AddTimedShot<Cannon::Cannon_GunLightingAttack>(root, look, {0.55f, 0.95f, 0.45f, 1.0f});
    return;
  }
  auto* gun = AddTimedShot<Cannon::Cannon_Item6_Attack>(root, look, {1.0f, 0.8f, 0.2f, 1.0f});
  // The gun sits on the last turret only, so it uses the size of level 4: 1 + 0.06 * 4 = 1.24.
  // This has to follow the growth in BuildTower.
  const float s = look.size * 1.24f;
  engine::SpriteRenderer* sr =
      SceneKit::Box(turrets.back(), "Gun", {0, s * 0.3f, 0}, {s * 0.22f, s * 0.3f}, Color::White(), kOrder + 5);
  gun->srItem6 = sr;
  // The order matters: entry 0 is the normal gun, shown from the start, and entry 1 the hot one.
  // Each has a plain colour sprite to fall back on.
  gun->sprGun = {GameArt::Backdrop(GameArt::Mark("SuperGun"), SceneKit::ColourSprite({0.55f, 0.45f, 0.15f, 1.0f})),
                 GameArt::Backdrop(GameArt::Mark("SuperGunHot"), SceneKit::ColourSprite({1.0f, 0.5f, 0.1f, 1.0f}))};
  sr->SetSprite(gun->sprGun[0]);
}

// The kind's one attack component and the parts it fires.
void BuildWeapon(GameObject& root, const TowerKindLook& look, const std::vector<GameObject*>& turrets,
                 const std::vector<GameObject*>& bodies) {
  // Needs the Sub_Cannon that BuildTower added earlier; contact zones keep this pointer to find
  // their tower's damage.
  Sub_Cannon* tower = root.GetComponent<Sub_Cannon>();
  switch (look.kind) {
    case 1:
      return BuildMachineGun(root, look, turrets, bodies);
    case 2:
      return BuildSlow(root, look, turrets, tower);
    case 3:
      return BuildLaser(root, look, turrets, tower);
    case 4:
      return BuildRocket(root, look, tower);
    case 5:
      return BuildBurnFire(root, look, turrets, tower);
    case 6:
      return BuildLightning(root, look, turrets, tower);
    case 8:
      return BuildSupport(root, look);
    case 9:
      return BuildMultipleLaser(root, look, turrets);
    case 10:
      return BuildMachineLightning(root, look);
    // Reached by kind 7 and the item tower. A kind added to kKinds without a case of its own would
    // also get the timed-shot weapon.
    default:
      return BuildTimedShot(root, look, turrets);
  }
}

// Turns an empty root into a complete tower. The order of AddComponent calls carries meaning:
// later parts link to earlier ones, and components are updated in the order they were added, so do
// not regroup them freely.
void BuildTower(GameObject& root, int kind) {
  const Values& values = Current();
  const TowerKindLook& look = values.looks.at(kind);
  root.SetTag("Cannon");
  root.SetLayer(Static_Function::GetNameToLayer(TypeLayer::Cannon));
  // The collider is a circle as wide as the level 0 body. It does not grow with the levels.
  root.AddComponent<engine::CircleCollider2D>()->SetRadius(look.size * 0.5f);

  auto* data = root.AddComponent<Cannon::Cannon_Data_InObj>();
  data->indexCannonToGetData = kind;
  // Only towers with recognised terrain words get this component, so its absence is itself the
  // sign of an ordinary tower.
  if (look.hasSpecialTerrain) root.AddComponent<GetTypeTerrainThis>()->typeTerrainThis = look.specialTerrain;
  root.AddComponent<Sub_Cannon>()->arrClipAppear = {engine::AudioClip::Load(GameClips::Path("Tower/Appear"))};
  auto* control = root.AddComponent<Cannon::Cannon_Control_Base>();
  control->isCannonItem = look.isCannonItem;
  // A tap on the tower selects it and opens the tower panel, also in the first battle's tutorial.
  auto* tap = root.AddComponent<Event_Button>();
  tap->arrCanTypeClick = {TypePobup::None, TypePobup::Tutorial};
  tap->myEvent.Add(control, &Cannon::Cannon_Control_Base::ChooseThisCannon);

  auto* hellfire = root.AddComponent<Cannon::Cannon_Hellfire_Base>();
  hellfire->isItem6 = kind == Sub_DataCannon::kIndexItem6;
  hellfire->timeLoadHellFire = look.timeLoadHellFire;
  hellfire->timeHoleXDamage = look.timeHoleXDamage;
  GameObject* offer = SceneKit::Child(&root, "HellFireToClick", false);
  GameArt::Wear(SceneKit::Box(offer, "Marker", {look.size * 0.45f, look.size * 0.45f, 0}, {0.16f, 0.16f},
                              {1, 0.55f, 0.1f, 1}, kOrder + 22),
                GameArt::HudIcon("HellFire"));
  GameObject* boosting = SceneKit::Child(&root, "HellFireing", false);
  GameArt::Wear(SceneKit::Box(boosting, "Marker", {-look.size * 0.45f, look.size * 0.45f, 0}, {0.16f, 0.16f},
                              {1, 0.15f, 0.1f, 1}, kOrder + 22),
                GameArt::HudIcon("HellFireOn"));
  // The glow lies behind the body and is half as wide again, so it shows as a rim. It starts
  // hidden, like the two markers at the tower's upper corners.
  GameObject* glow = SceneKit::Child(&root, "EfxHellFire", false);
  GameArt::Wear(
      SceneKit::Box(glow, "Glow", {0, 0, 0}, {look.size * 1.5f, look.size * 1.5f}, {1, 0.3f, 0.1f, 0.35f}, kOrder - 1),
      GameArt::Mark("HellFireGlow"));
  hellfire->objHellFireToClick = offer;
  hellfire->objHellFireing = boosting;
  hellfire->objEfxHellFire = glow;

  auto* ranger = root.AddComponent<Cannon::Cannon_Ranger_Base>();
  GameObject* circle = SceneKit::Child(&root, "Ranger", false);
  auto* ring = circle->AddComponent<engine::SpriteRenderer>();
  ring->SetSprite(RingSprite());
  ring->SetColor(values.white);
  ring->SetSortingOrder(kOrder - 2);
  ranger->objRanger = circle;
  // Cannon_Ranger_Base picks by position in this list: white first, red second.
  ranger->color = {values.white, values.red};

  // The target choice runs before the turning in each frame.
  root.AddComponent<Cannon::Cannon_FindChooseTargetAttack_Base>();
  auto* rotate = root.AddComponent<Cannon::Cannon_RotateToTarget_Base>();
  rotate->speedRotate = look.speedRotate;
  rotate->isNotRotate = look.isNotRotate;
  std::vector<engine::Handle<GameObject>> bodies;
  std::vector<GameObject*> turrets;
  std::vector<GameObject*> bodyObjs;
  GameObject* levels = SceneKit::Child(&root, "Levels");
  // Builds the five levels side by side, each 6 percent of the base size larger: size 1 gives 1,
  // 1.06, 1.12, 1.18 and 1.24. The lists filled here run in parallel, so one level index selects
  // the body, its turret and its shadow.
  for (int level = 0; level < kLevels; ++level) {
    const float s = look.size * (1.0f + 0.06f * static_cast<float>(level));
    // Only level 0 starts active. The upgrade component receives the bodies below and switches
    // between them.
    GameObject* body = SceneKit::Child(levels, "Level" + std::to_string(level), level == 0);
    BuildLevelBody(body, look, level, s);
    // The shadow and the turret are siblings, so turning the turret does not swing its shadow
    // around with it. Both disappear with their level's body.
    GameObject* shadow = SceneKit::Child(body, "ShadowTurret");
    GameObject* turret = SceneKit::Child(body, "Turret");
    BuildTurret(turret, shadow, look, level, s);
    rotate->arr_ObjRotate.push_back(turret);
    turrets.push_back(turret);
    bodyObjs.push_back(body);
    rotate->arrEShadow.push_back(EnemyShadow{shadow->transform, values.shadowDistance});
    bodies.push_back(body);
  }
  auto* levelUp = root.AddComponent<Cannon::Cannon_LevelUP_Base>();
  levelUp->arr_objLevelCannon = bodies;
  levelUp->timeUpLevel = look.timeUpLevel;
  levelUp->textPercentUpLevel = BuildPercentLabel(&root, look.size);
  levelUp->arrClipUpFinish = {engine::AudioClip::Load(GameClips::Path("Board/UpLevelAllOk"))};
  // The component is added while the arguments are evaluated, and the function then creates its
  // parts and links them to it.
  BuildRelocationParts(root, root.AddComponent<Cannon::Cannon_ChangePosition_Base>(), look);
  root.AddComponent<Cannon::Cannon_FixHeart_Base>();
  root.AddComponent<Cannon::Cannon_Lock>()->objSprLock = BuildLockPicture(&root, look.size);
  auto* attacked = root.AddComponent<Cannon::Cannon_Attacked_Base>();
  attacked->traHearPicture = BuildHeartBar(&root, look.size);
  attacked->arrClipDie = {engine::AudioClip::Load(GameClips::Path("Tower/Die"))};
  // Has to follow the loop above, since it collects the renderers that exist under "Levels" at
  // this moment.
  attacked->onMateHitScript = BuildHitFlash(root, levels);
  auto* removal = root.AddComponent<InformationEfxToCall>();
  removal->typeEfx = look.removalEfx;
  removal->fixSizePecent = look.removalEfxSize;
  // Comes last because it uses Sub_Cannon and the finished turrets, and so that the shots'
  // renderers stay out of the hit flash list.
  BuildWeapon(root, look, turrets, bodyObjs);
}

}  // namespace

std::shared_ptr<const engine::Sprite> RangeRing() { return RingSprite(); }

const std::vector<int>& Kinds() { return kKinds; }

// Gives the path under which a kind's template is registered, for example "Cannon/Cannon3" for 3.
// The item kind has a name of its own and is tested first; an unknown kind gives an empty string.
std::string PathOf(int kind) {
  if (kind == Sub_DataCannon::kIndexItem6) return "Cannon/CannonItem6";
  if (kind >= 1 && kind <= 10) return "Cannon/Cannon" + std::to_string(kind);
  return "";
}

// Returns a default look for an unknown kind, or before the values were read, so callers need no
// null check. The reference points into the shared record or at that fixed default.
const TowerKindLook& LookOf(int kind) {
  static const TowerKindLook none;
  auto it = Current().looks.find(kind);
  return it == Current().looks.end() ? none : it->second;
}

// Call this before towers are created. Values are read first because the builders look them up
// when they run, not when they are registered.
void RegisterTowerTemplates() {
  ReadValues();
  for (int kind : kKinds) {
    // The kind is captured by value because the builder outlives this loop.
    engine::Engine::RegisterTemplate(PathOf(kind), [kind](GameObject& root) { BuildTower(root, kind); });
  }
}

}  // namespace game::TowerTemplates
