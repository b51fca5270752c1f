#!/usr/bin/env python3
"""Writes the tower kind tables as C++ from the design document.

Usage: python3 tools/make_cannon_tables.py DESIGN.md [OUTPUT_DIR]

DESIGN.md is the design document that holds the "Tower kinds and permanent levels" section;
OUTPUT_DIR defaults to game/towers/kinds next to this script's folder. Two files are written
there: Data_CannonKinds.h and Data_CannonKinds.cpp, with the stored key, the constants and
the figures per permanent level of every kind, and one definition class per kind. Correct a
figure in the document and run this again; never edit the generated files by hand.
"""

import os
import re
import sys

# The design document is read the way the text table tool reads it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_text_table import section, table_after, write_sources  # noqa: E402

TITLE = "Tower kinds and permanent levels"
ARRAYS = ("damage", "speedGun", "ranger", "hp")
TERRAINS = ("land", "sea", "fly")
DAMAGE_KINDS = ("pk_Heart", "pk_slow", "pk_burnFire", "sp_Heart", "sp_SpeedAttack", "sp_Damage", "sp_Armor",
                "pk_showTime")


def fail(message):
    sys.stderr.write("make_cannon_tables: " + message + "\n")
    sys.exit(1)


def table_at(lines, i):
    """Rows of the markdown table whose header line is lines[i]."""
    rows = []
    for row in lines[i + 2:]:
        if not row.startswith("|"):
            break
        rows.append([c.strip() for c in row.strip().strip("|").split("|")])
    return rows


def ticked(cell):
    m = re.fullmatch(r"`([^`]+)`", cell)
    if not m:
        fail("not a name in backticks: " + cell)
    return m.group(1)


def quoted(cell):
    m = re.fullmatch(r'"([^"]*)"', cell)
    if not m:
        fail("not a quoted text: " + cell)
    return m.group(1)


def numbers(cell, count=5):
    values = cell.split()
    if len(values) != count:
        fail("expected %d numbers in %r" % (count, cell))
    for v in values:
        if not re.fullmatch(r"-?\d+(\.\d+)?", v):
            fail("not a number: " + v)
    return values


def terrain(cell):
    if cell == "none":
        return (False, False, False)
    names = [n.strip() for n in cell.split(",")]
    for n in names:
        if n not in TERRAINS:
            fail("unknown terrain " + n)
    return tuple(t in names for t in TERRAINS)


def level_rows(lines, i, kind):
    rows = table_at(lines, i)
    levels = {}
    other = None
    for cells in rows:
        if len(cells) != 6:
            fail("kind %d: a figure row has %d cells" % (kind, len(cells)))
        row = {"moneyUpSave": cells[1]}
        for name, cell in zip(ARRAYS, cells[2:]):
            row[name] = numbers(cell)
        if cells[0] == "other levels":
            other = row
        elif re.fullmatch(r"\d", cells[0]):
            levels[int(cells[0])] = row
        else:
            fail("kind %d: unknown level %s" % (kind, cells[0]))
    if sorted(levels) != [0, 1, 2, 3, 4] or other is None:
        fail("kind %d: levels 0 to 4 and the row of other levels are needed" % kind)
    return [levels[n] for n in range(5)], other


