/*
 * Checks CsvText. Output starts with a UTF-8 byte-order mark, each row ends with CRLF and cells
 * are joined by commas. A cell is quoted only when it holds a comma, quote or line break, with
 * inner quotes doubled. A cell starting with =, + , - or @ is prefixed with an apostrophe so
 * spreadsheets read it as text.
 */
#include <gtest/gtest.h>

#include "text/CsvText.h"

namespace velorin::text {
namespace {

TEST(CsvText, StartsWithAByteOrderMarkAndQuotesOnlyCellsThatNeedIt) {
    struct Case {
        std::string cell, written;
    } cases[] = {
        {"张浩然", "张浩然"},         {"", ""},
        {"a,b", "\"a,b\""},           {"说\"好\"", "\"说\"\"好\"\"\""},
        {"两\r\n行", "\"两\r\n行\""}, {"line\nbreak", "\"line\nbreak\""},
    };
    // For example, 说"好" is written as "说""好""": wrapped in quotes, with each inner quote doubled.
    for (const Case& c : cases) EXPECT_EQ(CsvText({{c.cell}}), "\xEF\xBB\xBF" + c.written + "\r\n") << c.cell;
    EXPECT_EQ(CsvText({{"姓名", "分数"}, {"张伟", "92"}}), "\xEF\xBB\xBF姓名,分数\r\n张伟,92\r\n");
    // No rows at all still gives the byte-order mark, and nothing after it.
    EXPECT_EQ(CsvText({}), "\xEF\xBB\xBF");
}

TEST(CsvText, ACellThatStartsLikeAFormulaIsWrittenAsText) {
    struct Case {
        std::string cell, written;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1", "'+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"=1,2", "\"'=1,2\""},
        {"好听=大气", "好听=大气"},  // only the first character counts
        {"'", "'"},
    };
    // The apostrophe is added before the quoting test, so "=1,2" becomes '=1,2 and is then quoted
    // because of its comma.
    for (const Case& c : cases) EXPECT_EQ(CsvText({{c.cell}}), "\xEF\xBB\xBF" + c.written + "\r\n") << c.cell;
}

}  // namespace
}  // namespace velorin::text
