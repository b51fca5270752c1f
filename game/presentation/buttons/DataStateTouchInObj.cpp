/*
 * Hands out a button's look data by touch number; Event_Button relies on element 0 being the
 * resting state and element 1 the pressed one.
 */
#include "game/presentation/buttons/DataStateTouchInObj.h"

namespace game {

std::array<DataStateTouchInObj::SpritePtr, 2> DataStateTouchInObj::GetArrSpr(int index) const {
  if (index == 1) return {spr1_1, spr1_2};
  return {spr2_1, spr2_2};
}

std::array<engine::Color, 2> DataStateTouchInObj::GetArrColor(int /*index*/) const {
  return {engine::Color::White(), engine::Color::Gray()};
}

engine::GameObject* DataStateTouchInObj::GetObj(int index) const { return index == 1 ? obj1.Get() : obj2.Get(); }

}  // namespace game
