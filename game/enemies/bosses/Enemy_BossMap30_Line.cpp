/*
 * Lights a line of dots in two stages, each run as a routine that ends by calling its finish.
 * indexSr decides which stage comes next, so OffLisPoint and ResetLisPoint set the starting point
 * as well as the picture.
 */
#include "game/enemies/bosses/Enemy_BossMap30_Line.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

void Enemy_BossMap30_Line::ShowAll(int stage) {
  // A stage of -1, or one without a picture, gives a null sprite, which blanks the dots.
  const std::shared_ptr<const engine::Sprite> dot =
      stage >= 0 && stage < static_cast<int>(arrSprPoint.size()) ? arrSprPoint[static_cast<size_t>(stage)] : nullptr;
  for (const engine::Handle<engine::SpriteRenderer>& sr : lisSr) {
    if (engine::SpriteRenderer* r = sr.Get()) r->SetSprite(dot);
  }
}

void Enemy_BossMap30_Line::OffLisPoint() {
  indexSr = -1;
  ShowAll(-1);
}

void Enemy_BossMap30_Line::ResetLisPoint() {
  indexSr = 0;
  ShowAll(0);
}

void Enemy_BossMap30_Line::StopLisPoint() {
  // A finish that starts the next stage ends its own routine right after it.
  if (!inFinish_) StopRoutine(corRunLosPoint);
}

void Enemy_BossMap30_Line::RunLisPoint(WhenFinish whenFinish) {
  StopLisPoint();
  corRunLosPoint = StartRoutine(RunPoints(std::move(whenFinish)));
}

engine::Routine Enemy_BossMap30_Line::RunPoints(WhenFinish whenFinish) {
  // Index -1 gives stage 0, 0 gives 1, and 1 stays at 1, so the attack stage can be repeated.
  const int stage = std::min(indexSr + 1, 1);
  indexSr = stage;
  // With timeDelayStartAttack at 1, the wait is between 1 and 5 s.
  if (stage == 1)
    co_await engine::WaitForSeconds(engine::Random::Range(timeDelayStartAttack, 5 * timeDelayStartAttack));
  const std::shared_ptr<const engine::Sprite> dot =
      stage < static_cast<int>(arrSprPoint.size()) ? arrSprPoint[static_cast<size_t>(stage)] : nullptr;
  // The dots are read by index: the list is editor data and stays as it is.
  for (size_t i = 0; i < lisSr.size(); ++i) {
    if (engine::SpriteRenderer* r = lisSr[i].Get()) r->SetSprite(dot);
    co_await engine::WaitForSeconds(stage == 0 ? timeDelayStep : timeDelayStep2);
  }
  // While this is set, a RunLisPoint made by the finish does not stop the routine it is being
  // called from.
  inFinish_ = true;
  if (whenFinish) whenFinish(stage == 0 ? TypeFinishLine::enemyCannonAppear : TypeFinishLine::enemyCannonAttack);
  inFinish_ = false;
}

}  // namespace game
