#!/usr/bin/env python3
"""Writes the name-character knowledge (data/CharacterKnowledge.txt) and the
levels of the 通用规范汉字表 (data/StandardCharacterLevels.txt).

The meanings and the sex each character suits are ours, kept readable in
tools/content/name_characters.txt, and so are the readings given names use,
in tools/content/name_readings.txt. This script checks them, adds each
character's level in the 通用规范汉字表 (Unihan kTGH) and its readings in
current use (Unihan kTGHZ2013 and kXHC1983) and the traditional form a name
means where it is not OpenCC's first (our tools/content/name_forms.txt,
checked against OpenCC's candidates), and writes:

  CharacterKnowledge.txt      one line per character, by code point:
                              character TAB meaning TAB sex TAB level TAB readings joined by ","
                              (the usual reading, kMandarin, first when it is among them;
                              then kTGHZ2013's and kXHC1983's in their order, without repeats)
                              TAB name readings joined by "," (the reading given names use
                              first; a second one when names really use both)
                              TAB the name form, or nothing where OpenCC's first candidate is
                              the form a name means
  StandardCharacterLevels.txt one line per level 1, 2, 3: the level, a space, its characters
                              in the order of the table

Usage: tools/write_character_knowledge.py [--output DIR] [--unicode DIR]
"""
import argparse
import os
import sys

from generate_tables import read_character_lines, read_name_forms, read_traditional_candidates, read_unihan

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "tools", "content", "name_characters.txt")
NAME_READINGS = os.path.join(ROOT, "tools", "content", "name_readings.txt")
NAME_FORMS = os.path.join(ROOT, "tools", "content", "name_forms.txt")

SEXES = ("男", "女", "通")
MEANING_LENGTH = (4, 24)  # in characters; the report lists the meanings side by side
# kTGH numbers the 8,105 characters of the table; the levels are consecutive runs.
LEVEL_ENDS = ((1, 3500), (2, 6500), (3, 8105))
READING_FIELDS = ("kTGHZ2013", "kXHC1983")
USUAL_READING_FIELD = "kMandarin"


def standard_numbers(unihan):
    """character -> its number in the 通用规范汉字表 (kTGH "2013:2073")."""
    return {character: int(value.split(":")[1]) for character, value in unihan["kTGH"].items()}


def level_of(number):
    return next(level for level, last in LEVEL_ENDS if number <= last)


def readings(unihan, character):
    """Readings in current use, the usual one first.

    The dictionaries list a character's readings by page ("page.position:reading[,reading…]"),
    which puts 万 mò before wàn; the report and the sound checks read the first one."""
    found = []
    for field in READING_FIELDS:
        for entry in unihan[field].get(character, "").split():
            for reading in entry.split(":", 1)[1].split(","):
                if reading not in found:
                    found.append(reading)
    usual = unihan[USUAL_READING_FIELD].get(character, "").split()
    if usual and usual[0] in found:
        found.remove(usual[0])
        found.insert(0, usual[0])
    return found


def read_source(path):
    """[(character, sex, meaning)] in the order written; exits on a malformed line."""
    entries = []
    for where, (character, sex, meaning) in read_character_lines(path, (3,), "a character, a sex and a meaning"):
        if sex not in SEXES:
            sys.exit(f"{where}: {character} has sex {sex}, not one of {'/'.join(SEXES)}")
        if not MEANING_LENGTH[0] <= len(meaning) <= MEANING_LENGTH[1]:
            sys.exit(f"{where}: the meaning of {character} has {len(meaning)} characters, "
                     f"not {MEANING_LENGTH[0]}..{MEANING_LENGTH[1]}")
        entries.append((character, sex, meaning))
    return entries


def read_name_readings(path):
    """{character: [reading used in names, second reading names also use]}; exits on a malformed line."""
    found = {}
    for where, (character, *name_readings) in read_character_lines(path, (2, 3),
                                                                   "a character and one or two readings"):
        if len(set(name_readings)) != len(name_readings):
            sys.exit(f"{where}: {character} has the same reading twice")
        found[character] = name_readings
    return found


def name_readings_of(character, character_readings, name_readings):
    """The readings given names use: those written for the character, else its usual one.

    A written reading must be one the character has in current use."""
    written = name_readings.get(character)
    if written is None:
        return character_readings[:1]
    for reading in written:
        if reading not in character_readings:
            sys.exit(f"{os.path.basename(NAME_READINGS)}: {character} {reading} is none of its readings "
                     f"in current use ({','.join(character_readings)})")
    return written


def knowledge_lines(entries, numbers, unihan, name_readings, name_forms):
    lines = []
    known = {character for character, _, _ in entries}
    for character in name_readings:
        if character not in known:
            sys.exit(f"{os.path.basename(NAME_READINGS)}: {character} has no meaning in "
                     f"{os.path.basename(SOURCE)}")
    for character, sex, meaning in sorted(entries):
        if character not in numbers:
            sys.exit(f"{character} is not in the 通用规范汉字表")
        character_readings = readings(unihan, character)
        if not character_readings:
            sys.exit(f"{character} has no reading in {' or '.join(READING_FIELDS)}")
        lines.append("\t".join([character, meaning, sex, str(level_of(numbers[character])),
                                ",".join(character_readings),
                                ",".join(name_readings_of(character, character_readings, name_readings)),
                                name_forms.get(character, "")]))
    return "".join(line + "\n" for line in lines)


def level_lines(numbers):
    by_number = sorted(numbers, key=numbers.get)
    return "".join(f"{level} " + "".join(c for c in by_number if level_of(numbers[c]) == level) + "\n"
                   for level, _ in LEVEL_ENDS)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", default=os.path.join(ROOT, "data"))
    parser.add_argument("--unicode", default="/usr/share/unicode")
    parser.add_argument("--opencc", default="/usr/share/opencc/STCharacters.ocd2")
    arguments = parser.parse_args()

    unihan = read_unihan(arguments.unicode, ("kTGH", USUAL_READING_FIELD) + READING_FIELDS)
    numbers = standard_numbers(unihan)
    outputs = {
        "CharacterKnowledge.txt": knowledge_lines(read_source(SOURCE), numbers, unihan,
                                                  read_name_readings(NAME_READINGS),
                                                  read_name_forms(NAME_FORMS,
                                                                  read_traditional_candidates(arguments.opencc))),
        "StandardCharacterLevels.txt": level_lines(numbers),
    }
    for name, text in outputs.items():
        with open(os.path.join(arguments.output, name), "w", encoding="utf-8", newline="\n") as target:
            target.write(text)


if __name__ == "__main__":
    main()
