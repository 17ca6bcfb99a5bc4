#pragma once
// The carried surname table: how a family writes and reads its surname. A
// surname is counted, read and given its element as the family writes it
// (余 stays 余 with 7 strokes, 叶 is written 葉 with 15, 曾 reads zēng), not by
// the rules for a given-name character; a surname the table lacks falls back
// to those rules, character by character.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lookups/Element.h"

namespace velorin {

struct SurnameEntry {
    std::string_view simplified;                 // 欧阳
    std::string_view written;                    // 歐陽
    std::span<const std::string_view> readings;  // ōu, yáng: one per character
    std::span<const int> strokes;                // 15, 17: the count of each written character; -1 for none
};

namespace surnames {

// A form a surname is typed in, simplified or written, and its entry.
struct Form {
    std::string_view form;
    const SurnameEntry* entry;
};

// Each form of data/SurnameTable.txt once, in code-point order: a form that
// is one surname's simplified and another's written form finds the first (a
// written form never shadows another surname). Written at build time by
// tools/write_text_tables.py, with the counts of data/SurnameStrokeTable.txt.
extern const std::span<const Form> kCarriedForms;

}  // namespace surnames

// The table's entry for a surname typed in its simplified or its written
// form; null when the table lacks it.
const SurnameEntry* FindSurname(std::string_view surname);

// The form the family writes: the table's, else the traditional form.
std::string SurnameForm(std::string_view surname);

// The grid strokes of a surname's first and last character and of all its
// characters together. A character that cannot be counted counts -1, and so
// do first and last of an empty surname.
struct SurnameStrokes {
    int first = -1, last = -1, total = 0;
};

// By the table, else by the grid count of each character as typed.
SurnameStrokes SurnameGridStrokes(std::string_view surname);

// By the character rules alone, each character counted by `strokeCount`.
SurnameStrokes CharacterSurnameStrokes(std::string_view surname, int (*strokeCount)(std::string_view character));

// The grid count of each character, as SurnameGridStrokes adds them up.
std::vector<int> SurnameStrokeCounts(std::string_view surname);

// The reading of each character of a surname in the table; empty when the
// table lacks it.
std::vector<std::string_view> SurnameReadings(std::string_view surname);

// The element of each character: by the surname's reading when the table
// holds it (区 ōu 土), else the element of its traditional form.
// None for a character without one.
std::vector<std::optional<Element>> SurnameElements(std::string_view surname);

// The element a reading carries by its initial: 木 g k j q x; 火 d t n l zh
// ch sh; 土 y w or no initial; 金 z c s r; 水 b p m f h.
Element ElementOfReading(std::string_view reading);

}  // namespace velorin
