#!/usr/bin/env python3
"""Writes carried text tables as constant C++ arrays.

The build runs this on data/NameLexicon.txt, data/CharacterKnowledge.txt,
data/SurnameTable.txt, data/SurnameStrokeTable.txt and data/Number81Table.txt
and compiles what it writes into the program: the lexicon, the name-character
knowledge and the surname table become arrays sorted by their keys (found by
binary search), the 81-number table an array by number, their texts string
literals, so nothing is read into containers when the
program starts and nothing is freed when it ends. It reads each text as the
program's readers of the same text do (the tests compare both).

Usage: tools/write_text_tables.py DATA_DIR OUTPUT_DIR
"""
import os
import sys

from generated_file import write_generated

SEXES = {"男": "SuitedSex::Boy", "女": "SuitedSex::Girl", "通": "SuitedSex::Either"}
HEADER = "// Written at build time by tools/write_text_tables.py from data/{source}. Not to be edited."


def literal(text):
    """A C++ string literal of the text (UTF-8, as the sources are compiled)."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return f'"{escaped}"'


def leading_integer(text):
    """The number at the start of a field, as text::TextToInteger reads the tables' plain numbers."""
    text = text.lstrip(" ")
    sign = -1 if text[:1] == "-" else 1
    if text[:1] in ("-", "+"):
        text = text[1:]
    digits = len(text) - len(text.lstrip("0123456789"))
    return sign * int(text[:digits]) if digits else 0


def utf8_order(text):
    return text.encode("utf-8")


def name_lexicon(text):
    """Lines "given name TAB sex TAB meaning [TAB book]", sorted by given name (stably)."""
    names = []
    for line in text.split("\n"):
        fields = line.split("\t")
        if not 3 <= len(fields) <= 4 or not fields[0] or not fields[2] or fields[1] not in SEXES:
            continue
        names.append((fields[0], SEXES[fields[1]], fields[2], fields[3] if len(fields) == 4 else ""))
    names.sort(key=lambda name: utf8_order(name[0]))
    out = [HEADER.format(source="NameLexicon.txt"), '#include "lookups/NameLexicon.h"', "",
           "namespace velorin::lexicon {", "", "namespace {", "",
           f"constexpr LexiconName kNames[{max(len(names), 1)}] = {{"]
    out += [f"    {{{literal(given)}, {sex}, {literal(meaning)}, {literal(book)}}},"
            for given, sex, meaning, book in names] or ["    {},"]
    out += ["};", "", "}  // namespace", "",
            f"constinit const std::span<const LexiconName> kCarried(kNames, {len(names)});", "",
            "}  // namespace velorin::lexicon"]
    return out


def character_knowledge(text):
    """Lines of at least six fields: character, meaning, sex, level, readings
    and name readings joined by ",", the form a name means. The first line of
    a character is the one in force; a key that is not one character is never
    asked for."""
    entries = {}
    for line in text.split("\n"):
        fields = line.split("\t")
        if len(fields) < 6 or len(fields[0]) != 1:
            continue
        entries.setdefault(fields[0], fields)
    readings = []
    rows = []
    for character in sorted(entries, key=utf8_order):
        fields = entries[character]
        spans = []
        for joined in (fields[4], fields[5]):
            pieces = joined.split(",")
            spans.append(f"std::span(kReadings + {len(readings)}, {len(pieces)})")
            readings += pieces
        sex = SEXES.get(fields[2], "SuitedSex::Either")
        name_form = fields[6] if len(fields) > 6 else ""
        rows.append(f"    {{{literal(character)}, {{{literal(fields[1])}, {sex}, {leading_integer(fields[3])}, "
                    f"{spans[0]}, {spans[1]}, {literal(name_form)}}}}},")
    out = [HEADER.format(source="CharacterKnowledge.txt"), '#include "lookups/CharacterKnowledge.h"', "",
           "namespace velorin::knowledge {", "", "namespace {", "",
           f"constexpr std::string_view kReadings[{max(len(readings), 1)}] = {{"]
    for start in range(0, len(readings), 12):
        out.append("    " + ", ".join(literal(r) for r in readings[start:start + 12]) + ",")
    out += ["};", "", f"constexpr Entry kEntries[{max(len(rows), 1)}] = {{"]
    out += rows or ["    {},"]
    out += ["};", "", "}  // namespace", "",
            f"constinit const std::span<const Entry> kCarried(kEntries, {len(rows)});", "",
            "}  // namespace velorin::knowledge"]
    return out


