#!/usr/bin/env python3
"""Writes the carried source index as constant C++ arrays.

The build runs this on data/ClassicalSourceIndex.txt and compiles what it
writes into the program, so finding the sources of a name reads read-only
data: nothing is cut into lines when the program starts and nothing is freed
when it ends.

It reads the index as ClassicalSourceIndex reads a text (see
evaluation/ClassicalSources.h), and writes the same tables: the works, the
lines, the keys sorted by their bytes with the numbers of their lines (only
numbers that point at a line of a work), and the keys that names leave out
with the sex they are left out for. Every text is kept as the byte offset and
length of its place in the index, which the program carries as it is.

Usage: tools/write_source_index_tables.py INDEX.txt OUTPUT.cpp
"""
import sys

from generated_file import write_generated

BLOCKS = {"[篇目]": "works", "[诗句]": "lines", "[出处]": "keys", "[不取名]": "left_out"}
# The sex a key is left out of names for, as the program names it: Either is both.
SEXES = {"男": "SuitedSex::Boy", "女": "SuitedSex::Girl", "": "SuitedSex::Either"}


def leading_integer(field):
    """The number at the start of a field as text::TextToInteger reads the
    index's plain ASCII numbers: an optional sign, then digits."""
    text = field.lstrip(b" \t")
    sign = -1 if text[:1] == b"-" else 1
    if text[:1] in (b"-", b"+"):
        text = text[1:]
    digits = len(text) - len(text.lstrip(b"0123456789"))
    return sign * int(text[:digits]) if digits else 0


def read_index(data):
    """The index's tables, every text a (offset, size) of data."""
    tables = {"works": [], "lines": [], "keys": [], "left_out": []}
    block = None
    position = 0
    while position < len(data):
        end = data.find(b"\n", position)
        end = len(data) if end < 0 else end
        line, start = data[position:end], position
        position = end + 1
        header = line.decode("utf-8", "replace")
        if header in BLOCKS:
            block = BLOCKS[header]
            continue
        if line.startswith(b"#") or block is None:
            continue

        def fields(count):
            """At most count fields separated by tabs, as spans; the last keeps any further tabs."""
            spans, at = [], start
            while len(spans) + 1 < count:
                tab = data.find(b"\t", at, end)
                if tab < 0:
                    break
                spans.append((at, tab - at))
                at = tab + 1
            spans.append((at, end - at))
            return spans

        if block == "works":
            spans = fields(3)
            if len(spans) == 3:
                tables["works"].append(spans)
        elif block == "lines":
            spans = fields(2)
            if len(spans) == 2:
                number = data[spans[0][0]:spans[0][0] + spans[0][1]]
                tables["lines"].append((leading_integer(number), spans[1]))
        elif block == "keys":
            spans = fields(2)
            if len(spans) == 2:
                tables["keys"].append(spans)
        elif block == "left_out":
            spans = fields(2)
            sex = data[spans[1][0]:spans[1][0] + spans[1][1]].decode("utf-8") if len(spans) == 2 else ""
            if spans[0][1] > 0 and sex in SEXES:
                tables["left_out"].append((spans[0], SEXES[sex]))
    return tables


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: write_source_index_tables.py INDEX.txt OUTPUT.cpp")
    with open(sys.argv[1], "rb") as index:
        data = index.read()
    output = sys.argv[2]
    tables = read_index(data)
    if len(data) >= 1 << 32:
        sys.exit("the index is too large for 32-bit offsets")

    def text_of(span):
        return data[span[0]:span[0] + span[1]]

    works, lines = tables["works"], tables["lines"]
    keys = sorted(tables["keys"], key=lambda key: text_of(key[0]))
    left_out = sorted(tables["left_out"], key=lambda entry: text_of(entry[0]))
    line_numbers, key_rows = [], []
    for key, numbers in keys:
        first = len(line_numbers)
        for word in text_of(numbers).split(b" "):
            if not word:
                continue
            number = leading_integer(word)
            if 0 <= number < len(lines) and 0 <= lines[number][0] < len(works):
                line_numbers.append(number)
        key_rows.append((key, first, len(line_numbers) - first))

    def span(s):
        return f"{{{s[0]}, {s[1]}}}"

    out = [
        "// Written at build time by tools/write_source_index_tables.py from",
        "// data/ClassicalSourceIndex.txt. Not to be edited.",
        '#include "evaluation/ClassicalSources.h"',
        "",
        "namespace velorin::source_index {",
        "",
        "namespace {",
        "",
        f"constexpr Work kWorks[{max(len(works), 1)}] = {{",
    ]
    out += [f"    {{{span(b)}, {span(a)}, {span(t)}}}," for b, a, t in works] or ["    {},"]
    out += ["};", "", f"constexpr Line kLines[{max(len(lines), 1)}] = {{"]
    out += [f"    {{{work}, {span(text)}}}," for work, text in lines] or ["    {},"]
    out += ["};", "", f"constexpr Key kKeys[{max(len(key_rows), 1)}] = {{"]
    out += [f"    {{{span(key)}, {first}, {count}}}," for key, first, count in key_rows] or ["    {},"]
    out += ["};", "", f"constexpr std::uint32_t kLineNumbers[{max(len(line_numbers), 1)}] = {{"]
    for start in range(0, len(line_numbers), 16):
        out.append("    " + ", ".join(str(n) for n in line_numbers[start:start + 16]) + ",")
    out += ["};", "", f"constexpr LeftOut kLeftOut[{max(len(left_out), 1)}] = {{"]
    out += [f"    {{{span(key)}, {sex}}}," for key, sex in left_out] or ["    {},"]
    out += [
        "};",
        "",
        "}  // namespace",
        "",
        "constinit const Tables kCarried{",
        f"    std::span(kWorks, {len(works)}), std::span(kLines, {len(lines)}), std::span(kKeys, {len(key_rows)}),",
        f"    std::span(kLineNumbers, {len(line_numbers)}), std::span(kLeftOut, {len(left_out)})}};",
        "",
        "}  // namespace velorin::source_index",
    ]
    write_generated(output, out)


if __name__ == "__main__":
    main()
