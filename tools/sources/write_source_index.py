#!/usr/bin/env python3
"""Writes data/ClassicalSourceIndex.txt: the lines of the classics that name
characters come from.

Usage: write_source_index.py CHINESE_POETRY_PACKAGE DATA_FOLDER

Reads the books of BOOKS from the chinese-poetry npm package (MIT, © 2016
JackeyGao; packaging/copyright.in reproduces its licence), converts them to
simplified characters with OpenCC's command-line tool (`opencc -c t2s.json`),
then mends variant forms, titles and authors with our own table
(corrections.txt) and cuts every text into lines (a line ends with 。！？ or ；).

For every name character (those of the libraries data/zm.fne and data/zw.fne
and of data/CharacterKnowledge.txt) and every ordered pair of them standing in
one line, it keeps up to three lines, at most one of each work, chosen for
their meaning:
  - a line is no source when it holds a word of grief, death, illness, war,
    exile or parting (mood_words.txt), unless it is a famous line, or when its
    work's title holds one or the work is listed there;
  - nor when it holds a negation (negations.txt) anywhere, before, between or
    after the characters: 致远恐泥，是以君子不为也 is no source for 致远;
  - nor for characters that stand inside a person's name or in the speaker of
    "曰" in 论语, 孟子, 大学 and 中庸 (people_names.txt): 公孙朝 and 仲尼 give no
    朝仲;
  - nor when it is longer than MAX_LINE_LENGTH characters: a parent quotes a
    line, not a paragraph; nor, in prose (PROSE_BOOKS), for two characters in
    different clauses; nor, in essays (PAIRS_ONLY_BOOKS), for one character;
  - of the rest, the line where the two characters stand side by side in the
    name's order comes first, then the one where they share a clause, then the
    one where they stand apart; then a famous line (famous_lines.txt); then the
    book by BOOKS' order of preference; then the shorter line; then the
    earlier one.

The output, UTF-8 with "\\n" line breaks, has three blocks:
  [篇目]  one work per line: its book, the author (empty where none is known,
          as for 诗经, 论语), the work ("诗经·郑风·子衿", "楚辞·离骚", "相思"),
          separated by tabs; numbered from 0 in order
  [诗句]  one line per line: the number of its work, a tab, the line; numbered
          from 0 in order
  [出处]  one key per line, in code-point order: one or two characters, a tab,
          the numbers of its lines separated by spaces, best first
  [不取名] what a name taken from the classics (典籍名句) does not use, one a line in
          code-point order: a character or a pair, a tab, and 男 or 女 when only that
          sex's names leave it out (nothing when both do): the characters the
          libraries leave out (tools/libraries/left_out.txt) and our list of
          characters and pairs that make no names (not_names.txt)
"""
import json
import pathlib
import re
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
LEFT_OUT = HERE.parent / "libraries" / "left_out.txt"
SEXES = ("男", "女")
LINE_ENDS = set("。！？；")
CLAUSE_ENDS = set("，、：")
# Dropped: quotation marks, blanks, and the brackets the package sets round a character it
# is unsure of ([心]), which is kept.
DROPPED = set("“”‘’「」『』《》[] \u3000\t")
NOTE_OPEN, NOTE_CLOSE = "（(【", "）)】"
MAX_LINES = 3
MAX_LINE_LENGTH = 32  # Chinese characters
# Books of prose, where two characters in different clauses of a sentence stand
# together only by chance: a pair is taken from them only within one clause.
PROSE_BOOKS = {"论语", "孟子", "大学", "中庸", "古文观止"}
# Essays, where a lone character is seldom the word a parent would quote for a
# one-character name: they are sources for pairs only.
PAIRS_ONLY_BOOKS = {"古文观止"}
# Books whose people's names and speakers are left out (people_names.txt).
BOOKS_WITH_SPEAKERS = {"论语", "孟子", "大学", "中庸"}
# 楚辞 by section, with the authors tradition gives them (王逸's 楚辞章句).
CHUCI_AUTHORS = {
    "离骚": "屈原", "九歌": "屈原", "天问": "屈原", "九章": "屈原", "远游": "屈原", "卜居": "屈原",
    "渔父": "屈原", "九辩": "宋玉", "招魂": "宋玉", "大招": "景差", "惜誓": "贾谊",
    "招隐士": "淮南小山", "七谏": "东方朔", "哀时命": "庄忌", "九怀": "王褒", "九叹": "刘向",
    "九思": "王逸",
}
# 唐诗 titles that begin with the 乐府 category of 全唐诗 ("杂曲歌辞 行路难").
YUEFU_CATEGORY = re.compile(r"^\S+(?:歌辞|曲辞)\s+")
CHINESE_NUMERAL = re.compile(r"^[一二三四五六七八九十]+$")


