/*
 * Checks where the program looks for data files. ScopedVariable sets or clears an environment
 * variable and restores it on destruction, so each case sees a fixed HOME and XDG_DATA_HOME. The
 * user folder follows the XDG base-directory rule. The full search list is the run directory, then
 * the user folder, then share/velorin beside the run directory's parent.
 */
#include "platform/System.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object (unset when the
// value is nothing) and puts the old value back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // The old value is recorded only when the variable exists. An empty old_ makes the
        // destructor unset the variable again rather than set it to empty text.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(old_); }

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolders, UserFolderFollowsTheXdgRule) {
    struct Case {
        const char* what;
        std::optional<std::string> dataHome;
        std::string folder;
    } cases[] = {
        {"set", "/srv/data", "/srv/data/velorin"},
        {"set with a trailing slash", "/srv/data/", "/srv/data/velorin"},
        {"unset", std::nullopt, "/home/mei/.local/share/velorin"},
        {"empty", "", "/home/mei/.local/share/velorin"},
        {"relative, which the rule ignores", "data", "/home/mei/.local/share/velorin"},
    };
    // HOME is fixed before the loop, so every fallback case expects .local/share/velorin under
    // that home. An unset, empty or relative XDG_DATA_HOME all fall back alike.
    ScopedVariable home("HOME", "/home/mei");
    for (const Case& c : cases) {
        // The variable is scoped to the loop body, so each case's value is restored before the
        // next case sets its own.
        ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(velorin::UserDataFolder(), c.folder) << c.what;
    }
}

TEST(DataFolders, ProgramFolderThenUserFolderThenInstalledFolder) {
    ScopedVariable dataHome("XDG_DATA_HOME", "/srv/data");
    const std::string run = velorin::RunDirectory();
    // For example, a run directory of /opt/velorin/bin gives /opt/velorin/share/velorin.
    const std::string installed = (fs::path(run).parent_path() / "share" / "velorin").string();
    EXPECT_EQ(velorin::InstalledDataFolder(), installed);
    EXPECT_EQ(velorin::DataFolders(), (std::vector<std::string>{run, "/srv/data/velorin", installed}));
}

}  // namespace
