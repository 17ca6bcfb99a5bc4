/*
 * Turns each section of an evaluation report into a JSON value and gathers them in
 * ReportSectionsJson, the only function here that other files can call. Each helper takes one
 * section by reference and builds a new json value from it. A missing part becomes JSON null
 * rather than an empty string, so its key is still written: an unknown element, an empty meaning,
 * a missing level or sign, or a whole missing characters section. The chart and sound sections are
 * handed to BirthChartJson and SoundCheckJson from other files.
 */
#include "cli/ReportJson.h"

#include "cli/ChartJson.h"
#include "cli/SoundJson.h"
#include "evaluation/BirthChartLines.h"

namespace velorin::cli {

namespace {

// null for an unknown element.
nlohmann::json ElementJson(const std::optional<Element>& element) {
    // The element's name when one is set; otherwise a default-constructed json, which is null.
    return element ? nlohmann::json(ElementName(*element)) : nlohmann::json();
}

// Empty text is taken to mean nothing is known, so it is written as null; any other text is
// written as a string.
nlohmann::json TextOrNull(std::string_view text) { return text.empty() ? nlohmann::json() : nlohmann::json(text); }

// "traditional" joins writtenSurname and traditionalGiven directly, with no separator.
nlohmann::json NameJson(const NameSection& name) {
    return {{"surname", name.surname},
            {"givenName", name.givenName},
            {"traditional", name.writtenSurname + name.traditionalGiven},
            {"meaning", TextOrNull(name.lexiconMeaning)}};
}

nlohmann::json ChartSectionJson(const ChartSection& chart) {
    nlohmann::json json = BirthChartJson(chart.chart, chart.lunarDate, chart.zodiac);
    // The favourableFit key is added only when the chart has a fit, so it is absent rather than
    // null when there is none.
    if (chart.favourableFit) json["favourableFit"] = FavourableFitName(*chart.favourableFit);
    return json;
}

nlohmann::json CharactersJson(const std::optional<CharactersSection>& characters) {
    // With no characters section, the whole "characters" value is null.
    if (!characters) return nullptr;
    nlohmann::json surnameElements = nlohmann::json::array();
    // One entry for each surname element, in the section's order, with null where an element is
    // unknown.
    for (const std::optional<Element>& element : characters->surnameElements) surnameElements.push_back(ElementJson(element));
    nlohmann::json given = nlohmann::json::array();
    for (const CharacterFacts& facts : characters->given) {
        // Each given character becomes one object; a missing standard level is null, not zero.
        given.push_back({{"char", facts.character},
                         {"pinyin", facts.reading},
                         {"strokes", facts.strokes},
                         {"element", ElementJson(facts.element)},
                         {"meaning", TextOrNull(facts.meaning)},
                         {"level", facts.standardLevel ? nlohmann::json(*facts.standardLevel) : nlohmann::json()}});
    }
    return {{"surname",
             {{"pinyin", characters->surnameReading},
              {"strokes", characters->surnameStrokes},
              {"elements", surnameElements}}},
            {"given", given}};
}

// Indexed by the integer value of entry.grid, so each grid value must convert to 0 through 4, and
// this order must match the enumerator order.
constexpr const char* kGridKeys[] = {"heaven", "person", "earth", "total", "outer"};  // by ExplainedGrid

nlohmann::json GridsJson(const GridEntries& entries) {
    nlohmann::json grids = nlohmann::json::array();
    for (const GridEntry& entry : entries) {
        // The six texts of the grid's row in the 81-number table are each copied under their own
        // key.
        grids.push_back({{"grid", kGridKeys[static_cast<std::size_t>(entry.grid)]},
                         {"number", entry.number},
                         {"title", entry.texts[Number81Table::Title]},
                         {"grade", entry.texts[Number81Table::Grade]},
                         {"career", entry.texts[Number81Table::Career]},
                         {"family", entry.texts[Number81Table::Family]},
                         {"health", entry.texts[Number81Table::Health]},
                         {"meaning", entry.texts[Number81Table::Meaning]}});
    }
    return grids;
}

nlohmann::json TalentsJson(const Talents& talents) {
    nlohmann::json json = nlohmann::json::array();
    // Talents keep the order they are given in, and each shows only its number and its element's
    // name.
    for (const Talent& talent : talents) json.push_back({{"number", talent.number}, {"element", ElementName(talent.element)}});
    return json;
}

// Month and day are written as they are; sign is null when the section carries no sign row.
nlohmann::json StarSignJson(const StarSignSection& starSign) {
    return {{"month", starSign.month},
            {"day", starSign.day},
            {"sign", starSign.sign ? nlohmann::json(starSign.sign->sign) : nlohmann::json()}};
}

// "total" at the top level is the final score, while grids.total is the total grid number; nested
// keys are looked up by name, so their order here has no effect.
nlohmann::json ScoreJson(const NameScore& score) {
    return {{"total", score.score},
            {"base", score.base},
            {"adjustment", score.adjustment},
            {"fixedCharacterBonus", score.fixedCharacterBonus},
            {"grids",
             {{"heaven", score.grids.heaven},
              {"person", score.grids.person},
              {"earth", score.grids.earth},
              {"outer", score.grids.outer},
              {"total", score.grids.total}}}};
}

}  // namespace

// Each section goes through its own helper exactly once, giving one object with eight keys.
nlohmann::json ReportSectionsJson(const EvaluationReport& report) {
    return {{"name", NameJson(report.name)},
            {"chart", ChartSectionJson(report.chart)},
            {"sound", SoundCheckJson(report.sound)},
            {"characters", CharactersJson(report.characters)},
            {"grids", GridsJson(report.grids)},
            {"talents", TalentsJson(report.talents)},
            {"starSign", StarSignJson(report.starSign)},
            {"score", ScoreJson(report.score)}};
}

}  // namespace velorin::cli
