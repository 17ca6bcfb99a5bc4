#include "evaluation/EvaluationReport.h"

#include "evaluation/BirthChartLines.h"
#include "evaluation/CharacterLines.h"
#include "evaluation/GridExplanation.h"
#include "evaluation/GridLines.h"
#include "evaluation/NameSound.h"
#include "evaluation/ReportGrids.h"
#include "evaluation/ReportScore.h"
#include "evaluation/SoundLines.h"
#include "evaluation/StarSign.h"
#include "lookups/CharacterLookups.h"
#include "lookups/SurnameTable.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

using text::IntegerText;

// The label, the surname's part, then "—" and the part of each given
// character, looked up as typed.
template <typename Describe>
std::string NameCharactersLine(std::string_view label, std::string_view surnamePart,
                               const std::vector<std::string>& givenCharacters, Describe describe) {
    std::string line(label);
    line += surnamePart;
    for (const std::string& character : givenCharacters) line += "—" + describe(character);
    return line + "\r\n";
}

std::string LunarDateLine(const DateTime& moment) {
    LunarDate date;  // 0年0月0日 for a moment the calendar does not cover
    LunarDateOf(moment, date);
    return "农历日期：" + IntegerText(date.year) + "年" + IntegerText(date.month) + "月" + IntegerText(date.day) +
           "日\r\n";
}

std::string ScoreText(const EvaluationRequest& request, const FiveGrids& grids, std::string_view lackingText) {
    // A list row's score stands in for the report's own only once a run has
    // used the fixed character, whose bonus the report does not compute.
    if (request.fixedCharacterUsed && request.passedScore) return *request.passedScore;
    return IntegerText(ReportScore(grids, request.givenName, lackingText, request.scoreYear, request.scoreMonth,
                                   request.scoreDay));
}

}  // namespace

EvaluationReport BuildEvaluationReport(const EvaluationRequest& request) {
    const std::string writtenSurname = SurnameForm(request.surname);
    const FiveGrids grids = ReportGrids(request.surname, request.givenName);
    const BirthChartLines chart = BirthChartLinesOf(request.birthMoment);

    EvaluationReport report;
    report.score = ScoreText(request, grids, chart.balance.lackingText);
    auto& lines = report.lines;
    auto blue = [&](std::string text) { lines.push_back({std::move(text), kBlue}); };
    auto heading = [&](std::string_view title) {
        lines.push_back({"----------------------" + std::string(title) + "--------------------------------\r\n",
                         kMagenta});
    };

    lines.push_back({"名字总分（仅供参考）：" + report.score + "\r\n", kRed});
    heading("基本信息");
    blue("姓名：" + request.surname + request.givenName + "\r\n");
    blue("姓名（繁体）：" + writtenSurname + ToTraditional(request.givenName) + "\r\n");
    blue(LunarDateLine(request.birthMoment));
    for (const std::string& line : chart.calendar) blue(line);

    // The character lines are written for given names of one or two
    // characters; the surname is read, counted and given its element as the
    // family writes it.
    std::vector<std::string> given = text::Characters(request.givenName);
    report.sound = CheckSound(request.surname, request.givenName);
    std::vector<std::string> soundLines = SoundLines(report.sound);
    const bool characterLines = given.size() == 1 || given.size() == 2;
    if (characterLines) {
        blue(NameCharactersLine("名字音韵：", SurnameSoundText(request.surname), given,
                                [](std::string_view text) { return NameSoundText(text); }));
    }
    blue(soundLines.front());  // the tones
    if (characterLines) {
        blue(NameCharactersLine("名字笔画：", SurnameStrokesText(request.surname), given, CharacterStrokesText));
        blue(NameCharactersLine("名字五行：", SurnameElementsText(request.surname), given, CharacterElementsText));
    }
    for (std::size_t i = 1; i < soundLines.size(); ++i) blue(soundLines[i]);

    for (const std::string& line : chart.balanceLines) blue(line);
    lines.push_back(GridLine(grids));
    lines.push_back(TalentLine(grids));
    heading("五格释义");
    for (ColouredLine& line : GridExplanations(grids)) lines.push_back(std::move(line));
    heading("星座解释");
    blue(StarSignOf(request.starSignMonth, request.starSignDay) + "\r\n\r\n");
    return report;
}

}  // namespace velorin
