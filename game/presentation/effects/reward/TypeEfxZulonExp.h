#pragma once

namespace game {

// The icons of a reward flight: the currency or experience.
enum class TypeEfxZulonExp : int { Zulon = 0, Exp = 1 };

}  // namespace game
