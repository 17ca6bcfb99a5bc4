#!/usr/bin/env python3
"""Writes data/EquivalentIdeographs.txt: every CJK radical and stroke with the
unified ideograph it stands for, one pair a line ("⺒ 巳"), in code order, and
the few marks that CJK fonts draw with the glyph of a mark the report writes.

Source: EquivalentUnifiedIdeograph.txt of the Unicode Character Database, in
the Debian package unicode-data (/usr/share/unicode).

Usage: tools/write_equivalent_ideographs.py [--unicode DIR] [--output FILE]
"""
import argparse
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# Marks of the report (the full-width tilde of "12月22日～1月20日") whose glyph
# CJK fonts also give to a mark of a lower code point (the wave dash 〜).
SAME_GLYPH_MARKS = [("\u301c", "\uff5e")]


def pairs(source):
    for line in source:
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        codes, ideograph = (part.strip() for part in line.split(";"))
        first, _, last = codes.partition("..")
        for code in range(int(first, 16), int(last or first, 16) + 1):
            yield chr(code), chr(int(ideograph, 16))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--unicode", default="/usr/share/unicode")
    parser.add_argument("--output", default=os.path.join(ROOT, "data", "EquivalentIdeographs.txt"))
    arguments = parser.parse_args()
    with open(os.path.join(arguments.unicode, "EquivalentUnifiedIdeograph.txt"), encoding="utf-8") as source:
        lines = sorted(f"{shown} {written}\n" for shown, written in [*pairs(source), *SAME_GLYPH_MARKS])
    with open(arguments.output, "w", encoding="utf-8", newline="\n") as output:
        output.writelines(lines)


if __name__ == "__main__":
    main()
