#!/usr/bin/env python3
"""Writes the character tables that Velorin carries (data/*.txt).

Sources, both public and shipped by Debian:
  - the Unihan database of the unicode-data package (/usr/share/unicode), for
    radicals, stroke counts, readings and the list of the 通用规范汉字表 (kTGH)
    (Unicode License v3);
  - OpenCC's simplified-to-traditional character dictionary (opencc and
    libopencc-data), exported with opencc_dict, for traditional forms
    (Apache-2.0);
  - our own surname table (data/SurnameTable.txt), for the written forms of
    surnames whose strokes are counted;
  - our own table of the 214 Kangxi radicals and their strokes
    (tools/content/kangxi_radicals.txt), and of the traditional forms names
    mean where OpenCC's first candidate is another
    (tools/content/name_forms.txt).

The character set is every Chinese character that GBK can encode and every
character of the 通用规范汉字表. Every table lists its characters in one order:
GB2312 first (common characters in pinyin order, then the rarer ones by
radical), then the other GBK characters in code order, then the characters of
the 通用规范汉字表 that GBK lacks, in code order. data/README.md describes the
layouts. packaging/copyright.in names the tables drawn from each source.

Usage: tools/generate_tables.py [--output DIR] [--unicode DIR] [--opencc FILE]
"""
import argparse
import bz2
import os
import subprocess
import tempfile
import unicodedata

ELEMENT_ORDER = "土木火水金"  # the order in which the lookups test the lists

# Characters whose element is fixed by the program's own tradition rather than
# by the initial of their reading; each list starts with its own, in this order.
NAMED_ELEMENTS = {
    "土": "又一乙己山土丸兀丫也尢于厄切王黄",
    "木": "干工弓丌及孑巾久口廿乞彡已卞丐公勾介今斤杨",
    "火": "刁丁二力了彳大孓女勺巳乇幺弋丈尺丹吊仃斗张刘陈李赵宝",
    "水": "勹卜乜凡亡下子巴比不歹反方分夫父互户化幻明华",
    "金": "匕刀人入厶才",
}

# Name numerology counts the numerals by their value, not by their strokes.
NUMERAL_COUNTS = {c: i + 1 for i, c in enumerate("一二三四五六七八九十")}

TONE_MARKS = {"\u0300", "\u0301", "\u0304", "\u030c"}


def gbk_characters():
    """Every Chinese character GBK can encode, GB2312 ones first."""
    def decode(first, second, codec):
        try:
            text = bytes([first, second]).decode(codec)
        except UnicodeDecodeError:
            return None
        if len(text) == 1 and unicodedata.name(text, "").startswith("CJK "):
            return text
        return None

    ordered, seen = [], set()
    for codec, firsts, seconds in (("gb2312", range(0xB0, 0xF8), range(0xA1, 0xFF)),
                                   ("gbk", range(0x81, 0xFF), range(0x40, 0xFF))):
        for first in firsts:
            for second in seconds:
                character = decode(first, second, codec)
                if character and character not in seen:
                    seen.add(character)
                    ordered.append(character)
    return ordered


def standard_characters(unicode_dir):
    """The 8,105 characters of the 通用规范汉字表 (Unihan kTGH)."""
    return sorted(read_unihan(unicode_dir, ("kTGH",))["kTGH"], key=ord)


def read_unihan(unicode_dir, fields):
    """{field: {character: value}} for the wanted fields."""
    table = {field: {} for field in fields}
    for name in ("Unihan_RadicalStrokeCounts", "Unihan_IRGSources", "Unihan_Readings", "Unihan_OtherMappings"):
        with bz2.open(os.path.join(unicode_dir, name + ".txt.bz2"), "rt", encoding="utf-8") as source:
            for line in source:
                if line.startswith("#") or not line.strip():
                    continue
                code, field, value = line.rstrip("\n").split("\t", 2)
                if field in table:
                    table[field][chr(int(code[2:], 16))] = value
    return table


