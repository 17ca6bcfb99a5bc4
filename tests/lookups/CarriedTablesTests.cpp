// Properties of the carried character tables as a whole, and their agreement
// with the generator that writes them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../bench/HashMapLookups.h"
#include "../../bench/LinearScanLookups.h"
#include "embedded/FallbackStrokeTable.h"
#include "embedded/GridStrokeTable.h"
#include "embedded/PronunciationElementLists.h"
#include "lookups/CharacterIndex.h"
#include "lookups/CharacterLookups.h"
#include "lookups/PinyinTable.h"
#include "numerology/NameScore.h"
#include "text/GbkCodec.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

using namespace velorin;

namespace {

// Every Chinese character GBK encodes (20,923) and the 276 characters of the
// 通用规范汉字表 that GBK lacks.
constexpr std::size_t kCarriedCharacters = 20923 + 276;

// The 6,763 characters of GB2312, which every name the program meets uses.
std::vector<std::string> Gb2312Characters() {
    // Rows 0xB0 to 0xF7 and cells 0xA1 to 0xFE make 72 × 94 = 6,768 pairs; skipping the five cells
    // 0xD7FA to 0xD7FE leaves the 6,763.
    std::vector<std::string> characters;
    for (int lead = 0xB0; lead <= 0xF7; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            if (lead == 0xD7 && trail >= 0xFA) continue;  // unassigned
            const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
            // Each pair is decoded on its own as two-byte GBK, so the list keeps GB2312 code
            // order.
            characters.push_back(text::GbkToUtf8(std::string_view(bytes, 2)).text);
        }
    }
    return characters;
}

// The carried lists as key -> characters, in the order of the text.
std::vector<std::pair<std::string, std::vector<std::string>>> ParseLists(std::string_view lists) {
    std::vector<std::pair<std::string, std::vector<std::string>>> parsed;
    // Each line is split at its first space: the key before it, and the text after it broken into
    // single characters.
    for (const std::string& line : text::Split(lists, "\n")) {
        std::size_t space = line.find(' ');
        parsed.emplace_back(line.substr(0, space), text::Characters(line.substr(space + 1)));
    }
    return parsed;
}

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as written, so the comparison with the generator's output also
    // sees differences in line endings.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool CommandExists(const std::string& command) {
    // The shell's command -v exits with 0 only when it finds the command; its output is discarded.
    return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

TEST(CarriedTables, EveryCarriedCharacterHasCountsAnElementAndAReading) {
    // The index keys are the characters of the grid table, and the loop below checks every one of
    // them.
    const auto counts = IndexTwoDigitCounts(embedded::GridStrokeTable());
    for (const std::string& c : Gb2312Characters()) EXPECT_TRUE(counts.contains(c)) << c;
    // Characters of the 通用规范汉字表 outside GBK, some beyond the first plane.
    for (const char* c : {"䶮", "㑇", "鿍", "𬌗", "𫓧", "𬘓"}) EXPECT_TRUE(counts.contains(c)) << c;
    // Only a few GBK characters no source reads: compatibility ideographs and
    // characters made in Japan.
    const std::string unread = "兙兡嗧桛烪瓧瓰瓱瓼甅﨎﨏﨑﨓﨔﨟﨡﨣﨤﨧﨨﨩";
    // Each carried character must have at least one stroke in every count, and has an element and
    // a first reading exactly when it is not in the unread list.
    for (const auto& [key, count] : counts) {
        const std::string c(key);
        EXPECT_GE(GridStrokeCount(c), 1) << c;
        EXPECT_GE(KangxiStrokeCount(c), 1) << c;
        EXPECT_GE(FallbackStrokeCount(c), 1) << c;
        // UTF-8 never starts a character inside another, so finding a character's bytes in the
        // string means that very character is in it.
        const bool read = unread.find(c) == std::string::npos;
        EXPECT_EQ(PronunciationElement(c).has_value(), read) << c;
        EXPECT_EQ(!CarriedFirstReading(c).empty(), read) << c;
    }
}

TEST(CarriedTables, HoldEachCharacterOnce) {
    const std::string_view grid = embedded::GridStrokeTable();
    // One index entry per carried character, 20,923 + 276 = 21,199, so no character stands twice.
    EXPECT_EQ(IndexTwoDigitCounts(grid).size(), kCarriedCharacters);
    EXPECT_EQ(text::Length(grid), 4 * kCarriedCharacters + 1);  // "阿13 " each, then a line break

    const std::string_view fallback = embedded::FallbackStrokeTable();
    EXPECT_EQ(IndexCommaCounts(fallback).size(), kCarriedCharacters);
    // The fallback text holds one comma per entry, so the comma count must equal the number of
    // characters.
    EXPECT_EQ(std::count(fallback.begin(), fallback.end(), ','), static_cast<long>(kCarriedCharacters));
}

