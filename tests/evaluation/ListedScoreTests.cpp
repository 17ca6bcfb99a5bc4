#include <gtest/gtest.h>

#include "birthchart/ElementBalance.h"
#include "evaluation/ReportLines.h"
#include "generation/GenerationRun.h"

namespace velorin {
namespace {

// Takes every listed name as the window's list would.
struct ListingControls : GenerationControls {
    NameSettings settings;
    std::vector<ListedName> listed;
    NameSettings CurrentSettings() override { return settings; }
    void ListName(const ListedName& name) override { listed.push_back(name); }
    bool StopRequested() override { return false; }
    void ProcessPendingEvents(int) override {}
};

// Names of every length, with and without a fixed character at each place,
// born on days whose charts lack different elements (nothing, 金, 木 and 火,
// 土) and in different decades: the report of each listed name shows the
// score it was listed with, and no score exceeds 100.
TEST(ListedScore, TheReportOfEveryListedNameShowsItsListedScore) {
    const CharacterLibrary library = CharacterLibrary::FromContent(
        "浩\n然\n明\n轩\n宇\n子\n涵\n博\n文\n思\n嘉\n睿\n金\n林\n森\n水\n火\n炎\n山\n鑫\n德\n伟\n书\n正\n");
    const BirthDate dates[] = {
        {1990, 1, 1, 5, 0}, {2026, 5, 5, 5, 0}, {1952, 8, 10, 1, 0}, {2023, 4, 1, 23, 0}, {1965, 6, 15, 12, 0}};
    struct Setting {
        int count;
        bool fixed;
        int position;
    } settings[] = {{1, false, 1}, {2, false, 1}, {3, false, 1}, {1, true, 1}, {2, true, 1},
                    {2, true, 2},  {3, true, 1},  {3, true, 2},  {3, true, 3}};
    int checked = 0;
    for (const BirthDate& date : dates) {
        for (const Setting& setting : settings) {
            PreparedRun run;
            run.surname = "张";
            run.fixedCharacter = "德";
            run.library = library;
            run.birthDate = date;
            run.lacking = ElementBalanceOf(MomentOf(date)).lacking;
            run.seed = 11;
            run.nameLimit = 40;
            ListingControls controls;
            controls.settings = {setting.count, setting.fixed, setting.position, true, kDefaultThreshold};
            GenerateNames(run, controls);
            for (const ListedName& name : controls.listed) {
                const EvaluationReport report = BuildEvaluationReport(name.origin);
                EXPECT_EQ(report.score.score, name.score) << name.origin.FullName() << " " << date.year;
                EXPECT_LE(name.score, kTopScore) << name.origin.FullName();
                EXPECT_EQ(ReportLines(report)[1].text == "此总分已含辈分字加分\r\n", name.origin.fixed.has_value())
                    << name.origin.FullName();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace velorin