def read_radicals(unicode_dir):
    """Kangxi radical number -> the ideograph that writes it in full."""
    radicals = {}
    with open(os.path.join(unicode_dir, "CJKRadicals.txt"), encoding="utf-8") as source:
        for line in source:
            if line.startswith("#") or not line.strip():
                continue
            number, _, ideograph = (part.strip() for part in line.split(";"))
            if not number.endswith("'"):
                radicals[int(number)] = chr(int(ideograph, 16))
    return radicals


def read_kangxi_radical_strokes(path, radicals):
    """Kangxi radical number -> its strokes written in full, from our table,
    checked against the ideographs CJKRadicals.txt names for the numbers."""
    strokes = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            if line.startswith("#") or not line.strip():
                continue
            count, run = line.split()
            for ideograph in run:
                number = len(strokes) + 1
                if radicals.get(number) != ideograph:
                    raise SystemExit(f"{os.path.basename(path)}: radical {number} is {radicals.get(number)}, "
                                     f"not {ideograph}")
                strokes[number] = int(count)
    if len(strokes) != len(radicals):
        raise SystemExit(f"{os.path.basename(path)}: {len(strokes)} radicals, not {len(radicals)}")
    return strokes


def read_character_lines(path, field_counts, expected):
    """(where, fields) for each line of one of our content files: a character,
    then its other fields, separated by one space; "#" lines and blank lines
    are skipped. Exits on a line with another number of fields (`expected`
    names them) or a character written twice."""
    seen = set()
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, start=1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split(" ")
            where = f"{os.path.basename(path)}:{number}"
            if len(fields) not in field_counts or len(fields[0]) != 1:
                raise SystemExit(f"{where}: expected {expected} separated by one space")
            if fields[0] in seen:
                raise SystemExit(f"{where}: {fields[0]} is written twice")
            seen.add(fields[0])
            yield where, fields


def read_name_forms(path, candidates):
    """Character -> the traditional form a name means, where our table gives
    one; each is checked to be one of OpenCC's candidates or the character."""
    forms = {}
    for where, (character, form, _) in read_character_lines(path, (3,), "a character, its form and why"):
        if len(form) != 1:
            raise SystemExit(f"{where}: the form {form} of {character} is not one character")
        if form != character and form not in candidates.get(character, []):
            raise SystemExit(f"{where}: {form} is neither {character} nor one of OpenCC's forms of it")
        forms[character] = form
    return forms


def read_traditional_candidates(opencc_dictionary):
    """Simplified character -> its traditional candidates, best first."""
    with tempfile.TemporaryDirectory() as folder:
        exported = os.path.join(folder, "STCharacters.txt")
        subprocess.run(["opencc_dict", "-i", opencc_dictionary, "-o", exported,
                        "-f", "ocd2", "-t", "text"], check=True)
        with open(exported, encoding="utf-8") as source:
            pairs = (line.rstrip("\n").split("\t") for line in source if line.strip())
            return {key: value.split(" ") for key, value in pairs}


# The radicals that name numerology writes out in full where a character
# narrows them: 心 忄, 手 扌, 水 氵, 犬 犭, 玉 王, 示 礻, 网 罒, 老 耂, 肉 月,
# 艸 艹, 衣 衤, 辵 辶, 邑 and 阜 阝.
NARROWED_RADICALS = {61, 64, 85, 94, 96, 113, 122, 125, 130, 140, 145, 162, 163, 170}


