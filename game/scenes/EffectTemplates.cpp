/*
 * Registers one builder for each effect kind and sets up the battle scene's effect objects. A
 * builder gives the root a sprite child, then an EfxPlaceholderShape that animates it with the
 * numbers from the kind's row. BuildBattleEffects registers the builders if needed, then hands the
 * pool one template path per kind, so pool and engine meet only through the path that
 * EffectTemplatePath makes. It also creates the camera shake and the sun point, and returns the
 * pool.
 */
#include "game/scenes/EffectTemplates.h"

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/effects/pool/CallEfxController.h"
#include "game/presentation/effects/shadow/SunToSetShadow.h"
#include "game/presentation/effects/shake/VibrateCamera.h"
#include "game/scenes/EfxPlaceholderShape.h"
#include "game/scenes/EnemyRoleTemplates.h"
#include "game/scenes/SceneKit.h"

namespace game {

using engine::Color;
using engine::Engine;
using engine::GameObject;

namespace {

// Above the units, below the boards.
constexpr int kOrderEfx = SceneKit::kOrderScene + 30;

// One row of animation settings, copied field by field into EfxPlaceholderShape; spin is in
// degrees per second and lifeTime in seconds.
struct EfxLook {
  const char* sprite;
  float lifeTime;
  float scaleFrom;
  float scaleTo;
  float spin;
  bool isLoop;
};

// Enemy deaths share one look; the other kinds follow in their order.
constexpr EfxLook kLookEnemyDie{"Efx/Sprites/Burst", 0.5f, 0.4f, 1.3f, 0.0f, false};
// The length comes from the enum, so a surplus row does not compile, while a missing one is filled
// with zeros and a null sprite name. Keep the rows in enum order.
constexpr std::array<EfxLook, kTypeEfxCount - static_cast<int>(TypeEfx::efxExplosionRocket)> kLooks = {{
    {"Efx/Sprites/Burst", 0.5f, 0.5f, 1.8f, 0.0f, false},     // efxExplosionRocket
    {"Efx/Sprites/Spark", 0.25f, 0.3f, 0.8f, 180.0f, false},  // efxHitBullet
    {"Efx/Sprites/Star", 0.6f, 0.5f, 2.2f, 120.0f, false},    // efxExploseSkillHero
    {"Efx/Sprites/Ring", 0.7f, 0.3f, 1.6f, 0.0f, false},      // efxUpLevelCannon
    {"Efx/Sprites/Burst", 0.9f, 0.6f, 2.4f, 0.0f, false},     // efxHeroDie
    {"Efx/Sprites/Plus", 0.6f, 0.5f, 0.8f, 0.0f, true},       // efxPlusHeart
    {"Efx/Sprites/Flame", 0.4f, 0.7f, 1.0f, 0.0f, true},      // efxBurnHeartCannon
    {"Efx/Sprites/Spark", 0.4f, 0.6f, 1.7f, 360.0f, false},   // efxExploseGunLighting
}};

// The table starts at efxExplosionRocket, which gets index 0. Kinds before it give a negative
// index and take the shared death look.
const EfxLook& LookOf(TypeEfx kind) {
  const int i = static_cast<int>(kind) - static_cast<int>(TypeEfx::efxExplosionRocket);
  return i < 0 ? kLookEnemyDie : kLooks[static_cast<size_t>(i)];
}

// Hues a golden-ratio turn apart, so neighbouring kinds never look alike.
Color ColourOf(TypeEfx kind) {
  // The whole part of h picks one of six hue sectors and x is the blend within it. Kind 1 gives h
  // = 3.71 and x = 0.29, so case 3 returns about (0.25, 0.47, 1).
  const float h = std::fmod(static_cast<float>(kind) * 0.618034f, 1.0f) * 6.0f;
  const float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
  const float lo = 0.25f;
  // Lifts a channel from 0..1 to 0.25..1, so no channel is ever fully dark.
  auto mix = [lo](float v) { return lo + (1.0f - lo) * v; };
  switch (static_cast<int>(h)) {
    case 0:
      return {1.0f, mix(x), lo, 1.0f};
    case 1:
      return {mix(x), 1.0f, lo, 1.0f};
    case 2:
      return {lo, 1.0f, mix(x), 1.0f};
    case 3:
      return {lo, mix(x), 1.0f, 1.0f};
    case 4:
      return {mix(x), lo, 1.0f, 1.0f};
    default:
      return {1.0f, lo, mix(x), 1.0f};
  }
}

void BuildEffect(TypeEfx kind, GameObject& root) {
  const EfxLook& look = LookOf(kind);
  GameObject* shapeObj = GameObject::Create("Shape");
  shapeObj->transform->SetParent(root.transform, false);
  auto* sr = shapeObj->AddComponent<engine::SpriteRenderer>();
  // The kind's own picture keeps its colours; without one, the shared shape is tinted.
  auto own = engine::Sprite::Load(GameArt::Efx(kind));
  if (own->HasPicture()) {
    sr->SetSprite(own);
  } else {
    sr->SetSprite(engine::Sprite::Load(look.sprite));
    sr->SetColor(ColourOf(kind));
  }
  sr->SetSortingOrder(kOrderEfx);
  auto* play = root.AddComponent<EfxPlaceholderShape>();
  play->shape = sr;
  play->lifeTime = look.lifeTime;
  play->scaleFrom = look.scaleFrom;
  play->scaleTo = look.scaleTo;
  play->spin = look.spin;
  play->isLoop = look.isLoop;
  // This must follow the shape's creation, because AddBurnRole searches the children for a sprite
  // renderer to fade.
  if (kind == TypeEfx::efxBurnHeartCannon) EnemyRoleTemplates::AddBurnRole(root);
}

}  // namespace

std::string EffectTemplatePath(TypeEfx kind) { return "Efx/" + TypeEfxName(kind); }

void RegisterEffectTemplates() {
  for (int i = 0; i < kTypeEfxCount; ++i) {
    const auto kind = static_cast<TypeEfx>(i);
    // The kind is captured by value, since the builder outlives this loop pass.
    Engine::RegisterTemplate(EffectTemplatePath(kind), [kind](GameObject& root) { BuildEffect(kind, root); });
  }
}

CallEfxController* BuildBattleEffects(engine::Camera* camera) {
  // The first kind stands for them all, as RegisterEffectTemplates registers the whole set
  // together.
  if (!Engine::HasTemplate(EffectTemplatePath(TypeEfx::efxEnemyDie111))) RegisterEffectTemplates();

  GameObject* holder = GameObject::Create("CallEfxController");
  auto* pool = holder->AddComponent<CallEfxController>();
  for (int i = 0; i < kTypeEfxCount; ++i) {
    const auto kind = static_cast<TypeEfx>(i);
    pool->GetLisPrefabEfxEnemyDie(kind).push_back(EffectTemplatePath(kind));
  }

  if (!camera) camera = engine::Camera::Main();
  auto* shake = GameObject::Create("VibrateCamera")->AddComponent<VibrateCamera>();
  // With no main camera either, the shake object still exists but has no transform assigned here.
  if (camera) shake->transCameraVibrate = camera->transform;

  // High on the left, so shadows fall to the lower right.
  GameObject* sun = GameObject::Create("SunToSetShadow");
  sun->transform->SetPosition({-SceneKit::kHalfWidth + 1.0f, SceneKit::kHalfHeight + 1.0f, 0.0f});
  sun->AddComponent<SunToSetShadow>();
  return pool;
}

}  // namespace game