def load(path):
    return json.loads(path.read_text(encoding="utf-8"))


def read_words(name):
    """The blank-separated words of one of our lists, without comments."""
    words = []
    for line in (HERE / name).read_text(encoding="utf-8").splitlines():
        words.extend(line.split("#", 1)[0].split())
    return words


# The books in their order of preference, each a reader of its works:
# (author, title, paragraphs), author and title as the package writes them.
def shijing(dist):
    for poem in load(dist / "shijing" / "shijing.json"):
        part = poem["section"] if poem["chapter"] == "国风" else poem["chapter"]
        yield "", f"诗经·{part}·{poem['title']}", poem["content"]


def chuci(dist):
    for poem in load(dist / "chuci" / "chuci.json"):
        title, section = poem["title"], poem["section"]
        yield CHUCI_AUTHORS[section], f"楚辞·{title}" if title == section else f"楚辞·{section}·{title}", poem["content"]


def lunyu(dist):
    for chapter in load(dist / "lunyu" / "lunyu.json"):
        yield "", f"论语·{chapter['chapter'].removesuffix('篇')}", chapter["paragraphs"]


def mengzi(dist):
    for chapter in load(dist / "sishuwujing" / "mengzi.json"):
        yield "", f"孟子·{chapter['chapter']}", chapter["paragraphs"]


def daxue(dist):
    yield "", "大学", load(dist / "sishuwujing" / "daxue.json")["paragraphs"]


def zhongyong(dist):
    yield "", "中庸", load(dist / "sishuwujing" / "zhongyong.json")["paragraphs"]


def tangshi(dist):
    for poem in load(dist / "quantangshi" / "唐诗三百首.json"):
        yield poem["author"], poem["title"], poem["paragraphs"]


def songci(dist):
    for poem in load(dist / "songci" / "宋词三百首.json"):
        yield poem["author"], poem["rhythmic"], poem["paragraphs"]


def qianjiashi(dist):
    for kind in load(dist / "mengxue" / "qianjiashi.json")["content"]:
        for poem in kind["content"]:
            author = re.sub(r"^（.*?）", "", poem["author"])
            for part in poem["paragraphs"]:
                if isinstance(part, str):
                    yield author, poem["chapter"], [part]
                else:  # one poem of a set: {"subchapter": "其一", "paragraphs": [...]}
                    yield author, f"{poem['chapter']} {part['subchapter']}", part["paragraphs"]


def guwenguanzhi(dist):
    for volume in load(dist / "mengxue" / "guwenguanzhi.json")["content"]:
        for piece in volume["content"]:
            author = piece["author"].split("：")[-1].split("·")[-1].removesuffix(" 撰").strip()
            source = piece.get("source", "")
            book = source[1:-1] if source.startswith("《") else ""
            if author in ("佚名", ""):
                author = ""
            yield author, f"{book}·{piece['chapter']}" if book else piece["chapter"], piece["paragraphs"]


def qianziwen(dist):
    phrases = load(dist / "mengxue" / "qianziwen.json")["paragraphs"]
    # Four characters a phrase, two phrases a line.
    pairs = [f"{phrases[i]}，{phrases[i + 1]}。" for i in range(0, len(phrases) - 1, 2)]
    yield "周兴嗣", "千字文", pairs


