/*
 * Builds the battle items as object templates, each put together in code from sprites, colliders
 * and behaviour components, with its figures taken from one JSON file. RegisterItemTemplates has
 * to run first: it loads the file into the shared Values() object, then registers one builder per
 * id and one for the tutorial hand. When a template's builder runs, Build picks the routine for
 * the id, which reads its own block through Of and the checked readers F, I, B, P and Points. A
 * missing or unusable value falls back to the default written beside the read, so an item can be
 * built even with no file at all.
 */
#include "game/scenes/ItemTemplates.h"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/Item_Data_InObj.h"
#include "game/heroes/Sub_Item.h"
#include "game/heroes/items/Item2.h"
#include "game/heroes/items/Item3_5.h"
#include "game/heroes/items/Item4.h"
#include "game/heroes/items/Item7.h"
#include "game/heroes/items/Item8.h"
#include "game/heroes/items/ItemBoomFree.h"
#include "game/heroes/items/MinusHeartEnemy.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/art/GamePicture.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/scenes/LoadoutArt.h"
#include "game/scenes/SceneKit.h"
#include "game/towers/relocation/SetPosFixCannon.h"

namespace game::ItemTemplates {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kValuesPath = "items/ItemTemplates";
// The base draw order. Parts are placed relative to it, from one below for the blast ring to 20
// above for the hand, so moving it shifts the items as a whole and keeps their inner stacking.
constexpr int kOrder = SceneKit::kOrderScene + 40;
// Each id here needs a case in Build. One without a case would still register a template, but its
// root would stay bare.
const std::vector<int> kIds = {1, 2, 3, 4, 5, 7, 8, 111, 112};

// Starts as an empty object, so a read made before registration gets defaults instead of failing.
Json& Values() {
  static Json values = Json::object();
  return values;
}

// A missing block, or one that is not an object, reads as empty, so callers need no check of their
// own. The contains test must come first, because indexing a const Json with an absent key is
// undefined. The reference points into Values() and must not be kept across another
// RegisterItemTemplates call.
const Json& Of(const char* item) {
  static const Json kEmpty = Json::object();
  const Json& v = Values();
  return v.contains(item) && v[item].is_object() ? v[item] : kEmpty;
}

// Every figure here is a size, speed, scale or time: one below 0 or past kFigureMax (1e39
// read as a float is infinite) would leave an item that never finishes, such as a ring that
// never reaches its last radius or a sweep that never reaches its end.
constexpr double kFigureMax = 1000.0;

// An absent name quietly gives the fallback, while a present but unusable one also logs a warning.
// A value that is not a number is turned into -1 so that it fails the same range test:
// "speedMove": "fast" warns and keeps the default. Both 0 and 1000 are accepted.
float F(const Json& j, const char* name, float fallback) {
  if (!j.contains(name)) return fallback;
  const double v = j[name].is_number() ? j[name].get<double>() : -1.0;
  if (v >= 0.0 && v <= kFigureMax) return static_cast<float>(v);
  engine::Log::Warning(std::string("ItemTemplates: ") + name + " is not a figure from 0 to 1000, its default kept");
  return fallback;
}

// Out of range means the fallback, not the nearest limit: bombsPerPlane of 25 with limits 0 to 20
// gives 4, not 20. A number written with a decimal point, such as 4.0, is not an integer here and
// is refused too. Unlike F, nothing is logged.
int I(const Json& j, const char* name, int fallback, int lo, int hi) {
  if (!j.contains(name) || !j[name].is_number_integer()) return fallback;
  const long long v = j[name].get<long long>();
  return v < lo || v > hi ? fallback : static_cast<int>(v);
}

bool B(const Json& j, const char* name, bool fallback) {
  return j.contains(name) && j[name].is_boolean() ? j[name].get<bool>() : fallback;
}

// Takes exactly two numbers and refuses the pair as a whole if either is not finite once it is a
// float. Negative values are fine here, since points are positions as well as sizes.
std::optional<Vector2> Point(const Json& p) {
  if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return std::nullopt;
  const float x = p[0].get<float>(), y = p[1].get<float>();
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return Vector2{x, y};
}

Vector2 P(const Json& j, const char* name, Vector2 fallback) {
  if (!j.contains(name)) return fallback;
  return Point(j[name]).value_or(fallback);
}

// At most this many points of a list are used: the lists are small by design.
constexpr size_t kPointsMax = 32;

// Unusable entries are skipped and do not count towards the limit. A list with no usable point
// gives the fallback, so an empty list in the file cannot leave an item without mines, planes or
// strike zones.
std::vector<Vector2> Points(const Json& j, const char* name, std::vector<Vector2> fallback) {
  if (!j.contains(name) || !j[name].is_array()) return fallback;
  std::vector<Vector2> out;
  for (const Json& p : j[name]) {
    if (out.size() >= kPointsMax) break;
    if (std::optional<Vector2> v = Point(p)) out.push_back(*v);
  }
  return out.empty() ? fallback : out;
}

void Layer(GameObject* obj, TypeLayer layer) { obj->SetLayer(Static_Function::GetNameToLayer(layer)); }

Item_Data_InObj* Data(GameObject* obj, int id) {
  auto* data = obj->AddComponent<Item_Data_InObj>();
  data->indexToGetData = id;
  return data;
}

// Puts the id's data and the Sub_Item on the same root and links them. The item is returned for
// builders that must hand it on, as BuildBombers does.
Sub_Item* Facade(GameObject& root, int id, const std::string& clip) {
  Item_Data_InObj* data = Data(&root, id);
  auto* item = root.AddComponent<Sub_Item>();
  item->dataItem = data;
  item->arrClipAppear = {SceneKit::Clip(clip)};
  return item;
}

// The item's drawn icon, or a plain disc of its colour when the picture is missing.
engine::SpriteRenderer* Icon(GameObject* parent, const std::string& name, int id, float side, int order) {
  std::shared_ptr<const engine::Sprite> spr = GameArt::Backdrop(GameArt::Item(id), nullptr);
  if (!spr) return SceneKit::Box(parent, name, {0, 0, 0}, {side, side}, LoadoutArt::ItemColour(id), order);
  return LoadoutArt::Picture(parent, name, {0, 0, 0}, spr, side, order);
}

// A sprite that loads but has no picture counts as missing too, so callers fall back to plain
// shapes in both cases.
bool Drawn(const std::string& part) {
  std::shared_ptr<const engine::Sprite> spr = engine::Sprite::Load(GameArt::ItemPart(part));
  return spr && spr->HasPicture();
}

// The ring's picture follows its collider's radius as it grows.
class RingLook : public engine::Behaviour {
 public:
  engine::Handle<engine::CircleCollider2D> circle;
  engine::Handle<engine::SpriteRenderer> look;
  void LateUpdate() override {
    const engine::CircleCollider2D* c = circle.Get();
    engine::SpriteRenderer* sr = look.Get();
    if (!c || !sr || !sr->GetSprite()) return;
    const Vector2 own = sr->GetSprite()->WorldSize();
    // Scale is the collider's diameter over the sprite's own size: radius 2 on a sprite 4 units
    // wide gives scale 1.
    const float d = 2.0f * c->Radius();
    if (own.x > 0 && own.y > 0) sr->transform->SetLocalScale({d / own.x, d / own.y, 1});
  }
};

// A drawn picture of the item in action, fitted into the size, or a plain box of the colour
// when the picture is missing.
engine::SpriteRenderer* Part(GameObject* parent, const std::string& name, const std::string& part, Vector3 at,
                             Vector2 size, const Color& colour, int order) {
  // The box is made first and kept as it is when there is no picture. Otherwise its sprite is
  // swapped and two things must change with it: the tint goes to white, or the box's colour and
  // transparency would stain the picture, and the scale is worked out again from the new sprite's
  // own size. Each axis is fitted separately, so a picture of another shape is stretched.
  engine::SpriteRenderer* sr = SceneKit::Box(parent, name, at, size, colour, order);
  if (!Drawn(part)) return sr;
  std::shared_ptr<const engine::Sprite> spr = engine::Sprite::Load(GameArt::ItemPart(part));
  const Vector2 own = spr->WorldSize();
  sr->SetSprite(spr);
  sr->SetColor(Color::White());
  sr->transform->SetLocalScale({size.x / own.x, size.y / own.y, 1});
  return sr;
}

engine::CircleCollider2D* Circle(GameObject* obj, float radius) {
  auto* c = obj->AddComponent<engine::CircleCollider2D>();
  c->SetRadius(radius);
  return c;
}

void BuildMines(GameObject& root) {
  const Json& v = Of("item1");
  Facade(root, 1, "Appear");
  const float r = F(v, "radiusMine", 0.22f);
  // Counts the mines built, not the entries in the file, so skipped points leave no gap in the
  // names.
  int n = 0;
  for (Vector2 p : Points(v, "mines", {{0, 0}})) {
    GameObject* mine = SceneKit::Child(&root, "Mine" + std::to_string(n++), false);
    mine->transform->SetLocalPosition({p.x, p.y, 0});
    Layer(mine, TypeLayer::BulletCannon);
    Circle(mine, r);
    // The picture is a little smaller than the collider: at radius 0.22 it is 0.396 wide against a
    // diameter of 0.44.
    Part(mine, "Body", "Mine", {0, 0, 0}, {r * 1.8f, r * 1.8f}, {0.85f, 0.25f, 0.2f, 1}, kOrder);
  }
}

void BuildRing(GameObject& root) {
  const Json& v = Of("item2");
  Facade(root, 2, "BombBlast");
  Layer(&root, TypeLayer::BulletCannon);
  auto* ring = root.AddComponent<Item2>();
  ring->radiusMax = F(v, "radiusMax", 2.0f);
  ring->disStep = F(v, "disStep", 0.1f);
  ring->timeWaitStep = F(v, "timeWaitStep", 0.05f);
  ring->radiusDefault = F(v, "radiusDefault", 0.1f);
  // Item2 and RingLook share this one collider, so whatever radius it has is the radius the ring
  // is drawn at.
  ring->circleColliderThis = Circle(&root, ring->radiusDefault);
  ring->srThis = Icon(&root, "Bomb", 2, 0.7f, kOrder);
  // The blast's ring, grown with the collider.
  auto* look = root.AddComponent<RingLook>();
  look->circle = ring->circleColliderThis;
  // The size given here is only a start, since RingLook sets the scale from the radius. The lower
  // order keeps the ring behind the bomb.
  look->look = Part(&root, "Ring", "Ring", {0, 0, 0.01f}, {0.2f, 0.2f}, {1.0f, 0.5f, 0.2f, 0.5f}, kOrder - 1);
}

// Serves ids 3 and 5, which differ in values block, clip, colours, picture and camera default. Any
// other id would be built as 5.
void BuildSweep(GameObject& root, int id) {
  const Json& v = Of(id == 3 ? "item3" : "item5");
  Facade(root, id, id == 3 ? "FreezeBurst" : "HellfireArea");
  Layer(&root, TypeLayer::BulletCannon);
  const Vector2 size = P(v, "size", {0.9f, 10.0f});
  root.AddComponent<engine::BoxCollider2D>()->SetSize(size);
  const Color body = id == 3 ? Color{0.55f, 0.85f, 1.0f, 0.55f} : Color{1.0f, 0.45f, 0.1f, 0.6f};
  const Color core = id == 3 ? Color{0.9f, 0.97f, 1.0f, 0.8f} : Color{1.0f, 0.85f, 0.3f, 0.8f};
  const char* part = id == 3 ? "SweepIce" : "SweepFire";
  // Drawn wider than the collider: a width of 0.9 gives a wave 1.44 across, while the height
  // matches.
  Part(&root, "Wave", part, {0, 0, 0}, {size.x * 1.6f, size.y}, body, kOrder);
  // The bright core belongs to the plain look only; a drawn wave is shown without it.
  if (!Drawn(part)) SceneKit::Box(&root, "Core", {0.15f, 0, -0.01f}, {size.x * 0.35f, size.y}, core, kOrder + 1);
  auto* move = root.AddComponent<MoveObjToPos>();
  move->isUnscaleTime = false;
  move->typeMoveObj.typeMoving = TypeMoving::typeMoveToWar;
  move->speedMove = F(v, "speedMove", 0.12f);
  const Vector2 target = P(v, "target", {12.0f, 0.0f});
  move->posTarget = {target.x, target.y, 5.0f};
  auto* sweep = root.AddComponent<Item3_5>();
  sweep->moveObjScript = move;
  // Defaults to true for 5 and false for 3; a boolean in the file overrides either.
  sweep->isVibrateCamera = B(v, "isVibrateCamera", id == 5);
}

// Serves ids 4 and 112. Each reads its own block, and 112 is also marked as the free one.
void BuildBombers(GameObject& root, int id) {
  const Json& v = Of(id == 4 ? "item4" : "item112");
  Sub_Item* facade = Facade(root, id, "BomberPass");
  auto* formation = root.AddComponent<Item4>();
  formation->subItem = facade;
  formation->isItemFree = id == 112;
  formation->speedMove = F(v, "speedMove", 0.15f);
  formation->distanceToAttack = F(v, "distanceToAttack", 2.0f);
  formation->timeToAppearOneBullet = F(v, "timeToAppearOneBullet", 0.04f);
  formation->scaleBulletStart = F(v, "scaleBulletStart", 1.0f);
  formation->scaleBulletEnd = F(v, "scaleBulletEnd", 0.5f);
  formation->scaleBulletSpeed = F(v, "scaleBulletSpeed", 0.02f);
  formation->aClipExplose = {SceneKit::Clip("BombBlast")};
  // With the 32-point limit on planes this allows up to 640 bombs per formation. Zero is allowed
  // and gives planes without bombs.
  const int bombs = I(v, "bombsPerPlane", 4, 0, 20);
  const float bombSpeed = F(v, "bombSpeed", 0.12f);
  int n = 0;
  for (Vector2 p : Points(v, "planes", {{0, 0}})) {
    GameObject* plane = SceneKit::Child(&root, "Plane" + std::to_string(n++));
    plane->transform->SetLocalPosition({p.x, p.y, 0});
    // The first two children of a plane are its picture and its shadow; the rest its bombs.
    Icon(plane, "Body", id, 0.8f, kOrder + 5);
    SceneKit::Box(plane, "Shadow", {0.25f, -0.35f, 0.1f}, {0.6f, 0.3f}, {0, 0, 0, 0.3f}, kOrder);
    formation->lisObjFly.emplace_back(plane);
    for (int b = 0; b < bombs; ++b) {
      GameObject* bomb = SceneKit::Child(plane, "Bomb" + std::to_string(b), false);
      Part(bomb, "Body", "Bomb", {0, 0, 0}, {0.3f, 0.3f}, {0.25f, 0.27f, 0.3f, 1}, kOrder + 3);
      auto* fall = bomb->AddComponent<MoveObjToPos>();
      fall->isUnscaleTime = false;
      fall->typeMoveObj.typeMoving = TypeMoving::typeMoveToWar;
      fall->speedMove = bombSpeed;
      // One flat list for the whole formation, filled plane by plane: with 4 bombs each, entries 0
      // to 3 belong to the first plane and 4 to 7 to the second.
      formation->lisBulletObj.emplace_back(bomb);
    }
  }
}

// A stand on a build spot: it holds the spot and answers taps on its box.
engine::BoxCollider2D* Stand(GameObject& root, int id) {
  root.AddComponent<SetPosFixCannon>();
  GameObject* body = SceneKit::Child(&root, "Body");
  Layer(body, TypeLayer::Cannon);
  Circle(body, 0.35f);
  // Just behind the touch box, so a tap meets the box first whenever it is on.
  body->transform->SetLocalPosition({0, 0, 0.05f});
  SceneKit::Box(&root, "Pedestal", {0, 0, 0.1f}, {0.9f, 0.9f}, {0.25f, 0.27f, 0.32f, 1}, kOrder);
  auto* box = root.AddComponent<engine::BoxCollider2D>();
  box->SetSize({0.9f, 0.9f});
  // Off by default: BuildStrike turns it on straight away, while BuildWheel leaves it off and
  // hands it to Item7 as boxThis.
  box->SetEnabled(false);
  (void)id;
  return box;
}

void BuildWheel(GameObject& root) {
  const Json& v = Of("item7");
  Facade(root, 7, "Appear");
  engine::BoxCollider2D* box = Stand(root, 7);
  auto* wheel = root.AddComponent<Item7>();
  wheel->boxThis = box;
  wheel->speedMove = F(v, "speedMove", 0.25f);
  wheel->speedRotate = F(v, "speedRotate", 0.2f);
  wheel->timeWaitForNextGun = F(v, "timeWaitForNextGun", 6.0f);
  wheel->timeReadyAnimation = F(v, "timeReadyAnimation", 0.5f);
  // A template path, not an object. It is the same constant the hand is registered under in
  // RegisterItemTemplates, so the two must stay in step.
  wheel->objHandTutorial = kPathHand;
  wheel->arrClipAppear = {SceneKit::Clip("Appear")};
  wheel->arrClipAttack = {SceneKit::Clip("WheelRoll")};
  GameObject* pivot = SceneKit::Child(&root, "Rotate");
  wheel->traRotate = pivot->transform;
  // The disc is a sibling of the pivot, not its child, so turning the pivot does not carry the
  // disc along.
  GameObject* disc = SceneKit::Child(&root, "Wheel", false);
  Icon(disc, "Picture", 7, 0.7f, kOrder + 6);
  wheel->traMove = disc->transform;
  engine::SpriteRenderer* idle =
      SceneKit::Box(&root, "NoEnemy", {0, 0.55f, -0.02f}, {0.5f, 0.12f}, {0.6f, 0.6f, 0.65f, 0.9f}, kOrder + 2);
  wheel->objDisplayWhenNoEnemyInMap = idle->gameObject;
  root.AddComponent<Event_Button>()->myEvent.Add(wheel, &Item7::Item7Attack);
}

void BuildStrike(GameObject& root) {
  const Json& v = Of("item8");
  Facade(root, 8, "Appear");
  engine::BoxCollider2D* box = Stand(root, 8);
  box->SetEnabled(true);
  auto* gun = root.AddComponent<Item8>();
  gun->timeLoad = F(v, "timeLoad", 1.0f);
  gun->objHandTutorial = kPathHand;
  gun->arrClipAppear = {SceneKit::Clip("StormCall")};
  gun->arrClipAttack = {SceneKit::Clip("StormStrike")};
  const int pictures = I(v, "reloadPictures", 5, 0, 20);
  for (int i = 0; i < pictures; ++i) {
    // Runs from 0 for the first picture to 1 for the last. A single picture takes 1 directly,
    // which avoids dividing by zero.
    const float k = pictures > 1 ? static_cast<float>(i) / static_cast<float>(pictures - 1) : 1.0f;
    // The drawn dial's stages as far as they go, plain colours from red to green after.
    std::shared_ptr<const engine::Sprite> dial =
        i < 5 ? engine::Sprite::Load(GameArt::ItemPart("Reload" + std::to_string(i + 1))) : nullptr;
    // Past the fifth stage, or where a drawn one is missing, the colour comes from k. With 7
    // pictures the sixth has k of about 0.83, giving red 0.33 and green 0.8.
    gun->lisSpriteLoad.push_back(
        dial && dial->HasPicture() ? dial : SceneKit::ColourSprite({1.0f - 0.8f * k, 0.3f + 0.6f * k, 0.2f, 1}));
  }
  engine::SpriteRenderer* load =
      SceneKit::Box(&root, "Load", {0.32f, 0.32f, -0.04f}, {0.6f, 0.6f}, Color::White(), kOrder + 4);
  // With reloadPictures at 0 the list is empty and front() would be undefined, so the plain white
  // box stays.
  if (!gun->lisSpriteLoad.empty()) load->SetSprite(gun->lisSpriteLoad.front());
  gun->srLoadForGun = load;
  Icon(&root, "Picture", 8, 0.55f, kOrder + 3);
  GameObject* strikeObj = SceneKit::Child(&root, "Strike", false);
  auto* strike = strikeObj->AddComponent<Item8AnimationCallBack>();
  strike->item8Script = gun;
  strike->timeVibrate = F(v, "timeVibrate", 0.3f);
  strike->timeFinish = F(v, "timeFinish", 1.2f);
  const float r = F(v, "radiusStrike", 1.8f);
  int n = 0;
  for (Vector2 p : Points(v, "strikeZones", {{0, 0}})) {
    GameObject* zone = SceneKit::Child(strikeObj, "StrikeZone" + std::to_string(n++), false);
    Layer(zone, TypeLayer::BulletCannon);
    Circle(zone, r);
    auto* hurt = zone->AddComponent<MinusHeartEnemy>();
    // Every zone carries its own data with id 8, because the component that uses it sits on the
    // zone and not on the root.
    hurt->dataItemScript = Data(zone, 8);
    Part(zone, "Blast", "StrikeBlast", {0, 0, 0}, {r * 2.0f, r * 2.0f}, {1.0f, 0.55f, 0.15f, 0.45f}, kOrder + 8);
    strike->lisDamageObj.emplace_back(zone);
    // Grows in step with lisDamageObj, so the same index gives a zone and its point. The zone
    // itself is not placed here.
    strike->lisPointDamage.push_back({p.x, p.y, 5.0f});
  }
  // Closes the link between the two: the strike already holds the gun, and now the gun holds the
  // strike.
  gun->objAnimation = strike;
  root.AddComponent<Event_Button>()->myEvent.Add(gun, &Item8::Item8Attack);
}

// Three levels: the root has the item's data, its Boom child has the picture and ItemBoomFree, and
// the Zone below that has the collider and the damage component with its own data.
void BuildFreeBomb(GameObject& root) {
  const Json& v = Of("item111");
  Facade(root, 111, "BombFuse");
  GameObject* animated = SceneKit::Child(&root, "Boom");
  Icon(animated, "Picture", 111, 0.6f, kOrder + 4);
  auto* boom = animated->AddComponent<ItemBoomFree>();
  boom->timePrepareAttack = F(v, "timePrepareAttack", 0.3f);
  boom->timeAttack = F(v, "timeAttack", 0.8f);
  boom->aClipPrepareAttack = {SceneKit::Clip("BombFuse")};
  boom->aClipExplose = {SceneKit::Clip("BombBlast")};
  GameObject* zoneObj = SceneKit::Child(animated, "Zone", false);
  Layer(zoneObj, TypeLayer::BulletCannon);
  const float r = F(v, "radiusZone", 1.0f);
  Circle(zoneObj, r);
  // The blast spans the collider's full diameter, so what is seen matches the area that hits.
  Part(zoneObj, "Blast", "StrikeBlast", {0, 0, 0}, {r * 2.0f, r * 2.0f}, {1.0f, 0.6f, 0.2f, 0.5f}, kOrder + 8);
  auto* zone = zoneObj->AddComponent<MinusHeartEnemy>();
  zone->dataItemScript = Data(zoneObj, 111);
  zone->timeAppear = F(v, "timeAppear", 0.3f);
  boom->minusHeartEnemyScript = zone;
}

// Not an item: it has no id, data or values block. Its order lies above every item part, the
// highest of which is 8 over the base.
void BuildHand(GameObject& root) {
  Part(&root, "Hand", "Hand", {0.3f, -0.45f, -0.05f}, {0.9f, 0.9f}, {1.0f, 0.85f, 0.7f, 1}, kOrder + 20);
}

void Build(int id, GameObject& root) {
  switch (id) {
    case 1:
      return BuildMines(root);
    case 2:
      return BuildRing(root);
    case 3:
    case 5:
      return BuildSweep(root, id);
    case 4:
    case 112:
      return BuildBombers(root, id);
    case 7:
      return BuildWheel(root);
    case 8:
      return BuildStrike(root);
    case 111:
      return BuildFreeBomb(root);
    default:
      return;
  }
}

}  // namespace

const std::vector<int>& Ids() { return kIds; }

// Registration goes through this, so code asking for an item needs the same string: 111 gives
// "Item/Item111".
std::string PathOf(int id) { return "Item/Item" + std::to_string(id); }

// Read afresh on each call from a block that belongs to no item. Before registration, or for a
// value outside 1 to 99, the answer is 3.
int NumberMaxBoomFree() { return I(Of("freeButtons"), "numberMaxBoom", 3, 1, 99); }

void RegisterItemTemplates() {
  std::optional<Json> file = engine::Assets::LoadJson(kValuesPath);
  if (!file || !file->is_object()) {
    engine::Log::Warning("ItemTemplates: no readable template values, items built with their defaults");
    // Cleared on purpose, so a failed load does not keep figures from an earlier call.
    Values() = Json::object();
  } else {
    Values() = *file;
  }
  // The values are already in place by now, so a builder finds them whenever it runs. The id is
  // captured by copy because the loop variable does not outlive the loop.
  for (int id : kIds) engine::Engine::RegisterTemplate(PathOf(id), [id](GameObject& root) { Build(id, root); });
  engine::Engine::RegisterTemplate(kPathHand, BuildHand);
}

}  // namespace game::ItemTemplates
