/*
 * Runs velorin-cli through RunCli to check its argument handling across commands. It covers
 * version and help, unknown commands, text that is not UTF-8, options taken as values,
 * decimal-only numbers and seeds, refused arguments told in Chinese, failed writes and empty file
 * names. Usage errors exit with 2 and rejected input with 1, and most refusal tests also require
 * an empty stdout. EnglishWords serves the Chinese-message test by picking out ASCII words the
 * message may not contain.
 */
#include "CliRunner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <set>

TEST(Cli, PrintsVersionAndHelp) {
    CliResult version = RunCli("--version");
    EXPECT_EQ(version.exitCode, 0);
    // The version is only searched for, so any text around it is allowed.
    EXPECT_NE(version.out.find("27.0"), std::string::npos);
    CliResult help = RunCli("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("velorin-cli"), std::string::npos);
}

TEST(Cli, RejectsUnknownCommandsWithUsage) {
    CliResult result = RunCli("frobnicate");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("velorin-cli: 没有命令 frobnicate"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("用法"), std::string::npos);
    // A subcommand that is not there shows the help of its command.
    CliResult subcommand = RunCli("favourites bogus");
    EXPECT_EQ(subcommand.exitCode, 2);
    EXPECT_NE(subcommand.err.find("用法: velorin-cli favourites [选项] 命令"), std::string::npos) << subcommand.err;
}

// Bytes that are not UTF-8, among them the given name that once made the
// report read past its buffer and GBK 张伟, once scored as 23.
TEST(Cli, EveryCommandRejectsTextThatIsNotUtf8) {
    const std::string overRead =
        "\"$(printf '\\172\\142\\352\\352\\352\\352\\352\\352\\352\\352\\060\\352\\352\\352\\352\\060')\"";
    const std::string gbk = "\"$(printf '\\325\\305')\"";
    // Each argument list puts the invalid bytes in a different command or option. For chart and
    // starsign, the bytes are glued onto an otherwise valid argument. All must fail with exactly
    // the encoding message and exit code 1.
    for (const std::string& arguments :
         {"evaluate --surname 张 --given " + overRead, "score --surname " + gbk + " --given \"$(printf '\\316\\260')\"",
          "generate --surname " + gbk, "generate --surname 张 --fixed " + gbk, "char " + gbk, "chart 2016-05-05" + gbk,
          "starsign 5 5" + gbk, "number81 " + gbk}) {
        CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 1) << arguments;
        EXPECT_EQ(result.err, "输入的文字编码无效\n") << arguments;
        EXPECT_EQ(result.out, "") << arguments;
    }
}

TEST(Cli, AnOptionIsNeverTakenAsTheValueOfAnother) {
    // Each option that lacks a value is followed by a word starting with a dash. That word must be
    // reported as an option, with exit code 2, and not consumed as the value.
    for (const char* arguments :
         {"score --surname --given 伟", "evaluate --surname 张 --given --json", "generate --surname -x",
          "favourites add --surname --given 伟", "favourites export --csv --db"}) {
        CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_NE(result.err.find("是选项"), std::string::npos) << arguments << ": " << result.err;
        EXPECT_EQ(result.out, "") << arguments;
    }
}

