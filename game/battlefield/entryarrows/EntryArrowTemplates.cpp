/*
 * Builds the entry arrow holder and its pool of arrows in code and registers the builder as an
 * engine template. BuildHolder sets up the holder, its terrain icons and the corner marker, then
 * BuildArrow makes the arrows as children and links their ring, icon, hint and label to the
 * DirectionEnemy component. Shapes are generated meshes and the icons are textures painted pixel
 * by pixel. At run time RingPlaceholder turns the fill of the ring's Image into a mesh, so the
 * countdown can be seen.
 */
#include "game/battlefield/entryarrows/EntryArrowTemplates.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/sound/AudioClip.h"
#include "game/battlefield/entryarrows/DirectionEnemy.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/battlefield/entryarrows/TimeToOffThis.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/geometry/TypeLayer.h"
#include "game/presentation/art/GameClips.h"
#include "game/presentation/buttons/Event_Button.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Above the units and their effects, below the boards.
constexpr int kOrderArrow = 50;
constexpr int kIconPixels = 32;

GameObject* Child(GameObject& parent, const std::string& name, Vector3 localPos) {
  GameObject* obj = GameObject::Create(name);
  // Attached without keeping the world placement, so localPos counts from the parent.
  obj->transform->SetParent(parent.transform, false);
  obj->transform->SetLocalPosition(localPos);
  return obj;
}

void AddShape(GameObject& obj, std::shared_ptr<engine::Mesh> mesh, const Color& colour, int order) {
  obj.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
  auto* renderer = obj.AddComponent<engine::MeshRenderer>();
  renderer->SetColor(colour);
  renderer->SetSortingOrder(order);
}

// An annulus from startDeg over sweepDeg (negative sweeps clockwise) into mesh.
void Annulus(engine::Mesh& mesh, float inner, float outer, float startDeg, float sweepDeg, int segments) {
  // Clearing comes before the early return, so a ring with no segments ends up empty instead of
  // keeping its last shape. The return also keeps the division below away from zero.
  mesh.Clear();
  if (segments <= 0) return;
  // One more pair of points than segments, because both ends of the arc need their own. The
  // 40-segment hint ring gets 41 pairs, 82 vertices, and its last pair lies on the first.
  for (int i = 0; i <= segments; ++i) {
    const float a =
        (startDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(segments)) * engine::Mathf::Deg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    mesh.vertices.push_back({c * inner, s * inner, 0});
    mesh.vertices.push_back({c * outer, s * outer, 0});
  }
  for (int i = 0; i < segments; ++i) {
    const int k = 2 * i;
    // Per segment, k and k + 1 are the inner and outer point at its start, k + 2 and k + 3 those
    // at its end. Two triangles fill the quad; their winding turns round with a negative sweep.
    mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
  }
}

std::shared_ptr<engine::Mesh> Disc(float radius, int segments) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->vertices.push_back({0, 0, 0});
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    mesh->vertices.push_back({std::cos(a) * radius, std::sin(a) * radius, 0});
  }
  // Vertex 0 is the centre and the rim starts at 1. The remainder closes the circle: with 32
  // segments the last triangle is 0, 32, 1.
  for (int i = 0; i < segments; ++i) mesh->triangles.insert(mesh->triangles.end(), {0, 1 + i, 1 + (i + 1) % segments});
  return mesh;
}

// A picture drawn by a shape test over [-1, 1] x [-1, 1], y up.
std::shared_ptr<const engine::Sprite> Icon(const Color& colour, const std::function<bool(float, float)>& inside) {
  auto texture = std::make_shared<engine::Texture>(kIconPixels, kIconPixels);
  std::vector<uint8_t>& pixels = texture->MutablePixels();
  for (int row = 0; row < kIconPixels; ++row) {
    for (int col = 0; col < kIconPixels; ++col) {
      // Samples the middle of each pixel: column 0 gives u = -0.96875 and column 31 gives 0.96875.
      // Rows are flipped, so row 0 is the top at v = 0.96875.
      const float u = (static_cast<float>(col) + 0.5f) / kIconPixels * 2.0f - 1.0f;
      const float v = 1.0f - (static_cast<float>(row) + 0.5f) / kIconPixels * 2.0f;
      const size_t at = (static_cast<size_t>(row) * kIconPixels + static_cast<size_t>(col)) * 4;
      const bool on = inside(u, v);
      // Pixels outside the shape get the colour too and differ in alpha alone, so blending
      // neighbours at the edge brings in no dark fringe.
      pixels[at + 0] = static_cast<uint8_t>(colour.r * 255.0f);
      pixels[at + 1] = static_cast<uint8_t>(colour.g * 255.0f);
      pixels[at + 2] = static_cast<uint8_t>(colour.b * 255.0f);
      pixels[at + 3] = on ? 255 : 0;
    }
  }
  texture->Apply();
  return engine::Sprite::Create(texture, 0, 0, kIconPixels, kIconPixels);
}

