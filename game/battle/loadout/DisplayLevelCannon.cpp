/*
 * Swaps the sprites of a row of level marks to show a tower's level. Callers go through the static
 * entry to the registered instance, which applies the level at once or, right after an upgrade,
 * through a delayed routine.
 */
#include "game/battle/loadout/DisplayLevelCannon.h"

#include "game/battle/loadout/DisplayInforCannonOnBoard.h"

namespace game::SeleceObjBeginGame {

engine::Handle<DisplayLevelCannon> DisplayLevelCannon::instan;

void DisplayLevelCannon::Awake() {
  if (!instan) instan = this;
}

void DisplayLevelCannon::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void DisplayLevelCannon::ShowLevelStatic(int _level, const LevelMarks& _arr_sr) {
  if (DisplayLevelCannon* d = instan.Get()) d->ShowLevel(_level, _arr_sr);
}

void DisplayLevelCannon::SetColorSrLevel(const LevelMarks& _arr_sr, const engine::Color& _color) {
  for (const auto& h : _arr_sr)
    if (engine::SpriteRenderer* sr = h.Get()) sr->SetColor(_color);
}

// Reading the shared upgrade flag also clears it, so one call uses up the delay and the next is
// immediate. An inactive object skips the routine and applies at once.
void DisplayLevelCannon::ShowLevel(int level, const LevelMarks& marks) {
  const float delay = ObjButtonUpCannonChoosed::isJustUpdate ? kDelayAfterUpgrade : 0.0f;
  ObjButtonUpCannonChoosed::isJustUpdate = false;
  if (delay <= 0.0f || !gameObject->ActiveInHierarchy()) {
    Apply(level, marks);
    return;
  }
  StartRoutine(ShowAfter(delay, level, marks));
}

// The marks are taken by value because the routine resumes after the caller's vector may be gone.
engine::Routine DisplayLevelCannon::ShowAfter(float delay, int level, LevelMarks marks) {
  co_await engine::WaitForSeconds(delay);
  Apply(level, marks);
}

void DisplayLevelCannon::Apply(int level, const LevelMarks& marks) const {
  if (arr_SprLevel.size() < 2) return;
  for (const auto& h : marks)
    if (engine::SpriteRenderer* sr = h.Get()) sr->SetSprite(arr_SprLevel[0]);
  // A stored level may be any int: compare before adding, so the top of the range lights every mark.
  const int count = static_cast<int>(marks.size());
  // With 5 marks, level 2 lights 3, level -1 lights none and level 5 or more lights all 5.
  const int on = level >= count ? count : level + 1;
  for (int i = 0; i < on; ++i)
    if (engine::SpriteRenderer* sr = marks[static_cast<size_t>(i)].Get()) sr->SetSprite(arr_SprLevel[1]);
}

}  // namespace game::SeleceObjBeginGame
