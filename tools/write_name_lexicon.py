#!/usr/bin/env python3
"""Writes the name lexicon data/NameLexicon.txt from tools/content/name_lexicon/*.txt.

The lexicon holds given names that parents give today, each with the sex it
suits and what it means, written by us. The source files keep one name a line,
fields separated by tabs:

  given name TAB 男|女|通 TAB 寓意 (MEANING_LENGTH characters) [TAB book]

where the book, when given, is one of BOOKS: the pair stands in a line of it.
Lines starting with "#" and blank lines are ignored.

The script refuses (and lists every problem, with file and line):
  - a line of another shape, a sex or book it does not know, a meaning too
    short or too long or with blanks around it;
  - a given name of other than one or two characters, or a character that is
    not in the name-character knowledge (data/CharacterKnowledge.txt) with a
    meaning, outside the 通用规范汉字表 (data/StandardCharacterLevels.txt), or
    without a stroke count and an element (data/GridStrokeTable.txt,
    data/PronunciationElementLists.txt);
  - a name whose sex disagrees with a character the knowledge gives to one
    sex (a 女 character in a 男 or 通 name);
  - a name written twice in one file.
A name written in two files is kept once, with the first file's meaning (files
in name order); when the files give it different sexes it suits both (通).

It writes one name a line in code-point order, fields separated by tabs:
given name, sex, meaning and, when there is one, the book.

Usage: tools/write_name_lexicon.py [--output DIR] [--counts]
"""
import re
import argparse
import glob
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
SOURCES = os.path.join(ROOT, "tools", "content", "name_lexicon")
OUTPUT_NAME = "NameLexicon.txt"

SEXES = ("男", "女", "通")
EITHER = "通"
BOOKS = ("诗经", "楚辞", "论语", "孟子", "大学", "中庸", "唐诗", "宋词")
NAME_LENGTHS = (1, 2)
MEANING_LENGTH = (8, 40)  # in characters


def read_knowledge():
    """character -> the sex it suits, for every character with a meaning."""
    sexes = {}
    with open(os.path.join(DATA, "CharacterKnowledge.txt"), encoding="utf-8") as source:
        for line in source:
            character, meaning, sex = line.rstrip("\n").split("\t")[:3]
            if meaning:
                sexes[character] = sex
    return sexes


def read_standard_characters():
    characters = set()
    with open(os.path.join(DATA, "StandardCharacterLevels.txt"), encoding="utf-8") as source:
        for line in source:
            characters.update(line.rstrip("\n").split(" ", 1)[1])
    return characters


def read_scorable_characters():
    """The characters with a grid stroke count and an element by pronunciation."""
    with open(os.path.join(DATA, "GridStrokeTable.txt"), encoding="utf-8") as source:
        strokes = source.read().rstrip("\n")
    # Entries of three characters: the character, its count right-aligned in two.
    counted = {strokes[i] for i in range(0, len(strokes) - 2, 4) if strokes[i + 1:i + 3].strip() not in ("", "0")}
    with open(os.path.join(DATA, "PronunciationElementLists.txt"), encoding="utf-8") as source:
        with_element = {c for line in source for c in line.rstrip("\n").split(" ", 1)[1]}
    return counted & with_element


class Problems:
    def __init__(self):
        self.lines = []

    def add(self, where, text):
        self.lines.append(f"{where}: {text}")


def character_problems(name, sex, knowledge, standard, scorable):
    for character in name:
        if character not in knowledge:
            yield f"{character} has no meaning in CharacterKnowledge.txt"
            continue
        if character not in standard:
            yield f"{character} is not in the 通用规范汉字表"
        if character not in scorable:
            yield f"{character} has no stroke count or element"
        suited = knowledge[character]
        if suited != EITHER and suited != sex:
            yield f"{character} suits {suited} only, the name is {sex}"


