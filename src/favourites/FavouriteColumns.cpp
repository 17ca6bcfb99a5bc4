/*
 * Turns each favourite into one row of text cells by rebuilding its evaluation report from its
 * name, then walking kFavouriteColumns in order, so that every cell sits under the title at the
 * same position. Small helpers format the joined warnings, the birth time, how the name was made
 * and the time it was added. FavouriteRows puts the title row first, then one row per favourite.
 */
#include "favourites/FavouriteColumns.h"

#include <QDateTime>
#include <QString>

#include <string_view>

#include "evaluation/ReportLines.h"
#include "text/IntegerText.h"

namespace velorin {

namespace {

using text::IntegerText;

// The items of a report that a cell joins, by "；"; none leaves it empty.
std::string JoinedCell(const std::vector<std::string>& items) {
    std::string cell;
    for (const std::string& item : items) {
        // Empty items are dropped before any separator is added, so {"", "a", "", "b"} gives
        // "a；b".
        if (item.empty()) continue;
        if (!cell.empty()) cell += "；";
        cell += item;
    }
    return cell;
}

std::string TwoDigits(int value) {
    std::string digits = IntegerText(value);
    // Pads a one-digit value: 7 becomes "07", while 12 stays "12".
    if (value < 10) digits.insert(0, 1, '0');
    return digits;
}

std::string BirthCell(const BirthDate& birth) {
    // The year is written unpadded: year 2024, month 3, day 7, hour 9 and minute 5 give
    // "2024-03-07 09:05".
    return IntegerText(birth.year) + "-" + TwoDigits(birth.month) + "-" + TwoDigits(birth.day) + " " +
           TwoDigits(birth.hour) + ":" + TwoDigits(birth.minute);
}

// "名2字" and, when a character was fixed, "，第1字为辈分字“德”".
std::string OriginCell(const NameOrigin& name) {
    std::string cell = "名" + IntegerText(name.givenCount) + "字";
    if (name.fixed) cell += "，第" + IntegerText(name.fixed->position) + "字为辈分字“" + name.fixed->character + "”";
    return cell;
}

std::string LocalTimeCell(const std::string& isoUtc) {
    const QDateTime moment = QDateTime::fromString(QString::fromStdString(isoUtc), Qt::ISODate);
    // Text that does not parse as an ISO date is shown as it was stored rather than left blank.
    return moment.isValid() ? moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString() : isoUtc;
}

}  // namespace

std::vector<std::string> FavouriteCells(const Favourite& favourite) {
    // Score and grids come from this rebuilt report, not from stored values.
    const EvaluationReport report = BuildEvaluationReport(favourite.name);
    const std::optional<CharactersSection>& characters = report.characters;
    const FiveGrids& grids = report.score.grids;
    std::vector<std::string> cells;
    // Pushing exactly one cell per column keeps each row as long as the title row.
    for (const FavouriteColumnTitle& column : kFavouriteColumns) {
        switch (column.column) {
            case FavouriteColumn::Name: cells.push_back(favourite.name.FullName()); break;
            case FavouriteColumn::Score: cells.push_back(IntegerText(report.score.score)); break;
            case FavouriteColumn::Heaven: cells.push_back(IntegerText(grids.heaven)); break;
            case FavouriteColumn::Person: cells.push_back(IntegerText(grids.person)); break;
            case FavouriteColumn::Earth: cells.push_back(IntegerText(grids.earth)); break;
            case FavouriteColumn::Outer: cells.push_back(IntegerText(grids.outer)); break;
            case FavouriteColumn::Total: cells.push_back(IntegerText(grids.total)); break;
            // Without a characters section, this cell and the Meanings and NameMeaning cells are
            // empty, so the row keeps its length.
            case FavouriteColumn::Elements: cells.push_back(characters ? NameElementsText(*characters) : ""); break;
            case FavouriteColumn::Meanings: cells.push_back(characters ? GivenMeaningsText(*characters) : ""); break;
            case FavouriteColumn::NameMeaning:
                cells.emplace_back(characters ? report.name.lexiconMeaning : std::string_view());
                break;
            case FavouriteColumn::Sources: cells.push_back(FirstSourceText(report.sound)); break;
            case FavouriteColumn::Warnings: cells.push_back(JoinedCell(WarningTexts(report))); break;
            case FavouriteColumn::Sex: cells.emplace_back(SexText(favourite.sex)); break;
            case FavouriteColumn::Birth: cells.push_back(BirthCell(favourite.name.birthDate)); break;
            case FavouriteColumn::Origin: cells.push_back(OriginCell(favourite.name)); break;
            case FavouriteColumn::Note: cells.push_back(favourite.note); break;
            case FavouriteColumn::AddedAt: cells.push_back(LocalTimeCell(favourite.addedAt)); break;
        }
    }
    return cells;
}

std::vector<std::vector<std::string>> FavouriteRows(const std::vector<Favourite>& favourites) {
    // Starts with one empty row, which the next line fills with the titles.
    std::vector<std::vector<std::string>> rows(1);
    for (const FavouriteColumnTitle& column : kFavouriteColumns) rows.front().emplace_back(column.title);
    for (const Favourite& favourite : favourites) rows.push_back(FavouriteCells(favourite));
    return rows;
}

}  // namespace velorin
