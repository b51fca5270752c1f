/*
 * Plays a scripted battle for one hero at a time and checks that both of its skills are seen
 * acting, saving a picture of each. The hero number picks both the script file and the hero in the
 * setup, while the two skill words only label pictures, messages and test names. After each driver
 * step the hero's two skill behaviours are passed to Acting, which judges by the concrete type.
 * The loop stops when both slots have been seen, the battle ends or 200 game seconds are reached.
 */
#include <filesystem>
#include <ostream>
#include <string>

#include "BattleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "game/battle/driver/PlayerScript.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/attack/BulletLaze.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/heroes/skills/HeroSkillBeams.h"
#include "game/heroes/skills/HeroSkillBlades.h"
#include "game/heroes/skills/HeroSkillBursts.h"
#include "game/heroes/skills/HeroSkillDrop.h"

namespace {

using game::Sub_Hero;

// Whether a skill behaviour shows itself acting on the battlefield this frame.
bool Acting(game::HeroSkillParent* skill) {
  if (auto* s = dynamic_cast<game::HeroSkillDropExplose*>(skill)) return s->objExplose && s->objExplose->ActiveSelf();
  if (auto* s = dynamic_cast<game::HeroSkillDropRobot*>(skill)) return !s->Robots().empty();
  if (auto* s = dynamic_cast<game::HeroSkillThreeAutoRobo*>(skill)) {
    for (const auto& b : s->lisRoboMoveScript)
      if (b && b->gameObject->ActiveSelf()) return true;
    return false;
  }
  // This skill is judged by its effect on the hero, not by an object of its own: a damage factor
  // above 1 counts as acting, whatever raised it.
  if (dynamic_cast<game::HeroSkillHidden*>(skill)) return Sub_Hero::instan && Sub_Hero::instan->GetXDamage() > 1.0f;
  if (auto* s = dynamic_cast<game::HeroSkillLaze*>(skill)) return s->bullet.objBullet && s->bullet.objBullet->ActiveSelf();
  if (auto* s = dynamic_cast<game::HeroSkilllLazeGun*>(skill)) {
    for (const auto& b : s->arrBulletLaze)
      if (b && b->isMove) return true;
    return false;
  }
  if (auto* s = dynamic_cast<game::HeroSkillLight*>(skill)) return s->objBullet && s->objBullet->ActiveSelf();
  if (auto* s = dynamic_cast<game::HeroSkillManyRocket*>(skill))
    return s->objMinusHeartEnmey && s->objMinusHeartEnmey->ActiveSelf();
  if (auto* s = dynamic_cast<game::HeroSkillRadiate*>(skill)) return s->objScale && s->objScale->ActiveSelf();
  // A null skill ends here as well, since dynamic_cast on a null pointer gives null. A behaviour
  // of a type not handled above never counts as acting, so its slot would fail the test.
  return false;
}

struct SkillBattle {
  int hero;
  const char* skill1;
  const char* skill2;
};

class SkillBattlesTest : public BattleWorld, public ::testing::WithParamInterface<SkillBattle> {};

TEST_P(SkillBattlesTest, TheHeroUsesBothSkillsByTheirButtons) {
  const SkillBattle& b = GetParam();
  std::string fault;
  auto script = game::BattleDriver::PlayerScript::Load(
      ScriptBeside(__FILE__, "skills_hero" + std::to_string(b.hero) + ".txt"), &fault);
  ASSERT_TRUE(script) << fault;
  game::BattleDriver::BattleSetup setup = Setup(1, 1, 5);
  setup.hero = b.hero;
  setup.heroLevels = {1, 0, 0, 0};
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  bool seen[2] = {false, false};
  while (!Driver().Ended() && Driver().GameSeconds() < 200.0 && !(seen[0] && seen[1])) {
    Driver().Step();
    // Hero and chooser are fetched again after each step, so a frame without either one is skipped
    // instead of dereferenced.
    const Sub_Hero* hero = Sub_Hero::instan.Get();
    const game::HeroCheckChoosed* choose = hero ? hero->heroCheckChooseScript.Get() : nullptr;
    if (!choose) continue;
    for (int slot = 0; slot < 2; ++slot) {
      if (seen[slot] || !Acting((slot == 0 ? choose->heroSkill1 : choose->heroSkill2).Get())) continue;
      // Marked at once, so a slot is pictured a single time although its skill may act for many
      // frames.
      seen[slot] = true;
      // A picture of the skill at work, a few frames in.
      for (int i = 0; i < 6; ++i) Driver().Step();
      const std::filesystem::path out = std::filesystem::current_path() / "hero_screenshots";
      std::filesystem::create_directories(out);
      // Hero 1 in slot 0 gives skill_hero1_barrage.png.
      const std::string name = "skill_hero" + std::to_string(b.hero) + "_" + (slot == 0 ? b.skill1 : b.skill2) + ".png";
      EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (out / name).string()));
    }
  }
  EXPECT_TRUE(seen[0]) << "skill 1: " << b.skill1;
  EXPECT_TRUE(seen[1]) << "skill 2: " << b.skill2;
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages in place of a
// dump of the struct's bytes.
void PrintTo(const SkillBattle& b, std::ostream* os) {
  *os << "hero " << b.hero << " (" << b.skill1 << ", " << b.skill2 << ")";
}

// GoogleTest accepts only letters, digits and underscores here and needs unique names, so the
// skill words must keep to those. The hero number keeps heroes 4 and 6 apart, as both use volley
// and blast.
std::string HeroName(const ::testing::TestParamInfo<SkillBattle>& info) {
  return "hero" + std::to_string(info.param.hero) + "_" + info.param.skill1 + "_" + info.param.skill2;
}

INSTANTIATE_TEST_SUITE_P(EveryHero, SkillBattlesTest,
                         ::testing::Values(SkillBattle{1, "barrage", "armour"}, SkillBattle{2, "robot", "beam"},
                                           SkillBattle{3, "fireDrop", "beam"}, SkillBattle{4, "volley", "blast"},
                                           SkillBattle{5, "blades", "light"}, SkillBattle{6, "volley", "blast"}),
                         HeroName);

}  // namespace
