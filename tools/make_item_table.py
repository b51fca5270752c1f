#!/usr/bin/env python3
"""Writes the battle item table as C++ from the design document.

Usage: python3 tools/make_item_table.py DESIGN.md [OUTPUT_DIR]

DESIGN.md is the design document that holds the "Battle item table and stock" section;
OUTPUT_DIR defaults to game/heroes next to this script's folder. Two files are written there:
Data_ItemTable.h and Data_ItemTable.cpp, with one row per item id (its name and description
text numbers, terrains, damage kind, damage, range and price) and the row of an unknown id.
Correct a figure in the document and run this again; never edit the generated files by hand.
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_text_table import section, table_after, write_sources  # noqa: E402

TITLE = "Battle item table and stock"
HEADER = "| id | name text | terrain | damage kind | damage | ranger | moneyBuy |"
DAMAGE_KINDS = ("pk_Heart", "pk_slow")
TERRAINS = {"land": 0, "sea": 1, "air": 2}


def fail(message):
    sys.stderr.write("make_item_table: " + message + "\n")
    sys.exit(1)


def terrain(cell):
    flags = [False, False, False]
    for word in cell.split(","):
        word = word.strip()
        if word not in TERRAINS:
            fail("unknown terrain " + word)
        flags[TERRAINS[word]] = True
    return flags


def damage_kind(cell):
    m = re.fullmatch(r"`(\w+)`", cell)
    if not m or m.group(1) not in DAMAGE_KINDS:
        fail("unknown damage kind " + cell)
    return m.group(1)


def number(cell, kind):
    try:
        return kind(cell)
    except ValueError:
        fail("not a number: " + cell)


def parse(doc):
    lines = section(doc, TITLE)
    rows, null = [], None
    for cells in table_after(lines, HEADER):
        if len(cells) != 7:
            fail("a row of the item table needs 7 cells: " + " | ".join(cells))
        ident, name, ter, kind, damage, ranger, money = cells
        row = {
            "terrain": terrain(ter),
            "kind": damage_kind(kind),
            "damage": number(damage, float),
            "ranger": number(ranger, float),
            "money": number(money, int),
        }
        if ident == "any other":
            null = row
            continue
        m = re.match(r"`NameItem(\d+)`", name)
        if not m:
            fail("no name text for item " + ident)
        row["id"] = number(ident, int)
        row["text"] = int(m.group(1))
        rows.append(row)
    if not rows or null is None:
        fail("the item table has no items or no row for an unknown id")
    return rows, null


def flt(v):
    text = repr(float(v))
    return text + "f"


def row_cpp(r, ident, text):
    t = r["terrain"]
    return "{%d, %d, {%s, %s, %s}, TypeDamageAttack::%s, %s, %s, %d}" % (
        ident, text, *("true" if f else "false" for f in t), r["kind"], flt(r["damage"]), flt(r["ranger"]),
        r["money"])


def header():
    return """// Written by tools/make_item_table.py from the design document; do not edit by hand.
#pragma once

#include <span>

#include "game/battlefield/TypeTerrain.h"
#include "game/towers/TypeDamageAttack.h"

namespace game::Data_ItemTable {

// One item of the table. text is the number of its name and description texts.
struct Row {
  int id;
  int text;
  TypeTerrain typeTerrain;
  TypeDamageAttack typeDamageAttack;
  float damage;
  float ranger;
  int moneyBuy;
};

// Every item, in the order of the table.
std::span<const Row> Rows();
// The row of the id, or the row of an unknown id (id 0, text 0).
const Row& RowOf(int id);

}  // namespace game::Data_ItemTable
"""


def source(rows, null):
    body = ",\n".join("    " + row_cpp(r, r["id"], r["text"]) for r in rows)
    return """// Written by tools/make_item_table.py from the design document; do not edit by hand.
#include "game/heroes/Data_ItemTable.h"

namespace game::Data_ItemTable {

namespace {

const Row kRows[] = {
%s,
};

const Row kNull = %s;

}  // namespace

std::span<const Row> Rows() { return kRows; }

const Row& RowOf(int id) {
  for (const Row& r : kRows)
    if (r.id == id) return r;
  return kNull;
}

}  // namespace game::Data_ItemTable
""" % (body, row_cpp(null, 0, 0))


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        rows, null = parse(f.read())
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[2] if len(argv) == 3 else os.path.join(here, "..", "game", "heroes")
    write_sources(out_dir, (("Data_ItemTable.h", header()), ("Data_ItemTable.cpp", source(rows, null))))
    print("%d items written to %s" % (len(rows), out_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
