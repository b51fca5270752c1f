/*
 * Starts a hero move from the battle bar and draws the bar between finger and hero while it is
 * dragged. Both classes register themselves in a static handle. HeroCheckPosMouse measures in 2D
 * from its own position, so it has to be at the finger before SetSprite is called.
 */
#include "game/heroes/movement/ChooseHero.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/board/Sub_BoardHerroChoosed.h"

namespace game {

engine::Handle<ChooseHero> ChooseHero::instan;
engine::Handle<HeroCheckPosMouse> HeroCheckPosMouse::instan;

void ChooseHero::Awake() {
  // The first instance keeps the handle and a later one does not replace it; OnDestroy clears it
  // only for the instance that holds it.
  if (!instan) instan = this;
}

void ChooseHero::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void ChooseHero::ChooseHeroMove(engine::GameObject* button) {
  if (ChooseObjOnToPlayPutMap* placing = ChooseObjOnToPlayPutMap::instan.Get())
    placing->ObjBtnChoosed(button ? button : gameObject);
}

void HeroCheckPosMouse::Awake() {
  if (!instan) instan = this;
  // Update runs only while the object is active, so no distance check is made until something
  // switches it on.
  gameObject->SetActive(false);
}

void HeroCheckPosMouse::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void HeroCheckPosMouse::Update() {
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!hero) return;
  const engine::Vector3 h = hero->transform->Position();
  const engine::Vector3 p = transform->Position();
  if (engine::Vector2::Distance({p.x, p.y}, {h.x, h.y}) > kDistanceCloseBoard)
    if (Sub_BoardHerroChoosed* board = Sub_BoardHerroChoosed::instan.Get()) board->CheckOffBoard();
}

void HeroCheckPosMouse::SetSprite(int indexSetCanMove) {
  if (indexSetCanMove != -1) return;
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  engine::Transform* bar = traScale.Get();
  if (hero && bar) {
    // The bar runs from this object (the finger) to the hero.
    const engine::Vector3 from = transform->Position();
    const engine::Vector3 to = hero->transform->Position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // With the finger at (0, 0) and the hero at (3, 4) the bar is centred at (1.5, 2), turned
    // about 53 degrees and given an x scale of 5. That spans the gap only if the sprite is one
    // unit long at scale 1 and no parent scales it.
    bar->SetPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, bar->Position().z});
    bar->SetEulerAngles({0.0f, 0.0f, std::atan2(dy, dx) * 57.29578f});
    const engine::Vector3 s = bar->LocalScale();
    bar->SetLocalScale({length, s.y, s.z});
    bar->gameObject->SetActive(true);
  }
  gameObject->SetActive(true);
}

// Exactly 0.5 away is refused, and so is every point while there is no hero.
bool HeroCheckPosMouse::IsPosCanMove(engine::Vector3 point) const {
  const Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!hero) return false;
  const engine::Vector3 h = hero->transform->Position();
  return engine::Vector2::Distance({point.x, point.y}, {h.x, h.y}) > kDistanceCanMove;
}

}  // namespace game
