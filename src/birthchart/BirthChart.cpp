/*
 * Builds a chart from an optional moment: pillars only when the calendar covers it, a balance
 * always, a day master only beside pillars.
 */
#include "birthchart/BirthChart.h"

namespace velorin {

BirthChart BirthChartOf(const std::optional<DateTime>& moment) {
    BirthChart chart;
    if (moment) chart.pillars = FourPillarsOf(*moment);
    chart.balance = ElementBalanceOf(chart.pillars);
    if (chart.pillars) chart.dayMaster = DayMasterOf(*chart.pillars);
    return chart;
}

}  // namespace velorin
