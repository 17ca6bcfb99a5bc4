// velorin-cli evaluate --surname 张 --given 伟 [--birth YYYY-MM-DD[THH[:MM]]] [--fixed 伟 --position 1]
//   [--json] [--pdf FILE] [--html FILE]
// The evaluation report of a name, in colour on a terminal; also saved as a
// PDF or HTML page with the chart of the birth chart's elements.
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "cli/ArgumentRules.h"
#include "cli/BirthOption.h"
#include "cli/CommandRegistry.h"
#include "cli/FixedOption.h"
#include "cli/JsonOutput.h"
#include "cli/QtRuntime.h"
#include "cli/ReportJson.h"
#include "evaluation/EvaluationReport.h"
#include "lookups/NameInput.h"
#include "printout/ReportDocument.h"
#include "text/Utf8Text.h"

namespace velorin::cli {
namespace {

struct EvaluateOptions {
    std::string surname, given;
    std::string birth = BirthOptionText(kDefaultBirthDate);
    FixedOption fixed;
    bool json = false;
    std::string pdf, html;  // files to save the report in; empty for none
};

std::string HexColour(Rgb rgb) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return hex;
}

// Each line of the text in the colour, reset before its line break so that
// the colour never leaks into the terminal's next prompt.
std::string AnsiColoured(std::string_view text, Rgb rgb) {
    const std::string start =
        "\x1b[38;2;" + std::to_string(rgb.red) + ";" + std::to_string(rgb.green) + ";" + std::to_string(rgb.blue) + "m";
    std::vector<std::string> lines = text::Split(text, "\n");
    std::string coloured;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].empty()) coloured += start + lines[i] + "\x1b[0m";
        if (i + 1 < lines.size() || text.ends_with('\n')) coloured += '\n';
    }
    return coloured;
}

// Writes the files asked for; false after telling why one failed.
bool SaveReportFiles(const EvaluateOptions& options, const printout::ReportContent& content) {
    const auto qt = StartQtGui();
    std::optional<QString> failure;
    if (!options.pdf.empty()) failure = printout::SaveReportPdf(QString::fromStdString(options.pdf), content);
    if (!failure && !options.html.empty())
        failure = printout::SaveReportHtml(QString::fromStdString(options.html), content);
    if (failure) std::cerr << failure->toStdString() << '\n';
    return !failure;
}

int PrintReport(const EvaluateOptions& options) {
    // The name without blanks around it, as the evaluation page takes it.
    NameOrigin name;
    name.surname = text::TrimBlanks(options.surname);
    name.givenName = text::TrimBlanks(options.given);
    if (const std::string_view problem = FullNameProblem(name.surname, name.givenName); !problem.empty()) {
        std::cerr << problem << '\n';
        return 1;
    }
    const BirthDateReading birth = ReadBirthDate(options.birth);
    if (!birth.date) {
        std::cerr << birth.message << '\n';
        return 1;
    }
    const FixedReading fixed = ReadFixedOption(options.fixed, name.givenName);
    if (!fixed.message.empty()) {
        std::cerr << fixed.message << '\n';
        return 1;
    }
    name.givenCount = static_cast<int>(text::Length(name.givenName));
    name.fixed = fixed.fixed;
    name.birthDate = *birth.date;
    const EvaluationReport report = BuildEvaluationReport(name);
    const printout::ReportContent content = printout::ReportContentOf(report);
    if (!options.pdf.empty() || !options.html.empty()) {
        if (!SaveReportFiles(options, content)) return 1;
    }

    if (options.json) {
        nlohmann::json lines = nlohmann::json::array();
        for (const ColouredLine& line : content.lines) {
            lines.push_back({{"text", text::ReplaceAll(line.text, "\r\n", "\n")}, {"colour", HexColour(line.colour)}});
        }
        nlohmann::json result = ReportSectionsJson(report);
        result["lines"] = lines;
        PrintJsonLine(result);
        return 0;
    }
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    for (const ColouredLine& line : content.lines) {
        const std::string text = text::ReplaceAll(line.text, "\r\n", "\n");
        std::cout << (terminal ? AnsiColoured(text, line.colour) : text);
    }
    return 0;
}

const CommandRegistration kEvaluate([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<EvaluateOptions>();
    CLI::App* command = app.add_subcommand("evaluate", "姓名评测：一个姓名的评测报告");
    command->add_option("--surname", options->surname, "姓氏")->required();
    command->add_option("--given", options->given, "名字")->required();
    command->add_option("--birth", options->birth, kBirthOptionHelp)
        ->capture_default_str();
    AddFixedOption(*command, options->fixed);
    command->add_flag("--json", options->json, "输出一个 JSON 对象");
    command->add_option("--pdf", options->pdf, "另把报告连同五行图存为 PDF 文件")->type_name(kFileTypeName);
    command->add_option("--html", options->html, "另把报告连同五行图存为 HTML 网页")->type_name(kFileTypeName);
    command->callback([options, &exitCode] { exitCode = PrintReport(*options); });
});

}  // namespace
}  // namespace velorin::cli
