/*
 * Assembles an EvaluationReport for a name by running the chart, scoring, grid, lexicon, sound and
 * character lookups in turn. The chart is built first because its lacking element feeds the score,
 * and the grids and talents are then read from the score's grids.
 */
#include "evaluation/EvaluationReport.h"

#include "evaluation/NameSound.h"
#include "lookups/CharacterKnowledge.h"
#include "lookups/CharacterLookups.h"
#include "lookups/NameLexicon.h"
#include "lookups/SurnameTable.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

// The meaning is empty when the knowledge has no entry; the element is looked up from the name of
// the pronunciation element.
CharacterFacts FactsOf(const std::string& character) {
    const CharacterKnowledge* knowledge = KnowledgeOf(character);
    return {character, GivenNameSoundText(character), KangxiStrokeCount(character), ElementNamed(PronunciationElement(character)),
            knowledge ? knowledge->meaning : std::string_view(), StandardLevel(character)};
}

// The surname is counted and given its elements as the family writes it.
CharactersSection CharactersOf(const NameOrigin& name, const std::vector<std::string>& given) {
    CharactersSection characters;
    characters.surnameReading = SurnameSoundText(name.surname);
    // A blank surname leaves the strokes and elements empty, while the reading is still filled in.
    if (!text::TrimBlanks(name.surname).empty()) {
        characters.surnameStrokes = SurnameStrokeCounts(name.surname);
        for (const std::string& element : SurnameElements(name.surname)) {
            characters.surnameElements.push_back(ElementNamed(element));
        }
    }
    for (const std::string& character : given) characters.given.push_back(FactsOf(character));
    return characters;
}

ChartSection ChartOf(const NameOrigin& name) {
    const DateTime moment = MomentOf(name.birthDate);
    ChartSection chart{BirthChartOf(moment), LunarDateOf(moment), ZodiacOf(moment), std::nullopt};
    // Without a day master the fit stays unset, as the initialiser above left it.
    if (chart.chart.dayMaster) chart.favourableFit = FitOf(*chart.chart.dayMaster, GivenNameElements(name.givenName));
    return chart;
}

}  // namespace

EvaluationReport BuildEvaluationReport(const NameOrigin& name) {
    EvaluationReport report;
    report.chart = ChartOf(name);
    // Needs the chart first, since the score is given the first element the chart's balance lacks.
    report.score = ScoreName(ToScore(name, report.chart.chart.balance.lacking.First()));
    report.grids = GridEntriesOf(report.score.grids);
    report.talents = TalentsOf(report.score.grids);
    report.starSign = {name.birthDate.month, name.birthDate.day, StarSignRowOf(name.birthDate.month, name.birthDate.day)};

    const LexiconName* entry = CarriedNameLexicon().Find(name.givenName);
    report.name = {name.surname, name.givenName, SurnameForm(name.surname), ToTraditional(name.givenName),
                   entry ? entry->meaning : std::string_view()};

    const std::vector<std::string> given = text::Characters(name.givenName);
    report.sound = CheckSound(name.surname, name.givenName);
    // Only a name recorded as taken from a book has its source moved to the front of the sound
    // section's sources.
    if (name.classicBook) QuoteTakenLineFirst(report.sound.sources, name.givenName, *name.classicBook);

    // The character facts are written for given names of one or two characters.
    if (given.size() == 1 || given.size() == 2) report.characters = CharactersOf(name, given);
    return report;
}

}  // namespace velorin