def read_source(path, knowledge, standard, scorable, problems):
    """{given name: (sex, meaning, book)} of one file, in the order written."""
    names = {}
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, start=1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            where = f"{os.path.basename(path)}:{number}"
            fields = line.split("\t")
            if len(fields) not in (3, 4):
                problems.add(where, "expected a given name, a sex, a meaning and perhaps a book, separated by tabs")
                continue
            name, sex, meaning = fields[:3]
            book = fields[3] if len(fields) == 4 else ""
            found = []
            if not NAME_LENGTHS[0] <= len(name) <= NAME_LENGTHS[-1] or name != name.strip():
                found.append(f"the given name \"{name}\" has {len(name)} characters")
            if sex not in SEXES:
                found.append(f"sex \"{sex}\" is not one of {'/'.join(SEXES)}")
            if meaning != meaning.strip() or not MEANING_LENGTH[0] <= len(meaning) <= MEANING_LENGTH[1]:
                found.append(f"the meaning has {len(meaning)} characters (or blanks around it), "
                             f"not {MEANING_LENGTH[0]}..{MEANING_LENGTH[1]}")
            if len(fields) == 4 and book not in BOOKS:
                found.append(f"book \"{book}\" is not one of {' '.join(BOOKS)}")
            if sex in SEXES:
                found.extend(character_problems(name, sex, knowledge, standard, scorable))
            if name in names:
                found.append(f"{name} is written twice")
            for text in found:
                problems.add(where, f"{name}: {text}")
            if not found:
                names[name] = (sex, meaning, book)
    return names


# A meaning that speaks of the child as 他 or 她 (他人 is anyone).
GENDERED_MEANING = re.compile("[他她](?!人)")


def merged(files):
    """The names of all files: the first file's meaning and book; 通 where files disagree on the sex.

    A name that suits both keeps a meaning that says neither 他 nor 她 when a
    file has one."""
    lexicon = {}
    for names in files:
        for name, (sex, meaning, book) in names.items():
            if name not in lexicon:
                lexicon[name] = (sex, meaning, book)
                continue
            kept_sex, kept_meaning, kept_book = lexicon[name]
            merged_sex = kept_sex if kept_sex == sex else EITHER
            if merged_sex == EITHER and GENDERED_MEANING.search(kept_meaning) and not GENDERED_MEANING.search(meaning):
                kept_meaning = meaning
            lexicon[name] = (merged_sex, kept_meaning, kept_book or book)
    return lexicon


def lexicon_text(lexicon):
    lines = []
    for name in sorted(lexicon):
        sex, meaning, book = lexicon[name]
        lines.append("\t".join([name, sex, meaning] + ([book] if book else [])))
    return "".join(line + "\n" for line in lines)


def counts_text(lexicon):
    """How many names there are of each length, and how many suit boys and girls."""
    def count(length, sexes):
        return sum(1 for name, (sex, _, _) in lexicon.items() if len(name) == length and sex in sexes)
    return "\n".join(f"{length} 字: {count(length, SEXES)}, 男 {count(length, ('男', EITHER))}, "
                     f"女 {count(length, ('女', EITHER))}" for length in NAME_LENGTHS)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", default=DATA)
    parser.add_argument("--counts", action="store_true", help="print the counts of names by length and sex")
    arguments = parser.parse_args()

    knowledge = read_knowledge()
    standard = read_standard_characters()
    scorable = read_scorable_characters()
    problems = Problems()
    files = [read_source(path, knowledge, standard, scorable, problems)
             for path in sorted(glob.glob(os.path.join(SOURCES, "*.txt")))]
    if problems.lines:
        sys.exit("\n".join(problems.lines))
    lexicon = merged(files)
    with open(os.path.join(arguments.output, OUTPUT_NAME), "w", encoding="utf-8", newline="\n") as target:
        target.write(lexicon_text(lexicon))
    if arguments.counts:
        print(counts_text(lexicon))


if __name__ == "__main__":
    main()
