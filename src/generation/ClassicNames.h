#pragma once
// The given names of a run of 典籍名句: two characters that stand side by
// side, in their order, in a line of the classics that the source index keeps
// for them (a line with no word of grief, no negation, no person's name).
#include <array>
#include <string_view>
#include <vector>

#include "evaluation/ClassicalSources.h"
#include "lookups/CharacterKnowledge.h"

namespace velorin {

// The books 组合框_典籍 and `--book` offer, each the name the index gives its lines.
inline constexpr std::array<std::string_view, 8> kClassicBooks = {"诗经", "楚辞", "论语", "孟子",
                                                                  "大学", "中庸", "唐诗", "宋词"};
// The choice that takes names from every book of the index.
inline constexpr std::string_view kEveryClassicBook = "全部";

// The pairs of a line of the book (of any book when empty) whose two
// characters have a meaning, a stroke count, an element and a place in the
// 通用规范汉字表, neither of them a character the knowledge gives to the other
// sex or one the libraries leave out, and that the index does not leave out
// of this sex's names (之子, 君子 for a girl); in code-point order, as views
// into the index.
std::vector<std::string_view> ClassicNames(std::string_view book, SuitedSex child,
                                           const ClassicalSourceIndex& index = CarriedSourceIndex());

// ClassicNames of the carried index, gathered the first time a book (one of
// kClassicBooks, or every book when empty) and a sex are asked for and kept
// for the rest of the process: a run of 典籍名句 then copies them instead of
// asking every character and pair of the index again. Any other book is
// gathered anew.
std::vector<std::string_view> CarriedClassicNames(std::string_view book, SuitedSex child);

}  // namespace velorin
