// Runs tools/sources/write_source_index.py, with our word lists, on a small
// made-up package laid out as chinese-poetry is, and reads what it writes as
// the program does.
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

// Creates missing parent directories; binary mode writes the GBK bytes and CRLF line ends as
// given.
void Write(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

bool CommandExists(const std::string& command) {
    // command -v exits 0 only when the command is found; its output is discarded.
    return std::system(("command -v " + command + " >/dev/null 2>&1").c_str()) == 0;
}

// The tool runs once for the suite: every test reads the same index.
class SourceIndexTool : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Returning early leaves root_ empty, which SetUp reads as the sign to skip every test.
        if (!CommandExists("python3") || !CommandExists("opencc")) return;
        root_ = fs::temp_directory_path() / ("velorin-sources-" + std::to_string(getpid()));
        // package/dist mirrors the layout of the chinese-poetry package the tool reads.
        const fs::path dist = root_ / "package" / "dist";
        // 远思 holds lines with 不 and 无 for the negation test; 哀思 carries a gloomy title.
        Write(dist / "shijing" / "shijing.json", R"([
            {"title": "子衿", "chapter": "国风", "section": "郑风",
             "content": ["青青子衿，悠悠我心。纵我不往，子宁不嗣音？"]},
            {"title": "女曰鸡鸣", "chapter": "国风", "section": "郑风", "content": ["琴瑟在御，莫不静好。"]},
            {"title": "远思", "chapter": "小雅", "section": "鹿鸣之什",
             "content": ["我思不远。不思远方。无忧，思远心长。"]},
            {"title": "哀思", "chapter": "小雅", "section": "鹿鸣之什", "content": ["思远明月。"]}])");
        // 离骚 is written with 漫漫, which the tool mends to the reading checked in
        // MendsTextsTitlesAndAuthors.
        Write(dist / "chuci" / "chuci.json", R"([
            {"title": "离骚", "section": "离骚", "author": "屈原", "content": ["路漫漫其修远兮，吾将上下而求索。"]},
            {"title": "哀郢", "section": "九章", "author": "屈原", "content": ["乐江之水。"]},
            {"title": "大招", "section": "大招", "author": "景差", "content": ["思远心明。"]}])");
        // One chapter gives a line with the names 公孙朝 and 仲尼, a speaker's 子曰, and a 致远 followed by
        // a negation.
        Write(dist / "lunyu" / "lunyu.json", R"([{"chapter": "子张篇", "paragraphs": [
            "卫公孙朝问于子贡曰：“仲尼焉学？”",
            "子曰：“思远而明。”",
            "子夏曰：“虽小道，必有可观者焉，致远恐泥，是以君子不为也。”"]}])");
        // Traditional characters that the tool must turn into simplified ones.
        Write(dist / "sishuwujing" / "mengzi.json",
              R"([{"chapter": "公孫丑上", "paragraphs": ["我善養吾浩然之氣。", "志遠，而心明。"]}])");
        // daxue and zhongyong are single objects, not arrays.
        Write(dist / "sishuwujing" / "daxue.json", R"({"chapter": "大學", "paragraphs": ["大學之道，在明明德。"]})");
        Write(dist / "sishuwujing" / "zhongyong.json", R"({"chapter": "中庸", "paragraphs": ["致中和，天地位焉。"]})");
        // Traditional characters, as the package writes 唐诗三百首.
        Write(dist / "quantangshi" / "唐诗三百首.json", R"([
            {"author": "王維", "title": "思遠", "paragraphs": ["明月思遠人（一作君）。"]},
            {"author": "李白", "title": "雜曲歌辭 行路難三首 一", "paragraphs": ["長風破浪會有時。"]},
            {"author": "張九齡", "title": "望月", "paragraphs": ["明月照離人淚。"]}])");
        // The rhythmic 大, the text 寂莫, the author 张 and the line 露幽草 are all expected back mended.
        Write(dist / "songci" / "宋词三百首.json", R"([
            {"author": "周邦彦", "rhythmic": "大", "paragraphs": ["明月寂莫心。"]},
            {"author": "张", "rhythmic": "满庭芳", "paragraphs": ["月洗高梧，露幽草。"]},
            {"author": "苏轼", "rhythmic": "水调歌头", "paragraphs": ["明月几时有？"]}])");
        // mengxue files nest their poems one level deeper, and the author carries a dynasty
        // prefix.
        Write(dist / "mengxue" / "qianjiashi.json", R"({"content": [{"type": "五言絕句", "content": [
            {"chapter": "春曉", "author": "（唐）孟浩然", "paragraphs": ["處處聞啼鳥。"]}]}]})");
        // The json delimiter is needed because the text holds )" inside "(王勃)", which would end a
        // plain raw string; the author's dynasty prefix and trailing space must be stripped.
        Write(dist / "mengxue" / "guwenguanzhi.json", R"json({"content": [{"title": "卷七", "content": [
            {"chapter": "滕王閣序", "source": "(王勃)", "author": "唐代：王勃 ",
             "paragraphs": ["落霞與孤鶩齊飛，秋水共長天一色。"]}]}]})json");
        // No author is given, yet the expected source names one, and the two paragraphs come back
        // joined into one line.
        Write(dist / "mengxue" / "qianziwen.json", R"({"paragraphs": ["天地玄黃", "宇宙洪荒"]})");
        // Libraries are GBK with CRLF as the program's own, holding only characters the tests'
        // pairs need.
        Write(root_ / "data" / "zm.fne",
              text::Utf8ToGbk("思\r\n远\r\n明\r\n月\r\n心\r\n修\r\n求\r\n浩\r\n然\r\n致\r\n朝\r\n仲\r\n乐\r\n江\r\n志\r\n"
                              "长\r\n风\r\n天\r\n德\r\n和\r\n宇\r\n宙\r\n")
                  .text);
        Write(root_ / "data" / "zw.fne",
              text::Utf8ToGbk("子\r\n衿\r\n青\r\n月\r\n静\r\n好\r\n秋\r\n霞\r\n寂\r\n寞\r\n梧\r\n露\r\n").text);
        // The script path literal is joined to the VELORIN_SOURCE_DIR macro at compile time; the
        // tool's stdout is discarded.
        const std::string command = "python3 '" VELORIN_SOURCE_DIR "/tools/sources/write_source_index.py' '" +
                                    (root_ / "package").string() + "' '" + (root_ / "data").string() + "' >/dev/null";
        // SetUp reports a failure per test from ran_.
        ran_ = std::system(command.c_str()) == 0;
        // A missing index file leaves text_ empty.
        std::ifstream file(root_ / "data" / "ClassicalSourceIndex.txt", std::ios::binary);
        text_.assign(std::istreambuf_iterator<char>(file), {});
    }
    static void TearDownTestSuite() {
        // root_ stays empty when setup skipped, so nothing is removed then.
        if (!root_.empty()) fs::remove_all(root_);
    }
    void SetUp() override {
        if (root_.empty()) GTEST_SKIP() << "python3 or opencc is missing";
        ASSERT_TRUE(ran_) << "write_source_index.py failed";
    }

    static std::vector<ClassicalSource> Sources(std::string_view key) {
        // Parses text_ anew on each call.
        return ClassicalSourceIndex(text_).SourcesOf(key);
    }
    static std::vector<std::string> Lines(std::string_view key) {
        std::vector<std::string> lines;
        for (const ClassicalSource& source : Sources(key)) lines.emplace_back(source.line);
        return lines;
    }

    // Static members shared by every test of the suite, filled once in SetUpTestSuite.
    static inline fs::path root_;
    static inline bool ran_ = false;
    static inline std::string text_;
};

