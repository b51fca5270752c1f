#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class HeroDie;
class DataHeroInObj;

// The hero's hurt bar: shown only while hurt, flickering when low; it also finds the
// death, drives the heart bar of the hero's button and heals an unhit hero slowly.
class HeroAttacked : public engine::Behaviour {
 public:
  // The bar's fill; its parent is the bar. The fill amount is its x scale.
  engine::Handle<engine::SpriteRenderer> image;
  engine::Handle<HeroDie> heroDieScript;
  engine::Handle<DataHeroInObj> dataHero;
  float scaleMin = 0.75f;
  float scaleMax = 0.88f;
  float scaleDefault = 1.0f;
  float hearDefault = 1.0f;
  float timeDelayAutoAddHeart = 10.0f;
  float speedHeartAuto = 2.0f;
  float t = 0.0f;
  bool isSetOnEfxDNed = false;
  bool isSetOffAllEfxDNed = false;

  void Start() override;
  void Update() override;
  void WhenAttacked() { t = 0.0f; }
  // At each rebirth.
  void Appear();

  float Fill() const;
  bool IsBarShown() const;

  static constexpr float kFlickerBelow = 0.45f;
  static constexpr float kHurtBelow = 0.999f;
  static constexpr float kFlickerSeconds = 0.1f;

 private:
  void SetFill(float fill);
  void ShowBar(bool on);
  void StartFlicker();
  void StopFlicker();
  void Redraw();
  engine::Routine Flicker();
  engine::RoutineHandle corFlicker_;
  float fill_ = 1.0f;
  engine::Vector3 barOffset_;
  bool barOffsetKnown_ = false;
};

// Offers the paid repair to a button.
class Hero_FixHeart : public engine::Behaviour {
 public:
  engine::Handle<DataHeroInObj> dataHero;
  void FixHeart(const std::function<void(bool)>& callBack);
};

}  // namespace game
