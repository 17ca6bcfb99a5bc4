#pragma once
// The whole of a file the tests compare with what a tool writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/System.h"

inline std::string FileContent(const std::filesystem::path& path) {
    std::string content;
    EXPECT_EQ(velorin::ReadWholeFile(path.string(), content, 64 << 20), velorin::FileRead::Done) << path;
    return content;
}
