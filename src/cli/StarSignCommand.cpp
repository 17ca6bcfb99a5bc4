// velorin-cli starsign MONTH DAY [--json]: the star sign of a birthday.
#include <iostream>
#include <memory>
#include <string>

#include "cli/CommandRegistry.h"
#include "cli/JsonOutput.h"
#include "evaluation/StarSign.h"
#include "text/Utf8Text.h"

namespace velorin::cli {
namespace {

// Both fields start at zero, but the command requires both positionals.
struct StarSignOptions {
    int month = 0, day = 0;
    bool json = false;
};

// BirthdayProblem refuses an impossible month and day before any lookup, so the StarSignRowOf
// result dereferenced below always belongs to a real date.
int PrintStarSign(const StarSignOptions& options) {
    if (const std::string problem = BirthdayProblem(options.month, options.day); !problem.empty()) {
        std::cerr << problem << '\n';
        return 1;
    }
    // "\r\n" breaks in the sign text become "\n", so both the console and the JSON get plain line
    // breaks.
    const std::string text = text::ReplaceAll(StarSignOf(options.month, options.day), "\r\n", "\n");
    if (!options.json) {
        std::cout << text << '\n';
        return 0;
    }
    // Every day of the calendar has its sign.
    PrintJsonLine({{"month", options.month},
                   {"day", options.day},
                   {"sign", std::string(StarSignRowOf(options.month, options.day)->sign)},
                   {"text", text}});
    return 0;
}

// Registers starsign with two required positionals; the callback stores PrintStarSign's result in
// exitCode.
const CommandRegistration kStarSign([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<StarSignOptions>();
    CLI::App* command = app.add_subcommand("starsign", "星座：某月某日的星座");
    command->add_option("MONTH", options->month, "月，1 到 12")->required();
    command->add_option("DAY", options->day, "日")->required();
    command->add_flag("--json", options->json, "输出一个 JSON 对象");
    command->callback([options, &exitCode] { exitCode = PrintStarSign(*options); });
});

}  // namespace
}  // namespace velorin::cli
