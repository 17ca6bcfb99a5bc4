/*
 * Checks AnswerWithoutWindow. A version or help flag gets text to print without starting Qt, while
 * no arguments or Qt's own options give no value so the window starts as usual.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velorin::app {
namespace {

std::optional<std::string> Answer(std::vector<const char*> arguments) {
    // The program name is put in front as argv[0], so each case lists only its flags.
    arguments.insert(arguments.begin(), "velorin");
    return AnswerWithoutWindow(static_cast<int>(arguments.size()), arguments.data());
}

// Help and version are answered before Qt starts, so they need no display.
TEST(WindowCommandLine, AnswersHelpAndVersionAndLeavesOtherArgumentsToQt) {
    for (const char* flag : {"--version", "-v"}) EXPECT_EQ(Answer({flag}), "velorin " VELORIN_VERSION "\n") << flag;
    for (const char* flag : {"--help", "-h"}) {
        const std::optional<std::string> help = Answer({flag});
        ASSERT_TRUE(help) << flag;
        for (const char* expected : {"用法：velorin", "--version", "favourites.sqlite", "velorin.conf"})
            EXPECT_NE(help->find(expected), std::string::npos) << expected;
    }
    EXPECT_EQ(Answer({}), std::nullopt);
    // Qt options such as -platform are left alone rather than being treated as unknown flags.
    EXPECT_EQ(Answer({"-platform", "offscreen"}), std::nullopt);
}

}  // namespace
}  // namespace velorin::app
