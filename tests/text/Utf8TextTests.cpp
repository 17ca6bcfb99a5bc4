/*
 * Checks character-based helpers over UTF-8 text. The helpers count and cut by character rather
 * than byte, split by a separator, replace in a single pass, trim ASCII and full-width spaces, and
 * tell well-formed UTF-8 from other bytes.
 */
#include "text/Utf8Text.h"

#include <gtest/gtest.h>

using namespace velorin::text;
using Pieces = std::vector<std::string>;

TEST(Utf8Text, CountsAndCutsByCharacter) {
    // "张a浩然" is 10 bytes but 4 characters.
    EXPECT_EQ(Length("张a浩然"), 4u);
    EXPECT_EQ(Length(""), 0u);
    // A count larger than the text gives the whole text.
    EXPECT_EQ(Right("张浩然", 2), "浩然");
    EXPECT_EQ(Right("张浩然", 9), "张浩然");
    // Middle's start is 1-based. Position 2 of 张a浩然 is "a". A length past the end is cut short,
    // and a start past the end gives empty text.
    EXPECT_EQ(Middle("张a浩然", 2, 2), "a浩");
    EXPECT_EQ(Middle("张浩然", 3, 5), "然");
    EXPECT_EQ(Middle("张浩然", 7, 1), "");
    EXPECT_EQ(First("张浩然"), "张");
    EXPECT_EQ(Last("张浩然"), "然");
    EXPECT_EQ(Last(""), "");
    EXPECT_EQ(Characters("a张"), (Pieces{"a", "张"}));
}

TEST(Utf8Text, SplitsByTheSeparatorRule) {
    struct Case {
        std::string text, separator;
        Pieces pieces;
    } cases[] = {
        {"a---b---c", "---", {"a", "b", "c"}}, {"a------b", "---", {"a", "", "b"}},
        {"a---b---", "---", {"a", "b"}},       {"---a", "---", {"", "a"}},
        {" a \r\nb", "\r\n", {" a ", "b"}},    {"", "\r\n", {}},
        {"第1数理", "***", {"第1数理"}},
    };
    // Adjacent separators and a leading separator each give an empty piece. A trailing separator
    // adds no piece. Empty text gives no pieces, and text without the separator is one piece.
    for (const auto& c : cases) EXPECT_EQ(Split(c.text, c.separator), c.pieces) << c.text;
}

TEST(Utf8Text, ReplacesInOneLeftToRightPass) {
    // Matches are found left to right and the output is never rescanned. The first two CRLFs match
    // and become one, the third stays, giving a, CRLF, CRLF, b. In "aaa", each inserted "aa" is
    // not matched again.
    EXPECT_EQ(ReplaceAll("a\r\n\r\n\r\nb", "\r\n\r\n", "\r\n"), "a\r\n\r\nb");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("张]]", "]", ""), "张");
    // An empty pattern leaves the text unchanged rather than inserting between characters.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Utf8Text, TrimsAsciiAndFullWidthBlanks) {
    EXPECT_EQ(TrimBlanks("\u3000 张 \u3000"), "张");
    EXPECT_EQ(TrimBlanks("  张 三 "), "张 三");
    EXPECT_EQ(TrimBlanks("\u3000\u3000"), "");
    // Only spaces and U+3000 count as blanks, so CR and LF at the ends are kept.
    EXPECT_EQ(TrimBlanks("\r\n张\r\n"), "\r\n张\r\n");
}

TEST(Utf8Text, RecognisesExactlyOneCharacter) {
    EXPECT_TRUE(IsOneCharacter("张"));
    EXPECT_TRUE(IsOneCharacter("a"));
    EXPECT_FALSE(IsOneCharacter(""));
    EXPECT_FALSE(IsOneCharacter("张三"));
    // A multi-byte sequence cut short is not one character.
    EXPECT_FALSE(IsOneCharacter("\xE5\xBC"));
}

TEST(Utf8Text, TellsWellFormedUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ASCII and Chinese", "ab张伟", true},
        {"four-byte character", "\xF0\xA0\x80\x80", true},
        {"GBK 张伟", "\xD5\xC5\xCE\xB0", false},
        {"the given name that made the report over-read",
         "\x7a\x62\xea\xea\xea\xea\xea\xea\xea\xea\x30\xea\xea\xea\xea\x30", false},
        {"cut short", "\xE5\xBC", false},
        {"stray continuation byte", "a\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"encoded surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
    };
    // Truncated sequences, stray continuation bytes, overlong forms, encoded surrogates and code
    // points above U+10FFFF are all rejected.
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.what;
}