BOOKS = [
    ("诗经", shijing), ("楚辞", chuci), ("论语", lunyu), ("孟子", mengzi), ("大学", daxue),
    ("中庸", zhongyong), ("唐诗", tangshi), ("宋词", songci), ("千家诗", qianjiashi),
    ("古文观止", guwenguanzhi), ("千字文", qianziwen),
]
# Left out: 元曲 (mostly stage dialogue and colloquial lines that no word list screens for
# vulgarity), 三字经, 弟子规, 声律启蒙, 百家姓 and 文字蒙求 (rules, lists and paired words rather
# than lines to quote), 全唐诗 and 全宋词 (too many obscure lines that would hold any pair).


def simplified(texts):
    """The texts through OpenCC's traditional-to-simplified conversion, in one call."""
    joined = "\n".join(text.replace("\n", "") for text in texts)
    result = subprocess.run(["opencc", "-c", "t2s.json"], input=joined.encode("utf-8"),
                            capture_output=True, check=True)
    converted = result.stdout.decode("utf-8").split("\n")
    if len(converted) != len(texts):
        sys.exit("opencc changed the number of lines")
    return converted


class Tables:
    """Our hand-kept tables (see the files' own comments)."""

    def __init__(self):
        self.mood = read_words("mood_words.txt")
        self.famous = read_words("famous_lines.txt")
        self.people = read_words("people_names.txt")
        negations = read_words("negations.txt")
        self.negations = {word for word in negations if len(word) == 1}
        self.affirmative = [word for word in negations if len(word) > 1 and word != "例外"]
        self.variants, self.titles, self.authors = [], {}, {}
        self.left_out_works, self.kept_works = set(), set()
        for line in (HERE / "corrections.txt").read_text(encoding="utf-8").splitlines():
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            kind, rest = fields[0], fields[1:]
            if kind == "改字" and len(rest) == 2:
                self.variants.append((rest[0], rest[1]))
            elif kind == "篇名" and len(rest) == 3:
                self.titles[(rest[0], rest[1])] = rest[2]
            elif kind == "作者" and len(rest) == 3:
                self.authors[(rest[0], rest[1])] = rest[2]
            elif kind == "不取" and len(rest) == 2:
                self.left_out_works.add((rest[0], rest[1]))
            elif kind == "可取" and len(rest) == 2:
                self.kept_works.add((rest[0], rest[1]))
            else:
                sys.exit(f"corrections.txt: cannot read {line!r}")
        # Longer variants first, so that a word is replaced before its characters.
        self.variants.sort(key=lambda pair: -len(pair[0]))

    def normalised(self, text):
        for variant, standard in self.variants:
            text = text.replace(variant, standard)
        return text

    def gloomy(self, text):
        return any(word in text for word in self.mood)

    def is_famous(self, text):
        bare = "".join(character for character in text if is_han(character))
        return any(passage in bare for passage in self.famous)

    def negated(self, text):
        for word in self.affirmative:
            text = text.replace(word, "")
        return any(character in self.negations for character in text)


def tidy_title(book, title):
    """A title as parents cite it: 唐诗 without the 乐府 category of 全唐诗 and
    with "其一" for a poem of a set; the tune of a 宋词 without its other name."""
    if book in ("唐诗", "千家诗"):
        title = YUEFU_CATEGORY.sub("", title.strip())
        title = re.sub(r"[（(](其[一二三四五六七八九十]+)[）)]", r" \1", title)
        parts = title.split()
        if len(parts) > 1 and CHINESE_NUMERAL.match(parts[-1]):
            parts[-1] = "其" + parts[-1]
        title = "·".join(parts)
    return title.replace("・", "·")


def without_notes(text):
    """The text without the editors' notes in brackets and without quotation marks."""
    kept, depth = [], 0
    for character in text:
        if character in NOTE_OPEN:
            depth += 1
        elif character in NOTE_CLOSE:
            depth = max(0, depth - 1)
        elif depth == 0 and character not in DROPPED:
            kept.append(character)
    return "".join(kept)


