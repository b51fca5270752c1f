/*
 * Pays the hero's experience after a victory and animates it on the panel. The state before the
 * gain is shown first, then a routine waits for the victory board to finish its stars. After that
 * the new level and experience are stored at once, and a second routine replays the same level-ups
 * on the bar. The two calculations are separate and must follow the same rule for when a level is
 * complete.
 */
#include "game/battle/rewards/DisplayExpHeroEndGame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "game/battle/rewards/Sub_Victory.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/progression/heroboard/CheckHeroUpStatic.h"

namespace game {

engine::Handle<DisplayExpHeroEndGame> DisplayExpHeroEndGame::instan;

namespace {
int Need(const std::vector<int>& table, int level) {
  // A level outside the table needs 0, which Show draws as a full bar.
  return level >= 0 && static_cast<size_t>(level) < table.size() ? table[static_cast<size_t>(level)] : 0;
}
}  // namespace

void DisplayExpHeroEndGame::Awake() {
  if (!instan) instan = this;
  ShowLevel(Sub_DataHero::GetDataHeroScript().GetLevelHero());
}

void DisplayExpHeroEndGame::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

int DisplayExpHeroEndGame::Gain(int mapIndex, int star, int difficulty) {
  // Map 3 with 5 stars on difficulty 2 gives 120 + 8 x 3 x 5 x 2 = 360.
  return 120 + 8 * mapIndex * star * difficulty;
}

void DisplayExpHeroEndGame::ShowLevel(int level) {
  if (TextInObj* t = texLevel.Get()) t->SetTex(std::to_string(level));
}

void DisplayExpHeroEndGame::Show(int shown, int need) {
  if (TextInObj* t = texExp.Get()) t->SetTex(std::to_string(shown) + "/" + std::to_string(need));
  if (engine::Transform* bar = traScale.Get()) {
    const float fill = need > 0 ? std::min(static_cast<float>(shown) / static_cast<float>(need), 1.0f) : 1.0f;
    bar->SetLocalScale({fill, 1.0f, bar->LocalScale().z});
  }
}

void DisplayExpHeroEndGame::DisplayTex(int, int, int expCurrent, int levelHeroCurrent,
                                       const std::vector<int>& lisExpFlowLevel) {
  ShowLevel(levelHeroCurrent);
  if (levelHeroCurrent >= kLevelTop) {
    if (TextInObj* t = texExp.Get()) t->SetTex("");
    if (engine::Transform* bar = traScale.Get())
      if (engine::Transform* frame = bar->Parent()) frame->gameObject->SetActive(false);
    return;
  }
  Show(expCurrent, Need(lisExpFlowLevel, levelHeroCurrent));
}

void DisplayExpHeroEndGame::CaculateSaveAndDisplayExp(int mapIndex, int, int expCurrent, int star, int levelHeroCurrent,
                                                      const std::vector<int>& lisExpFlowLevel) {
  ShowLevel(levelHeroCurrent);
  if (TextInObj* t = texExp.Get())
    t->SetTex(std::to_string(expCurrent) + "/" + std::to_string(Need(lisExpFlowLevel, levelHeroCurrent)));
  engine::Settings::SetInt(kKeyMapExpHeroOked, mapIndex);
  const int gain = Gain(mapIndex, star, Data_MapExpStar::typeLevelPlay());
  // The sum is kept in 64 bits so that a large stored experience plus the gain cannot overflow
  // before the level-ups reduce it.
  long long total = static_cast<long long>(expCurrent) + gain;
  int level = levelHeroCurrent;
  // The top level's need is out of reach, so this ends at level 30 at the latest.
  while (static_cast<size_t>(std::max(level, 0)) < lisExpFlowLevel.size() && level >= 0 &&
         total > Need(lisExpFlowLevel, level)) {
    // Starting at level 1 with 50 and a gain of 360, and needs of 100, 200 and 300, the total 410
    // falls to 310 and then to 110, which leaves the hero at level 3. A total equal to the need
    // does not complete the level.
    total -= Need(lisExpFlowLevel, level);
    ++level;
    Sub_DataHero::UplevelHero();
    CheckHeroUpStatic::isHeroUped = true;
  }
  const Data_Hero_Parent& hero = Sub_DataHero::GetDataHeroScript();
  // The result is stored before the animation starts, so a panel that closes halfway costs the
  // hero nothing.
  hero.SetExpCurrent(static_cast<int>(total));
  hero.SetLevelHero(level);
  StartRoutine(RunExp(expCurrent, gain, levelHeroCurrent, lisExpFlowLevel));
}

// The table is taken by value because the routine goes on running after the caller's vector is
// gone.
engine::Routine DisplayExpHeroEndGame::RunExp(int expCurrent, int gain, int levelHeroCurrent, std::vector<int> table) {
  long long target = static_cast<long long>(expCurrent) + gain;
  long long shown = expCurrent;
  int level = levelHeroCurrent;
  // A step of at least 1 keeps the loops below moving when the gain is smaller than the number of
  // steps, and the inner maximum prevents a division by zero. A gain of 360 in 20 steps moves the
  // bar by 18 at a time.
  const long long step = std::max(1, gain / std::max(1, numberStepRun));
  while (level >= 0 && static_cast<size_t>(level) < table.size()) {
    const long long need = table[static_cast<size_t>(level)];
    // The same test as in the saving loop, seen from the other side: a need equal to the target
    // ends the run with a full bar instead of a new level.
    if (need >= target) {
      while (shown != target) {
        co_await engine::WaitForSeconds(timeWaitRun);
        // Capping at the target makes the last step land on it exactly, which the loop's
        // inequality test relies on.
        shown = std::min(shown + step, target);
        Show(static_cast<int>(shown), static_cast<int>(need));
      }
      co_return;
    }
    target -= need;
    while (shown < need) {
      shown = std::min(shown + step, need);
      Show(static_cast<int>(shown), static_cast<int>(need));
      co_await engine::WaitForSeconds(timeWaitRun);
    }
    ++level;
    ShowLevel(level);
    shown = 0;
    co_await engine::NextFrame();
  }
}

void DisplayExpHeroEndGame::StartAfterVictory(int levelMap, int star) {
  DisplayExpHeroEndGame* panel = instan.Get();
  // An inactive panel is treated like a missing one, so no experience is added then either.
  if (!panel || !panel->gameObject->ActiveInHierarchy()) return;
  if (Sub_DataHero::GetDataHeroScript().GetLevelHero() > kLevelTop) return;
  panel->StartRoutine(panel->AfterVictory(levelMap, star));
}

engine::Routine DisplayExpHeroEndGame::AfterVictory(int levelMap, int star) {
  const Data_Hero_Parent& hero = Sub_DataHero::GetDataHeroScript();
  // Experience, level and table are read before the wait, and the gain is later added to these
  // values, not to whatever the hero holds by then.
  const int exp = hero.GetExpCurrent();
  const int level = hero.GetLevelHero();
  const std::vector<int> table = hero.GetLisExpToUp();
  DisplayTex(levelMap, 0, exp, level, table);
  while (!Sub_Victory::GetIsFinishRunStar()) co_await engine::NextFrame();
  if (level <= kLevelTop) CaculateSaveAndDisplayExp(levelMap, 0, exp, star, level, table);
}

}  // namespace game
