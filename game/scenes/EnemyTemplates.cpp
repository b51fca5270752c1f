/*
 * Turns a table of per-kind settings into enemy game objects and registers a builder for each row
 * under a path. A row of kRoles is joined by id to its row in EnemyTables::kStats, which supplies
 * the terrain and the kind index, so a kind needs an entry in both tables. Registration stores the
 * builders; BuildEnemy then puts together the collider, looks, shadow, health bar, burn flame and
 * hit handling, and takes the death, walk, weapon and appearance parts from EnemyRoleTemplates.
 * The path functions read the same stats rows, so the paths handed to the spawner match the
 * registered ones.
 */
#include "game/scenes/EnemyTemplates.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "game/enemies/kinds/EnemyTables.h"
#include "game/enemies/unit/Enemy111.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Bomb_Die.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/unit/Sub_Enemy.h"
#include "game/enemies/walkers/Enemy_Land_Move.h"
#include "game/enemies/walkers/Enemy_Sea_Move.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/presentation/effects/sprite/OnMaterialHit.h"
#include "game/scenes/EnemyRoleTemplates.h"
#include "game/scenes/SceneKit.h"

namespace game::EnemyTemplates {

using engine::Color;
using engine::GameObject;

namespace {

// id, role, size, bomb death, death effect, effect size, burn seconds, not slowed, shake.
const std::vector<EnemyKindRole> kRoles = {
    {111, "scout, two looks", 0.45f, false, TypeEfx::efxEnemyDie111, 1, 2, false, false},
    {112, "rifleman", 0.5f, false, TypeEfx::efxEnemyDie112, 1, 2, false, false},
    {113, "grenadier", 0.5f, false, TypeEfx::efxEnemyDie113, 1, 2, false, false},
    {114, "raider", 0.55f, false, TypeEfx::efxEnemyDie114, 1, 2, false, false},
    {115, "heavy infantry", 0.55f, false, TypeEfx::efxEnemyDie115, 1, 2, false, false},
    {116, "armoured car", 0.6f, false, TypeEfx::efxEnemyDie116, 1, 2, false, false},
    {117, "light tank", 0.6f, false, TypeEfx::efxEnemyDie117, 1, 2, false, false},
    {118, "tank", 0.65f, false, TypeEfx::efxEnemyDie118, 1, 2, false, false},
    {119, "heavy tank", 0.7f, false, TypeEfx::efxEnemyDie119, 1, 2, false, false},
    {1110, "assault tank", 0.7f, false, TypeEfx::efxEnemyDie1110, 1, 2, false, false},
    {1111, "siege tank", 0.75f, false, TypeEfx::efxEnemyDie1111, 1, 2, false, false},
    {1112, "walker", 0.75f, false, TypeEfx::efxEnemyDie1112, 1, 2, false, false},
    {1113, "heavy walker", 0.8f, false, TypeEfx::efxEnemyDie1113, 1, 2, false, false},
    {1114, "fortress tank", 0.85f, false, TypeEfx::efxEnemyDie1114, 1, 2, false, false},
    {1115, "titan", 0.9f, false, TypeEfx::efxEnemyDie1115, 1, 2, false, false},
    {1116, "boss: laser", 1.2f, false, TypeEfx::efxEnemyDie1116, 1.5f, 2, true, true},
    {1117, "runner", 0.45f, false, TypeEfx::efxEnemyDie111, 1, 2, false, false},
    {1118, "boss: random soldier dropper", 1.2f, false, TypeEfx::efxEnemyDie1116, 1.5f, 2, true, true},
    {1119, "boss: soldier dropper", 1.2f, false, TypeEfx::efxEnemyDie1116, 1.5f, 2, true, true},
    {1120, "boss: rocket", 1.2f, false, TypeEfx::efxEnemyDie1116, 1.5f, 2, true, true},
    {1121, "boss: machine gun", 1.2f, false, TypeEfx::efxEnemyDie1116, 1.5f, 2, true, true},
    {1122, "sprinter", 0.45f, false, TypeEfx::efxEnemyDie111, 1, 2, false, false},
    {1123, "bomb carrier, bomb death", 0.55f, true, TypeEfx::efxEnemyDie1123, 1, 2, false, true},
    {1124, "crawler drone", 0.35f, false, TypeEfx::efxEnemyDie111, 0.7f, 2, false, false},
    {1125, "boss: shield", 1.1f, false, TypeEfx::efxEnemyDie1116, 1.5f, 2, true, true},
    {1126, "boss: machine gun on bullet", 1.2f, false, TypeEfx::efxEnemyDie1116, 1.5f, 2, true, true},
    {1127, "boss: tower lock", 1.1f, false, TypeEfx::efxEnemyDie1116, 1.5f, 2, true, true},
    {1128, "standing gun post", 0.8f, false, TypeEfx::efxEnemyDie1115, 1, 2, true, false},
    {1129, "standing fortress", 1.2f, false, TypeEfx::efxEnemyDie1116, 1.5f, 2, true, true},
    {221, "patrol boat", 0.6f, false, TypeEfx::efxEnemyDie221, 1, 2, false, false},
    {222, "gunboat", 0.7f, false, TypeEfx::efxEnemyDie222, 1, 2, false, false},
    {223, "battleship", 1.2f, false, TypeEfx::efxEnemyDie223, 1.5f, 2, true, true},
    {224, "boss: sea laser", 1.2f, false, TypeEfx::efxEnemyDie224, 1.5f, 2, true, true},
    {225, "frigate", 0.75f, false, TypeEfx::efxEnemyDie222, 1, 2, false, false},
    {226, "destroyer", 0.8f, false, TypeEfx::efxEnemyDie222, 1, 2, false, false},
    {227, "cruiser", 0.85f, false, TypeEfx::efxEnemyDie222, 1.2f, 2, false, false},
    {228, "heavy cruiser", 0.9f, false, TypeEfx::efxEnemyDie222, 1.2f, 2, false, false},
    {331, "scout plane", 0.45f, false, TypeEfx::efxEnemyDie331, 1, 2, false, false},
    {332, "airship", 1.1f, false, TypeEfx::efxEnemyDie332, 1.5f, 2, true, true},
    {333, "fighter", 0.5f, false, TypeEfx::efxEnemyDie333, 1, 2, false, false},
    {334, "fighter-bomber", 0.55f, false, TypeEfx::efxEnemyDie333, 1, 2, false, false},
    {335, "gunship", 0.6f, false, TypeEfx::efxEnemyDie333, 1, 2, false, false},
    {336, "heavy gunship", 0.65f, false, TypeEfx::efxEnemyDie333, 1, 2, false, false},
    {337, "bomber", 0.7f, false, TypeEfx::efxEnemyDie333, 1.2f, 2, false, false},
    {338, "heavy bomber", 0.75f, false, TypeEfx::efxEnemyDie333, 1.2f, 2, false, false},
    {339, "boss: flying detoxification", 1.1f, false, TypeEfx::efxEnemyDie332, 1.5f, 2, true, true},
    {3310, "boss: flying laser-rocket", 1.4f, false, TypeEfx::efxEnemyDie332, 1.8f, 2, true, true},
};

// Indexed by the terrain number of the stats rows (0 land, 1 sea, 2 fly), so the order is fixed
// and a new terrain number needs its own entry.
const char* const kFolders[3] = {"Enemy/Land", "Enemy/Sea", "Enemy/Fly"};

// Gives -1 for an id without a stats row. PathOf turns that into an empty path, while BodyColour
// falls through to the air colour.
int TerrainOf(int id) {
  for (const EnemyStatRow& row : EnemyTables::kStats) {
    if (row.id == id) return row.terrain;
  }
  return -1;
}

// The index counts from 0 within the stats row's terrain numbering; PathOf adds 1 for the name. If
// an id appeared twice, the first row would win.
int KindIndexOf(int id) {
  for (const EnemyStatRow& row : EnemyTables::kStats) {
    if (row.id == id) return row.kindIndex;
  }
  return -1;
}

// Earthy for land, blue for sea, violet for the air; darker with the kind index, red for
// kinds that are not slowed.
Color BodyColour(const EnemyKindRole& role) {
  // Two hundredths darker per step: kind index 0 gives 1.0 and index 10 gives 0.8. The factor
  // would reach zero at index 50.
  const float shade = 1.0f - 0.02f * static_cast<float>(KindIndexOf(role.id));
  // Tested before the terrain, so a boss looks the same red on land, at sea or in the air. Only
  // the red channel is shaded: index 10 gives 0.75 * 0.8 = 0.6.
  if (role.notMinusSpeed) return {0.75f * shade, 0.2f, 0.2f, 1};
  switch (TerrainOf(role.id)) {
    case 0:
      return {0.55f * shade, 0.6f * shade, 0.3f * shade, 1};
    case 1:
      return {0.2f * shade, 0.4f * shade, 0.8f * shade, 1};
    default:
      return {0.6f * shade, 0.35f * shade, 0.8f * shade, 1};
  }
}

// The bar's pieces are a tenth of a unit wide: the damage handler scales the frame to
// between 4 and 12 times that by the full health. The fill's pivot is its left end, so a
// narrower fill shrinks toward the left.
engine::Transform* BuildHealthBar(GameObject* root, float size) {
  GameObject* frame = SceneKit::Child(root, "BarHeart", false);
  // The size passed in is the body's height, so the bar floats 0.2 above the top edge. A boat of
  // size 0.6 is 0.36 high and gets its bar at 0.18 + 0.2 = 0.38.
  frame->transform->SetLocalPosition({0, size * 0.5f + 0.2f, 0});
  SceneKit::Box(frame, "Frame", {0, 0, 0}, {0.1f, 0.07f}, {0.1f, 0.1f, 0.1f, 1}, SceneKit::kOrderScene + 20);
  GameObject* fill = SceneKit::Child(frame, "Fill");
  // The fill's origin sits on the frame's left edge and its box is centred 0.05 to the right of
  // it. At an x scale of 0.5 the bar therefore runs from -0.05 to 0, with the left end unmoved.
  fill->transform->SetLocalPosition({-0.05f, 0, 0});
  SceneKit::Box(fill, "Bar", {0.05f, 0, 0}, {0.1f, 0.05f}, {0.2f, 0.85f, 0.25f, 1}, SceneKit::kOrderScene + 21);
  // The caller gets the fill, not the frame; the frame is the fill's parent.
  return fill->transform;
}

// A dark copy of the body under it; the walker's shadow places it away from the sun.
engine::Transform* BuildShadow(GameObject* root, const std::string& name, engine::Vector2 body, int order,
                               const std::string& picture) {
  // Drawn one order below the body so it stays underneath. The black tint turns the picture into a
  // see-through silhouette; the fallback box below uses the same tint and offset, so both variants
  // behave alike.
  if (engine::SpriteRenderer* dark = GameArt::AddPicture(root, name, picture, body, order - 1)) {
    dark->SetColor({0, 0, 0, 0.35f});
    dark->transform->SetLocalPosition({0.05f, -0.05f, 0});
    return dark->transform;
  }
  return SceneKit::Box(root, name, {0.05f, -0.05f, 0}, body, {0, 0, 0, 0.35f}, order - 1)->transform;
}

// The kind's drawn picture fitted to the body, or a plain box when the picture is missing.
engine::SpriteRenderer* BuildLook(GameObject* root, const std::string& name, engine::Vector2 body, const Color& colour,
                                  int order, const std::string& picture) {
  // The colour is used by the fallback box alone; a drawn picture keeps its own colours.
  if (engine::SpriteRenderer* drawn = GameArt::AddPicture(root, name, picture, body, order)) return drawn;
  return SceneKit::Box(root, name, {0, 0, 0}, body, colour, order);
}

// A hit tints the whole unit a light red for two frames.
std::shared_ptr<engine::Material> HitMaterial() {
  std::shared_ptr<engine::Material> hit = engine::Material::Load("Material/EnemyHit");
  hit->SetColor({1, 0.55f, 0.55f, 1});
  return hit;
}

// Fills an empty root for one row of the table. The hit flash, health bar and burn object are made
// before or while the damage handler is set up, because that handler is given pointers to them.
void BuildEnemy(GameObject& root, const EnemyKindRole& role) {
  root.SetTag("Enemy");
  root.SetLayer(static_cast<int>(engine::PhysicsLayer::Enemy));
  const int terrain = TerrainOf(role.id);
  // Boats are long and low, the rest square.
  const engine::Vector2 body =
      terrain == 1 ? engine::Vector2{role.size * 1.4f, role.size * 0.6f} : engine::Vector2{role.size, role.size};
  // The collider takes the same size as the look, so what is drawn is what gets hit. The
  // battleship, size 1.2, becomes 1.68 wide and 0.72 high.
  root.AddComponent<engine::BoxCollider2D>()->SetSize(body);

  auto* data = root.AddComponent<Enemy_Data_InObj>();
  // This holds the enemy id, such as 1116, not the kind index.
  data->indexEnemyGetData = role.id;

  // Leaves room around the body: shadow at order - 1, nose and bomb at + 1, flame at + 2. Ground
  // and sea units thus use offsets 4 to 7 and flyers 11 to 14, so flyers pass above them, and the
  // health bars at 20 and 21 stay on top.
  const int order = SceneKit::kOrderScene + (terrain == 2 ? 12 : 5);
  auto* flash = root.AddComponent<OnMaterialHit>();
  flash->materialDefault = engine::Material::Load("Default");
  flash->materialHit = HitMaterial();
  // This kind carries two complete looks, which Enemy111 holds in matching slots: look i and
  // shadow i belong together.
  if (role.id == 111) {
    auto* looks = root.AddComponent<Enemy111>();
    for (int i = 0; i < 2; ++i) {
      const Color colour = i == 0 ? Color{0.7f, 0.65f, 0.35f, 1} : BodyColour(role);
      const std::string picture = GameArt::Enemy(role.id, i);
      engine::SpriteRenderer* look = BuildLook(&root, "Look" + std::to_string(i), body, colour, order, picture);
      looks->arrObjOn[static_cast<size_t>(i)] = look->gameObject;
      // Both looks are listed, so a hit tints whichever one is showing.
      flash->lisSrChangeMaterial.emplace_back(look);
      // Each look has its own shadow, hidden with it.
      looks->arrShadow[static_cast<size_t>(i)] = {
          BuildShadow(&root, "Shadow" + std::to_string(i), body, order, picture), 0.08f};
      // The shadow was built under the root; moving it beneath its look makes it follow when that
      // look is switched off.
      looks->arrShadow[static_cast<size_t>(i)].traShadow->gameObject->transform->SetParent(look->transform, true);
    }
  } else {
    const std::string picture = GameArt::Enemy(role.id);
    flash->lisSrChangeMaterial.emplace_back(BuildLook(&root, "Body", body, BodyColour(role), order, picture));
    // Flying kinds cast their shadow further off.
    data->shadowThis = {BuildShadow(&root, "Shadow", body, order, picture), terrain == 2 ? 0.35f : 0.08f};
  }
  // A plain box shows its heading with a darker nose and its bomb on top; a picture shows both.
  const bool drawn = engine::Sprite::Load(GameArt::Enemy(role.id))->HasPicture();
  // The nose spans 0.25 to 0.45 of the width from the centre, just inside the front edge, so the
  // unit faces +x. It joins the flash list and is tinted along with the body.
  if (!drawn) {
    flash->lisSrChangeMaterial.emplace_back(SceneKit::Box(
        &root, "Nose", {body.x * 0.35f, 0, 0}, {body.x * 0.2f, body.y * 0.3f}, {0.1f, 0.1f, 0.1f, 1}, order + 1));
  }
  // Unlike the nose, the bomb is not put in the flash list, so it keeps its yellow during a hit.
  if (role.bombDie && !drawn) {
    SceneKit::Box(&root, "Bomb", {0, 0, 0}, {body.x * 0.4f, body.y * 0.4f}, {0.95f, 0.85f, 0.1f, 1}, order + 1);
  }
  auto* deathEfx = root.AddComponent<InformationEfxToCall>();
  deathEfx->typeEfx = role.deathEfx;
  deathEfx->fixSizePecent = role.deathEfxSize;
  GameObject* burn = SceneKit::Child(&root, "EfxBurned", false);
  SceneKit::Box(burn, "Flame", {0, body.y * 0.3f, 0}, {body.x * 0.6f, body.y * 0.3f}, {1, 0.5f, 0.1f, 0.8f}, order + 2);
  // The picture is attached by the name "Flame", so the box above has to exist first. Both sides
  // use the body's width, which keeps the flame square even on a low boat.
  GameArt::WearChild(burn, "Flame", GameArt::Mark("BurnFlame"), {body.x * 0.6f, body.x * 0.6f});
  auto* attacked = root.AddComponent<Enemy_Attacked_Parent>();
  // Passes the height rather than the role's size, since a boat is lower than its size suggests.
  attacked->tra_Heart = BuildHealthBar(&root, body.y);
  attacked->objEfxBurned = burn;
  attacked->onMateHitScript = flash;
  // Whichever death handler the kind gets, it comes back as the common parent, through which the
  // shake flag and the death sound are set below.
  Enemy_Die_Parent* die = EnemyRoleTemplates::AddDie(root, role.id, role.bombDie);
  die->isViberate = role.isViberate;
  // Each kind walks the roads of its terrain, unless it has a walk of its own.
  EnemyRoleTemplates::AddMove(root, role.id, terrain);
  // Guns, accessories and carrier roles of the kind.
  EnemyRoleTemplates::AddRoles(root, role.id, body, order);
  EnemyRoleTemplates::AddAppear(root, role.id)->aClipAppear = engine::AudioClip::Load(GameClips::EnemyAppear(role.id));
  die->arr_AudioClip = {engine::AudioClip::Load(GameClips::EnemyDie(role.id))};
  root.AddComponent<Sub_Enemy>();
  attacked->timeBurned = role.timeBurned;
  // The same flag that reddens the fallback body picks how slows are treated.
  attacked->typeMinusSpeed = role.notMinusSpeed ? Enemy_Attacked_Parent::TypeMinusSpeed::notMinusSpeed
                                                : Enemy_Attacked_Parent::TypeMinusSpeed::normal;
}

}  // namespace

const std::vector<EnemyKindRole>& Roles() { return kRoles; }

// The pointer leads into the constant table, so it stays valid while the program runs and is not
// the caller's to free. Check for null before use.
const EnemyKindRole* RoleOf(int id) {
  for (const EnemyKindRole& role : kRoles) {
    if (role.id == id) return &role;
  }
  return nullptr;
}

std::string PathOf(int id) {
  const int terrain = TerrainOf(id);
  // Must come before the folder lookup, which would otherwise be indexed with -1.
  if (terrain < 0) return "";
  char kind[16];
  // The zero padding is what makes names sort by number: index 1 gives "02" and index 9 gives
  // "10", and "02" sorts first. This holds up to 99 kinds per folder.
  std::snprintf(kind, sizeof kind, "%02d", KindIndexOf(id) + 1);
  return std::string(kFolders[terrain]) + "/Kind" + kind + "_Enemy" + std::to_string(id);
}

std::vector<std::string> PathsOf(TypeTerrain terrain) {
  // With several flags set, land wins over sea and sea over fly. With none set the value is -1,
  // which matches no land, sea or fly row, so the list comes back empty.
  const int wanted = terrain.isLand ? 0 : terrain.isSea ? 1 : terrain.isFly ? 2 : -1;
  std::vector<std::string> paths;
  // Nothing is sorted here: the paths follow the order of the stats rows, so those rows must stay
  // in kind-index order within a terrain.
  for (const EnemyStatRow& row : EnemyTables::kStats) {
    if (row.terrain == wanted) paths.push_back(PathOf(row.id));
  }
  return paths;
}

LisPrefabEnemy PrefabLists() {
  // The flags in each triple are land, sea, fly, and the three lists are given in that same order.
  return {PathsOf({true, false, false}), PathsOf({false, true, false}), PathsOf({false, false, true})};
}

void RegisterEnemyTemplates() {
  for (const EnemyKindRole& role : kRoles) {
    // The builder keeps a reference to the table row instead of a copy. That works because kRoles
    // lives at namespace scope; a row from a local or rebuilt table would be gone when the builder
    // runs.
    engine::Engine::RegisterTemplate(PathOf(role.id), [&role](GameObject& root) { BuildEnemy(root, role); });
  }
  // The turret has its own path and builder. It takes its stats from id 1128, which the loop above
  // also registers as an ordinary land kind.
  EnemyRoleTemplates::RegisterTurretTemplate();
}

}  // namespace game::EnemyTemplates
