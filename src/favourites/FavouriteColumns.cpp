#include "favourites/FavouriteColumns.h"

#include <QDateTime>
#include <QString>

#include <string_view>

#include "evaluation/CharacterLines.h"
#include "evaluation/ReportGrids.h"
#include "lookups/CharacterLookups.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

using text::IntegerText;

// The report lines that carry a name's meanings, sources and warnings, by
// the label they start with. A report without such a line leaves the cell empty.
constexpr std::string_view kMeaningLabels[] = {"字义："};
constexpr std::string_view kSourceLabels[] = {"出处："};
constexpr std::string_view kWarningLabels[] = {"谐音提示：", "多音字提示："};

template <std::size_t N>
std::string LabelledLines(const EvaluationReport& report, const std::string_view (&labels)[N]) {
    std::string cell;
    for (const ColouredLine& line : report.lines) {
        for (std::string_view label : labels) {
            if (!line.text.starts_with(label)) continue;
            if (!cell.empty()) cell += "；";
            cell += text::TrimBlanks(text::ReplaceAll(line.text.substr(label.size()), "\r\n", " "));
        }
    }
    return cell;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + IntegerText(value); }

std::string BirthCell(const DateTimeParts& birth) {
    return IntegerText(birth.year) + "-" + TwoDigits(birth.month) + "-" + TwoDigits(birth.day) + " " +
           TwoDigits(birth.hour) + ":" + TwoDigits(birth.minute);
}

// "名2字" and, when a character was fixed, "，第1字为辈分字“德”".
std::string OriginCell(const NameOrigin& origin) {
    std::string cell = "名" + IntegerText(origin.givenCount) + "字";
    if (!origin.fixedCharacter.empty())
        cell += "，第" + IntegerText(origin.fixedPosition) + "字为辈分字“" + origin.fixedCharacter + "”";
    return cell;
}

std::string LocalTimeCell(const std::string& isoUtc) {
    const QDateTime moment = QDateTime::fromString(QString::fromStdString(isoUtc), Qt::ISODate);
    return moment.isValid() ? moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString() : isoUtc;
}

}  // namespace

EvaluationRequest FavouriteReportRequest(const Favourite& favourite) {
    const DateTimeParts& birth = favourite.birth;
    EvaluationRequest request;
    request.surname = favourite.surname;
    request.givenName = favourite.givenName;
    request.birthMoment = DateTime::FromParts(birth.year, birth.month, birth.day, birth.hour);
    request.scoreYear = birth.year, request.scoreMonth = birth.month, request.scoreDay = birth.day;
    request.starSignMonth = birth.month, request.starSignDay = birth.day;
    return request;
}

std::vector<std::string> FavouriteCells(const Favourite& favourite) {
    const EvaluationReport report = BuildEvaluationReport(FavouriteReportRequest(favourite));
    const FiveGrids grids = ReportGrids(favourite.surname, favourite.givenName);
    std::vector<std::string> cells;
    for (const FavouriteColumnTitle& column : kFavouriteColumns) {
        switch (column.column) {
            case FavouriteColumn::Name: cells.push_back(FullName(favourite)); break;
            case FavouriteColumn::Score: cells.push_back(report.score); break;
            case FavouriteColumn::Heaven: cells.push_back(IntegerText(grids.heaven)); break;
            case FavouriteColumn::Person: cells.push_back(IntegerText(grids.person)); break;
            case FavouriteColumn::Earth: cells.push_back(IntegerText(grids.earth)); break;
            case FavouriteColumn::Outer: cells.push_back(IntegerText(grids.outer)); break;
            case FavouriteColumn::Total: cells.push_back(IntegerText(grids.total)); break;
            case FavouriteColumn::Elements:
                cells.push_back(CharacterElementsText(ToTraditional(favourite.surname) + favourite.givenName));
                break;
            case FavouriteColumn::Meanings: cells.push_back(LabelledLines(report, kMeaningLabels)); break;
            case FavouriteColumn::Sources: cells.push_back(LabelledLines(report, kSourceLabels)); break;
            case FavouriteColumn::Warnings: cells.push_back(LabelledLines(report, kWarningLabels)); break;
            case FavouriteColumn::Sex: cells.push_back(favourite.sex); break;
            case FavouriteColumn::Birth: cells.push_back(BirthCell(favourite.birth)); break;
            case FavouriteColumn::Origin: cells.push_back(OriginCell(favourite.origin)); break;
            case FavouriteColumn::Note: cells.push_back(favourite.note); break;
            case FavouriteColumn::AddedAt: cells.push_back(LocalTimeCell(favourite.addedAt)); break;
        }
    }
    return cells;
}

std::vector<std::vector<std::string>> FavouriteRows(const std::vector<Favourite>& favourites) {
    std::vector<std::vector<std::string>> rows(1);
    for (const FavouriteColumnTitle& column : kFavouriteColumns) rows.front().emplace_back(column.title);
    for (const Favourite& favourite : favourites) rows.push_back(FavouriteCells(favourite));
    return rows;
}

}  // namespace velorin