class Unihan:
    def __init__(self, unicode_dir, kangxi_radicals):
        self.fields = read_unihan(unicode_dir, ("kRSKangXi", "kRSUnicode", "kRSAdobe_Japan1_6", "kTotalStrokes",
                                                "kMandarin", "kHanyuPinyin", "kXHC1983", "kTGHZ2013"))
        self.radicals = read_radicals(unicode_dir)
        self.radical_strokes = read_kangxi_radical_strokes(kangxi_radicals, self.radicals)

    def value(self, field, character):
        # Compatibility ideographs carry no data of their own: read their
        # unified twin.
        values = self.fields[field]
        return values.get(character) or values.get(unicodedata.normalize("NFC", character))

    def total_strokes(self, character):
        value = self.value("kTotalStrokes", character)
        return int(value.split()[0]) if value else None

    def numerology_count(self, character):
        """Strokes of the Kangxi radical written in full, as the Kangxi
        dictionary counts it (廴 3, 鬼 10), plus the residual strokes: 氵
        counts as 水 (4), a left 阝 as 阜 (8), and so on. Widening
        a radical never lowers a count: where the radical and residual
        figures undercount (斌 11), the written count stands (12)."""
        if character in NUMERAL_COUNTS:
            return NUMERAL_COUNTS[character]
        radical_strokes = self.value("kRSKangXi", character) or self.value("kRSUnicode", character)
        radical, residual = radical_strokes.split()[0].split(".")
        radical = int(radical.rstrip("'"))
        full_radical = self.radical_strokes[radical]
        written = self.total_strokes(character) or 0
        widened = full_radical + int(residual)
        if int(residual) >= 0 and radical in NARROWED_RADICALS:
            widened = max(widened, full_radical + written - self.written_radical_strokes(character, radical, written))
        return max(widened, written)

    def written_radical_strokes(self, character, radical, written):
        """Strokes of the radical as the character writes it (王 in 璐 is 4),
        from the Adobe-Japan1 analysis; the whole written count when it has
        none for this radical, which then adds nothing. Unihan's residual
        undercounts a few characters (璐 96.12, 流 85.6); the written count
        less the written radical does not."""
        analyses = (self.value("kRSAdobe_Japan1_6", character) or "").split()
        forms = [int(form) for _, _, rs in (a.split("+") for a in analyses)
                 for rad, form, _ in [rs.split(".")] if int(rad.rstrip("'")) == radical]
        return max(forms, default=written)

    def readings(self, character):
        """Toned readings, the standard Mandarin one first."""
        listed = []
        for field in ("kHanyuPinyin", "kXHC1983", "kTGHZ2013"):
            for entry in (self.value(field, character) or "").split():
                listed.extend(entry.split(":", 1)[1].split(","))
        mandarin = (self.value("kMandarin", character) or "").split()
        ordered = []
        if mandarin:
            first = mandarin[0]
            if is_toneless(first):
                first = next((r for r in listed if not is_toneless(r) and without_tones(r) == first), first)
            ordered.append(first)
        for reading in listed:
            if reading not in ordered:
                ordered.append(reading)
        return [unicodedata.normalize("NFC", r) for r in ordered]


def read_surnames(path):
    """(simplified, written form, readings) of each line of the surname table."""
    surnames = []
    with open(path, encoding="utf-8") as source:
        for line in source:
            simplified, written, *readings = line.split()
            assert len(simplified) == len(written) == len(readings), line
            surnames.append((simplified, written, readings))
    return surnames


def without_tones(reading):
    return "".join(c for c in unicodedata.normalize("NFD", reading) if c not in TONE_MARKS)


def is_toneless(reading):
    return without_tones(reading) == unicodedata.normalize("NFD", reading)


def element_of_reading(reading):
    """The element of a syllable by its initial."""
    syllable = without_tones(reading)
    if syllable[:2] in ("zh", "ch", "sh"):
        return "火"
    for element, initials in (("木", "gkjqx"), ("火", "dtnl"), ("土", "yw"), ("金", "zcsr"), ("水", "bpmfh")):
        if syllable[:1] and syllable[0] in initials:
            return element
    return "土"  # a syllable without an initial


