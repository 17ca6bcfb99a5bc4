// The report text of a few hundred names, byte for byte as it was written
// down in golden/Reports.txt: every coloured line the window shows and the
// command line prints, in its colour, for the names of golden/ReportNames.tsv
// (single and compound surnames, given names of one to three characters,
// birth moments from 1850 to 2150, both sexes, fixed characters and names
// taken from a book of the classics).
//
// To write the file again after a change the reports are meant to show:
//   VELORIN_WRITE_REPORT_GOLDEN=1 build-test/velorin_evaluation_tests --gtest_filter='ReportGolden.*'
// and read the change with `git diff`.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "evaluation/ReportLines.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {
namespace {

const std::string kGoldenFolder = std::string(VELORIN_SOURCE_DIR) + "/tests/evaluation/golden/";
const std::string kNamesFile = kGoldenFolder + "ReportNames.tsv";
const std::string kReportsFile = kGoldenFolder + "Reports.txt";

struct GoldenName {
    std::string row;  // the line of ReportNames.tsv
    NameOrigin origin;
};

// "1990-05-01 08:30".
BirthDate ReadMoment(const std::string& text) {
    BirthDate date;
    EXPECT_EQ(std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &date.year, &date.month, &date.day, &date.hour,
                          &date.minute),
              5)
        << text;
    return date;
}

std::vector<GoldenName> ReadNames() {
    std::ifstream file(kNamesFile);
    EXPECT_TRUE(file) << kNamesFile;
    std::vector<GoldenName> names;
    for (std::string row; std::getline(file, row);) {
        if (row.empty() || row.starts_with('#')) continue;
        // The fields after the sex may be empty, and the split leaves trailing ones out.
        std::vector<std::string> fields = text::Split(row, "\t");
        EXPECT_GE(fields.size(), 3u) << row;
        if (fields.size() < 3) continue;
        fields.resize(6);
        NameOrigin name;
        name.surname = fields[0];
        name.givenName = fields[1];
        name.givenCount = static_cast<int>(text::Length(fields[1]));
        name.birthDate = ReadMoment(fields[2]);
        name.child = fields[3] == "男" ? SuitedSex::Boy : fields[3] == "女" ? SuitedSex::Girl : SuitedSex::Either;
        if (!fields[4].empty()) {
            name.fixed = FixedCharacter{text::Right(fields[4], 1), fields[4][0] - '0'};
        }
        if (!fields[5].empty()) name.classicBook = fields[5];
        names.push_back({row, std::move(name)});
    }
    return names;
}

// One line of the file for each line of a report: its colour, then its text
// with backslashes, carriage returns and line feeds written as \\, \r and \n.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\') escaped += "\\\\";
        else if (c == '\r') escaped += "\\r";
        else if (c == '\n') escaped += "\\n";
        else escaped += c;
    }
    return escaped;
}

std::string ColourText(Rgb rgb) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return hex;
}

// The file is kept small by writing each distinct line once: first the
// table of lines, numbered by their place, then for each name its row and
// the numbers of its report's lines.
std::string GoldenText(const std::vector<GoldenName>& names) {
    std::map<std::string, std::size_t> numbers;
    std::vector<std::string> table;
    std::string reports;
    for (const GoldenName& name : names) {
        reports += name.row + "\n";
        std::string numbersOfReport;
        for (const ColouredLine& line : ReportLinesOf(name.origin)) {
            const std::string entry = ColourText(line.colour) + " " + Escaped(line.text);
            const auto [place, added] = numbers.emplace(entry, table.size());
            if (added) table.push_back(entry);
            numbersOfReport += (numbersOfReport.empty() ? "" : " ") + text::IntegerText(static_cast<int>(place->second));
        }
        reports += numbersOfReport + "\n";
    }
    std::string text = "# lines: " + text::IntegerText(static_cast<int>(table.size())) + "\n";
    for (const std::string& entry : table) text += entry + "\n";
    return text + "# reports\n" + reports;
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The lines of one name's report as the file holds them, to say which line
// changed when the whole text differs.
std::map<std::string, std::vector<std::string>> ReportsByRow(const std::string& golden) {
    std::vector<std::string> table;
    std::map<std::string, std::vector<std::string>> reports;
    std::istringstream in(golden);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && line != "# reports") table.push_back(line);
    for (std::string row; std::getline(in, row) && std::getline(in, line);) {
        std::vector<std::string>& report = reports[row];
        std::istringstream numbers(line);
        for (std::size_t number; numbers >> number;) report.push_back(number < table.size() ? table[number] : "?");
    }
    return reports;
}

TEST(ReportGolden, EveryReportReadsAsItWasWrittenDown) {
    const std::vector<GoldenName> names = ReadNames();
    ASSERT_GE(names.size(), 300u);
    const std::string text = GoldenText(names);
    if (std::getenv("VELORIN_WRITE_REPORT_GOLDEN")) {
        std::ofstream(kReportsFile, std::ios::binary) << text;
        GTEST_SKIP() << "wrote " << kReportsFile;
    }
    const std::string golden = FileText(kReportsFile);
    if (text == golden) return;
    const auto expected = ReportsByRow(golden);
    const auto actual = ReportsByRow(text);
    for (const auto& [row, lines] : actual) {
        const auto found = expected.find(row);
        if (found == expected.end()) {
            ADD_FAILURE() << "no report written down for " << row;
            continue;
        }
        EXPECT_EQ(lines, found->second) << row;
    }
    EXPECT_EQ(actual.size(), expected.size());
    FAIL() << "the report text differs from " << kReportsFile;
}

}  // namespace
}  // namespace velorin
