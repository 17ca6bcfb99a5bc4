#include "cli/ChartJson.h"

#include "numerology/TenGod.h"

namespace velorin::cli {

nlohmann::json DayMasterJson(const BirthChartLines& chart) {
    if (!chart.pillars || !chart.dayMaster) return nlohmann::json::object();
    const FourPillars& pillars = *chart.pillars;
    const DayMaster& master = *chart.dayMaster;
    const Stem day = pillars.day.Stem();
    nlohmann::json hiddenStems = nlohmann::json::array();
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

}  // namespace velorin::cli