TEST(Cli, NumbersAreDecimal) {
    struct Case {
        const char* arguments;
        const char* firstLine;
    } cases[] = {
        {"starsign 010 05", "10月5日"},
        {"starsign 09 05", "9月5日"},
        {"number81 010", "第10数理"},
    };
    // Leading zeros are read as decimal: 010 is 10, not octal 8, and 09, which is invalid in
    // octal, is 9.
    for (const Case& c : cases) {
        CliResult result = RunCli(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << c.arguments << ": " << result.err;
        EXPECT_EQ(result.out.substr(0, result.out.find('\n')), c.firstLine) << c.arguments;
    }
    // A hex prefix makes the argument a usage error rather than a number.
    EXPECT_EQ(RunCli("number81 0x10").exitCode, 2);

    // 0144 is 144, above every score; read as octal it would be 100.
    auto candidates = [](const std::string& threshold) {
        // Counts the names flagged as candidates among 300 generated with seed 1 at the given
        // threshold.
        const CliResult result = RunCli("generate --surname 张 --names 300 --seed 1 --json --threshold " + threshold);
        const nlohmann::json names = nlohmann::json::parse(result.out)["names"];
        int count = 0;
        for (const auto& name : names) count += name["candidate"].get<bool>();
        return count;
    };
    EXPECT_GT(candidates("100"), 0);
    // The positive count at 100 shows that the zero at 0144 comes from the threshold, not from a
    // run that produced no candidates.
    EXPECT_EQ(candidates("0144"), 0);
}

// The ASCII words of a message that are neither option names, the program's
// name, values an option takes, words of the arguments it was given nor
// placeholders (DAY).
std::string EnglishWords(const std::string& message, const std::string& arguments) {
    // Values an option takes appear in English inside messages, so they are exempt.
    static const std::set<std::string> kValues = {"library", "curated", "classics", "true", "false"};
    // A match is either an option name with its dashes or a run of ASCII letters. Option names are
    // matched whole, so their letters are not split into separate words.
    static const std::regex kWord(R"(--?[a-z][a-z0-9-]*|[A-Za-z]+)");
    std::string english;
    for (auto it = std::sregex_iterator(message.begin(), message.end(), kWord); it != std::sregex_iterator(); ++it) {
        const std::string word = it->str();
        // A word of capitals only, such as MONTH or N, counts as a placeholder.
        const bool placeholder = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        if (word.starts_with('-') || word == "velorin" || placeholder || kValues.contains(word)) continue;
        // A word found in the arguments with no letter on either side is echoed input and allowed,
        // such as extra in the message about extra arguments. The word, made only of letters, goes
        // into the pattern as it stands.
        if (!std::regex_search(arguments, std::regex("(^|[^A-Za-z])" + word + "($|[^A-Za-z])"))) english += word + " ";
    }
    return english;
}

// Every number option, and every argument the parser refuses, is told in
// Chinese on the first line, naming the option and the value.
TEST(Cli, RefusedArgumentsAreToldInChinese) {
    // Out-of-range and malformed numbers, such as 99999999999999999999, -1 or 1e99, are echoed
    // exactly as typed, so the message quotes the argument text rather than a parsed value.
    struct Case {
        const char* arguments;
        const char* firstLine;
    } cases[] = {
        {"rank --surname 张 --top 0", "velorin-cli: --top：应为 1 到 2147483647 之间的整数：0"},
        {"rank --surname 张 --top 2147483648", "velorin-cli: --top：应为 1 到 2147483647 之间的整数：2147483648"},
        {"rank --surname 张 --top 99999999999999999999",
         "velorin-cli: --top：应为 1 到 2147483647 之间的整数：99999999999999999999"},
        {"generate --surname 张 --names 99999999999", "velorin-cli: --names：应为 1 到 5000 之间的整数：99999999999"},
        {"generate --surname 张 --count 4294967298", "velorin-cli: --count：应为 1 到 3 之间的整数：4294967298"},
        {"generate --surname 张 --threshold 99999999999",
         "velorin-cli: --threshold：应为 -2147483648 到 2147483647 之间的整数：99999999999"},
        {"generate --surname 张 --threshold -2147483649",
         "velorin-cli: --threshold：应为 -2147483648 到 2147483647 之间的整数：-2147483649"},
        {"number81 2147483648", "velorin-cli: N：应为 -2147483648 到 2147483647 之间的整数：2147483648"},
        {"starsign 99999999999 1", "velorin-cli: MONTH：应为 -2147483648 到 2147483647 之间的整数：99999999999"},
        {"starsign 1 99999999999", "velorin-cli: DAY：应为 -2147483648 到 2147483647 之间的整数：99999999999"},
        {"score --surname 张 --given 伟 --fixed 伟 --position 4294967297",
         "velorin-cli: --position：应为 1 到 3 之间的整数：4294967297"},
        {"generate --surname 张 --sex 中", "velorin-cli: --sex：应为 男 或 女：中"},
        {"rank --surname 张 --spread 0", "velorin-cli: --spread：应为 1 到 2147483647 之间的整数：0"},
        {"generate --surname 张 --pool all", "velorin-cli: --pool：应为 library 或 curated 或 classics：all"},
        {"favourites add --surname 张 --given 伟 --sex 中", "velorin-cli: --sex：应为 男 或 女：中"},
        {"generate --surname 张 --json=maybe", "velorin-cli: --json：无法识别的取值：maybe"},
        {"score --given 伟", "velorin-cli: 缺少 --surname"},
        {"starsign 5", "velorin-cli: 缺少 DAY"},
        {"score --surname", "velorin-cli: --surname：缺少取值"},
        {"score --surname 张 --given 伟 extra", "velorin-cli: 多余的参数：extra"},
        {"generate --surname 张 --position 2", "velorin-cli: --position 须与 --fixed 一起给出"},
        {"favourites", "velorin-cli: 缺少命令"},
        {"favourites bogus", "velorin-cli: 没有命令 favourites bogus"},
        {"score --surname 张 --surname 李 --given 伟", "velorin-cli: --surname：只能给一次（给了 2 次）"},
        {"generate --surname 张 --seed 1 --seed 2", "velorin-cli: --seed：只能给一次（给了 2 次）"},
        {"favourites add --surname 张 --given 伟 --note 甲 --note 乙", "velorin-cli: --note：只能给一次（给了 2 次）"},
        {"rank --surname 张 extra", "velorin-cli: 多余的参数：extra"},
        {"rank --surname 张 extra more", "velorin-cli: 多余的参数：extra more"},
        {"generate --surname 张 --count", "velorin-cli: --count：缺少取值"},
        {"rank --surname 张 --top -1", "velorin-cli: --top：应为 1 到 2147483647 之间的整数：-1"},
        {"rank --surname 张 --top 1e99", "velorin-cli: --top：应为 1 到 2147483647 之间的整数：1e99"},
        {"favourites add --surname 张 --given 伟 --fixed 伟 --position 99999999999",
         "velorin-cli: --position：应为 1 到 3 之间的整数：99999999999"},
        {"evaluate --surname 张 --given 伟 --pdf ''", "velorin-cli: --pdf：文件名不能为空"},
    };
    // Only the first line of stderr is compared; later lines, such as usage text, are not checked.
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments;
        const std::string firstLine = result.err.substr(0, result.err.find('\n'));
        EXPECT_EQ(firstLine, c.firstLine) << c.arguments;
        // EnglishWords must find nothing in the first line, so any other English word in the
        // message fails the case.
        EXPECT_EQ(EnglishWords(firstLine, c.arguments), "") << c.arguments << ": " << firstLine;
        EXPECT_EQ(result.out, "") << c.arguments;
    }
}

