/*
 * Checks that FavouriteCells turns a kept Favourite into one string per FavouriteColumn, and that
 * FavouriteRows puts a title row before one row per favourite. The score, grids, elements,
 * warnings, sources and meanings are recomputed from the name and birth moment, not stored, so the
 * expected cells here come from BuildEvaluationReport or the carried lexicon for the same name.
 * Cells are read by casting the column enum to an index, so the enum's order must match
 * kFavouriteColumns.
 */
#include <gtest/gtest.h>

#include "evaluation/EvaluationReport.h"
#include "favourites/FavouriteColumns.h"
#include "lookups/NameLexicon.h"
#include "text/Utf8Text.h"

namespace velorin {
namespace {

// at() throws on a vector shorter than the enum instead of reading past its end.
std::string Cell(const std::vector<std::string>& cells, FavouriteColumn column) {
    return cells.at(static_cast<std::size_t>(column));
}

TEST(FavouriteCells, RecomputeTheReportFromWhatTheFavouriteKeeps) {
    Favourite favourite;
    favourite.name = {"张", "伟", 1, std::nullopt, {1990, 1, 1, 5, 30}};
    favourite.note = "好记";
    favourite.addedAt = "2026-12-12T06:00:00Z";
    const std::vector<std::string> cells = FavouriteCells(favourite);
    // Guards every Cell lookup below: a column list and a cell list of different lengths fail here
    // first.
    ASSERT_EQ(cells.size(), std::size(kFavouriteColumns));
    EXPECT_EQ(Cell(cells, FavouriteColumn::Name), "张伟");
    // The name's one score and grids, as its report gives them.
    const NameScore score = BuildEvaluationReport(favourite.name).score;
    // Compared with the report rather than fixed numbers, so a change in scoring moves both sides
    // and only a mismatch between the cell and the report fails.
    EXPECT_EQ(Cell(cells, FavouriteColumn::Score), std::to_string(score.score));
    EXPECT_EQ(Cell(cells, FavouriteColumn::Heaven), std::to_string(score.grids.heaven));
    EXPECT_EQ(Cell(cells, FavouriteColumn::Total), std::to_string(score.grids.total));
    EXPECT_EQ(Cell(cells, FavouriteColumn::Person), "22");  // 張 11 + 偉 11
    // The birth cell pads month, day, hour and minute to two digits and separates date from time
    // with a space.
    EXPECT_EQ(Cell(cells, FavouriteColumn::Birth), "1990-01-01 05:30");
    // With no fixed character the origin cell gives only the given-name count.
    EXPECT_EQ(Cell(cells, FavouriteColumn::Origin), "名1字");
    EXPECT_EQ(Cell(cells, FavouriteColumn::Note), "好记");
    EXPECT_EQ(Cell(cells, FavouriteColumn::Elements), "火—土");  // the report's 名字五行 line

    favourite.name = {"张", "德伟", 2, FixedCharacter{"德", 1}, {1990, 1, 1, 5, 30}};
    // A FixedCharacter adds its position and the quoted character after a Chinese comma.
    EXPECT_EQ(Cell(FavouriteCells(favourite), FavouriteColumn::Origin), "名2字，第1字为辈分字“德”");
}

TEST(FavouriteCells, TheMeaningOfANameOfTheLexicon) {
    Favourite favourite;
    favourite.name = {"张", "伟", 1, std::nullopt, {1990, 1, 1, 5, 30}};
    const LexiconName* wei = CarriedNameLexicon().Find("伟");
    // The lexicon may not hold this name, so the expected meaning falls back to an empty cell.
    EXPECT_EQ(Cell(FavouriteCells(favourite), FavouriteColumn::NameMeaning), wei ? wei->meaning : "");
    // Stops early on an empty lexicon, since back() on an empty vector is undefined.
    if (CarriedNameLexicon().Names().empty()) return;
    const LexiconName& name = CarriedNameLexicon().Names().back();
    favourite.name.givenName = std::string(name.givenName);
    // givenCount is set in characters via text::Length, not in UTF-8 bytes, so it matches the
    // given name.
    favourite.name.givenCount = static_cast<int>(text::Length(name.givenName));
    EXPECT_EQ(Cell(FavouriteCells(favourite), FavouriteColumn::NameMeaning), name.meaning);
}

TEST(FavouriteCells, TheWarningsAndSourcesOfTheReportWithoutTheirLabels) {
    Favourite favourite;
    favourite.name = {"张", "乐囍", 2, std::nullopt, {2016, 5, 5, 5, 0}};
    std::vector<std::string> cells = FavouriteCells(favourite);
    // Warnings are joined with a full-width semicolon and carry no labels: a polyphone with its
    // readings, then a character outside the standard table.
    EXPECT_EQ(Cell(cells, FavouriteColumn::Warnings), "乐（yuè / lè）；囍 不在通用规范汉字表内，户籍登记可能无法使用");
    EXPECT_EQ(Cell(cells, FavouriteColumn::Elements), "火—火—木");
    favourite.name = {"范", "统", 1, std::nullopt, {1990, 5, 1, 8, 30}};
    // A full name that sounds like a derogatory word gives that warning alone.
    EXPECT_EQ(Cell(FavouriteCells(favourite), FavouriteColumn::Warnings), "范统 ≈ 饭桶（贬义）");
    favourite.name = {"李", "子衿", 2, std::nullopt, {2023, 3, 3, 3, 3}};
    favourite.name.classicBook = "诗经";
    cells = FavouriteCells(favourite);
    EXPECT_EQ(Cell(cells, FavouriteColumn::Sources), "青青子衿，悠悠我心。——《诗经·郑风·子衿》");
    // A name with no warnings leaves the cell empty.
    EXPECT_EQ(Cell(cells, FavouriteColumn::Warnings), "");
    // A given name of three characters has no character facts.
    favourite.name = {"张", "书伟嘉", 3, std::nullopt, {1990, 1, 1, 5, 30}};
    cells = FavouriteCells(favourite);
    EXPECT_EQ(Cell(cells, FavouriteColumn::Elements), "");
    EXPECT_EQ(Cell(cells, FavouriteColumn::Meanings), "");
}

TEST(FavouriteRows, StartWithTheColumnTitles) {
    // Two default favourites give three rows, the titles first, and the title row is as wide as a
    // data row.
    const auto rows = FavouriteRows({Favourite{}, Favourite{}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].front(), "姓名");
    EXPECT_EQ(rows[0][1], "分数");
    EXPECT_EQ(rows[0].size(), rows[1].size());
}

}  // namespace
}  // namespace velorin
