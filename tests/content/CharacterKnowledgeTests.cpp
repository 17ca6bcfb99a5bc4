// The name-character knowledge and the libraries drawn from it agree with
// the scripts that write them.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/System.h"
#include "FileContent.h"

TEST(CharacterKnowledge, EqualsWhatTheScriptsWrite) {
    const std::filesystem::path source = VELORIN_SOURCE_DIR;
    // Skips unless python3 and the bzip2 Unihan readings file are both present, since the scripts
    // need them.
    if (std::system("command -v python3 >/dev/null 2>&1") != 0 ||
        !std::filesystem::exists("/usr/share/unicode/Unihan_Readings.txt.bz2")) {
        GTEST_SKIP() << "python3 or unicode-data is not installed";
    }
    const std::filesystem::path output =
        std::filesystem::temp_directory_path() / ("velorin-knowledge-" + std::to_string(getpid()));
    std::filesystem::create_directories(output);
    for (const char* script : {"write_character_knowledge.py", "write_libraries.py"}) {
        const std::string command =
            "python3 '" + (source / "tools" / script).string() + "' --output '" + output.string() + "'";
        // ASSERT ends the test at the first failing script, so the second script runs only after
        // the first succeeded.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const char* name : {"CharacterKnowledge.txt", "StandardCharacterLevels.txt", "zm.fne", "zw.fne"}) {
        // Each generated file must equal the checked-in copy under data byte for byte.
        EXPECT_TRUE(FileContent(output / name) == FileContent(source / "data" / name)) << name << " differs";
    }
    std::filesystem::remove_all(output);
}
