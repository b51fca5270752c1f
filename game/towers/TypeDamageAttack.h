#pragma once

namespace game {

// What a damage source does to an enemy that touches it; enemies act on pk_Heart,
// pk_slow, pk_burnFire and pk_showTime.
enum class TypeDamageAttack : int {
  pk_Heart = 0,
  pk_slow = 1,
  pk_burnFire = 2,
  sp_Heart = 3,
  sp_SpeedAttack = 4,
  sp_Damage = 5,
  sp_Armor = 6,
  pk_showTime = 7,
};

}  // namespace game
