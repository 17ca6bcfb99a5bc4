#include "evaluation/EvaluationReport.h"

#include "evaluation/BirthChartLines.h"
#include "evaluation/CharacterLines.h"
#include "evaluation/CharacterMeanings.h"
#include "evaluation/GridExplanation.h"
#include "evaluation/GridLines.h"
#include "evaluation/NameSound.h"
#include "evaluation/SoundLines.h"
#include "evaluation/StarSign.h"
#include "lookups/CharacterLookups.h"
#include "lookups/NameLexicon.h"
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

}  // namespace

EvaluationReport BuildEvaluationReport(const NameOrigin& name) {
    const std::string writtenSurname = SurnameForm(name.surname);
    const DateTime birthMoment = MomentOf(name.birthDate);
    const BirthChartLines chart = BirthChartLinesOf(birthMoment);

    EvaluationReport report;
    report.score = ScoreName(ToScore(name, chart.balance.lacking.First()));
    const FiveGrids& grids = report.score.grids;
    auto& lines = report.lines;
    auto blue = [&](std::string text) { lines.push_back({std::move(text), kBlue}); };
    auto heading = [&](std::string_view title) {
        lines.push_back(
            {"----------------------" + std::string(title) + "--------------------------------\r\n", kMagenta});
    };

    // The character lines are written for given names of one or two
    // characters; the surname is read, counted and given its element as the
    // family writes it.
    std::vector<std::string> given = text::Characters(name.givenName);
    const bool characterLines = given.size() == 1 || given.size() == 2;
    report.sound = CheckSound(name.surname, name.givenName);
    if (name.classicBook) QuoteTakenLineFirst(report.sound.sources, name.givenName, *name.classicBook);
    const SoundLinesOfName soundLines = SoundLines(report.sound);

    lines.push_back({"名字总分（仅供参考）：" + IntegerText(report.score.score) + "\r\n", kRed});
    if (report.score.fixedCharacterBonus) lines.push_back({"此总分已含辈分字加分\r\n", kRed});
    // What a family must know before choosing the name comes first.
    for (const std::string& line : soundLines.warnings) lines.push_back({line, kRed});
    if (characterLines) {
        const std::string notes = CharacterUsageNotesText(given);
        if (!notes.empty()) lines.push_back({"用字提示：" + notes + "\r\n", kRed});
    }
    heading("基本信息");
    blue("姓名：" + name.FullName() + "\r\n");
    blue("姓名（繁体）：" + writtenSurname + ToTraditional(name.givenName) + "\r\n");
    blue(LunarDateLine(birthMoment) + "\r\n");
    for (const std::string& line : chart.calendar) blue(line);
    for (const std::string& line : chart.dayMasterLines) blue(line);

    if (characterLines) {
        blue(NameCharactersLine("名字音韵：", SurnameSoundText(name.surname), given,
                                [](std::string_view text) { return GivenNameSoundText(text); }));
    }
    blue(soundLines.tones);
    if (characterLines) {
        blue(NameCharactersLine("名字笔画：", SurnameStrokesText(name.surname), given, CharacterStrokesText));
        blue(NameCharactersLine("名字五行：", SurnameElementsText(name.surname), given, CharacterElementsText));
        blue("字义：" + CharacterMeaningsText(given, kReportItemSeparator) + "\r\n");
        if (const LexiconName* entry = CarriedNameLexicon().Find(name.givenName)) {
            blue("名字寓意：" + std::string(entry->meaning) + "\r\n");
        }
    }
    for (const std::string& line : soundLines.notes) blue(line);

    for (const std::string& line : chart.balanceLines) blue(line);
    if (chart.dayMaster) blue(FavourableFitLine(FitOf(*chart.dayMaster, GivenNameElements(name.givenName))) + "\r\n");
    lines.push_back(GridLine(grids));
    lines.push_back(TalentLine(grids));
    heading("五格释义");
    for (ColouredLine& line : GridExplanations(grids)) lines.push_back(std::move(line));
    heading("星座解释");
    blue(StarSignOf(name.birthDate.month, name.birthDate.day) + "\r\n\r\n");
    return report;
}

}  // namespace velorin
