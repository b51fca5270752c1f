/*
 * Runs a hero's death and its return through an egg. Die latches isDie, stops the movement, fires
 * the shared event, hands the buttons a rebirth callback and, after a delay, swaps the hero for
 * the egg. WhenAppear starts the egg's timed hatching, and its callback clears the death state
 * before passing the egg's position on.
 */
#include "game/heroes/entry/HeroDie.h"

#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/movement/HeroMove.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

namespace game {

engine::Event<> HeroDie::deleWhenDie;

void HeroReborn::RunAnimationReborn(std::function<void(engine::Vector3)> callBack) {
  actionRebornFinish = std::move(callBack);
  // A call during a hatching only replaces the callback: the running routine goes on and reports
  // to the newest one.
  if (hatching_) return;
  hatching_ = true;
  if (!StartRoutine(Hatch()).IsSet()) {
    // An egg switched off cannot hatch in time: the hero comes back at once.
    ShowEfxReborn();
    AnimationRebornFinish();
  }
}

engine::Routine HeroReborn::Hatch() {
  co_await engine::WaitForSeconds(timeShowEfx);
  ShowEfxReborn();
  co_await engine::WaitForSeconds(timeFinish);
  AnimationRebornFinish();
}

void HeroReborn::ShowEfxReborn() {
  if (clipHatch) Sub_Sound::PlaySoundSingleStatic(clipHatch, true);
  engine::GameObject* efx = objEfxReborn.Get();
  if (!efx) return;
  efx->transform->SetParent(nullptr, true);
  const engine::Vector3 p = transform->Position();
  efx->transform->SetPosition({p.x, p.y, p.z - 1.0f});
  efx->SetActive(true);
}

void HeroReborn::AnimationRebornFinish() {
  hatching_ = false;
  if (!actionRebornFinish) return;
  // The callback is moved out and the field emptied before the call, so a callback that orders
  // another hatching does not have its new one wiped, and none runs twice.
  std::function<void(engine::Vector3)> once = std::move(actionRebornFinish);
  actionRebornFinish = nullptr;
  once(transform->Position());
}

engine::GameObject* HeroDie::Root() const { return transform->Root()->gameObject; }

void HeroDie::Die() {
  // Repeated deaths stop here until the hatched callback in WhenAppear resets the flag.
  if (isDie) return;
  isDie = true;
  if (HeroMove* move = heroMoveScript.Get()) move->isStopMoveWhenDie = true;
  const engine::Vector3 p = Root()->transform->Position();
  Sub_Efx::CallEfx(gameObject, {p.x, p.y, p.z - 1.0f});
  if (clipExploseDie) Sub_Sound::PlaySoundSingleStatic(clipExploseDie, true);
  deleWhenDie.Invoke();
  // The buttons may call back much later, so the lambda holds a handle and looks the object up
  // again instead of keeping a raw pointer.
  engine::Handle<HeroDie> self(this);
  const auto back = [self] {
    HeroDie* die = self.Get();
    Sub_Hero* hero = Sub_Hero::instan.Get();
    if (die && hero) hero->Appear(die->transform->Position());
  };
  if (BtnHeroControl* buttons = BtnHeroControl::instan.Get()) {
    buttons->LoadWhenDie(back);
  }
  StartRoutine(OffHero());
}

engine::Routine HeroDie::OffHero() {
  co_await engine::WaitForSeconds(timeOffHero);
  engine::GameObject* root = Root();
  engine::GameObject* egg = objEgg.Get();
  if (egg) {
    const engine::Vector3 p = root->transform->Position();
    // The egg has to leave the hero's hierarchy before the root is switched off, or it would go
    // inactive with it. It takes the hero's x and y but keeps its own z.
    egg->transform->SetParent(nullptr, true);
    egg->transform->SetPosition({p.x, p.y, egg->transform->Position().z});
    egg->transform->SetRotation(engine::Quaternion::Identity());
    egg->SetActive(true);
  }
  // This routine belongs to the hero: switching it off ends the routine after this step.
  root->SetActive(false);
}

void HeroDie::WhenAppear(std::function<void(engine::Vector3)> callBack) {
  HeroReborn* reborn = heroRebornScript.Get();
  engine::Handle<HeroDie> self(this);
  auto hatched = [self, callBack = std::move(callBack)](engine::Vector3 p) {
    if (HeroDie* die = self.Get()) {
      die->isDie = false;
      if (HeroMove* move = die->heroMoveScript.Get()) move->isStopMoveWhenDie = false;
      if (engine::GameObject* egg = die->objEgg.Get()) egg->SetActive(false);
    }
    if (callBack) callBack(p);
  };
  // Without an egg script there is no wait: the state is cleared and the callback runs before this
  // method returns, with this object's own position.
  if (reborn) {
    reborn->RunAnimationReborn(std::move(hatched));
  } else {
    hatched(transform->Position());
  }
}

}  // namespace game