TEST_F(SourceIndexTool, PrefersTheFamousLineThenTheEarlierBookThenTheShorterLine) {
    // Side by side in all three: 明月几时有 is famous, 唐诗 comes before 宋词.
    EXPECT_EQ(Lines("明月"), (std::vector<std::string>{"明月几时有？", "明月思远人。", "明月寂寞心。"}));
    // The negated and gloomy lines drop out, the quotation marks are stripped, and 论语 comes before
    // 唐诗.
    EXPECT_EQ(Lines("思远"), (std::vector<std::string>{"子曰：思远而明。", "明月思远人。"}));
    // 青 and 心 stand apart, in two clauses of a verse line.
    EXPECT_EQ(Lines("青心"), std::vector<std::string>{"青青子衿，悠悠我心。"});
    // The fields, in the order the other expectations fill them, are line, author, title and book;
    // 孟子 gives no author.
    EXPECT_EQ(Sources("浩然").front(), (ClassicalSource{"我善养吾浩然之气。", "", "孟子·公孙丑上", "孟子"}));
    EXPECT_EQ(Sources("明德").front().book, "大学");
    EXPECT_EQ(Sources("致和").front().book, "中庸");
    EXPECT_EQ(Sources("宇宙").front(), (ClassicalSource{"天地玄黄，宇宙洪荒。", "周兴嗣", "千字文", "千字文"}));
}

