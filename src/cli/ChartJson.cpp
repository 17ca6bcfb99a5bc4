/*
 * Turns a birth chart into the JSON object printed by both chart and evaluate. BirthChartJson
 * always writes zodiac, pillars, nayin, elements, counts and lacking, and adds lunar only when a
 * lunar date is given. It then merges in the day master's fields from DayMasterJson, which are
 * left out when the chart has no pillars or no day master.
 */
#include "cli/ChartJson.h"

#include "evaluation/BirthChartLines.h"
#include "numerology/TenGod.h"

namespace velorin::cli {

namespace {

// An empty object for a chart without pillars.
nlohmann::json DayMasterJson(const BirthChart& chart) {
    // Both pillars and day master are needed. Without either, the object is empty and the merge
    // into the description adds nothing.
    if (!chart.pillars || !chart.dayMaster) return nlohmann::json::object();
    const FourPillars& pillars = *chart.pillars;
    const DayMaster& master = *chart.dayMaster;
    // The day stem is what the other pillars' ten gods are measured against, so tenGods has year,
    // month and hour but no day.
    const Stem day = pillars.day.Stem();
    nlohmann::json hiddenStems = nlohmann::json::array();
    // One array of hidden stems per pillar, in year, month, day, hour order, so hiddenStems always
    // has four entries.
    for (const CyclePair& pillar : {pillars.year, pillars.month, pillars.day, pillars.hour}) {
        nlohmann::json stems = nlohmann::json::array();
        for (Stem stem : HiddenStemsOf(pillar.Branch())) stems.push_back(StemName(stem));
        hiddenStems.push_back(stems);
    }
    return {
        {"dayMaster", {{"stem", StemName(master.stem)}, {"element", ElementName(master.DayElement())}}},
        {"strength",
         {{"support", master.Support()},
          {"total", kChartPointTenths / kPointTenths},
          {"ratio", master.Ratio()},
          {"level", StrengthLevelName(master.level)}}},
        {"favourable", {ElementName(master.favourable[0]), ElementName(master.favourable[1])}},
        {"unfavourable", ElementName(master.unfavourable)},
        {"tenGods",
         {{"year", TenGodName(TenGodOf(day, pillars.year.Stem()))},
          {"month", TenGodName(TenGodOf(day, pillars.month.Stem()))},
          {"hour", TenGodName(TenGodOf(day, pillars.hour.Stem()))}}},
        {"hiddenStems", hiddenStems},
    };
}

}  // namespace

nlohmann::json BirthChartJson(const BirthChart& chart, const std::optional<LunarDate>& lunarDate,
                              std::string_view zodiac) {
    nlohmann::json description = nlohmann::json::object();
    if (lunarDate) {
        description["lunar"] = {
            {"year", lunarDate->year}, {"month", lunarDate->month}, {"day", lunarDate->day}, {"leap", lunarDate->leap}};
    }
    description["zodiac"] = zodiac;
    // Four empty texts where the calendar has no pillars.
    nlohmann::json pillars = {"", "", "", ""}, nayin = {"", "", "", ""};
    // With pillars present, each array is filled in year, month, day, hour order, matching the
    // four placeholders it replaces.
    if (const auto& p = chart.pillars) {
        pillars = {p->year.Name(), p->month.Name(), p->day.Name(), p->hour.Name()};
        nayin = {p->year.Nayin(), p->month.Nayin(), p->day.Nayin(), p->hour.Nayin()};
    }
    description["pillars"] = pillars;
    description["nayin"] = nayin;
    description["elements"] = ElementText(chart.balance);
    nlohmann::json counts = nlohmann::json::object();
    // The keys are the element names in kElementOrder, each read from balance.counts at that
    // element's index.
    for (Element element : kElementOrder)
        counts[std::string(ElementName(element))] = chart.balance.counts[IndexOf(element)];
    description["counts"] = counts;
    description["lacking"] = LackingText(chart.balance.lacking);
    // Merged last, so the day master's keys follow the others. An empty object leaves the
    // description as it was.
    description.update(DayMasterJson(chart));
    return description;
}

}  // namespace velorin::cli
