// Runs tools/sources/write_source_index.py on a small made-up package laid
// out as chinese-poetry is, and reads what it writes as the program does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "evaluation/ClassicalSources.h"
#include "text/GbkCodec.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

bool CommandExists(const std::string& command) {
    return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

class SourceIndexTool : public ::testing::Test {
protected:
    void SetUp() override {
        if (!CommandExists("python3") || !CommandExists("opencc")) GTEST_SKIP() << "python3 or opencc is missing";
        root_ = fs::temp_directory_path() / ("velorin-sources-" + std::to_string(getpid()));
        const fs::path dist = root_ / "package" / "dist";
        Write(dist / "shijing" / "shijing.json", R"([
            {"title": "子衿", "chapter": "国风", "section": "郑风",
             "content": ["青青子衿，悠悠我心。纵我不往，子宁不嗣音？"]},
            {"title": "远思", "chapter": "小雅", "section": "鹿鸣之什",
             "content": ["我思不远。不思远方。无忧，思远心长。"]}])");
        Write(dist / "chuci" / "chuci.json",
              R"([{"title": "远游", "section": "远游", "author": "屈原", "content": ["思远。"]}])");
        Write(dist / "lunyu" / "lunyu.json", R"([{"chapter": "学而篇", "paragraphs": ["子曰：“思远而明。”"]}])");
        // Traditional characters, as the package writes 唐诗三百首.
        Write(dist / "quantangshi" / "唐诗三百首.json",
              R"([{"author": "王維", "title": "思遠", "paragraphs": ["明月思遠人（一作君）。"]}])");
        Write(dist / "songci" / "宋词三百首.json",
              R"([{"author": "苏轼", "rhythmic": "水调歌头", "paragraphs": ["明月几时有？"]}])");
        Write(root_ / "data" / "zm.fne", text::Utf8ToGbk("思\r\n远\r\n明\r\n月\r\n心\r\n").text);
        Write(root_ / "data" / "zw.fne", text::Utf8ToGbk("子\r\n衿\r\n青\r\n月\r\n").text);
        const std::string command = "python3 '" VELORIN_SOURCE_DIR "/tools/sources/write_source_index.py' '" +
                                    (root_ / "package").string() + "' '" + (root_ / "data").string() + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream file(root_ / "data" / "ClassicalSourceIndex.txt", std::ios::binary);
        text_.assign(std::istreambuf_iterator<char>(file), {});
    }
    void TearDown() override {
        if (!root_.empty()) fs::remove_all(root_);
    }

    std::vector<std::string> Lines(std::string_view key) const {
        std::vector<std::string> lines;
        for (const ClassicalSource& source : ClassicalSourceIndex(text_).SourcesOf(key)) {
            lines.emplace_back(source.line);
        }
        return lines;
    }

    fs::path root_;
    std::string text_;
};

TEST_F(SourceIndexTool, PrefersTheOlderWorkThenTheShorterLineAndKeepsThree) {
    EXPECT_EQ(Lines("思远"), (std::vector<std::string>{"无忧，思远心长。", "思远。", "子曰：思远而明。"}));
    EXPECT_EQ(ClassicalSourceIndex(text_).SourcesOf("子衿").front(),
              (ClassicalSource{"青青子衿，悠悠我心。", "", "诗经·郑风·子衿"}));
}

TEST_F(SourceIndexTool, ANegationBeforeOrBetweenTheCharactersInItsClauseDisqualifiesTheLine) {
    // 我思不远 and 不思远方 are no sources for 思远 (above), nor 我思不远 for 远.
    for (const std::string& line : Lines("远")) EXPECT_NE(line, "我思不远。");
    // A negation before the character's clause does not reach it (无忧，思远心长).
    EXPECT_EQ(Lines("远").front(), "无忧，思远心长。");
    // A negation after the characters changes nothing.
    EXPECT_EQ(Lines("青心"), std::vector<std::string>{"青青子衿，悠悠我心。"});
    EXPECT_TRUE(Lines("远思").empty());
}

TEST_F(SourceIndexTool, ConvertsTraditionalTextAndDropsNotes) {
    const std::vector<ClassicalSource> sources = ClassicalSourceIndex(text_).SourcesOf("明月");
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], (ClassicalSource{"明月思远人。", "王维", "思远"}));
    EXPECT_EQ(sources[1], (ClassicalSource{"明月几时有？", "苏轼", "水调歌头"}));
}

}  // namespace
}  // namespace velorin
