/*
 * Follows the hero's heart every frame and turns it into a bar, a flicker, a death or slow
 * healing. Start takes the heart at that moment as the full value, and the later thresholds are
 * fractions of it. Update places the bar, lets Redraw choose the state from the current heart, and
 * then counts the time without a hit. The attack callback sets that timer back to zero, which
 * delays healing.
 */
#include "game/heroes/damage/HeroAttacked.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/entry/HeroDie.h"

namespace game {

void HeroAttacked::Start() {
  ShowBar(false);
  if (!dataHero) dataHero = DataHeroInObj::instan;
  if (DataHeroInObj* data = dataHero.Get()) {
    data->deleHeartWhenAttacked.Add(this, [this] { WhenAttacked(); });
    hearDefault = data->GetHeart();
  }
  // Full health is drawn at scaleMax, so scaleDefault becomes 0.88 with the values in the header
  // and replaces its initial 1.0.
  SetFill(scaleMax);
  scaleDefault = Fill();
  if (!heroDieScript) heroDieScript = gameObject->GetComponentInChildren<HeroDie>(true);
}

float HeroAttacked::Fill() const { return fill_; }

void HeroAttacked::SetFill(float fill) {
  fill_ = fill;
  // The fill amounts are those of a bar picture whose frame takes the amounts up to
  // scaleMin: the plain fill box shows only the part beyond it.
  if (engine::SpriteRenderer* r = image.Get()) {
    const float span = scaleMax - scaleMin;
    // With limits 0.75 and 0.88, a fill of 0.815 gives 0.065 / 0.13, half the width. Without a
    // positive span the fill is used directly, which avoids a division by zero.
    const float shown = span > 0.0f ? std::clamp((fill - scaleMin) / span, 0.0f, 1.0f) : fill;
    const engine::Vector3 s = r->transform->LocalScale();
    r->transform->SetLocalScale({shown, s.y, s.z});
  }
}

bool HeroAttacked::IsBarShown() const {
  const engine::SpriteRenderer* fill = image.Get();
  const engine::Transform* bar = fill ? fill->transform->Parent() : nullptr;
  return bar && bar->gameObject->ActiveSelf();
}

void HeroAttacked::ShowBar(bool on) {
  engine::SpriteRenderer* fill = image.Get();
  if (engine::Transform* bar = fill ? fill->transform->Parent() : nullptr) bar->gameObject->SetActive(on);
}

void HeroAttacked::Appear() {
  ShowBar(false);
  // A flicker may have left the fill picture disabled when the hero died.
  if (engine::SpriteRenderer* fill = image.Get()) fill->SetEnabled(true);
  SetFill(scaleDefault);
  if (BtnHeroControl* buttons = BtnHeroControl::instan.Get()) buttons->ScaleHeart();
}

// Picks one of three states: dead at zero, hurt below 99.9 percent of full, otherwise healthy with
// the bar hidden. The hero button's heart bar is updated in each of them.
void HeroAttacked::Redraw() {
  const DataHeroInObj* data = dataHero.Get();
  if (!data) return;
  const float heart = data->GetHeart();
  if (heart <= 0.0f) {
    SetFill(0.0f);
    if (HeroDie* die = heroDieScript.Get()) die->Die();
  } else if (heart < kHurtBelow * hearDefault) {
    ShowBar(true);
    if (engine::SpriteRenderer* fill = image.Get()) fill->SetEnabled(true);
    // Maps the heart onto the visible part of the fill. At half heart this is 0.75 + 0.13 * 0.5 =
    // 0.815, which SetFill draws at half width.
    SetFill(scaleMin + (scaleDefault - scaleMin) * (heart / hearDefault));
    // For a full heart of 100, flickering starts below 45.
    if (heart < kFlickerBelow * hearDefault) {
      StartFlicker();
    } else {
      StopFlicker();
    }
  } else {
    StopFlicker();
    ShowBar(false);
  }
  if (BtnHeroControl* buttons = BtnHeroControl::instan.Get()) buttons->ScaleHeart();
}

void HeroAttacked::Update() {
  // Upright and above the hero whichever way the hero faces.
  if (engine::SpriteRenderer* fill = image.Get())
    if (engine::Transform* bar = fill->transform->Parent()) {
      // The offset has to be read before the first SetPosition below, because afterwards the local
      // position depends on how the hero is turned.
      if (!barOffsetKnown_) {
        barOffset_ = bar->LocalPosition();
        barOffsetKnown_ = true;
      }
      const engine::Vector3 p = transform->Position();
      bar->SetPosition({p.x + barOffset_.x, p.y + barOffset_.y, bar->Position().z});
      bar->SetRotation(engine::Quaternion::Identity());
    }
  Redraw();
  DataHeroInObj* data = dataHero.Get();
  if (!data) return;
  if (data->GetHeart() < hearDefault) {
    t += engine::Time::DeltaTime();
    // t is not reset after healing, so once the delay has passed AddHeartAuto runs every frame
    // until a hit or a full heart sets t back to zero.
    if (t >= timeDelayAutoAddHeart) {
      data->AddHeartAuto(speedHeartAuto);
      if (data->GetHeart() > hearDefault - speedHeartAuto) ShowBar(false);
    }
  } else {
    t = 0.0f;
  }
}

void HeroAttacked::StartFlicker() {
  // Redraw calls this every frame while the heart is low. The flag lets only the first call start
  // the routine, and StopFlicker clears it for the next time.
  if (isSetOnEfxDNed) return;
  isSetOnEfxDNed = true;
  isSetOffAllEfxDNed = false;
  if (corFlicker_.IsRunning()) StopRoutine(corFlicker_);
  corFlicker_ = StartRoutine(Flicker());
}

void HeroAttacked::StopFlicker() {
  if (isSetOffAllEfxDNed) return;
  isSetOffAllEfxDNed = true;
  isSetOnEfxDNed = false;
  if (corFlicker_.IsRunning()) StopRoutine(corFlicker_);
}

engine::Routine HeroAttacked::Flicker() {
  // Real time, so it flickers on through a pause.
  bool on = false;
  // Never ends by itself; StopFlicker stops it through corFlicker_.
  while (true) {
    if (engine::SpriteRenderer* fill = image.Get()) fill->SetEnabled(on);
    on = !on;
    co_await engine::WaitForSecondsRealtime(kFlickerSeconds);
  }
}

// Without a hero the caller is told false at once; otherwise the answer is left to DataHeroInObj.
void Hero_FixHeart::FixHeart(const std::function<void(bool)>& callBack) {
  if (DataHeroInObj* data = dataHero.Get()) {
    data->FixHeart(callBack);
  } else if (callBack) {
    callBack(false);
  }
}

}  // namespace game