class Tables:
    def __init__(self, unihan, candidates, name_forms, characters):
        self.unihan = unihan
        self.candidates = candidates
        self.name_forms = name_forms
        self.characters = characters
        self.readings = {c: unihan.readings(c) for c in characters}

    def traditional(self, character):
        """The form a name means where our table gives it, else OpenCC's
        first candidate, else the character itself."""
        return self.name_forms.get(character) or self.candidates.get(character, [character])[0]

    def simplified_forms(self):
        """Traditional character -> the simplified character it stands for.
        A character that OpenCC also converts itself is its own simplified form;
        among several simplified characters the one converting to it by default
        wins, then the lowest code."""
        forms = {}
        for simplified in sorted(self.candidates, key=ord):
            for rank, traditional in enumerate(self.candidates[simplified]):
                if traditional in self.candidates or traditional == simplified:
                    continue
                best = forms.get(traditional)
                if best is None or (rank == 0 and self.candidates[best][0] != traditional):
                    forms[traditional] = simplified
        return forms

    def grid_strokes(self):
        counts = [self.unihan.numerology_count(self.traditional(c)) for c in self.characters]
        assert all(1 <= count <= 99 for count in counts), "a grid count must fit two characters"
        return "".join(f"{c}{count:>2} " for c, count in zip(self.characters, counts))

    def traditional_forms(self):
        """Every character OpenCC converts to another one, followed by that
        first candidate, in code order."""
        return "".join(s + self.traditional(s) for s in sorted(self.candidates, key=ord)
                       if self.traditional(s) != s)

    def surname_strokes(self, surnames):
        """The count of each character of the written surname forms, in the
        order of their first appearance."""
        written = dict.fromkeys(c for _, form, _ in surnames for c in form)
        return "".join(f"{c}{self.unihan.numerology_count(c):>2} " for c in written)

    def fallback_strokes(self):
        return "".join(f"{c}{self.unihan.total_strokes(c)}," for c in self.characters)

    def element_lists(self):
        named = {c: element for element, run in NAMED_ELEMENTS.items() for c in run}
        assert len(named) == sum(map(len, NAMED_ELEMENTS.values())), "a character is named for two elements"

        def own_element(character):
            if character in named:
                return named[character]
            readings = self.readings.get(character) or self.unihan.readings(character)
            return element_of_reading(readings[0]) if readings else None

        simplified_forms = self.simplified_forms()
        lists = {element: list(NAMED_ELEMENTS[element]) for element in ELEMENT_ORDER}
        for character in self.characters:
            if character in named:
                continue
            element = own_element(simplified_forms.get(character, character)) or own_element(character)
            if element:
                lists[element].append(character)
        return "".join(f"{element} {''.join(lists[element])}\n" for element in ELEMENT_ORDER)

    def pinyin(self):
        return "".join(c + "".join(r + "," for r in self.readings[c]) for c in self.characters if self.readings[c])


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", default=os.path.join(root, "data"))
    parser.add_argument("--unicode", default="/usr/share/unicode")
    parser.add_argument("--opencc", default="/usr/share/opencc/STCharacters.ocd2")
    arguments = parser.parse_args()

    characters = gbk_characters()
    gbk = set(characters)
    characters += [c for c in standard_characters(arguments.unicode) if c not in gbk]
    surnames = read_surnames(os.path.join(root, "data", "SurnameTable.txt"))
    candidates = read_traditional_candidates(arguments.opencc)
    content = os.path.join(root, "tools", "content")
    tables = Tables(Unihan(arguments.unicode, os.path.join(content, "kangxi_radicals.txt")), candidates,
                    read_name_forms(os.path.join(content, "name_forms.txt"), candidates), characters)
    outputs = {
        "GridStrokeTable.txt": tables.grid_strokes() + "\n",
        "TraditionalFormTable.txt": tables.traditional_forms() + "\n",
        "SurnameStrokeTable.txt": tables.surname_strokes(surnames) + "\n",
        "FallbackStrokeTable.txt": tables.fallback_strokes() + "\n",
        "PronunciationElementLists.txt": tables.element_lists(),
        "PinyinTable.txt": tables.pinyin() + "\n",
    }
    for name, text in outputs.items():
        with open(os.path.join(arguments.output, name), "w", encoding="utf-8", newline="\n") as target:
            target.write(text)


if __name__ == "__main__":
    main()
