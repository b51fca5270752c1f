// Written by tools/make_item_table.py from the design document; do not edit by hand.
#include "game/heroes/Data_ItemTable.h"

namespace game::Data_ItemTable {

namespace {

const Row kRows[] = {
    {1, 1, {true, true, false}, TypeDamageAttack::pk_Heart, 46000.0f, 2.0f, 350},
    {2, 2, {true, true, false}, TypeDamageAttack::pk_Heart, 50000.0f, 2.0f, 500},
    {3, 3, {true, true, true}, TypeDamageAttack::pk_slow, 18.0f, 2.0f, 800},
    {4, 4, {true, true, true}, TypeDamageAttack::pk_Heart, 80000.0f, 6.8f, 1200},
    {5, 5, {true, true, true}, TypeDamageAttack::pk_Heart, 168000.0f, 2.0f, 2000},
    {6, 6, {true, true, true}, TypeDamageAttack::pk_Heart, 100000.0f, 8.0f, 4000},
    {7, 7, {true, true, true}, TypeDamageAttack::pk_Heart, 1880000.0f, 12.0f, 6000},
    {8, 8, {true, true, true}, TypeDamageAttack::pk_Heart, 50000.0f, 12.0f, 8000},
    {111, 9, {true, true, false}, TypeDamageAttack::pk_Heart, 86000.0f, 2.0f, 0},
    {112, 10, {true, true, true}, TypeDamageAttack::pk_Heart, 100000.0f, 0.8f, 0},
};

const Row kNull = {0, 0, {true, true, true}, TypeDamageAttack::pk_Heart, 0.0f, 0.0f, 0};

}  // namespace

std::span<const Row> Rows() { return kRows; }

const Row& RowOf(int id) {
  for (const Row& r : kRows)
    if (r.id == id) return r;
  return kNull;
}

}  // namespace game::Data_ItemTable