// Land: a hill; sea: two waves; air: spread wings.
std::array<std::shared_ptr<const engine::Sprite>, 3> TerrainIcons() {
  // The order must match DirectionEnemyControl::IndexTerrain, whose result indexes this array.
  return {
      Icon({0.62f, 0.82f, 0.36f, 1}, [](float u, float v) { return v > -0.6f && v < 0.55f - 1.3f * std::fabs(u); }),
      Icon({0.35f, 0.7f, 1.0f, 1},
           [](float u, float v) {
             // Both bands follow one sine, shifted up and down by 0.3. At a half thickness of 0.14
             // they leave a gap of 0.32 between them.
             const float wave = 0.18f * std::sin(3.5f * u);
             return std::fabs(u) < 0.85f && (std::fabs(v - 0.3f - wave) < 0.14f || std::fabs(v + 0.3f - wave) < 0.14f);
           }),
      Icon({0.85f, 0.6f, 1.0f, 1},
           [](float u, float v) { return std::fabs(u) < 0.85f && std::fabs(v + 0.2f - 0.6f * std::fabs(u)) < 0.16f; })};
}

DirectionEnemy* BuildArrow(GameObject& root, DirectionEnemyControl& holder, int index) {
  GameObject* obj = Child(root, "DirectionEnemy" + std::to_string(index), {-100.0f, 1000.0f, 0.0f});
  obj->SetLayer(Static_Function::GetNameToLayer(TypeLayer::DirectionEnemy));
  // The box reaches 0.4 from the centre to each side: it covers the disc (0.3) and the hint ring
  // (0.35), while the pointer's tip at 0.56 stands outside.
  obj->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
  // Added once the object has its parent, since DirectionEnemy::Awake looks there for the holder.
  auto* arrow = obj->AddComponent<DirectionEnemy>();

  auto pointer = std::make_shared<engine::Mesh>();
  // An arrowhead with its tip on local +Y and a notch at 0.43. Its lowest points, at 0.37, clear
  // the disc's radius of 0.3, so the two shapes can share a sorting order.
  pointer->vertices = {{0.0f, 0.56f, 0}, {-0.17f, 0.37f, 0}, {0.0f, 0.43f, 0}, {0.17f, 0.37f, 0}};
  pointer->triangles = {0, 1, 2, 0, 2, 3};
  AddShape(*Child(*obj, "Pointer", {0, 0, 0}), pointer, {1.0f, 0.42f, 0.2f, 1}, kOrderArrow);
  AddShape(*Child(*obj, "Disc", {0, 0, 0}), Disc(0.3f, 32), {0.1f, 0.1f, 0.14f, 0.85f}, kOrderArrow);

  GameObject* ringObj = Child(*obj, "Ring", {0, 0, 0});
  auto* image = ringObj->AddComponent<engine::Image>();
  image->fillMethod = engine::FillMethod::Radial360;
  image->fillOrigin = engine::FillOrigin::Top;
  auto* look = ringObj->AddComponent<RingPlaceholder>();
  // This also adds the MeshFilter fetched two lines below, so it must come first. The mesh is a
  // new one per arrow because RingPlaceholder rewrites it; a shared mesh would show the same fill
  // on several rings.
  AddShape(*ringObj, std::make_shared<engine::Mesh>(), {1.0f, 0.85f, 0.3f, 1}, kOrderArrow + 1);
  look->image = image;
  look->filter = ringObj->GetComponent<engine::MeshFilter>();
  auto* efx = ringObj->AddComponent<InformationEfxToCall>();
  efx->typeEfx = TypeEfx::efxUpLevelCannon;
  efx->fixSizePecent = 0.5f;
  auto* ring = ringObj->AddComponent<TimeToOffThis>();
  ring->image = image;
  // Refers to the whole arrow and not just the ring. The countdown is started by SetPosTarget
  // through RunTime.
  ring->objOff = obj;
  ring->isAutoRun = false;
  arrow->timeOffScript = ring;

  GameObject* iconObj = Child(*obj, "Terrain", {0, 0, 0});
  auto* icon = iconObj->AddComponent<engine::SpriteRenderer>();
  // A starting picture; SetPosTarget puts in the icon of the entry point's terrain.
  icon->SetSprite(holder.arrSprTypeTerrain[0]);
  icon->SetSortingOrder(kOrderArrow + 2);
  arrow->srTerrain = icon;

  GameObject* hint = Child(*obj, "EfxClick", {0, 0, 0});
  auto hintMesh = std::make_shared<engine::Mesh>();
  Annulus(*hintMesh, 0.32f, 0.35f, 0.0f, 360.0f, 40);
  AddShape(*hint, hintMesh, {1, 1, 1, 0.9f}, kOrderArrow + 1);
  arrow->objEfxClick = hint;

  // An empty pivot at the arrow's centre. DirectionEnemy::Update resets this object's rotation, so
  // the label's offset of -0.44 keeps it straight below the disc while the arrow turns.
  GameObject* labelParent = Child(*obj, "ParentText", {0, 0, 0});
  GameObject* labelObj = Child(*labelParent, "TextTapToCallEnemy", {0, -0.44f, 0});
  auto* mesh = labelObj->AddComponent<engine::TextMesh>();
  mesh->SetFontSize(10);
  mesh->SetCharacterSize(0.14f);
  mesh->SetAnchor(engine::TextAnchor::MiddleCenter);
  mesh->SetColor({1, 1, 1, 1});
  mesh->SetSortingOrder(kOrderArrow + 3);
  auto* label = labelObj->AddComponent<TextInObj>();
  label->typeFixSizeTex = TextInObj::TypeFixSize::none;
  arrow->texTabToCallEnemy = label;

  arrow->clipAppearEnemy = {engine::AudioClip::Load(GameClips::Path("DirectionEnemy/EnemyComing"))};
  auto* button = obj->AddComponent<Event_Button>();
  // The arrows report to the same holder, so a tap on one of them acts for the whole pool.
  button->myEvent.Add(&holder, &DirectionEnemyControl::OffAllDirec);
  // The pool waits off until an entry point is announced.
  obj->SetActive(false);
  return arrow;
}