TEST(CarriedTables, ElementListsAreDisjointAndBeginWithTheTraditionalAssignments) {
    const std::map<std::string, std::string> beginnings = {
        {"土", "又一乙己山土丸兀丫也尢于厄切王"},
        {"木", "干工弓丌及孑巾久口廿乞彡已卞丐公勾介今斤"},
        {"火", "刁丁二力了彳大孓女勺巳乇幺弋丈尺丹吊仃斗"},
        {"水", "勹卜乜凡亡下子巴比不歹反方分夫父互户化幻"},
        {"金", "匕刀人入厶才"},
    };
    // seen is shared by all five lists, so a character in two lists fails where it appears the
    // second time.
    const auto lists = ParseLists(embedded::PronunciationElementLists());
    std::vector<std::string> order;
    std::set<std::string> seen;
    for (const auto& [element, characters] : lists) {
        order.push_back(element);
        std::string run;
        for (const std::string& c : characters) {
            run += c;
            EXPECT_TRUE(seen.insert(c).second) << c << " stands in more than one list";
        }
        // beginnings.at throws for a key outside the five elements, which fails the test.
        EXPECT_TRUE(run.starts_with(beginnings.at(element))) << element;
    }
    // The order of the lists in the text is checked as well as their content.
    EXPECT_EQ(order, (std::vector<std::string>{"土", "木", "火", "水", "金"}));
}

TEST(CarriedTables, EqualWhatTheGeneratorWrites) {
    const std::filesystem::path source = VELORIN_SOURCE_DIR;
    // Without the generator's tools and data files the test is skipped rather than failed.
    if (!CommandExists("python3") || !CommandExists("opencc_dict") ||
        !std::filesystem::exists("/usr/share/unicode/Unihan_Readings.txt.bz2") ||
        !std::filesystem::exists("/usr/share/opencc/STCharacters.ocd2")) {
        GTEST_SKIP() << "python3, opencc or unicode-data is not installed";
    }
    // The process id keeps concurrent runs from writing into the same directory.
    const std::filesystem::path output =
        std::filesystem::temp_directory_path() / ("velorin-tables-" + std::to_string(getpid()));
    std::filesystem::create_directories(output);
    const std::string command =
        "python3 '" + (source / "tools/generate_tables.py").string() + "' --output '" + output.string() + "'";
    // ASSERT ends the test when the generator fails, so its output is never compared.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* name : {"GridStrokeTable.txt", "TraditionalFormTable.txt", "SurnameStrokeTable.txt",
                             "FallbackStrokeTable.txt", "PronunciationElementLists.txt", "PinyinTable.txt"}) {
        // Comparing with == inside EXPECT_TRUE reports only the file name on a mismatch, not the
        // contents of both tables.
        EXPECT_TRUE(ReadFile(output / name) == ReadFile(source / "data" / name)) << name << " differs";
    }
    std::filesystem::remove_all(output);
}

// The benchmarks' baselines, a scan of each text and a std::unordered_map read
// from it, must answer as the lookups do.
TEST(CarriedTables, IndexesAnswerAsAScanOfTheTextOrAHashMapWould) {
    const auto characters = Gb2312Characters();
    // Every 61st GB2312 character, 111 of the 6,763, is compared across the indexed lookups, both
    // kinds of linear scan and the hash maps.
    for (std::size_t i = 0; i < characters.size(); i += 61) {
        const std::string& c = characters[i];
        EXPECT_EQ(GridStrokeCount(c), LinearGridStrokeCount<Scan::StdFind>(c)) << c;
        EXPECT_EQ(KangxiStrokeCount(c), LinearKangxiStrokeCount<Scan::StdFind>(c)) << c;
        EXPECT_EQ(FallbackStrokeCount(c), LinearFallbackStrokeCount<Scan::StdFind>(c)) << c;
        EXPECT_EQ(PronunciationElement(c), LinearPronunciationElement<Scan::StdFind>(c)) << c;
        EXPECT_EQ(CarriedFirstReading(c), LinearFirstReading<Scan::StdFind>(c)) << c;
        EXPECT_EQ(GridStrokeCount(c), LinearGridStrokeCount<Scan::CharacterLoop>(c)) << c;
        EXPECT_EQ(PronunciationElement(c), LinearPronunciationElement<Scan::CharacterLoop>(c)) << c;
        EXPECT_EQ(GridStrokeCount(c), HashGridStrokeCount(c)) << c;
        EXPECT_EQ(KangxiStrokeCount(c), HashKangxiStrokeCount(c)) << c;
        EXPECT_EQ(FallbackStrokeCount(c), HashFallbackStrokeCount(c)) << c;
        EXPECT_EQ(PronunciationElement(c), HashPronunciationElement(c)) << c;
        EXPECT_EQ(CarriedFirstReading(c), HashFirstReading(c)) << c;
    }
    // Surnames the table holds, typed simplified or written, and two it lacks.
    for (const char* surname : {"张", "張", "叶", "葉", "余", "欧阳", "歐陽", "万俟", "司马", "栗", "占", "浩", "龙飞"}) {
        // Both baselines are checked against SurnameGridStrokes on all three fields, for compound
        // surnames and traditional forms alike.
        for (const SurnameStrokes& strokes : {LinearSurnameStrokes<Scan::StdFind>(surname), HashSurnameStrokes(surname)}) {
            const SurnameStrokes expected = SurnameGridStrokes(surname);
            EXPECT_EQ(strokes.first, expected.first) << surname;
            EXPECT_EQ(strokes.last, expected.last) << surname;
            EXPECT_EQ(strokes.total, expected.total) << surname;
        }
    }
}
