#!/usr/bin/env python3
"""Writes the game's built-in text table as C++ from the design document.

Usage: python3 tools/make_text_table.py DESIGN.md [OUTPUT_DIR]

DESIGN.md is the design document that holds the "Text table" section; OUTPUT_DIR defaults
to game/presentation/text next to this script's folder. Two files are written there:
TexTable.h and TexTable.cpp. Correct a text in the document and run this again; never edit
the generated files by hand.
"""

import os
import re
import shutil
import subprocess
import sys

# Cells the document leaves to us; everything else is read from the document.
OWN_ENGLISH = {"NameMapNewItem": "New Item"}

QUOTED = re.compile(r'"([^"]*)"')


def fail(message):
    sys.stderr.write("make_text_table: " + message + "\n")
    sys.exit(1)


def section(text, title):
    lines = text.split("\n")
    start = None
    for i, line in enumerate(lines):
        if re.match(r"^# .*: " + re.escape(title) + r"\s*$", line):
            start = i
            break
    if start is None:
        fail('no section titled "%s"' % title)
    end = len(lines)
    for i in range(start + 1, len(lines)):
        if lines[i].startswith("# "):
            end = i
            break
    return lines[start:end]


def unescape(s):
    return s.replace("\\n", "\n")


def table_after(lines, header):
    """Rows (lists of raw cells) of the markdown table whose header line is `header`."""
    for i, line in enumerate(lines):
        if line.strip() == header:
            rows = []
            for row in lines[i + 2:]:
                if not row.startswith("|"):
                    break
                rows.append([c.strip() for c in row.strip().strip("|").split("|")])
            return rows
    fail("no table with header " + header)


def quoted_run(s):
    """The run of quoted texts at the start of s, separated by ', '."""
    out = []
    pos = 0
    while True:
        m = QUOTED.match(s, pos)
        if not m:
            break
        out.append(m.group(1))
        pos = m.end()
        if s.startswith(", ", pos) and s.startswith('"', pos + 2):
            pos += 2
        else:
            break
    return out


def run_after(lines, prefix, marker):
    """Quoted run that follows `marker` on the bullet line starting with `prefix`."""
    for line in lines:
        if line.startswith(prefix):
            at = line.find(marker)
            if at < 0:
                fail("marker %r not on line %r" % (marker, prefix))
            rest = line[at + len(marker):]
            first = rest.find('"')
            run = quoted_run(rest[first:])
            if not run:
                fail("no texts after " + marker)
            return run, rest[first:]
    fail("no line starting " + prefix)


def one_quoted(cell, ident):
    m = re.fullmatch(r'"([^"]*)"', cell)
    if m:
        return unescape(m.group(1))
    if ident in OWN_ENGLISH:
        return OWN_ENGLISH[ident]
    fail("cell of %s is not a quoted text: %s" % (ident, cell))


def expand_ids(cell):
    m = re.fullmatch(r"`([A-Za-z]+)(\d+)` to `([A-Za-z]+)(\d+)`", cell)
    if m:
        return [m.group(1) + str(n) for n in range(int(m.group(2)), int(m.group(4)) + 1)]
    m = re.fullmatch(r"`(\w+)`", cell)
    if not m:
        fail("not an id: " + cell)
    return [m.group(1)]


def parse(doc):
    lines = section(doc, "Text table")
    body = "\n".join(lines)
    entries = []  # (id, [cells])
    index = {}

    def add(ident, cells):
        if ident in index:
            fail("id twice: " + ident)
        index[ident] = len(entries)
        entries.append((ident, cells))

    for cells in table_after(lines, "| Id | English |"):
        ident = expand_ids(cells[0])[0]
        add(ident, [one_quoted(cells[1], ident), "", ""])

    for cells in table_after(lines, "| Id | Cell 0 | Cell 1 |"):
        for ident in expand_ids(cells[0]):
            add(ident, [one_quoted(cells[1], ident), one_quoted(cells[2], ident)])

    m = re.search(r"`InforItem(\d+)` to `InforItem(\d+)`: three empty cells", body)
    if not m:
        fail("no empty item descriptions")
    for n in range(int(m.group(1)), int(m.group(2)) + 1):
        add("InforItem%d" % n, ["", "", ""])

    same = [l for l in lines if l.startswith("- Rows whose cells are the same text in all three languages:")]
    if len(same) != 1:
        fail("no rows that are the same in every language")
    for ident, text in re.findall(r'`(\w+)` \("([^"]*)"\)', same[0]):
        cells = entries[index[ident]][1]
        if cells[0] != text:
            fail("%s: %r differs from its English %r" % (ident, text, cells[0]))
        cells[1] = cells[2] = text

    for ident, text in re.findall(r'`(\w+)` returns its Russian cell "([^"]*)"', body):
        entries[index[ident]][1][2] = text
    for ident, text in re.findall(r'`(\w+)`[^`"]*?its Vietnamese cell is "([^"]*)"', body):
        entries[index[ident]][1][1] = text
    # A few cells are given where the document describes the screen that shows the text.
    for ident, english, text in re.findall(r'`Tex\.(\w+)` \([^;)]*; English "([^"]*)", Vietnamese "([^"]*)"', doc):
        if ident not in index:
            fail("%s: a cell for an id the table lacks" % ident)
        cells = entries[index[ident]][1]
        if cells[0] != english:
            fail("%s: %r differs from its English %r" % (ident, english, cells[0]))
        cells[1] = text

    # Lists.
    tips, rest = run_after(lines, "- `lisT`", "): ")
    tips = [[unescape(t), "", ""] for t in tips]
    for n, text in re.findall(r'the Vietnamese cell of tip (\d+) is "([^"]*)"', rest):
        tips[int(n) - 1][1] = text
    lists = {"lisT": tips}
    for name in ("lisPraisePerfect", "lisPraiseNormal", "lisPraiseBad"):
        run, _ = run_after(lines, "- `%s`" % name, ": ")
        lists[name] = [[unescape(t), "", ""] for t in run]

    m = re.search(r'internal power with name "([^"]*)" and description "([^"]*)"', body)
    if not m:
        fail("no internal power texts")
    power = [m.group(1), m.group(2)]
    skills = []
    for cells in table_after(lines, "| Hero | Skill 1 name | Skill 1 description | Skill 2 name | Skill 2 description |"):
        texts = [one_quoted(c, "skill") for c in cells[1:]]
        skills.append([power, texts[0:2], texts[2:4]])

    hero_names, _ = run_after(lines, "- `nameHero`", "in every language: ")
    land, rest = run_after(lines, "- `lisNameEnemyLand`", "land names ")
    m = re.search(r'followed by (\w+) entries "([^"]*)"', rest)
    if not m:
        fail("no filler enemy names")
    words = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8, "nine": 9}
    land += [m.group(2)] * words[m.group(1)]

    def name_range(kind):
        m = re.search(kind + r' names "([A-Z]+)(\d+)" to "([A-Z]+)(\d+)"', body)
        if not m:
            fail("no %s names" % kind)
        return [m.group(1) + str(n) for n in range(int(m.group(2)), int(m.group(4)) + 1)]

    m = re.search(r'`YouNeedWatchVideoToLoadWave`: a constant string "([^"]*)"', body)
    if not m:
        fail("no load-wave term")
    return {
        "entries": entries,
        "lists": lists,
        "skills": skills,
        "nameHero": hero_names,
        "land": land,
        "sea": name_range("sea"),
        "air": name_range("air"),
        "loadWave": m.group(1),
    }


