/*
 * Brings the hero into the battle, both at the start and after a death. CallHeroAppear creates the
 * hero object for the stored id. HeroAppear then waits for the entry point, places the hero there
 * and orders the first walk. For a rebirth, Appear leaves a callback with HeroDie that restores
 * the heart, the bar, the position and the skill buttons.
 */
#include "game/heroes/entry/HeroAppear.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/damage/HeroAttacked.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/heroes/entry/HeroDie.h"
#include "game/heroes/entry/PosFirstAppearHero.h"
#include "game/heroes/movement/HeroMove.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"

namespace game {

void HeroAppear::Start() {
  // Handles that are already set are kept; only empty ones are looked up on the object.
  if (!heroMoveScript) heroMoveScript = gameObject->GetComponent<HeroMove>();
  if (!heroAttackedScript) heroAttackedScript = gameObject->GetComponent<HeroAttacked>();
  if (!heroDieScript) heroDieScript = gameObject->GetComponentInChildren<HeroDie>(true);
  StartRoutine(Enter());
}

engine::Routine HeroAppear::Enter() {
  co_await engine::WaitForSeconds(timeDeplayMoveFirst);
  while (!PosFirstAppearHero::instan) co_await engine::NextFrame();
  if (PosFirstAppearHero* pos = PosFirstAppearHero::instan.Get()) {
    if (const engine::Transform* at = pos->GetTraPosAppear()) {
      transform->SetPosition(at->Position());
      transform->SetRotation(at->Rotation());
    }
  }
  // Set once the hero is placed and before the walk is ordered. isEntryDone_ follows when the
  // order has been given, not when the hero arrives.
  isEntered_ = true;
  // Outside the tutorial the same delay runs a second time before the walk. In the tutorial the
  // hero waits for the talk to release it instead.
  if (!Tutorial_PlayGame::IsTutorialPlayGame()) {
    co_await engine::WaitForSeconds(timeDeplayMoveFirst);
  } else {
    while (!Sub_Talk::IsStartHeroMoveStatic()) co_await engine::NextFrame();
    timeDeplayMoveFirst = 0.0f;
    co_await engine::WaitForSeconds(0.0f);
  }
  // Looked up again because the waits above span frames in which the entry point may have gone.
  PosFirstAppearHero* pos = PosFirstAppearHero::instan.Get();
  HeroMove* move = heroMoveScript.Get();
  if (pos && move) move->MoveToPosTarget(pos->GetPosMoveToTarget());
  isEntryDone_ = true;
}

// The argument is unused: the position comes from the point HeroDie passes to the callback.
// Without a HeroDie nothing happens.
void HeroAppear::Appear(engine::Vector3 /*point*/) {
  HeroDie* die = heroDieScript.Get();
  if (!die) return;
  // The callback may run later, so it holds a handle and stops if this object is gone by then.
  engine::Handle<HeroAppear> self(this);
  die->WhenAppear([self](engine::Vector3 egg) {
    HeroAppear* appear = self.Get();
    if (!appear) return;
    // The heart is reset before the object is activated, because HeroAttacked calls Die again on
    // any redraw that finds it at zero.
    if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->SetHeartDefault();
    if (HeroAttacked* attacked = appear->heroAttackedScript.Get()) attacked->Appear();
    // Takes x and y from the given point but keeps the hero's own z, and with it its depth.
    appear->transform->SetPosition({egg.x, egg.y, appear->transform->Position().z});
    appear->gameObject->SetActive(true);
    if (BtnHeroControl* buttons = BtnHeroControl::instan.Get()) {
      buttons->OpenSkill1();
      buttons->OpenSkill2();
    }
  });
}

void CallHeroAppear::Start() {
  // The stored hero is checked before any sum: the store may hold any int.
  const int stored = Sub_DataHero::GetIndexHeroUse();
  // A stored 3 gives index 2, portrait 2 and the object Hero/Hero3. A stored 9 gives -1, which
  // leaves the icon unchanged and creates Hero/Hero1.
  const int i = stored >= 1 && stored <= 6 ? stored - 1 : -1;
  if (i < 0) engine::Log::Warning("CallHeroAppear: the stored hero " + std::to_string(stored) + " is none, hero 1 flies");
  const auto& portraits = Sub_DataHero::lisSprHero;
  if (!portraits.empty() && i >= 0 && static_cast<size_t>(i) < portraits.size())
    if (engine::SpriteRenderer* icon = srIconHero.Get()) icon->SetSprite(portraits[static_cast<size_t>(i)]);
  // A stored hero outside 1 to 6 brings in hero 1.
  const int id = i >= 0 && i < 6 ? i + 1 : 1;
  hero_ = engine::Engine::Instantiate("Hero/Hero" + std::to_string(id));
  // For an id out of range GetDataHero also falls back to hero 1, so the level shown belongs to
  // the hero that was created.
  if (TextInObj* label = texLevel.Get()) label->SetTex(std::to_string(Sub_DataHero::GetLevelHeroUse()));
}

}  // namespace game