TEST(Cli, SeedsAreWholeNumbersFrom0To2To64Minus1) {
    const std::string run = "generate --surname 张 --names 20 --json --seed ";
    const CliResult seven = RunCli(run + "7");
    ASSERT_EQ(seven.exitCode, 0) << seven.err;
    // 007 must give the same output as 7, so leading zeros change nothing; 18446744073709551615,
    // the largest 64-bit unsigned value, is accepted.
    EXPECT_EQ(RunCli(run + "007").out, seven.out);
    EXPECT_EQ(RunCli(run + "18446744073709551615").exitCode, 0);
    // A negative seed, one past the 64-bit maximum, a longer number, an exponent and a hex form
    // are all refused with exit code 2 and the range message.
    for (const char* seed : {"-1", "18446744073709551616", "99999999999999999999999", "1e3", "0x7"}) {
        const CliResult refused = RunCli(run + seed);
        EXPECT_EQ(refused.exitCode, 2) << seed;
        EXPECT_NE(refused.err.find("应为 0 到 18446744073709551615 之间的十进制整数"), std::string::npos) << seed;
        EXPECT_EQ(refused.out, "") << seed;
    }
}

// Output that cannot be written is a failure, not a success with nothing to show.
TEST(Cli, AFailedWriteFailsTheCommand) {
    // /dev/full fails every write and >&- closes stdout, so the output cannot be written either
    // way. Even --help, which otherwise exits 0, must exit 1.
    for (const char* target : {">/dev/full", ">&-"}) {
        for (const char* arguments : {"generate --surname 张 --json", "starsign 5 5", "--help"}) {
            CliResult result = RunCli(arguments, target);
            EXPECT_EQ(result.exitCode, 1) << arguments << " " << target;
            EXPECT_NE(result.err.find("输出写入失败"), std::string::npos) << arguments << " " << target;
        }
    }
}

TEST(Cli, AnEmptyFileNameIsRefused) {
    // Each option that takes a file or database path is given an empty string through the shell
    // quotes, and each must be a usage error with exit code 2.
    for (const char* arguments :
         {"evaluate --surname 张 --given 伟 --pdf ''", "evaluate --surname 张 --given 伟 --html ''",
          "favourites list --db ''", "favourites export --csv ''", "generate --surname 张 --library ''",
          "rank --surname 张 --library ''"}) {
        CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_NE(result.err.find("文件名不能为空"), std::string::npos) << arguments << ": " << result.err;
        EXPECT_TRUE(result.out.empty()) << arguments;
    }
}
