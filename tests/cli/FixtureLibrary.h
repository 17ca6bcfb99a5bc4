#pragma once
// A character library file written for a test, removed after it.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

// A library file written for the test (UTF-8 is read as well as GBK).
class FixtureLibrary {
public:
    explicit FixtureLibrary(const std::string& content) {
        static int counter = 0;
        path_ = (std::filesystem::temp_directory_path() /
                 ("velorin-cli-library-" + std::to_string(getpid()) + "-" + std::to_string(++counter)))
                    .string();
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~FixtureLibrary() { std::filesystem::remove(path_); }
    const std::string& Path() const { return path_; }
    std::string Option() const { return " --library " + path_; }

private:
    std::string path_;
};
