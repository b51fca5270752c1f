#pragma once

namespace game {

// The hero's two skills.
enum class TypeSkillHero { skill1 = 0, skill2 = 1, none = 2 };
// Whose damage a hero damage object deals.
enum class TypeGetDamage { damageHero = 0, damageSkill1 = 1, damageSkill2 = 2 };
// Whose range and terrains a hero target finder uses.
enum class TypeObj { hero = 0, bulletSkill1 = 1, bulletSkill2 = 2 };
// A skill cast with one tap on its button, or dragged to a target point.
enum class TypeClickSkill { oneClickUse = 0, twoClickUse = 1 };
// The hero board's main button.
enum class TypeStateBtnHero { thisUsing = 0, selectToUse = 1, buy = 2 };

}  // namespace game