def parse(doc):
    lines = section(doc, TITLE)
    body = "\n".join(lines)
    kinds = {}

    for cells in table_after(lines, "| kind | class | key | default |"):
        if not re.fullmatch(r"\d+", cells[0]):
            continue
        kinds[int(cells[0])] = {"class": ticked(cells[1]), "key": quoted(cells[2]), "default": cells[3]}

    header = "| kind | `nameCannon` | `infoCannon` | `typeDamageAttack` | terrains | `xDamageHellFire` | `moneyUpNormal` |"
    for cells in table_after(lines, header):
        kind = int(cells[0])
        if kind not in kinds:
            fail("constants of kind %d without a key" % kind)
        name = ticked(cells[1])
        info = ticked(cells[2])
        damage = ticked(cells[3])
        if damage not in DAMAGE_KINDS:
            fail("unknown damage kind " + damage)
        k = kinds[kind]
        k["name"] = name.split(".")[-1]
        k["info"] = info.split(".")[-1]
        k["damageKind"] = damage
        k["terrain"] = terrain(cells[4])
        k["hellfire"] = cells[5]
        k["moneyUpNormal"] = numbers(cells[6])

    for i, line in enumerate(lines):
        m = re.match(r"^Kind (\d+) \(.*\):\s*$", line)
        if not m:
            continue
        kind = int(m.group(1))
        j = i + 1
        while not lines[j].startswith("|"):
            j += 1
        kinds[kind]["rows"], kinds[kind]["other"] = level_rows(lines, j, kind)

    # The tower of a battle item: one row for every level.
    m = None
    for i, line in enumerate(lines):
        m = re.match(r"^Kind (\d+) \(.*\), the same row for every level, `moneyUpSave` (\d+):\s*$", line)
        if m:
            break
    if not m:
        fail("no single-row kind")
    kind = int(m.group(1))
    j = i + 1
    while not lines[j].startswith("|"):
        j += 1
    cells = table_at(lines, j)
    if len(cells) != 1 or len(cells[0]) != 4:
        fail("the single-row kind needs one row of four arrays")
    row = {"moneyUpSave": m.group(2)}
    for name, cell in zip(ARRAYS, cells[0]):
        row[name] = numbers(cell)
    kinds[kind]["rows"] = [row]
    kinds[kind]["other"] = row

    m = re.search(r"Kind (\d+) then reads a stored -1 as level 0", body)
    if not m:
        fail("no kind that reads a stored -1 as level 0")
    kinds[int(m.group(1))]["level0WhenNotOwned"] = True

    for kind, k in kinds.items():
        for field in ("name", "rows"):
            if field not in k:
                fail("kind %d has no %s" % (kind, field))

    # The null kind's fixed record.
    m = re.search(r"The null kind's record: (.*)$", body, re.M)
    if not m:
        fail("no null kind record")
    text = m.group(1)

    def grab(pattern, what):
        g = re.search(pattern, text)
        if not g:
            fail("null kind: no " + what)
        return g

    null = {
        "name": grab(r'`nameCannon` and `infoCannon` "([^"]*)"', "name").group(1),
        "index": grab(r"`indexCannon` (-?\d+)", "index").group(1),
        "levelSave": grab(r"`levelCannonSave` (-?\d+)", "stored level").group(1),
        "damageKind": grab(r"`(pk_\w+|sp_\w+)`", "damage kind").group(1),
        "terrain": (True, True, True) if "all three terrains" in text else fail("null kind: no terrains"),
        "hellfire": grab(r"`xDamageHellFire` (-?[\d.]+)", "hellfire factor").group(1),
        "moneyUpSave": grab(r"`moneyUpSave` (-?\d+)", "step price").group(1),
    }
    g = grab(r"`moneyUpNormal` ([\d ]+?) \((\w+) elements\)", "prices")
    null["moneyUpNormal"] = g.group(1).split()
    g = grab(r"`hp` of (\w+) (\w+)s each", "arrays")
    words = {"three": 3, "four": 4, "five": 5, "six": 6}
    zero = {"zero": "0"}
    if g.group(1) not in words or g.group(2) not in zero:
        fail("null kind: unreadable arrays")
    null["array"] = [zero[g.group(2)]] * words[g.group(1)]
    return kinds, null


NOTE = "// Generated by tools/make_cannon_tables.py from the design document; do not edit by hand.\n"


def one_float(v):
    return (v if "." in v else v + ".0") + "f"


def floats(values):
    return "{" + ", ".join(one_float(v) for v in values) + "}"


def ints(values):
    return "{" + ", ".join(values) + "}"


