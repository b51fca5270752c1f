#pragma once

namespace game {

// The hero's two skills.
enum class TypeSkillHero { skill1 = 0, skill2 = 1, none = 2 };
// Whose damage a hero damage object deals.
enum class TypeGetDamage { damageHero = 0, damageSkill1 = 1, damageSkill2 = 2 };

}  // namespace game
