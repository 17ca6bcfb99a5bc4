#!/usr/bin/env python3
"""Writes the carried character tables as constant C++ arrays.

The build runs this on data/GridStrokeTable.txt, FallbackStrokeTable.txt,
PronunciationElementLists.txt, StandardCharacterLevels.txt,
TraditionalFormTable.txt and PinyinTable.txt
and compiles what it writes into the program, so the lookups read read-only
data by code point and nothing is indexed when the program starts.

Layout: every character that a table holds gets a number from 1; a code point
finds its number in two steps (its page of 256 code points, then its place in
the page), and the number its facts. A reading is kept as the byte offset and
length of the character's readings in data/PinyinTable.txt, which the program
carries as it is.

Usage: tools/write_character_tables.py DATA_DIR OUTPUT.cpp
"""
import os
import sys

from generated_file import write_generated

ELEMENTS = "金木水火土"  # the numbers 1..5 of the facts, in the program's order
PAGE_BITS = 8
LAST_CODE_POINT = 0x3FFFF  # planes 0 to 3, where every Chinese character lies


def characters_with_values(table, value_end):
    """Entries "character value" one after another; value_end(text, start)
    gives where the value ends and where the next entry starts. The first
    entry of a character is the one in force."""
    facts = {}
    position = 0
    while position < len(table) and table[position] != "\n":
        character = table[position]
        value_stop, next_entry = value_end(table, position + 1)
        facts.setdefault(character, table[position + 1:value_stop])
        position = next_entry
    return facts


def grid_strokes(text):
    # "啊11 阿13 哎 9 …": two characters of count, then a space.
    counts = characters_with_values(text, lambda t, start: (start + 2, start + 3))
    return {c: int(v) for c, v in counts.items()}


def written_strokes(text):
    # "啊10,阿7,…": the count up to a comma.
    def end(t, start):
        comma = t.find(",", start)
        comma = len(t) if comma < 0 else comma
        return comma, comma + 1
    return {c: int(v) for c, v in characters_with_values(text, end).items()}


def keyed_runs(text, value_of_key):
    """Lines "key run": each character of the run gets the value of the key;
    a character in several runs takes the last one's."""
    facts = {}
    for line in text.split("\n"):
        key, space, run = line.partition(" ")
        if not space:
            continue
        for character in run:
            facts[character] = value_of_key(key)
    return facts


def traditional_forms(text):
    # "万萬与與…": each character followed by its traditional form.
    pairs = text.rstrip("\n")
    forms = {}
    for i in range(0, len(pairs) - 1, 2):
        forms.setdefault(pairs[i], ord(pairs[i + 1]))
    return forms


def readings(data):
    """Byte offset and length of each character's readings ("zhāng,zhàng,")
    in the UTF-8 bytes of the pinyin table: from after the character to the
    next character at U+2000 or above (lead byte 0xE2 and up), which begins
    the next entry, or to the line break that ends the table."""
    def size(lead):
        return 1 if lead < 0x80 else 2 if lead < 0xE0 else 3 if lead < 0xF0 else 4
    facts = {}
    position = 0
    while position < len(data) and data[position] != 0x0A:
        key_size = size(data[position])
        character = data[position:position + key_size].decode("utf-8")
        end = position + key_size
        while end < len(data) and data[end] != 0x0A and data[end] < 0xE2:
            end += size(data[end])
        end = min(end, len(data))
        facts.setdefault(character, (position + key_size, end - position - key_size))
        position = end
    return facts


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: write_character_tables.py DATA_DIR OUTPUT.cpp")
    data_dir, output = sys.argv[1], sys.argv[2]

    def read(name):
        with open(os.path.join(data_dir, name), "rb") as table:
            return table.read()

    grid = grid_strokes(read("GridStrokeTable.txt").decode("utf-8"))
    written = written_strokes(read("FallbackStrokeTable.txt").decode("utf-8"))
    # "土 又一乙…": an element's characters; "1 一乙二…": a level's.
    element = keyed_runs(read("PronunciationElementLists.txt").decode("utf-8"), lambda key: ELEMENTS.index(key) + 1)
    traditional = traditional_forms(read("TraditionalFormTable.txt").decode("utf-8"))
    level = keyed_runs(read("StandardCharacterLevels.txt").decode("utf-8"), int)
    reading = readings(read("PinyinTable.txt"))
    for name, counts in (("grid", grid), ("written", written)):
        bad = [c for c, n in counts.items() if not 1 <= n <= 255]
        if bad:
            sys.exit(f"{name} stroke counts outside 1..255: {bad[:5]}")

    characters = sorted(set(grid) | set(written) | set(element) | set(traditional) | set(reading) | set(level), key=ord)
    if any(ord(c) > LAST_CODE_POINT for c in characters) or len(characters) >= 0xFFFF:
        sys.exit("a character lies beyond the pages the tables cover")
    number_of = {c: n + 1 for n, c in enumerate(characters)}
    pages = [[0] * (1 << PAGE_BITS)]  # page 0: no character
    page_of = [0] * ((LAST_CODE_POINT >> PAGE_BITS) + 1)
    for c in characters:
        top = ord(c) >> PAGE_BITS
        if page_of[top] == 0:
            page_of[top] = len(pages)
            pages.append([0] * (1 << PAGE_BITS))
        pages[page_of[top]][ord(c) & ((1 << PAGE_BITS) - 1)] = number_of[c]

    lines = [
        "// Written at build time by tools/write_character_tables.py from the",
        "// carried character tables in data/. Not to be edited.",
        '#include "lookups/CharacterTables.h"',
        "",
        "namespace velorin::tables::written {",
        "",
        f"const std::uint16_t kPageOf[{len(page_of)}] = {{",
    ]
    for start in range(0, len(page_of), 32):
        lines.append("    " + ", ".join(str(p) for p in page_of[start:start + 32]) + ",")
    lines += ["};", "", f"const std::uint16_t kNumberInPage[{len(pages)}][{1 << PAGE_BITS}] = {{"]
    for page in pages:
        lines.append("    {" + ",".join(str(n) for n in page) + "},")
    lines += ["};", "", f"const CharacterFacts kFacts[{len(characters) + 1}] = {{", "    {},"]
    for c in characters:
        offset, length = reading.get(c, (0, 0))
        lines.append(f"    {{{grid.get(c, 0)}, {written.get(c, 0)}, {element.get(c, 0)}, {level.get(c, 0)}, "
                     f"{traditional.get(c, 0):#x}, {offset}, {length}}},")
    lines += [
        "};",
        "",
        "}  // namespace velorin::tables::written",
    ]
    write_generated(output, lines)


if __name__ == "__main__":
    main()