def lines_of(paragraph):
    line = ""
    for character in paragraph:
        line += character
        if character in LINE_ENDS and not (line.count("（") > line.count("）")):
            yield line
            line = ""
    if line.strip():
        yield line


def is_han(character):
    return "\u3400" <= character <= "\u9fff" or "\U00020000" <= character <= "\U0003ffff"


def left_out_positions(line, book, tables):
    """The positions of the line that stand in a person's name or in the speaker of
    "曰" (子曰, 孟子对曰), in the books where people speak and are named."""
    if book not in BOOKS_WITH_SPEAKERS:
        return set()
    positions = set()
    for name in tables.people:
        start = line.find(name)
        while start >= 0:
            positions.update(range(start, start + len(name)))
            start = line.find(name, start + 1)
    clause_start = 0
    for index, character in enumerate(line):
        if character == "曰":
            positions.update(range(clause_start, index + 1))
        if character in CLAUSE_ENDS or character in LINE_ENDS:
            clause_start = index + 1
    return positions


def keys_of(line, book, library, tables):
    """The characters and ordered pairs this line is a source for, each with how
    closely the pair stands: 0 side by side, 1 in one clause, 2 apart."""
    clause = []
    number = 0
    for character in line:
        clause.append(number)
        if character in CLAUSE_ENDS or character in LINE_ENDS:
            number += 1
    left_out = left_out_positions(line, book, tables)
    positions = [index for index, character in enumerate(line)
                 if character in library and index not in left_out]
    keys = {}
    for later, j in enumerate(positions):
        if book not in PAIRS_ONLY_BOOKS:
            keys.setdefault(line[j], 0)
        for i in positions[:later]:
            closeness = 0 if j == i + 1 else 1 if clause[i] == clause[j] else 2
            if closeness == 2 and book in PROSE_BOOKS:
                continue
            key = line[i] + line[j]
            keys[key] = min(closeness, keys.get(key, closeness))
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


def not_for_names(keys):
    """{character or pair: the sex whose names leave it out, "" for both}: the characters
    the libraries leave out and those characters and pairs of not_names.txt ("兮", "之子",
    "君子 女") that the index holds."""
    left_out = {}
    for line in LEFT_OUT.read_text(encoding="utf-8").splitlines():
        if not line.startswith("#"):
            left_out.update((character, "") for character in line.strip())
    for line in (HERE / "not_names.txt").read_text(encoding="utf-8").splitlines():
        fields = line.split("#", 1)[0].split()
        sex = fields[-1] if fields and fields[-1] in SEXES else ""
        for pair in fields[:-1] if sex else fields:
            if len(pair) > 2:
                sys.exit(f"not_names.txt: {pair} is no character or pair")
            # A package without the lines that index it has nothing to leave out.
            if pair not in keys:
                continue
            if pair in left_out and left_out[pair] != sex:
                sys.exit(f"not_names.txt: {pair} is listed twice")
            left_out[pair] = sex
    return left_out


def read_works(package, tables):
    """(book rank, book, author, title, paragraphs) of every work kept, simplified and mended."""
    dist = package / "dist"
    raw = [(rank, book, *work) for rank, (book, reader) in enumerate(BOOKS) for work in reader(dist)]
    flat = []
    for _, _, author, title, paragraphs in raw:
        flat.extend([author, title, *paragraphs])
    converted = iter(simplified(flat))
    works = []
    for rank, book, _, _, paragraphs in raw:
        author, title = next(converted).strip(), next(converted).strip()
        texts = [tables.normalised(without_notes(next(converted))) for _ in paragraphs]
        author = tables.authors.get((book, author), author)
        title = tidy_title(book, tables.titles.get((book, title), title))
        bare_title = title.split("·")[-1]
        if (book, bare_title) in tables.left_out_works:
            continue
        if tables.gloomy(bare_title) and (book, bare_title) not in tables.kept_works:
            continue
        works.append((rank, book, author, title, texts))
    return works