TEST_F(SourceIndexTool, ANegationAnywhereInTheLineDisqualifiesIt) {
    // 我思不远, 不思远方, 无忧，思远心长: no source for 思远 nor for 远.
    for (const std::string& line : Lines("远")) {
        EXPECT_EQ(line.find("不"), std::string::npos) << line;
        EXPECT_EQ(line.find("无"), std::string::npos) << line;
    }
    // After the pair as well: 致远恐泥，是以君子不为也.
    EXPECT_TRUE(Lines("致远").empty());
    // 莫不 says "all", not "none".
    EXPECT_EQ(Lines("静好"), std::vector<std::string>{"琴瑟在御，莫不静好。"});
}

TEST_F(SourceIndexTool, LeavesOutGloomyLinesAndWorksButNotAFamousLine) {
    // 明月照离人泪 (a word of parting and grief), 《哀思》 and 《哀郢》 by their titles, 《大招》 by our list.
    for (const std::string& line : Lines("明月")) EXPECT_EQ(line.find("泪"), std::string::npos);
    // 哀郢 is left out by its title.
    EXPECT_TRUE(Lines("乐江").empty());
    EXPECT_TRUE(Lines("远心").empty());  // 思远心明 of 《大招》
    // 落霞与孤鹜齐飞 holds 孤 but is famous.
    EXPECT_EQ(Sources("长天").front(),
              (ClassicalSource{"落霞与孤鹜齐飞，秋水共长天一色。", "王勃", "滕王阁序", "古文观止"}));
}

TEST_F(SourceIndexTool, LeavesOutPeoplesNamesSpeakersAndPairsAcrossClausesOfProse) {
    EXPECT_TRUE(Lines("朝仲").empty());  // 公孙朝 … 仲尼
    // 朝 alone finds nothing either, as it only stands in the name 公孙朝.
    EXPECT_TRUE(Lines("朝").empty());
    for (const std::string& line : Lines("子")) EXPECT_EQ(line.find("子曰"), std::string::npos);
    // 志远 lies within one clause, so it counts.
    EXPECT_EQ(Lines("志远"), std::vector<std::string>{"志远，而心明。"});
    EXPECT_TRUE(Lines("远心").empty());  // 志远，而心明 is prose
}

TEST_F(SourceIndexTool, MendsTextsTitlesAndAuthors) {
    EXPECT_EQ(Sources("修远").front(),
              (ClassicalSource{"路曼曼（或漫漫）其修远兮，吾将上下而求索。", "屈原", "楚辞·离骚", "楚辞"}));
    // 大 becomes the full title 大酺, and 寂莫 becomes 寂寞.
    EXPECT_EQ(Sources("寂寞").front(), (ClassicalSource{"明月寂寞心。", "周邦彦", "大酺", "宋词"}));
    EXPECT_EQ(Sources("露").front(), (ClassicalSource{"月洗高梧，露漙幽草。", "张镃", "满庭芳", "宋词"}));
    // The title 雜曲歌辭 行路難三首 一 is shortened and written as 行路难三首·其一.
    EXPECT_EQ(Sources("长风").front(), (ClassicalSource{"长风破浪会有时。", "李白", "行路难三首·其一", "唐诗"}));
    // Converted to simplified characters, the editors' note left out.
    EXPECT_EQ(Sources("月思").front(), (ClassicalSource{"明月思远人。", "王维", "思远", "唐诗"}));
}

}  // namespace
}  // namespace velorin
