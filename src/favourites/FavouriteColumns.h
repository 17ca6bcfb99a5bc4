#pragma once
// What the favourites table shows of each kept name, side by side, and what
// its CSV file holds: the same columns in the same order.
#include <string>
#include <vector>

#include "evaluation/EvaluationReport.h"
#include "favourites/Favourite.h"

namespace velorin {

enum class FavouriteColumn {
    Name,
    Score,
    Heaven,
    Person,
    Earth,
    Outer,
    Total,
    Elements,
    Meanings,
    NameMeaning,
    Sources,
    Warnings,
    Sex,
    Birth,
    Origin,
    Note,
    AddedAt,
};

struct FavouriteColumnTitle {
    FavouriteColumn column;
    const char* title;
};

inline constexpr FavouriteColumnTitle kFavouriteColumns[] = {
    {FavouriteColumn::Name, "姓名"},         {FavouriteColumn::Score, "分数"},    {FavouriteColumn::Heaven, "天格"},
    {FavouriteColumn::Person, "人格"},       {FavouriteColumn::Earth, "地格"},    {FavouriteColumn::Outer, "外格"},
    {FavouriteColumn::Total, "总格"},        {FavouriteColumn::Elements, "五行"}, {FavouriteColumn::Meanings, "字义"},
    {FavouriteColumn::NameMeaning, "寓意"},  {FavouriteColumn::Sources, "出处"},  {FavouriteColumn::Warnings, "提示"},
    {FavouriteColumn::Sex, "性别"},          {FavouriteColumn::Birth, "出生时间"}, {FavouriteColumn::Origin, "取名方式"},
    {FavouriteColumn::Note, "备注"},         {FavouriteColumn::AddedAt, "收藏时间"},
};

// One cell for each of kFavouriteColumns, the score and grids those of the
// name's one score, its report written again from how it was made.
std::vector<std::string> FavouriteCells(const Favourite& favourite);

// The titles, then the cells of each favourite: the rows of its CSV file.
std::vector<std::vector<std::string>> FavouriteRows(const std::vector<Favourite>& favourites);

}  // namespace velorin
