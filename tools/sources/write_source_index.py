#!/usr/bin/env python3
"""Writes data/ClassicalSourceIndex.txt: where name characters stand in the
classics.

Usage: write_source_index.py CHINESE_POETRY_PACKAGE DATA_FOLDER

Reads 诗经, 楚辞, 论语, 唐诗三百首 and 宋词三百首 from the chinese-poetry npm
package (MIT, © 2016 JackeyGao; packaging/copyright.in reproduces its licence), converts them to simplified characters with OpenCC's command-line tool
(`opencc -c t2s.json`), cuts every text into lines (a line ends with 。！？ or
；) and indexes, for every name character (those of the libraries data/zm.fne
and data/zw.fne and of data/CharacterKnowledge.txt) and for every pair of name
characters standing in that order in one line, up to three lines: 诗经
before 楚辞 before 论语 before 唐诗 before 宋词, then the shorter line, then
the earlier one. A negation (不 无 莫 非 勿 未) in the clause
of the first character before it, or anywhere between the two, turns the
meaning around: such a line is no source for the pair (我思不远 is none for
思远), nor for a single character it stands before in its clause.

The output, UTF-8 with "\\n" line breaks, has three blocks:
  [篇目]  one work per line: the author (empty for 诗经, 楚辞, 论语), a tab, the
          work ("诗经·郑风·子衿", "相思"); numbered from 0 in order
  [诗句]  one line per line: the number of its work, a tab, the line; numbered
          from 0 in order
  [出处]  one key per line: one or two characters, a tab, the numbers of its
          lines separated by spaces, best first
"""
import json
import pathlib
import subprocess
import sys
import time

NEGATIONS = set("不无莫非勿未")
LINE_ENDS = set("。！？；")
CLAUSE_ENDS = set("，、：")
DROPPED = set("“”‘’「」『』《》 \u3000\t")
MAX_LINES = 3


def load(path):
    return json.loads(path.read_text(encoding="utf-8"))


def works(package):
    """(rank, author, work, paragraphs) of every text, best source first."""
    dist = package / "dist"
    for poem in load(dist / "shijing" / "shijing.json"):
        part = poem["section"] if poem["chapter"] == "国风" else poem["chapter"]
        yield 0, "", f"诗经·{part}·{poem['title']}", poem["content"]
    for poem in load(dist / "chuci" / "chuci.json"):
        title, section = poem["title"], poem["section"]
        yield 1, "", f"楚辞·{title}" if title == section else f"楚辞·{section}·{title}", poem["content"]
    for chapter in load(dist / "lunyu" / "lunyu.json"):
        yield 2, "", f"论语·{chapter['chapter'].removesuffix('篇')}", chapter["paragraphs"]
    for poem in load(dist / "quantangshi" / "唐诗三百首.json"):
        yield 3, poem["author"], poem["title"], poem["paragraphs"]
    for poem in load(dist / "songci" / "宋词三百首.json"):
        yield 4, poem["author"], poem["rhythmic"], poem["paragraphs"]


def simplified(texts):
    """The texts through OpenCC's traditional-to-simplified conversion, in one call."""
    joined = "\n".join(text.replace("\n", "") for text in texts)
    result = subprocess.run(["opencc", "-c", "t2s.json"], input=joined.encode("utf-8"),
                            capture_output=True, check=True)
    converted = result.stdout.decode("utf-8").split("\n")
    if len(converted) != len(texts):
        sys.exit("opencc changed the number of lines")
    return converted


def without_notes(text):
    """The text without the editors' notes in brackets and without quotation marks."""
    kept, depth = [], 0
    for character in text:
        if character in "（([【":
            depth += 1
        elif character in "）)]】":
            depth = max(0, depth - 1)
        elif depth == 0 and character not in DROPPED:
            kept.append(character)
    return "".join(kept)


def lines_of(paragraph):
    line = ""
    for character in without_notes(paragraph):
        line += character
        if character in LINE_ENDS:
            yield line
            line = ""
    if line.strip():
        yield line