def two_digit_counts(text):
    """"趙14 錢16 李 7 …": a character, its count in two characters, a space; the first entry of a character holds."""
    counts = {}
    position = 0
    while position < len(text) and text[position] != "\n":
        counts.setdefault(text[position], leading_integer(text[position + 1:position + 3]))
        position += 4
    return counts


def surname_table(text, stroke_text):
    """Lines "欧阳 歐陽 ōu yáng": simplified, written, one reading per character.
    Each written character is counted by the surname stroke table (-1 where
    it lacks one). A surname is found by its simplified or its written form,
    the simplified forms first: a written form never shadows another surname."""
    strokes = two_digit_counts(stroke_text)
    entries = []
    for line in text.split("\n"):
        words = [word for word in line.split(" ") if word]
        if len(words) >= 3:
            entries.append(words)
    readings, counts, rows = [], [], []
    for words in entries:
        written = words[1]
        rows.append(f"    {{{literal(words[0])}, {literal(written)}, "
                    f"std::span(kReadings + {len(readings)}, {len(words) - 2}), "
                    f"std::span(kStrokes + {len(counts)}, {len(written)})}},")
        readings += words[2:]
        counts += [strokes.get(character, -1) for character in written]
    forms = {}
    for number, words in enumerate(entries):
        forms.setdefault(words[0], number)
    for number, words in enumerate(entries):
        forms.setdefault(words[1], number)
    out = [HEADER.format(source="SurnameTable.txt and SurnameStrokeTable.txt"),
           '#include "lookups/SurnameTable.h"', "", "namespace velorin::surnames {", "", "namespace {", "",
           f"constexpr std::string_view kReadings[{max(len(readings), 1)}] = {{"]
    for start in range(0, len(readings), 12):
        out.append("    " + ", ".join(literal(r) for r in readings[start:start + 12]) + ",")
    out += ["};", "", f"constexpr int kStrokes[{max(len(counts), 1)}] = {{"]
    for start in range(0, len(counts), 24):
        out.append("    " + ", ".join(str(c) for c in counts[start:start + 24]) + ",")
    out += ["};", "", f"constexpr SurnameEntry kEntries[{max(len(rows), 1)}] = {{"]
    out += rows or ["    {},"]
    out += ["};", "", f"constexpr Form kForms[{max(len(forms), 1)}] = {{"]
    out += [f"    {{{literal(form)}, kEntries + {forms[form]}}}," for form in sorted(forms, key=utf8_order)] or ["    {},"]
    out += ["};", "", "}  // namespace", "",
            f"constinit const std::span<const Form> kCarriedForms(kForms, {len(forms)});", "",
            "}  // namespace velorin::surnames"]
    return out


def number81_table(text):
    """Rows joined by "*******", the six cells of a row by "---"; no row after a
    separator that ends the text, and a row of fewer cells has empty ones."""
    def pieces(text, separator):
        parts = text.split(separator) if text else []
        return parts[:-1] if parts and not parts[-1] else parts
    rows = [(pieces(row, "---") + [""] * 6)[:6] for row in pieces(text, "*******")]
    out = [HEADER.format(source="Number81Table.txt"), '#include "lookups/Number81Table.h"', "",
           "namespace velorin::number81 {", "", "namespace {", "",
           f"constexpr Number81Table::Row kRows[{max(len(rows), 1)}] = {{"]
    for row in rows:
        out.append("    {" + ",\n     ".join(literal(cell) for cell in row) + "},")
    out += ["};", "", "}  // namespace", "",
            f"constinit const std::span<const Number81Table::Row> kCarried(kRows, {len(rows)});", "",
            "}  // namespace velorin::number81"]
    return out


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: write_text_tables.py DATA_DIR OUTPUT_DIR")
    data_dir, output_dir = sys.argv[1], sys.argv[2]

    def read(name):
        with open(os.path.join(data_dir, name), encoding="utf-8") as table:
            return table.read()

    os.makedirs(output_dir, exist_ok=True)
    write_generated(os.path.join(output_dir, "NameLexiconTable.cpp"), name_lexicon(read("NameLexicon.txt")))
    write_generated(os.path.join(output_dir, "CharacterKnowledgeTable.cpp"), character_knowledge(read("CharacterKnowledge.txt")))
    write_generated(os.path.join(output_dir, "Number81Table.cpp"), number81_table(read("Number81Table.txt")))
    write_generated(os.path.join(output_dir, "SurnameTables.cpp"),
          surname_table(read("SurnameTable.txt"), read("SurnameStrokeTable.txt")))


if __name__ == "__main__":
    main()
