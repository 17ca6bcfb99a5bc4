/*
 * Assembles the evaluation report into coloured lines in a fixed order. The score and warnings
 * come first in red. Headed sections follow for basic information, sound, characters, chart
 * balance, grids and talents, grid explanations and star sign. The section texts come from the
 * other evaluation builders; this file orders them and adds the labels, line ends and headings.
 */
#include "evaluation/ReportLines.h"

#include "evaluation/BirthChartLines.h"
#include "evaluation/CharacterLines.h"
#include "evaluation/CharacterMeanings.h"
#include "evaluation/GridExplanation.h"
#include "evaluation/GridLines.h"
#include "evaluation/SoundLines.h"
#include "text/IntegerText.h"

namespace velorin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUsageLabel = "用字提示：";

// The surname's part, then "—" and the part of each given character.
template <typename Describe>
std::string NameCharactersText(std::string surnamePart, const CharactersSection& characters, Describe describe) {
    // Each given character adds "—" and then its part, so a surname part S with given characters A
    // and B reads S—A—B. A name with no given characters leaves S alone.
    for (const CharacterFacts& facts : characters.given) surnamePart += "—" + describe(facts);
    return surnamePart;
}

// The notes on the given characters registration may refuse, joined; empty
// when every character is in the table.
std::string UsageNotesText(const CharactersSection& characters) {
    std::string notes;
    for (const CharacterFacts& facts : characters.given) {
        // Level 3 of the table is where name characters stand: every level registers.
        if (facts.standardLevel) continue;
        if (!notes.empty()) notes += kReportItemSeparator;
        notes += UnregisteredCharacterNote(facts.character);
    }
    return notes;
}

std::string Heading(std::string_view title) {
    return "----------------------" + std::string(title) + "--------------------------------\r\n";
}

std::string Line(std::string_view label, std::string_view text) {
    return std::string(label) + std::string(text) + std::string(kLineEnd);
}

}  // namespace

std::string NameElementsText(const CharactersSection& characters) {
    return NameCharactersText(ElementsText(characters.surnameElements), characters,
                              [](const CharacterFacts& facts) { return ElementsText({facts.element}); });
}

std::string GivenMeaningsText(const CharactersSection& characters) {
    std::string meanings;
    for (const CharacterFacts& facts : characters.given) {
        if (!meanings.empty()) meanings += kReportItemSeparator;
        meanings += CharacterMeaningText(facts.character, facts.meaning);
    }
    return meanings;
}

std::string FirstSourceText(const SoundCheck& sound) {
    return sound.sources.empty() ? std::string() : SourceText(sound.sources.front());
}

std::vector<std::string> WarningTexts(const EvaluationReport& report) {
    std::vector<std::string> texts;
    // Sound warnings come first, then at most one joined entry of usage notes. Nothing about
    // characters is added when the report has no characters section.
    for (SoundWarning& warning : SoundWarnings(report.sound)) texts.push_back(std::move(warning.text));
    if (report.characters) {
        if (std::string notes = UsageNotesText(*report.characters); !notes.empty()) texts.push_back(std::move(notes));
    }
    return texts;
}

std::vector<ColouredLine> ReportLines(const EvaluationReport& report) {
    std::vector<ColouredLine> lines;
    auto red = [&](std::string text) { lines.push_back({std::move(text), kRed}); };
    auto blue = [&](std::string text) { lines.push_back({std::move(text), kBlue}); };
    // Headings are magenta; every other line here is red or blue. Lines pushed directly keep the
    // colour they were built with.
    auto heading = [&](std::string_view title) { lines.push_back({Heading(title), kMagenta}); };
    const NameSection& name = report.name;
    const ChartSection& chart = report.chart;
    // The sound and chart lines are built once, up front, because their parts are spread over
    // several sections below.
    const SoundLinesOfName soundLines = SoundLines(report.sound);
    const BirthChartLines chartLines = BirthChartLinesOf(chart.chart, chart.zodiac);

    red(Line("名字总分（仅供参考）：", text::IntegerText(report.score.score)));
    // The empty text leaves the label alone, followed by the line end.
    if (report.score.fixedCharacterBonus) red(Line("此总分已含辈分字加分", ""));
    // What a family must know before choosing the name comes first.
    for (const std::string& line : soundLines.warnings) red(line);
    if (report.characters) {
        if (const std::string notes = UsageNotesText(*report.characters); !notes.empty()) red(Line(kUsageLabel, notes));
    }
    heading("基本信息");
    blue(Line("姓名：", name.surname + name.givenName));
    blue(Line("姓名（繁体）：", name.writtenSurname + name.traditionalGiven));
    blue(LunarDateLine(chart.lunarDate) + std::string(kLineEnd));
    for (const std::string& line : chartLines.calendar) blue(line);
    for (const std::string& line : chartLines.dayMasterLines) blue(line);

    // The reading, stroke, element, meaning and lexicon lines all need the characters section, and
    // all are skipped without it. The tone line between them is not skipped.
    if (const auto& characters = report.characters) {
        blue(Line("名字音韵：", NameCharactersText(characters->surnameReading, *characters,
                                                   [](const CharacterFacts& facts) { return facts.reading; })));
    }
    blue(soundLines.tones);
    if (const auto& characters = report.characters) {
        blue(Line("名字笔画：", NameCharactersText(StrokesText(characters->surnameStrokes), *characters,
                                                   [](const CharacterFacts& facts) { return StrokesText({facts.strokes}); })));
        blue(Line("名字五行：", NameElementsText(*characters)));
        blue(Line("字义：", GivenMeaningsText(*characters)));
        if (!name.lexiconMeaning.empty()) blue(Line("名字寓意：", name.lexiconMeaning));
    }
    for (const std::string& line : soundLines.notes) blue(line);

    for (const std::string& line : chartLines.balanceLines) blue(line);
    if (chart.favourableFit) blue(FavourableFitLine(*chart.favourableFit) + std::string(kLineEnd));
    // The grid and talent lines already carry their colour and line ends, so they are pushed as
    // built.
    lines.push_back(GridLine(report.score.grids));
    lines.push_back(TalentLine(report.talents));
    heading("五格释义");
    // The explanations follow the order of report.grids, not the order of the grid line above.
    for (ColouredLine& line : GridExplanations(report.grids)) lines.push_back(std::move(line));
    heading("星座解释");
    blue(StarSignOf(report.starSign.month, report.starSign.day) + "\r\n\r\n");
    return lines;
}

// Each call builds a fresh report and does not keep it.
std::vector<ColouredLine> ReportLinesOf(const NameOrigin& name) { return ReportLines(BuildEvaluationReport(name)); }

}  // namespace velorin
