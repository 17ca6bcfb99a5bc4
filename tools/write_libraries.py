#!/usr/bin/env python3
"""Writes the character libraries data/zm.fne (boys) and data/zw.fne (girls).

A library holds every character of the name-character knowledge
(data/CharacterKnowledge.txt, written by tools/write_character_knowledge.py)
that suits its sex (男 or 通 for boys, 女 or 通 for girls) and is not listed in
tools/libraries/left_out.txt (obscure, half of a word, gloomy, flippant, plain,
unflattering for girls, dated, mostly a surname). Every level of the
通用规范汉字表 registers; level 3 is where many name characters stand. The
program reads one character per line in GBK with "\\r\\n" line breaks, which is
what this script writes, in the order of the knowledge file.

It refuses a library under LIBRARY_MINIMUM characters, one in which an element
(by the carried PronunciationElementLists.txt) falls under ELEMENT_MINIMUM of
the characters (the generator must be able to supply any element a birth chart
lacks), and a left-out character the knowledge does not hold (a typing slip).

Usage: tools/write_libraries.py [--output DIR]
"""
import argparse
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
LEFT_OUT = os.path.join(ROOT, "tools", "libraries", "left_out.txt")

LIBRARIES = {"zm.fne": {"男", "通"}, "zw.fne": {"女", "通"}}
LIBRARY_MINIMUM = 500
ELEMENT_MINIMUM = 0.12
ELEMENTS = "金木水火土"


def read_knowledge():
    """[(character, sex)] in the order of the knowledge file."""
    entries = []
    with open(os.path.join(DATA, "CharacterKnowledge.txt"), encoding="utf-8") as source:
        for line in source:
            character, _meaning, sex = line.rstrip("\n").split("\t")[:3]
            entries.append((character, sex))
    return entries


def read_left_out():
    left_out = set()
    with open(LEFT_OUT, encoding="utf-8") as source:
        for line in source:
            if line.startswith("#"):
                continue
            for character in line.strip():
                if character in left_out:
                    sys.exit(f"left_out.txt: {character} is listed twice")
                left_out.add(character)
    return left_out


def read_elements():
    elements = {}
    with open(os.path.join(DATA, "PronunciationElementLists.txt"), encoding="utf-8") as source:
        for line in source:
            element, characters = line.rstrip("\n").split(" ", 1)
            elements.update((character, element) for character in characters)
    return elements


def checked(name, characters, elements):
    if len(characters) < LIBRARY_MINIMUM:
        sys.exit(f"{name}: {len(characters)} characters, fewer than {LIBRARY_MINIMUM}")
    for element in ELEMENTS:
        count = sum(1 for character in characters if elements.get(character) == element)
        if count < ELEMENT_MINIMUM * len(characters):
            sys.exit(f"{name}: {count} of {len(characters)} characters are {element}, "
                     f"fewer than {ELEMENT_MINIMUM:.0%}")
    return characters


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", default=DATA)
    arguments = parser.parse_args()

    knowledge = read_knowledge()
    left_out = read_left_out()
    unknown = left_out - {character for character, _ in knowledge}
    if unknown:
        sys.exit(f"left_out.txt: no meaning is written for {''.join(sorted(unknown))}")
    elements = read_elements()
    for name, sexes in LIBRARIES.items():
        characters = checked(name, [character for character, sex in knowledge
                                    if sex in sexes and character not in left_out], elements)
        text = "".join(character + "\r\n" for character in characters)
        with open(os.path.join(arguments.output, name), "wb") as target:
            target.write(text.encode("gbk"))


if __name__ == "__main__":
    main()
