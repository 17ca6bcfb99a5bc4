#include <gtest/gtest.h>

#include "evaluation/EvaluationReport.h"
#include "favourites/FavouriteColumns.h"

namespace velorin {
namespace {

std::string Cell(const std::vector<std::string>& cells, FavouriteColumn column) {
    return cells.at(static_cast<std::size_t>(column));
}

TEST(FavouriteCells, RecomputeTheReportFromWhatTheFavouriteKeeps) {
    Favourite favourite;
    favourite.surname = "张";
    favourite.givenName = "伟";
    favourite.birth = {1990, 1, 1, 5, 30, 0};
    favourite.origin = {1, {}, 0};
    favourite.note = "好记";
    favourite.addedAt = "2026-12-12T06:00:00Z";
    const std::vector<std::string> cells = FavouriteCells(favourite);
    ASSERT_EQ(cells.size(), std::size(kFavouriteColumns));
    EXPECT_EQ(Cell(cells, FavouriteColumn::Name), "张伟");
    // The same score as the report of the name with this birth date (see the CLI's evaluate).
    EXPECT_EQ(Cell(cells, FavouriteColumn::Score), "92");
    EXPECT_EQ(Cell(cells, FavouriteColumn::Score), BuildEvaluationReport(FavouriteReportRequest(favourite)).score);
    // 張 11 strokes, 伟 (偉) 11: heaven 12, person 22, earth 12, outer 2, total 22.
    EXPECT_EQ(Cell(cells, FavouriteColumn::Heaven), "12");
    EXPECT_EQ(Cell(cells, FavouriteColumn::Person), "22");
    EXPECT_EQ(Cell(cells, FavouriteColumn::Birth), "1990-01-01 05:30");
    EXPECT_EQ(Cell(cells, FavouriteColumn::Origin), "名1字");
    EXPECT_EQ(Cell(cells, FavouriteColumn::Note), "好记");
    EXPECT_FALSE(Cell(cells, FavouriteColumn::Elements).empty());

    favourite.origin = {2, "德", 1};
    EXPECT_EQ(Cell(FavouriteCells(favourite), FavouriteColumn::Origin), "名2字，第1字为辈分字“德”");
}

TEST(FavouriteRows, StartWithTheColumnTitles) {
    const auto rows = FavouriteRows({Favourite{}, Favourite{}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].front(), "姓名");
    EXPECT_EQ(rows[0][1], "分数");
    EXPECT_EQ(rows[0].size(), rows[1].size());
}

}  // namespace
}  // namespace velorin