def row_cpp(row):
    return "{%s, %s, %s, %s, %s}" % (row["moneyUpSave"], floats(row["damage"]), floats(row["speedGun"]),
                                     floats(row["ranger"]), floats(row["hp"]))


def terrain_cpp(t):
    return "TypeTerrain(%s)" % ", ".join("true" if f else "false" for f in t)


def header(kinds):
    out = [NOTE, "#pragma once\n\n", '#include "game/towers/kinds/CannonKindTable.h"\n',
           '#include "game/towers/kinds/Data_Cannon_Parent.h"\n\nnamespace game {\n\n']
    out.append("// The tables of every tower kind, built once on first use.\n")
    out.append("class CannonKindTables {\n public:\n")
    for kind, k in sorted(kinds.items()):
        out.append("  static const CannonKindTable& %s();\n" % k["class"])
    out.append("  static const CannonKindTable& Data_CannonNull();\n};\n\n")
    for kind, k in sorted(kinds.items()):
        out.append("class %s : public Data_Cannon_Parent {\n protected:\n" % k["class"])
        out.append("  const CannonKindTable& Table() const override;\n};\n\n")
    out.append("}  // namespace game\n")
    return "".join(out)


def source(kinds, null):
    out = [NOTE, '#include "game/towers/kinds/Data_CannonKinds.h"\n\n#include "game/presentation/text/Tex.h"\n\n',
           "namespace game {\n\nnamespace {\n\n",
           "std::string NameNull() { return \"%s\"; }\n\n}  // namespace\n\n" % null["name"]]
    for kind, k in sorted(kinds.items()):
        c = k["class"]
        out.append("const CannonKindTable& CannonKindTables::%s() {\n" % c)
        out.append("  static const CannonKindTable table{\n")
        out.append("      %d,\n      \"%s\",\n      %s,\n" % (kind, k["key"], k["default"]))
        out.append("      &Tex::%s,\n      &Tex::%s,\n" % (k["name"], k["info"]))
        out.append("      TypeDamageAttack::%s,\n      %s,\n" % (k["damageKind"], terrain_cpp(k["terrain"])))
        out.append("      %s,\n      %s,\n" % (one_float(k["hellfire"]), ints(k["moneyUpNormal"])))
        out.append("      %s,\n" % ("true" if k.get("level0WhenNotOwned") else "false"))
        out.append("      {\n")
        for row in k["rows"]:
            out.append("          %s,\n" % row_cpp(row))
        out.append("      },\n      %s,\n  };\n  return table;\n}\n\n" % row_cpp(k["other"]))
    a = floats(null["array"])
    out.append("const CannonKindTable& CannonKindTables::Data_CannonNull() {\n  static const CannonKindTable table{\n")
    out.append("      %s,\n      \"\",\n      %s,\n      &NameNull,\n      &NameNull,\n" % (null["index"], null["levelSave"]))
    out.append("      TypeDamageAttack::%s,\n      %s,\n" % (null["damageKind"], terrain_cpp(null["terrain"])))
    out.append("      %s,\n      %s,\n      false,\n      {},\n" % (one_float(null["hellfire"]), ints(null["moneyUpNormal"])))
    out.append("      {%s, %s, %s, %s, %s},\n  };\n  return table;\n}\n\n" % (null["moneyUpSave"], a, a, a, a))
    for kind, k in sorted(kinds.items()):
        c = k["class"]
        out.append("const CannonKindTable& %s::Table() const { return CannonKindTables::%s(); }\n" % (c, c))
    out.append("\n}  // namespace game\n")
    return "".join(out)


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        kinds, null = parse(f.read())
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[2] if len(argv) == 3 else os.path.join(here, "..", "game", "towers", "kinds")
    write_sources(out_dir, (("Data_CannonKinds.h", header(kinds)), ("Data_CannonKinds.cpp", source(kinds, null))))
    print("%d kinds and the null kind written to %s" % (len(kinds), out_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