// The icons and the marker are set before the loop, because BuildArrow reads the land icon and a
// new arrow copies the marker from the holder in its Awake.
void BuildHolder(GameObject& root) {
  auto* holder = root.AddComponent<DirectionEnemyControl>();
  holder->arrSprTypeTerrain = TerrainIcons();
  holder->clipAppearEnemy = {engine::AudioClip::Load(GameClips::Path("DirectionEnemy/CallEnemy"))};
  holder->posBoudaryDirection = Child(root, "PosBoudaryDirection", {0, 0, 0})->transform;
  for (int i = 0; i < kEntryArrowCount; ++i) holder->lisDirectionEnemy.push_back(BuildArrow(root, *holder, i));
}

}  // namespace

void RingPlaceholder::LateUpdate() {
  const engine::Image* ring = image.Get();
  engine::MeshFilter* target = filter.Get();
  if (!ring || !target) return;
  const float fill = ring->FillAmount();
  // The mesh is rebuilt when the fill differs from the last one built; the exact comparison works
  // because builtFill_ is a plain copy.
  if (fill == builtFill_) return;
  builtFill_ = fill;
  const float sweep = 360.0f * fill * (ring->fillClockwise ? -1.0f : 1.0f);
  // Rounding up keeps a sliver of fill visible and spreads the sweep evenly over the segments. If
  // segments were 40, a fill of 0.26 would give 11 segments over 93.6 degrees; a fill of 0 gives
  // none, which empties the mesh.
  const int count = static_cast<int>(std::ceil(static_cast<float>(segments) * fill));
  Annulus(target->GetMesh(), radiusInner, radiusOuter, ring->RadialStartDegrees(), sweep, count);
}

void RegisterEntryArrowTemplates() { engine::Engine::RegisterTemplate(kEntryArrowsTemplate, BuildHolder); }

}  // namespace game
