// velorin-cli chart MOMENT… [--json]: the lunar date and the birth chart of
// each moment, as the birth-chart window shows it.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "birthchart/Calendar.h"
#include "cli/BirthOption.h"
#include "cli/ChartJson.h"
#include "cli/CommandRegistry.h"
#include "cli/JsonOutput.h"
#include "evaluation/BirthChartLines.h"
#include "text/Utf8Text.h"

namespace velorin::cli {
namespace {

// CLI11 writes into this through the shared pointer that the registration keeps alive. moments
// holds each MOMENT argument in the order given.
struct ChartOptions {
    std::vector<std::string> moments;
    bool json = false;
};

// The moment text is the first key. The chart's fields are then merged in with update, which
// replaces any key of the same name.
nlohmann::json DescribeChart(const BirthDate& birth, const BirthChartLines& chart) {
    const DateTime moment = MomentOf(birth);
    nlohmann::json description = {{"moment", BirthOptionText(birth)}};
    description.update(BirthChartJson(chart, LunarDateOf(moment), ZodiacOf(moment)));
    return description;
}

// The lines are joined with no separator, so each line must carry its own line end. Every "\r\n"
// is turned into "\n" for the terminal.
void PrintChart(const BirthDate& birth, const BirthChartLines& chart) {
    std::string lines;
    for (const std::string& line : chart.calendar) lines += line;
    for (const std::string& line : chart.dayMasterLines) lines += line;
    for (const std::string& line : chart.balanceLines) lines += line;
    std::cout << BirthOptionText(birth) << '\n'
              << LunarDateLine(LunarDateOf(MomentOf(birth))) << '\n'
              << text::ReplaceAll(lines, "\r\n", "\n");
}

int ChartMoments(const ChartOptions& options) {
    // Every moment is checked before anything is printed, so that a script
    // never reads half an answer.
    std::vector<BirthDate> moments;
    for (const std::string& text : options.moments) {
        const BirthDateReading birth = ReadBirthDate(text);
        // The first moment that cannot be read ends the command with exit code 1, its text and the
        // reason, before any chart is printed.
        if (!birth.date) {
            std::cerr << text << "：" << birth.message << '\n';
            return 1;
        }
        moments.push_back(*birth.date);
    }
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const BirthChartLines chart = BirthChartLinesOf(MomentOf(moments[i]));
        if (options.json) {
            PrintJsonLine(DescribeChart(moments[i], chart));
        } else {
            // Plain charts are separated by one blank line. JSON output is one object per line,
            // with nothing between them.
            if (i > 0) std::cout << '\n';
            PrintChart(moments[i], chart);
        }
    }
    return 0;
}

// Registered during static initialisation. The callback runs only after CLI11 has parsed and
// checked the arguments, and the exitCode it sets is what RunApplication returns.
const CommandRegistration kChart([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ChartOptions>();
    CLI::App* command =
        app.add_subcommand("chart", "生辰八字：时刻的农历、生肖、四柱、纳音、五行、日主与喜用神");
    command->add_option("MOMENT", options->moments, kBirthOptionHelp)
        ->required();
    command->add_flag("--json", options->json, "每个时刻输出一个 JSON 对象");
    command->callback([options, &exitCode] { exitCode = ChartMoments(*options); });
});

}  // namespace
}  // namespace velorin::cli
