/*
 * Drives the battle effect pool through a running world: it builds the pool, plays effects with
 * Sub_Efx::CallEfx, steps frames, then checks the sprites, the pool's count of made objects and
 * the handles to old instances. The tests that play effects step at least one frame after the pool
 * is built before they call it. The last test needs no scene, since it only registers templates
 * and counts them.
 */
#include "game/scenes/EffectTemplates.h"

#include <set>

#include "KitWorld.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/effects/pool/CallEfxController.h"
#include "game/presentation/effects/pool/ReuseEfx.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/presentation/effects/shadow/SunToSetShadow.h"
#include "game/presentation/effects/shake/VibrateCamera.h"

using namespace engine;
using namespace game;

namespace {

class EffectTemplatesTest : public KitWorld {};

TEST_F(EffectTemplatesTest, EveryKindShowsItsOwnPlaceholderFromTheBattleHolder) {
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  Camera* cam = camObj->AddComponent<Camera>();
  CallEfxController* pool = BuildBattleEffects(cam);
  Frame();
  ASSERT_EQ(CallEfxController::instan.Get(), pool);
  EXPECT_EQ(VibrateCamera::instan->transCameraVibrate.Get(), camObj->transform);
  EXPECT_TRUE(SunToSetShadow::instan);

  // Names go into a set, so two kinds sharing one picture would leave it smaller than
  // kTypeEfxCount.
  std::set<std::string> pictures;
  for (int i = 0; i < kTypeEfxCount; ++i) {
    const auto kind = static_cast<TypeEfx>(i);
    SCOPED_TRACE(TypeEfxName(kind));
    EXPECT_EQ(pool->GetLisPrefabEfxEnemyDie(kind), std::vector<std::string>{"Efx/" + TypeEfxName(kind)});
    GameObject* efx = Sub_Efx::CallEfx(kind, nullptr, Vector3(0, 0, 0), 1.0f);
    ASSERT_NE(efx, nullptr);
    EXPECT_EQ(efx->Name(), TypeEfxName(kind));
    auto* sr = efx->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    ASSERT_NE(sr->GetSprite(), nullptr);
    EXPECT_TRUE(sr->GetSprite()->HasPicture());
    // Each kind shows its own drawn picture in its own colours.
    EXPECT_EQ(sr->GetSprite()->Name(), GameArt::Efx(kind));
    EXPECT_EQ(sr->GetColor().r, 1.0f);
    pictures.insert(sr->GetSprite()->Name());
  }
  // Nothing is returned to the pool in the loop, so one call per kind must make exactly one object
  // per kind.
  EXPECT_EQ(pool->CountMade(), kTypeEfxCount);
  EXPECT_EQ(pictures.size(), static_cast<size_t>(kTypeEfxCount));
  // The streamed text is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(EffectTemplatesTest, APlayedShapeFadesAndAReturnedEffectPlaysAgainWhenShown) {
  CallEfxController* pool = BuildBattleEffects();
  Frame();
  GameObject* efx = Sub_Efx::CallEfx(TypeEfx::efxHitBullet, nullptr, Vector3(0, 0, 0), 1.0f);
  auto* sr = efx->GetComponentInChildren<SpriteRenderer>();
  // Saved before any further frame runs, because playing changes the scale; the replay must start
  // from this same value.
  const float startScale = sr->transform->LocalScale().x;
  Frames(5);
  EXPECT_GT(sr->transform->LocalScale().x, startScale);
  // 25 frames have now passed since the call, and the shape must be fully transparent.
  Frames(20);
  EXPECT_FLOAT_EQ(sr->GetColor().a, 0.0f);
  efx->GetComponent<ReuseEfx>()->ReUse();
  // Getting the same pointer back shows reuse, and keeps sr valid for the checks below.
  ASSERT_EQ(Sub_Efx::CallEfx(TypeEfx::efxHitBullet, nullptr, Vector3(0, 0, 0), 1.0f), efx);
  EXPECT_FLOAT_EQ(sr->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(sr->transform->LocalScale().x, startScale);
  EXPECT_EQ(pool->CountMade(), 1);
}

TEST_F(EffectTemplatesTest, AReloadedBattleTakesItsOwnPoolAndDropsTheOldInstances) {
  Engine::RegisterScene("Battle", [] { BuildBattleEffects(); });
  World().LoadSceneImmediately("Battle");
  Frame();
  // A handle can be tested after its object is destroyed, where a raw pointer would dangle.
  Handle<CallEfxController> first = CallEfxController::instan;
  ASSERT_TRUE(first);
  Handle<GameObject> shown(Sub_Efx::CallEfx(TypeEfx::efxHeroDie, nullptr, Vector3(0, 0, 0), 1.0f));
  ASSERT_TRUE(shown);

  Engine::LoadScene("Battle");
  Frames(2);
  CallEfxController* second = CallEfxController::instan.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first);
  EXPECT_FALSE(shown);
  // The first pool had made one effect, so zero here shows the count did not carry over.
  EXPECT_EQ(second->CountMade(), 0);
  EXPECT_NE(Sub_Efx::CallEfx(TypeEfx::efxHeroDie, nullptr, Vector3(0, 0, 0), 1.0f), nullptr);
  EXPECT_EQ(second->CountMade(), 1);
}

TEST_F(EffectTemplatesTest, RegisteringTwiceKeepsOneTemplatePerKind) {
  RegisterEffectTemplates();
  RegisterEffectTemplates();
  // If the second registration added entries instead of replacing or skipping them, this would be
  // twice kTypeEfxCount.
  EXPECT_EQ(Engine::TemplatesInFolder("Efx").size(), static_cast<size_t>(kTypeEfxCount));
}

}  // namespace