def candidate_lines(works, tables):
    """Every line that may be a source, once, with what ranks it."""
    candidates, seen = [], set()
    for work_number, (rank, book, author, title, texts) in enumerate(works):
        for text in texts:
            for line in lines_of(text):
                line = line.removeprefix("曰：")  # a reply whose speaker stands in the line before
                bare = "".join(character for character in line if is_han(character))
                if not bare or bare in seen:
                    continue
                seen.add(bare)
                # What the reader sees keeps its notes (曼曼（或漫漫）); what is searched does not.
                searched = without_notes(line)
                famous = tables.is_famous(searched)
                if len(bare) > MAX_LINE_LENGTH or tables.negated(searched):
                    continue
                if tables.gloomy(searched) and not famous:
                    continue
                candidates.append({"rank": rank, "book": book, "author": author, "title": title,
                                   "work": work_number, "line": line, "searched": searched,
                                   "famous": famous, "bare": bare, "length": len(bare), "order": len(candidates)})
    return candidates


QUOTED_RUN = 7  # characters in a row that two works share when one quotes the other


def runs_of(candidate):
    if "runs" not in candidate:
        bare = candidate["bare"]
        candidate["runs"] = {bare[i:i + QUOTED_RUN] for i in range(len(bare) - QUOTED_RUN + 1)}
    return candidate["runs"]


def same_source(one, other):
    """Whether two lines are one source for a parent: of one work, one line in two
    collections that differ by a character or two (渌水 and 绿水), or a line and
    its quotation (太史公曰：诗有之：高山仰止，景行行止)."""
    if one["work"] == other["work"]:
        return True
    a, b = one["bare"], other["bare"]
    if len(a) == len(b) and sum(x != y for x, y in zip(a, b)) <= 2:
        return True
    return not runs_of(one).isdisjoint(runs_of(other))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    started = time.monotonic()
    package, data = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    tables = Tables()
    library = name_characters(data)
    candidates = candidate_lines(read_works(package, tables), tables)

    ranked = {}
    for candidate in candidates:
        for key, closeness in keys_of(candidate["searched"], candidate["book"], library, tables).items():
            rank = (closeness, not candidate["famous"], candidate["rank"], candidate["length"], candidate["order"])
            ranked.setdefault(key, []).append((rank, candidate))
    chosen = {}
    for key, lines in ranked.items():
        lines.sort(key=lambda entry: entry[0])
        kept = []
        for _, candidate in lines:
            if not any(same_source(candidate, other) for other in kept):
                kept.append(candidate)
                if len(kept) == MAX_LINES:
                    break
        chosen[key] = kept

    # Number the works and lines that some key uses, in the order of the books.
    used = sorted({c["order"]: c for lines in chosen.values() for c in lines}.values(), key=lambda c: c["order"])
    work_numbers, line_numbers = {}, {}
    for candidate in used:
        work_numbers.setdefault((candidate["book"], candidate["author"], candidate["title"]), len(work_numbers))
        line_numbers[candidate["order"]] = len(line_numbers)

    out = ["# 出处索引：由 tools/sources/write_source_index.py 从 chinese-poetry 写成，请勿手改。", "[篇目]"]
    out += ["\t".join(work) for work in work_numbers]
    out.append("[诗句]")
    out += [f"{work_numbers[(c['book'], c['author'], c['title'])]}\t{c['line']}" for c in used]
    out.append("[出处]")
    for key in sorted(chosen):
        out.append(key + "\t" + " ".join(str(line_numbers[c["order"]]) for c in chosen[key]))
    out.append("[不取名]")
    out += [f"{key}\t{sex}" for key, sex in sorted(not_for_names(chosen).items())]
    target = data / "ClassicalSourceIndex.txt"
    target.write_text("\n".join(out) + "\n", encoding="utf-8")
    pairs = sum(1 for key in chosen if len(key) == 2)
    print(f"{target.name}: {target.stat().st_size} bytes, {len(work_numbers)} works, {len(used)} lines, "
          f"{len(chosen) - pairs} characters, {pairs} pairs, {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