def is_han(character):
    return "\u3400" <= character <= "\u9fff" or "\U00020000" <= character <= "\U0003ffff"


def keys_of(line, library):
    """The library characters and ordered pairs this line is a source for."""
    clause_start, start = [], 0
    for index, character in enumerate(line):
        clause_start.append(start)
        if character in CLAUSE_ENDS or character in LINE_ENDS:
            start = index + 1
    negations_before = [0]
    for character in line:
        negations_before.append(negations_before[-1] + (character in NEGATIONS))

    def negated(first, last):
        """A negation from the first position's clause start up to, not including, last."""
        return negations_before[last] - negations_before[clause_start[first]] > 0

    positions = [index for index, character in enumerate(line) if character in library]
    keys = set()
    for later, j in enumerate(positions):
        if not negated(j, j):
            keys.add(line[j])
        for i in positions[:later]:
            if not negated(i, j):
                keys.add(line[i] + line[j])
    return keys


def name_characters(data):
    """The characters of both libraries and of the character knowledge, which
    holds the characters parents most use in names (子衿's 衿 among them)."""
    characters = set()
    for name in ("zm.fne", "zw.fne"):
        for entry in (data / name).read_bytes().decode("gbk").split("\r\n"):
            entry = entry.strip()
            if len(entry) == 1 and is_han(entry):
                characters.add(entry)
    knowledge = data / "CharacterKnowledge.txt"
    if knowledge.exists():
        for line in knowledge.read_text(encoding="utf-8").splitlines():
            character = line.split("\t", 1)[0]
            if len(character) == 1 and is_han(character):
                characters.add(character)
    return characters


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    started = time.monotonic()
    package, data = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    library = name_characters(data)

    texts = list(works(package))
    flat = []
    for _, author, work, paragraphs in texts:
        flat.extend([author, work, *paragraphs])
    converted = iter(simplified(flat))

    # Every candidate line once, in the order of preference.
    candidates, seen_lines = [], set()
    for order, (rank, _, _, paragraphs) in enumerate(texts):
        author, work = next(converted), next(converted)
        for paragraph in (next(converted) for _ in paragraphs):
            for line in lines_of(paragraph):
                if line in seen_lines or not any(is_han(c) for c in line):
                    continue
                seen_lines.add(line)
                length = sum(1 for c in line if is_han(c))
                candidates.append(((rank, length, len(candidates)), author, work, line))
    candidates.sort(key=lambda candidate: candidate[0])

    chosen = {}
    for candidate in candidates:
        for key in keys_of(candidate[3], library):
            lines = chosen.setdefault(key, [])
            if len(lines) < MAX_LINES:
                lines.append(candidate)

    # Number the works and lines that some key uses, in the order of preference.
    used = sorted({candidate[0]: candidate for lines in chosen.values() for candidate in lines}.values(),
                  key=lambda candidate: candidate[0])
    work_numbers, line_numbers = {}, {}
    for candidate in used:
        work_numbers.setdefault((candidate[1], candidate[2]), len(work_numbers))
        line_numbers[candidate[0]] = len(line_numbers)

    out = ["# 出处索引：由 tools/sources/write_source_index.py 从 chinese-poetry 写成，请勿手改。", "[篇目]"]
    out += [f"{author}\t{work}" for author, work in work_numbers]
    out.append("[诗句]")
    out += [f"{work_numbers[(c[1], c[2])]}\t{c[3]}" for c in used]
    out.append("[出处]")
    for key in sorted(chosen):
        out.append(key + "\t" + " ".join(str(line_numbers[c[0]]) for c in chosen[key]))
    target = data / "ClassicalSourceIndex.txt"
    target.write_text("\n".join(out) + "\n", encoding="utf-8")
    pairs = sum(1 for key in chosen if len(key) == 2)
    print(f"{target.name}: {target.stat().st_size} bytes, {len(work_numbers)} works, {len(used)} lines, "
          f"{len(chosen) - pairs} characters, {pairs} pairs, {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