def cpp(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def cells_cpp(cells):
    return "{" + ", ".join(cpp(c) for c in cells) + "}"


NOTE = "// Generated by tools/make_text_table.py from the design document; do not edit by hand.\n"


def header(t):
    out = [NOTE, "#pragma once\n\n#include <string>\n#include <vector>\n\nnamespace game {\n\n"]
    out.append("// The built-in cells of every text id, looked up through Tex::Tl on each call.\n")
    out.append("class TexTable {\n public:\n")
    for ident, _ in t["entries"]:
        out.append("  static std::string %s();\n" % ident)
    out.append("\n")
    for name in t["lists"]:
        out.append("  static std::vector<std::string> %s();\n" % name)
    out.append("  // Per hero (1 to 6): internal power, skill 1, skill 2; each a name and a description.\n")
    out.append("  static std::vector<std::vector<std::vector<std::string>>> lisInforSkillHero();\n\n")
    out.append("  // Fixed names, the same in every language.\n")
    out.append("  static const std::vector<std::string> nameHero;\n")
    out.append("  static const std::vector<std::string> lisNameEnemyLand;\n")
    out.append("  static const std::vector<std::string> lisNameEnemySea;\n")
    out.append("  static const std::vector<std::string> lisNameEnemyFly;\n")
    out.append("  // A term handed to the localisation package as it is; it has no cells.\n")
    out.append("  static constexpr const char* YouNeedWatchVideoToLoadWave = %s;\n" % cpp(t["loadWave"]))
    out.append("};\n\n}  // namespace game\n")
    return "".join(out)


def source(t):
    out = [NOTE, '#include "game/presentation/text/TexTable.h"\n\n#include "game/presentation/text/Tex.h"\n\n']
    out.append("namespace game {\n\n")
    for ident, cells in t["entries"]:
        out.append("std::string TexTable::%s() { return Tex::Tl(%s); }\n" % (ident, cells_cpp(cells)))
    for name, items in t["lists"].items():
        out.append("\nstd::vector<std::string> TexTable::%s() {\n  return {\n" % name)
        for cells in items:
            out.append("      Tex::Tl(%s),\n" % cells_cpp(cells))
        out.append("  };\n}\n")
    out.append("\nstd::vector<std::vector<std::vector<std::string>>> TexTable::lisInforSkillHero() {\n")
    out.append("  return {\n")
    for hero in t["skills"]:
        out.append("      {\n")
        for name, desc in hero:
            out.append("          {Tex::Tl({%s}), Tex::Tl({%s})},\n" % (cpp(name), cpp(desc)))
        out.append("      },\n")
    out.append("  };\n}\n\n")
    for field, key in (("nameHero", "nameHero"), ("lisNameEnemyLand", "land"), ("lisNameEnemySea", "sea"),
                       ("lisNameEnemyFly", "air")):
        out.append("const std::vector<std::string> TexTable::%s = {\n" % field)
        for s in t[key]:
            out.append("    %s,\n" % cpp(s))
        out.append("};\n")
    out.append("\n}  // namespace game\n")
    return "".join(out)


def write_sources(out_dir, files):
    """Writes (name, text) pairs into out_dir, formatted with the repository's style file when
    clang-format is installed."""
    written = []
    for name, text in files:
        written.append(os.path.join(out_dir, name))
        with open(written[-1], "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    formatter = shutil.which("clang-format")
    if formatter:
        subprocess.run([formatter, "-i"] + written, check=True)


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        table = parse(f.read())
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[2] if len(argv) == 3 else os.path.join(here, "..", "game", "presentation", "text")
    write_sources(out_dir, (("TexTable.h", header(table)), ("TexTable.cpp", source(table))))
    print("%d texts, %d lists written to %s" % (len(table["entries"]), len(table["lists"]) + 1, out_dir))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
