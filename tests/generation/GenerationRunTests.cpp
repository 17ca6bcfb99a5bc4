/*
 * Tests how a name generation is started and run. StartGeneration checks a request's boxes and
 * libraries in a fixed order and either refuses, with a problem and a message, or prepares a
 * PreparedRun; GenerateNames, or RunInProgress in batches, then draws names from that run and
 * lists each through GenerationControls. LibraryFolder writes library files into a temporary
 * directory of its own, FixtureRun builds a run straight from entries without files, and
 * RecordingControls stands in for the window, handing out settings, recording every listed name
 * and asking for a stop or changing settings between names. RefusalText and Cleared read a start
 * the way the window does.
 */
#include "generation/GenerationRun.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <set>

#include "birthchart/ElementBalance.h"
#include "evaluation/ClassicalSources.h"
#include "evaluation/EvaluationReport.h"
#include "generation/ClassicNames.h"
#include "generation/StartRefusalText.h"
#include "lookups/NameInput.h"
#include "lookups/NameLexicon.h"
#include "numerology/NameScore.h"
#include "text/GbkCodec.h"
#include "text/Utf8Text.h"

using namespace velorin;
namespace fs = std::filesystem;

namespace {

// A run directory of its own for each test, with the libraries it writes.
class LibraryFolder {
public:
    LibraryFolder() {
        // The counter is shared by every LibraryFolder, and together with the process id it makes
        // each folder name distinct within one test process and across processes run side by side.
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("velorin-generation-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::create_directories(path_);
    }
    // Removes the folder and every file a test wrote into it when the test ends.
    ~LibraryFolder() { fs::remove_all(path_); }
    // Writes the entries as the libraries are shipped: GBK, one per line.
    void Write(const std::string& name, const std::vector<std::string>& entries) const {
        // Each entry is followed by CRLF and the whole is then converted to GBK, so {"刚"} becomes
        // the GBK bytes of 刚 followed by 0D 0A.
        std::string content;
        for (const std::string& entry : entries) content += entry + "\r\n";
        WriteBytes(name, text::Utf8ToGbk(content).text);
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps the bytes as given; the temporary stream is flushed and closed at the
        // end of the statement, before the file is read.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string Path() const { return path_.string(); }

private:
    fs::path path_;
};

// The window's side of a run, with inputs fixed unless a test changes them
// between names.
struct RecordingControls : GenerationControls {
    // Returned each time the run reads its settings; a test may change it in betweenNames so that
    // the change takes effect from the next name.
    NameSettings settings;
    struct Listed {
        std::string fullName, surname, givenName;
        NameOrigin origin;
        int score;
        bool candidate;
        // Set from settingsRead - 1: the run reads its settings once for each name it makes, so
        // this counts the names made before this one.
        int madeBefore;  // names made before this one was listed
    };
    std::vector<Listed> listed;
    int settingsRead = 0;
    // Compared with settingsRead, so with 4 a stop is asked for once the fourth name has read its
    // settings; -1 never equals a count of reads.
    int stopAfter = -1;                     // names made; -1 never
    std::function<void(int)> betweenNames;  // what the user does during the pending events

    NameSettings CurrentSettings() override {
        ++settingsRead;
        return settings;
    }
    void ListName(const ListedName& name) override {
        listed.push_back({name.origin.FullName(), name.origin.surname, name.origin.givenName, name.origin, name.score,
                          name.candidate, settingsRead - 1});
    }
    bool StopRequested() override { return settingsRead == stopAfter; }
    // Lets a test act between names, as a user would while the window handles its events; the
    // count passed is the run's own.
    void ProcessPendingEvents(int namesListed) override {
        if (betweenNames) betweenNames(namesListed);
    }
    // The set of given names listed, for comparing runs without regard to order.
    std::set<std::string> Givens() const {
        std::set<std::string> givens;
        for (const Listed& name : listed) givens.insert(name.givenName);
        return givens;
    }
};

// Builds a library in memory from entries joined by LF, through the same reading a file's content
// gets.
CharacterLibrary LibraryOf(const std::vector<std::string>& entries) {
    std::string content;
    for (const std::string& entry : entries) content += entry + "\n";
    return CharacterLibrary::FromContent(content);
}

// A run with surname 张, seed 7 and the default birth date, built without any file; the name limit
// is 5000 unless a test passes another.
PreparedRun FixtureRun(const std::vector<std::string>& library, int nameLimit = 5000) {
    PreparedRun run;
    run.surname = "张";
    run.library = LibraryOf(library);
    run.seed = 7;
    run.nameLimit = nameLimit;
    run.birthDate = kDefaultBirthDate;
    return run;
}

// The words of the start's refusal; empty when it starts.
std::string RefusalText(const GenerationStart& start) {
    return start.refusal ? StartRefusalText(*start.refusal) : std::string();
}

// Whether the window clears its lists for this start.
bool Cleared(const GenerationStart& start) {
    // A start that runs always clears; a refusal clears unless its problem is one that leaves the
    // results as they were.
    return !start.refusal || !LeavesResultsAsTheyWere(start.refusal->problem);
}

// Twelve one-character entries, so 144 distinct two-character names, enough for runs that need
// many different names.
const std::vector<std::string> kCommon = {"浩", "然", "明", "轩", "宇", "子", "涵", "博", "文", "思", "嘉", "睿"};

}  // namespace

TEST(GenerationStart, ChecksInTheirOrderWithTheirMessages) {
    LibraryFolder folder;
    folder.Write("zw.fne", {"丽"});
    folder.WriteBytes("zm.fne", " \r\n\r\n");  // exists, but holds no entry
    const BirthDate good = kDefaultBirthDate;
    using Box = std::optional<StartProblem>;
    const Box surname = StartProblem::Surname, fixed = StartProblem::FixedCharacter, date = StartProblem::BirthDate;
    struct Case {
        const char* what;
        bool ticked;
        std::string fixed, surname, sex;
        BirthDate date;
        std::string message;
        Box wrong;
        bool cleared;
    } cases[] = {
        {"fixed character empty", true, "", "", "男", good, "请填写辈分字", fixed, false},
        {"two fixed characters", true, "泽宇", "张", "男", good, "辈分字只能是一个汉字", fixed, false},
        {"an emoji as fixed character", true, "\U0001F600", "张", "男", good, "辈分字只能是一个汉字", fixed, false},
        {"a character beyond the tables", true, "𠀀", "张", "男", good, "辈分字只能是一个汉字", fixed, false},
        {"surname empty", true, "德", "", "男", good, "请填写姓氏", surname, false},
        {"surname blank", false, "", " \u3000 ", "女", good, "请填写姓氏", surname, false},
        {"Latin surname", false, "", "ab", "女", good, "姓氏只能是一到两个汉字", surname, false},
        {"a zero-width space in the surname", false, "", "张\u200b", "女", good, "姓氏只能是一到两个汉字", surname,
         false},
        {"a line break in the surname", false, "", "张\n", "女", good, "姓氏只能是一到两个汉字", surname, false},
        {"three characters", false, "", "张王李", "女", good, "姓氏只能是一到两个汉字", surname, false},
        {"a day the month does not have",
         false,
         "",
         "张",
         "女",
         {2015, 2, 29, 5, 0},
         std::string(kBirthDateMessage),
         date,
         false},
        {"a year before the calendar",
         true,
         "德",
         "张",
         "女",
         {1849, 5, 5, 5, 0},
         std::string(kBirthYearRangeMessage),
         date,
         false},
        {"a minute of 60", false, "", "张", "女", {2016, 5, 5, 5, 60}, std::string(kBirthDateMessage), date, false},
        {"boys' library empty", false, "", "张", "男", good, "字库男为空 无法生成\n文件：" + folder.Path() + "/zm.fne",
         std::nullopt, true},
        {"girls' library fine", false, "", "张", "女", good, "", std::nullopt, true},
        {"a compound surname of the table", false, "", "欧阳", "女", good, "", std::nullopt, true},
        {"an unticked fixed character is not checked", false, "ab", "张", "女", good, "", std::nullopt, true},
    };
    // The first case has both the fixed character and the surname empty yet names the fixed
    // character, so that check comes first; the refusals about boxes leave the lists as they were,
    // while the refusal about the library clears them.
    for (const Case& c : cases) {
        GenerationRequest request;
        request.fixedCharacterTicked = c.ticked;
        request.fixedCharacter = c.fixed;
        request.surname = c.surname;
        request.sex = *SexOfText(c.sex);
        request.birthDate = c.date;
        request.libraryFolders = {folder.Path()};
        // Empty settings: these checks depend only on the request.
        GenerationStart start = StartGeneration(request, {});
        EXPECT_EQ(start.refusal.has_value(), !c.message.empty()) << c.what;
        if (start.refusal) {
            EXPECT_EQ(RefusalText(start), c.message) << c.what;
            // Only the cases that blame a box name a problem; for the others the message alone is
            // compared.
            if (c.wrong) {
                EXPECT_EQ(start.refusal->problem, *c.wrong) << c.what;
            }
        }
        EXPECT_EQ(Cleared(start), c.cleared) << c.what;
    }
}

// Ticking 选择框1 during a run places no character that was refused at its start.
TEST(GenerationStart, DropsAnUntickedFixedCharacterThatIsNoCharacter) {
    LibraryFolder folder;
    folder.Write("zw.fne", {"丽"});
    GenerationRequest request;
    request.surname = "张";
    request.sex = Sex::Girl;
    request.fixedCharacter = "ab";
    request.libraryFolders = {folder.Path()};
    // An unticked fixed character that is not one character is dropped at the start, so ticking
    // the box during the run places nothing; one with blanks around it is trimmed and kept.
    EXPECT_EQ(StartGeneration(request, {}).run.fixedCharacter, "");
    request.fixedCharacter = " 德 ";
    EXPECT_EQ(StartGeneration(request, {}).run.fixedCharacter, "德");
}

TEST(GenerationStart, MissingLibraryOfEitherSex) {
    LibraryFolder program, user;
    // Not found in any folder: the message says where it was looked for.
    for (auto [sex, file] : {std::pair{"男", "zm.fne"}, std::pair{"女", "zw.fne"}}) {
        // The message lists every folder searched, in the order given, joined by 、.
        const std::string message = std::string(sex == std::string("男") ? "字库男" : "字库女") +
                                    "不存在 无法生成\n已查找：" + program.Path() + "/" + file + "、" + user.Path() +
                                    "/" + file;
        GenerationRequest request;
        request.surname = "张";
        request.sex = *SexOfText(sex);
        request.libraryFolders = {program.Path(), user.Path()};
        GenerationStart start = StartGeneration(request, {});
        // ASSERT so that the refusal is not dereferenced below on a start that ran.
        ASSERT_TRUE(start.refusal);
        EXPECT_EQ(RefusalText(start), message);
        EXPECT_EQ(start.refusal->problem, StartProblem::LibraryMissing);
        EXPECT_TRUE(Cleared(start));
    }
}

TEST(GenerationStart, LibrariesThatCannotBeReadOrAreTooLarge) {
    LibraryFolder folder;
    // A directory stands where a file is expected, large is one byte over the limit, and just-fits
    // is exactly the limit: limit minus 4 letters, one line break and the three UTF-8 bytes of 浩,
    // of which only 浩 becomes an entry.
    fs::create_directory(folder.Path() + "/folder");
    folder.WriteBytes("large", std::string(kLargestLibraryFile + 1, 'a'));
    folder.WriteBytes("just-fits", std::string(kLargestLibraryFile - 4, 'a') + "\n浩");
    struct Case {
        std::string file, sex, message;
        bool cleared;
    } cases[] = {
        {folder.Path() + "/folder", "男", "字库男无法读取 无法生成\n文件：" + folder.Path() + "/folder", true},
        {"/dev/zero", "女", "字库女无法读取 无法生成\n文件：/dev/zero", true},
        {folder.Path() + "/missing", "男", "字库男不存在 无法生成\n文件：" + folder.Path() + "/missing", true},
        {folder.Path() + "/large", "男", "字库文件过大 无法生成\n文件：" + folder.Path() + "/large（超过 16 MB）",
         false},
        {folder.Path() + "/just-fits", "男", "", true},
    };
    for (const Case& c : cases) {
        GenerationRequest request;
        request.surname = "张";
        request.sex = *SexOfText(c.sex);
        // libraryFile names the file directly, so no folder is searched and a missing file is
        // reported by that name alone.
        request.libraryFile = c.file;
        const GenerationStart start = StartGeneration(request, {});
        EXPECT_EQ(RefusalText(start), c.message) << c.file;
        EXPECT_EQ(Cleared(start), c.cleared) << c.file;
    }
}

TEST(GenerationStart, SaysHowManyLinesItSkipped) {
    LibraryFolder folder;
    // The boys' file has three bad lines (FF, a tab, a lone 81) and two entries; the girls' file
    // has one bad line and no entry, so it is refused as empty but still reports its skipped
    // count.
    folder.WriteBytes("zm.fne", "浩\n\xFF\n\t\n然\n\x81\n");
    folder.WriteBytes("zw.fne", "\xFF\n");
    GenerationRequest request;
    request.surname = "张";
    request.libraryFolders = {folder.Path()};
    request.sex = Sex::Boy;
    GenerationStart start = StartGeneration(request, {});
    EXPECT_FALSE(start.refusal);
    EXPECT_EQ(SkippedLinesText(start.skippedLines), "字库中有 3 行无法识别，已跳过");
    EXPECT_EQ(start.run.library.size(), 2u);

    request.sex = Sex::Girl;
    start = StartGeneration(request, {});
    ASSERT_TRUE(start.refusal);
    EXPECT_EQ(RefusalText(start), "字库女为空 无法生成\n文件：" + folder.Path() + "/zw.fne");
    EXPECT_EQ(SkippedLinesText(start.skippedLines), "字库中有 1 行无法识别，已跳过");
}

TEST(GenerationStart, PreparesTheRunFromTheRequest) {
    LibraryFolder folder;
    folder.WriteBytes("mine.txt", "\xEF\xBB\xBF浩\n然\n");
    GenerationRequest request;
    // ASCII spaces and the ideographic space around the surname are trimmed away, as is the space
    // before the fixed character.
    request.surname = "  张\u3000";
    request.fixedCharacter = " 德";
    request.birthDate = {1995, 8, 20, 23, 30};
    request.libraryFile = folder.Path() + "/mine.txt";
    request.seed = 42;
    request.nameLimit = 10;
    GenerationStart start = StartGeneration(request, {});
    ASSERT_FALSE(start.refusal);
    EXPECT_EQ(start.run.surname, "张");
    // Blanks typed around the fixed character are not part of the names.
    EXPECT_EQ(start.run.fixedCharacter, "德");
    ASSERT_EQ(start.run.library.size(), 2u);
    EXPECT_EQ(start.run.library[0], "浩");
    EXPECT_EQ(start.run.library[1], "然");
    EXPECT_EQ(start.run.seed, 42u);
    EXPECT_EQ(start.run.nameLimit, 10);
    EXPECT_EQ(start.run.birthDate, request.birthDate);
    // The lacking element is derived from the year, month, day and hour of the birth date; its
    // minutes are not passed.
    EXPECT_EQ(start.run.lacking, ElementBalanceOf(DateTime::FromParts(1995, 8, 20, 23)).lacking);
}

TEST(GenerationStart, SeedNumberJoinsTheBirthDate) {
    // The decimal year, month and day are joined without padding: 2016, 5, 5 gives 201655 and
    // 1995, 12, 31 gives 19951231; all zeros give 0.
    EXPECT_EQ(BirthDateSeedNumber(2016, 5, 5), 201655);
    EXPECT_EQ(BirthDateSeedNumber(1995, 12, 31), 19951231);
    EXPECT_EQ(BirthDateSeedNumber(0, 0, 0), 0);
}

TEST(GenerationRun, SexChoosesTheLibrary) {
    LibraryFolder folder;
    folder.Write("zm.fne", {"刚"});
    folder.Write("zw.fne", {"丽"});
    for (auto [sex, given] : {std::pair{"男", "刚"}, std::pair{"女", "丽"}}) {
        GenerationRequest request;
        request.surname = "张";
        request.sex = *SexOfText(sex);
        request.libraryFolders = {folder.Path()};
        GenerationStart start = StartGeneration(request, {});
        ASSERT_FALSE(start.refusal) << sex;
        RecordingControls controls;
        // One entry and one character: the single name possible is that entry, so the given name
        // shows which library was read.
        controls.settings.givenCount = 1;
        GenerateNames(start.run, controls);
        ASSERT_EQ(controls.listed.size(), 1u) << sex;
        EXPECT_EQ(controls.listed[0].givenName, given) << sex;
    }
}

// Each library comes from the first folder that holds it: a library the user
// put into a later folder is read only when the earlier ones lack it.
TEST(GenerationRun, EachLibraryFromTheFirstFolderHoldingIt) {
    // Only program holds a boys' library, so boys get 刚; program has no girls' library, so girls
    // get 丽 from user, and installed's 美 is never read.
    LibraryFolder program, user, installed;
    program.Write("zm.fne", {"刚"});
    user.Write("zm.fne", {"强"});
    user.Write("zw.fne", {"丽"});
    installed.Write("zw.fne", {"美"});
    for (auto [sex, given] : {std::pair{"男", "刚"}, std::pair{"女", "丽"}}) {
        GenerationRequest request;
        request.surname = "张";
        request.sex = *SexOfText(sex);
        request.libraryFolders = {program.Path(), user.Path(), installed.Path()};
        GenerationStart start = StartGeneration(request, {});
        ASSERT_FALSE(start.refusal) << sex;
        ASSERT_EQ(start.run.library.size(), 1u) << sex;
        EXPECT_EQ(start.run.library[0], given) << sex;
    }
}

TEST(GenerationRun, PlacesTheFixedCharacterAtItsPosition) {
    struct Case {
        int count, position;
        std::string fixed;
        std::size_t at;  // character position of the fixed character in the given name, 0 none
    } cases[] = {
        {2, 1, "德", 1},  {2, 2, "德", 2}, {2, 3, "德", 2}, {3, 1, "德", 1},
        {3, 2, "德", 2},  {3, 3, "德", 3}, {1, 1, "德", 0},  // one character: drawn, never fixed
        {2, 1, " 德", 1},                                    // typed with a leading space, and kept so
    };
    for (const Case& c : cases) {
        PreparedRun run = FixtureRun(kCommon, 50);
        run.fixedCharacter = c.fixed;
        RecordingControls controls;
        controls.settings.givenCount = c.count;
        controls.settings.fixedCharacterTicked = true;
        controls.settings.fixedPosition = c.position;
        GenerateNames(run, controls);
        ASSERT_FALSE(controls.listed.empty());
        for (const auto& name : controls.listed) {
            // The given name is the drawn characters plus the fixed text counted in characters:
            // for count 2 with " 德", one drawn character and the two of " 德" make 3.
            const std::size_t drawn = static_cast<std::size_t>(c.count) - (c.at ? 1 : 0);
            EXPECT_EQ(text::Length(name.givenName), drawn + (c.at ? text::Length(c.fixed) : 0)) << name.givenName;
            const std::size_t byte = name.givenName.find(c.fixed);
            // The 1-based character position of the fixed text, from the characters before its
            // byte offset, or 0 when absent; 德 is not among kCommon, so any 德 found was placed,
            // and position 3 in a two-character name lands last, at 2.
            const std::size_t at = byte == std::string::npos ? 0 : text::Length(name.givenName.substr(0, byte)) + 1;
            EXPECT_EQ(at, c.at) << name.givenName;
            EXPECT_EQ(name.fullName, "张" + name.givenName);
            EXPECT_EQ(name.surname, "张");
            // The row remembers how the name was made.
            EXPECT_EQ(name.origin.givenCount, c.count);
            EXPECT_EQ(name.origin.birthDate, kDefaultBirthDate);
            if (c.at) {
                EXPECT_EQ(name.origin.fixed, (FixedCharacter{c.fixed, static_cast<int>(c.at)}));
            } else {
                EXPECT_FALSE(name.origin.fixed.has_value());
            }
        }
    }
}

TEST(GenerationRun, BoxTickedWithoutAFixedCharacterDrawsWholeNames) {
    // The box was not ticked at the start, so no character was taken; ticking
    // it during the run must not leave a gap in the names or earn the bonus.
    RecordingControls unticked, ticked;
    ticked.settings.fixedCharacterTicked = true;
    // Same library and seed: a ticked box without a fixed character must give the same names and
    // scores as an unticked one.
    GenerateNames(FixtureRun(kCommon, 30), unticked);
    GenerateNames(FixtureRun(kCommon, 30), ticked);
    ASSERT_EQ(ticked.listed.size(), unticked.listed.size());
    for (std::size_t i = 0; i < ticked.listed.size(); ++i) {
        EXPECT_EQ(text::Length(ticked.listed[i].givenName), 2u);
        EXPECT_EQ(ticked.listed[i].fullName, unticked.listed[i].fullName);
        EXPECT_EQ(ticked.listed[i].score, unticked.listed[i].score);
    }
}

TEST(GenerationRun, EndsAfterMoreThanFiveHundredRepeatsInARow) {
    // Three entries, one character: three names, then nothing but repeats.
    PreparedRun run = FixtureRun({"浩", "然", "明"});
    RecordingControls controls;
    controls.settings.givenCount = 1;
    GenerationOutcome outcome = GenerateNames(run, controls);
    EXPECT_EQ(outcome.ended, GenerationEnd::Repeats);
    ASSERT_EQ(controls.listed.size(), 3u);
    // After the last new name is listed, exactly 501 more names are made, all repeats; madeBefore
    // + 1 is the number made up to and including that last new name.
    EXPECT_EQ(outcome.namesMade - (controls.listed.back().madeBefore + 1), 501);

    // A repeat before the last new name raises the count rather than
    // resetting it: with one entry the run ends after exactly 1 + 501 names.
    RecordingControls single;
    single.settings.givenCount = 1;
    outcome = GenerateNames(FixtureRun({"浩"}), single);
    EXPECT_EQ(outcome.ended, GenerationEnd::Repeats);
    // 1 new name plus 501 repeats.
    EXPECT_EQ(outcome.namesMade, 502);
    EXPECT_EQ(outcome.namesListed, 1);
    EXPECT_EQ(single.listed.size(), 1u);
}

TEST(GenerationRun, ListsEachNameOnceUpToTheLimit) {
    RecordingControls controls;
    // The limit counts names made, not listed: 300 are made, and a repeat is never listed a second
    // time.
    GenerationOutcome outcome = GenerateNames(FixtureRun(kCommon, 300), controls);
    EXPECT_EQ(outcome.ended, GenerationEnd::Limit);
    EXPECT_EQ(outcome.namesMade, 300);
    std::set<std::string> names;
    for (const auto& name : controls.listed) EXPECT_TRUE(names.insert(name.fullName).second) << name.fullName;
    // Twelve entries make 144 two-character names; 300 draws repeat some.
    EXPECT_LT(controls.listed.size(), 300u);
}

TEST(GenerationRun, CandidatesReachTheThreshold) {
    // One name, listed with its score; a threshold equal to it makes a
    // candidate, one point more does not.
    RecordingControls scored;
    scored.settings.givenCount = 1;
    GenerateNames(FixtureRun({"正"}), scored);
    ASSERT_EQ(scored.listed.size(), 1u);
    const int score = scored.listed[0].score;
    struct Case {
        int threshold;
        bool ticked, candidate;
    } cases[] = {{score, true, true}, {score + 1, true, false}, {score, false, false}};
    for (const Case& c : cases) {
        RecordingControls controls;
        controls.settings = {1, false, 1, c.ticked, c.threshold};
        GenerateNames(FixtureRun({"正"}), controls);
        ASSERT_EQ(controls.listed.size(), 1u);
        EXPECT_EQ(controls.listed[0].score, score);
        EXPECT_EQ(controls.listed[0].candidate, c.candidate) << c.threshold << " " << c.ticked;
    }
}

TEST(GenerationRun, ChangesDuringARunTakeEffectFromTheNextName) {
    RecordingControls controls;
    // Once one name has been made the count becomes 3, so the second name already has three
    // characters.
    controls.betweenNames = [&](int namesMade) {
        if (namesMade == 1) controls.settings.givenCount = 3;
    };
    GenerateNames(FixtureRun(kCommon, 5), controls);
    ASSERT_GE(controls.listed.size(), 2u);
    EXPECT_EQ(text::Length(controls.listed[0].givenName), 2u);
    EXPECT_EQ(text::Length(controls.listed[1].givenName), 3u);
}

TEST(GenerationRun, StopEndsAfterTheNameInProgress) {
    RecordingControls controls;
    // The fourth name reads its settings, which asks for a stop; that name is still finished and
    // counted, and no fifth settings read follows.
    controls.stopAfter = 4;
    GenerationOutcome outcome = GenerateNames(FixtureRun(kCommon), controls);
    EXPECT_EQ(outcome.ended, GenerationEnd::Stopped);
    EXPECT_EQ(outcome.namesMade, 4);
    EXPECT_EQ(controls.settingsRead, 4);
}

TEST(GenerationRun, TheSameSeedMakesTheSameNames) {
    RecordingControls first, second, other;
    GenerateNames(FixtureRun(kCommon, 40), first);
    GenerateNames(FixtureRun(kCommon, 40), second);
    PreparedRun reseeded = FixtureRun(kCommon, 40);
    // Only the seed differs, and the drawn given names change with it.
    reseeded.seed = 8;
    GenerateNames(reseeded, other);
    EXPECT_EQ(first.Givens(), second.Givens());
    EXPECT_NE(first.Givens(), other.Givens());
}

// A run made in batches of any size makes the names of one loop, in the same
// order, and ends the same way; once ended it makes nothing more.
TEST(GenerationRun, BatchesMakeTheNamesOfOneLoop) {
    struct Case {
        const char* what;
        std::vector<std::string> library;
        int givenCount;
        GenerationEnd ended;
    };
    // One case ends at the limit, 1000 names over 144 combinations; the other ends on repeats, two
    // entries of one character.
    const Case cases[] = {{"up to the limit", kCommon, 2, GenerationEnd::Limit},
                          {"until the repeats", {"浩", "然"}, 1, GenerationEnd::Repeats}};
    auto fullNames = [](const RecordingControls& controls) {
        std::vector<std::string> names;
        for (const auto& name : controls.listed) names.push_back(name.fullName);
        return names;
    };
    for (const Case& c : cases) {
        const PreparedRun run = FixtureRun(c.library, 1000);
        RecordingControls whole;
        whole.settings.givenCount = c.givenCount;
        const GenerationOutcome expected = GenerateNames(run, whole);
        ASSERT_EQ(expected.ended, c.ended) << c.what;
        // From one name a call up to more than the whole run, which then ends in a single call.
        for (const int batch : {1, 7, 150, 5000}) {
            RunInProgress progress(run);
            RecordingControls batched;
            batched.settings.givenCount = c.givenCount;
            std::optional<GenerationEnd> end;
            // MakeNames returns no end while the run goes on, and the end once the run has ended.
            do end = progress.MakeNames(batched, batch);
            while (!end);
            EXPECT_EQ(end, c.ended) << c.what << " " << batch;
            EXPECT_EQ(fullNames(batched), fullNames(whole)) << c.what << " " << batch;
            EXPECT_EQ(progress.Outcome().namesMade, expected.namesMade) << c.what << " " << batch;
            EXPECT_EQ(progress.Outcome().namesListed, expected.namesListed) << c.what << " " << batch;
            // Calling again after the end lists nothing and gives the same end.
            EXPECT_EQ(progress.MakeNames(batched, batch), end);
            EXPECT_EQ(batched.listed.size(), whole.listed.size());
        }
    }
}

TEST(GenerationRun, DrawsFromEveryEntryOfALargeLibrary) {
    // 40,000 entries: one character of the tables each, then two.
    std::vector<std::string> entries;
    // Walks code points from U+4E00 until 200 are table characters and writes each as three UTF-8
    // bytes by hand; U+4E00 gives E4 B8 80.
    for (char32_t c = U'\u4E00'; entries.size() < 200; ++c)
        if (IsTableCodePoint(c))  // three bytes of UTF-8 each
            entries.push_back({static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                               static_cast<char>(0x80 | (c & 0x3F))});
    // The rest are pairs of those 200, entries[i / 200] followed by entries[i % 200]; each i gives
    // a different pair, so all 40,000 entries differ.
    for (std::size_t i = 0; entries.size() < 40000; ++i) entries.push_back(entries[i / 200] + entries[i % 200]);
    const PreparedRun run = FixtureRun(entries, 2000);
    ASSERT_EQ(run.library.size(), 40000u);
    std::map<std::string, std::size_t> indexOf;
    for (std::size_t i = 0; i < run.library.size(); ++i) indexOf.emplace(run.library[i], i);
    RecordingControls controls;
    controls.settings.givenCount = 1;
    GenerateNames(run, controls);
    bool beyond15Bits = false;
    // An index of 32768 or more shows the draws reach entries past the first 2^15.
    for (const auto& name : controls.listed) beyond15Bits |= indexOf.at(name.givenName) >= 32768;
    EXPECT_TRUE(beyond15Bits);
}

TEST(GenerationRun, MemoryRunningOutEndsTheRunAndKeepsTheListedNames) {
    struct FailingControls : RecordingControls {
        void ListName(const ListedName& name) override {
            // Throws while listing the fourth name: that name was made, so namesMade is 4, but it
            // is never recorded, and the first three stay listed.
            if (listed.size() == 3) throw std::bad_alloc();
            RecordingControls::ListName(name);
        }
    } controls;
    const GenerationOutcome outcome = GenerateNames(FixtureRun(kCommon, 100), controls);
    EXPECT_EQ(outcome.ended, GenerationEnd::OutOfMemory);
    EXPECT_EQ(controls.listed.size(), 3u);
    EXPECT_EQ(outcome.namesMade, 4);
}

TEST(GenerationRun, CandidateProgressAndEndTexts) {
    EXPECT_EQ(NameCandidateText("张浩然", 86), "张浩然[86分]");
    EXPECT_EQ(NameCandidateText("张浩", -3), "张浩[-3分]");
    EXPECT_EQ(ProgressText(454), "已生成名字：454");
    // Ends by limit or stop show the listed count, the second field; an end by repeats names the
    // pool that ran out; out of memory shows no count.
    EXPECT_EQ(EndText({5000, 4871, GenerationEnd::Limit}, NamePool::Library), "已生成名字：4871");
    EXPECT_EQ(EndText({200, 12, GenerationEnd::Stopped}, NamePool::Curated), "已生成名字：12");
    EXPECT_EQ(EndText({955, 454, GenerationEnd::Repeats}, NamePool::Library), "字库组合已用尽，共生成 454 个名字");
    EXPECT_EQ(EndText({955, 454, GenerationEnd::Repeats}, NamePool::Curated), "精选名字已用尽，共生成 454 个名字");
    EXPECT_EQ(EndText({955, 454, GenerationEnd::Repeats}, NamePool::Classics), "典籍名句已用尽，共生成 454 个名字");
    EXPECT_EQ(EndText({955, 454, GenerationEnd::OutOfMemory}, NamePool::Library), "内存不足 生成已停止");
}

TEST(GenerationRun, ASourcedRunListsOnlyNamesWithSources) {
    const std::vector<std::string> library = {"浩", "然", "明", "月", "清", "风", "思", "远", "文", "华", "嘉", "宁"};
    for (int count : {1, 2, 3}) {
        PreparedRun run = FixtureRun(library, 300);
        // SourcedLibraryOf keeps what of the library has classical sources; every listed given
        // name, of one, two or three characters, must have at least one.
        run.sourced = SourcedLibraryOf(run.library);
        RecordingControls controls;
        controls.settings.givenCount = count;
        GenerateNames(run, controls);
        ASSERT_FALSE(controls.listed.empty()) << count;
        for (const auto& name : controls.listed) {
            EXPECT_FALSE(GivenNameSources(name.givenName).empty()) << name.fullName;
        }
    }
}

TEST(GenerationRun, ASourcedRunKeepsTheFixedCharacterInItsPairs) {
    PreparedRun run = FixtureRun({"浩", "然", "明", "月", "清", "风", "思", "远"}, 200);
    run.sourced = SourcedLibraryOf(run.library);
    run.fixedCharacter = "明";
    RecordingControls controls;
    controls.settings.fixedCharacterTicked = true;
    // Position 3 of a two-character name is its last place.
    for (auto [position, at] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 2}}) {
        controls.settings.fixedPosition = position;
        // The same controls are reused for each position, so the list is emptied before each run.
        controls.listed.clear();
        GenerateNames(run, controls);
        ASSERT_FALSE(controls.listed.empty()) << position;
        for (const auto& name : controls.listed) {
            EXPECT_EQ(text::Middle(name.givenName, at, 1), "明") << name.fullName;
            EXPECT_FALSE(GivenNameSources(name.givenName).empty()) << name.fullName;
        }
    }

    // A fixed character no sourced pair holds makes nothing and the run ends.
    run.fixedCharacter = "龘";
    run.nameLimit = 5000;
    RecordingControls none;
    none.settings = controls.settings;
    EXPECT_EQ(GenerateNames(run, none).ended, GenerationEnd::Repeats);
    EXPECT_TRUE(none.listed.empty());
}

TEST(GenerationStart, ASourcedRunNeedsALibraryWithSources) {
    LibraryFolder folder;
    folder.Write("zm.fne", {"龘"});
    GenerationRequest request;
    request.surname = "张";
    request.sex = Sex::Boy;
    request.libraryFolders = {folder.Path()};
    // Without sourcedOnly a library of 龘 starts; with it the same library is refused, since none
    // of its entries has a source.
    EXPECT_FALSE(StartGeneration(request, {}).refusal);
    request.sourcedOnly = true;
    const GenerationStart start = StartGeneration(request, {});
    ASSERT_TRUE(start.refusal);
    EXPECT_EQ(RefusalText(start), "字库男中没有带出处的字 无法生成\n文件：" + folder.Path() + "/zm.fne");
}

TEST(GenerationRun, AvoidingLeavesOutHomophonesAndPolyphones) {
    // 范统 sounds like 饭桶; 茜 reads qiàn or xī; 范伟 is fine.
    PreparedRun run = FixtureRun({"统", "茜", "伟"}, 100);
    run.surname = "范";
    RecordingControls plain;
    plain.settings.givenCount = 1;
    GenerateNames(run, plain);
    EXPECT_EQ(plain.Givens(), (std::set<std::string>{"统", "茜", "伟"}));

    // Avoiding leaves out 统, which with the surname 范 sounds amiss, and 茜, which has two readings,
    // keeping only 伟.
    run.avoidAmiss = true;
    RecordingControls avoiding;
    avoiding.settings.givenCount = 1;
    GenerateNames(run, avoiding);
    EXPECT_EQ(avoiding.Givens(), std::set<std::string>{"伟"});
}

namespace {

// A run of whole names over a small pool, as a run of 精选名字 draws them.
PreparedRun WholeNameRun(std::vector<std::string_view> names, int nameLimit = 5000) {
    // An empty library: the names come only from wholeNames, and 思 is placed only where a test
    // ticks the box.
    PreparedRun run = FixtureRun({}, nameLimit);
    run.pool = NamePool::Curated;
    run.wholeNames = std::move(names);
    run.fixedCharacter = "思";
    return run;
}

// Two one-character names and seven of two characters, with 思 first, last or absent.
const std::vector<std::string_view> kWholeNames = {"浩然", "思远", "思齐", "子涵", "静", "怡", "远思", "嘉懿", "若思"};

}  // namespace

TEST(GenerationRun, AWholeNameRunDrawsOnlyNamesThatFit) {
    struct Case {
        int count;
        bool ticked;
        int position;
        std::set<std::string> expected;
    } cases[] = {
        {2, false, 1, {"浩然", "思远", "思齐", "子涵", "远思", "嘉懿", "若思"}},
        {1, false, 1, {"静", "怡"}},
        {1, true, 1, {"静", "怡"}},  // one character takes no fixed character
        {2, true, 1, {"思远", "思齐"}},
        {2, true, 2, {"远思", "若思"}},
        {2, true, 3, {"远思", "若思"}},  // the last place of a two-character name
        {3, false, 1, {}},
    };
    for (const Case& c : cases) {
        RecordingControls controls;
        controls.settings.givenCount = c.count;
        controls.settings.fixedCharacterTicked = c.ticked;
        controls.settings.fixedPosition = c.position;
        const GenerationOutcome outcome = GenerateNames(WholeNameRun(kWholeNames), controls);
        // Every fitting name, each once; then the run ends on repeats as a
        // library run that has made all its names.
        EXPECT_EQ(controls.Givens(), c.expected) << c.count << c.ticked << c.position;
        EXPECT_EQ(controls.listed.size(), c.expected.size());
        EXPECT_EQ(outcome.ended, GenerationEnd::Repeats);
        for (const auto& name : controls.listed) {
            // A listed score must equal scoring the row's own origin through ToScore with
            // std::nullopt, so the row holds what was scored.
            EXPECT_EQ(name.score, ScoreName(ToScore(name.origin, std::nullopt)).score) << name.givenName;
            // A fixed character is recorded only when the box is ticked and the names have two
            // characters.
            EXPECT_EQ(name.origin.fixed.has_value(), c.ticked && c.count == 2) << name.givenName;
        }
    }
}

TEST(GenerationRun, AWholeNameRunKeepsTheThresholdLimitAndStop) {
    RecordingControls controls;
    controls.settings.threshold = 80;
    // The limit of 4 counts names made; each candidate flag must match its score against the
    // threshold of 80.
    const GenerationOutcome limited = GenerateNames(WholeNameRun(kWholeNames, 4), controls);
    EXPECT_EQ(limited.ended, GenerationEnd::Limit);
    EXPECT_EQ(limited.namesMade, 4);
    for (const auto& name : controls.listed) EXPECT_EQ(name.candidate, name.score >= 80) << name.givenName;

    RecordingControls stopped;
    stopped.stopAfter = 2;
    EXPECT_EQ(GenerateNames(WholeNameRun(kWholeNames), stopped).ended, GenerationEnd::Stopped);
    // The stop comes at the second name, so at most two names are listed; a repeat made would be
    // listed not at all.
    EXPECT_LE(stopped.listed.size(), 2u);
}

TEST(GenerationStart, ACuratedRunDrawsTheLexiconNamesOfTheSex) {
    LibraryFolder folder;  // no library at all: a curated run needs none
    GenerationRequest request;
    request.surname = "张";
    request.libraryFolders = {folder.Path()};
    request.pool = NamePool::Curated;
    for (const char* sex : {"男", "女"}) {
        request.sex = *SexOfText(sex);
        const GenerationStart start = StartGeneration(request, {});
        const SuitedSex child = std::string_view(sex) == "男" ? SuitedSex::Boy : SuitedSex::Girl;
        std::vector<std::string_view> expected;
        // The expected pool is the lexicon's given names that suit the child, in lexicon order; if
        // none suits, the start must be refused.
        for (const LexiconName& name : CarriedNameLexicon().Names())
            if (Suits(name.sex, child)) expected.push_back(name.givenName);
        EXPECT_TRUE(Cleared(start));
        if (expected.empty()) {
            ASSERT_TRUE(start.refusal);
            EXPECT_EQ(RefusalText(start), "精选名字中没有合适的名字 无法生成");
            continue;
        }
        EXPECT_FALSE(start.refusal) << RefusalText(start);
        EXPECT_EQ(start.run.pool, NamePool::Curated);
        EXPECT_EQ(start.run.wholeNames, expected);
    }
}

TEST(GenerationStart, AClassicsRunTakesPairsOfALineOfTheBookAndTheirReportsQuoteIt) {
    LibraryFolder folder;  // a run of 典籍名句 needs no library either
    GenerationRequest request;
    request.surname = "张";
    request.sex = Sex::Girl;
    request.libraryFolders = {folder.Path()};
    request.pool = NamePool::Classics;
    request.book = "唐诗";
    request.seed = 3;
    request.nameLimit = 300;
    const GenerationStart start = StartGeneration(request, {});
    ASSERT_FALSE(start.refusal) << RefusalText(start);
    // The pool is the classic names of that book for the child's sex.
    EXPECT_EQ(start.run.wholeNames, ClassicNames("唐诗", SuitedSex::Girl));

    RecordingControls controls;
    GenerateNames(start.run, controls);
    ASSERT_FALSE(controls.listed.empty());
    for (const auto& name : controls.listed) {
        EXPECT_EQ(name.origin.classicBook, std::optional<std::string>("唐诗"));
        // The report's source line is a line of 唐诗 with the two characters side by side.
        const std::vector<ClassicalSource> sources = BuildEvaluationReport(name.origin).sound.sources;
        ASSERT_FALSE(sources.empty()) << name.givenName;
        EXPECT_EQ(sources.front().book, "唐诗") << name.givenName;
        EXPECT_TRUE(StandsSideBySide(name.givenName, sources.front().line)) << name.givenName;
    }

    // A fixed character at its place, as in any run.
    RecordingControls fixed;
    fixed.settings.fixedCharacterTicked = true;
    fixed.settings.fixedPosition = 2;
    PreparedRun withFixed = start.run;
    withFixed.fixedCharacter = "月";
    GenerateNames(withFixed, fixed);
    ASSERT_FALSE(fixed.listed.empty());  // 明月 at least
    for (const auto& name : fixed.listed) EXPECT_TRUE(name.givenName.ends_with("月")) << name.givenName;

    // One-character names are not taken from the classics: the run ends on repeats.
    RecordingControls single;
    single.settings.givenCount = 1;
    // No one-character name is taken from the classics, so every draw repeats; kNameLimit lets the
    // run end on repeats rather than at a smaller limit.
    PreparedRun unlimited = start.run;
    unlimited.nameLimit = kNameLimit;
    EXPECT_EQ(GenerateNames(unlimited, single).ended, GenerationEnd::Repeats);
    EXPECT_TRUE(single.listed.empty());
}

TEST(GenerationStart, AClassicsRunOfNoFittingNameSaysSo) {
    GenerationRequest request;
    request.surname = "张";
    request.pool = NamePool::Classics;
    request.book = "尚书";  // a book the index does not hold
    const GenerationStart start = StartGeneration(request, {});
    ASSERT_TRUE(start.refusal);
    EXPECT_EQ(RefusalText(start), "典籍名句中没有合适的名字 无法生成");
}

// A run of whole names that none of them fits as the boxes stand at the click
// would list nothing and end as if it had made them all: it is refused,
// naming the box, and the lists stay as they were.
TEST(GenerationStart, RefusesARunOfWholeNamesThatNoNameFits) {
    struct Case {
        const char* what;
        NamePool pool;
        const char* sex;
        int count;
        bool ticked;
        const char* fixed;
        int position;
        std::optional<StartProblem> problem;
        std::string message;
    } cases[] = {
        {"classics, one character", NamePool::Classics, "女", 1, false, "", 1, StartProblem::NoNameOfGivenCount,
         "典籍名句中没有 1 个字的名 无法生成"},
        {"classics, three characters", NamePool::Classics, "男", 3, false, "", 1, StartProblem::NoNameOfGivenCount,
         "典籍名句中没有 3 个字的名 无法生成"},
        {"classics, one character with a fixed character", NamePool::Classics, "男", 1, true, "鑫", 1,
         StartProblem::NoNameOfGivenCount, "典籍名句中没有 1 个字的名 无法生成"},
        {"classics, a fixed character no line holds", NamePool::Classics, "男", 2, true, "鑫", 2,
         StartProblem::NoNameWithFixedCharacter, "典籍名句中没有第 2 个字是辈分字“鑫”的名字 无法生成"},
        {"classics, the same character unticked", NamePool::Classics, "男", 2, false, "鑫", 2, std::nullopt, ""},
        {"classics, 月 second", NamePool::Classics, "女", 2, true, "月", 2, std::nullopt, ""},
        {"curated, three characters", NamePool::Curated, "男", 3, false, "", 1, StartProblem::NoNameOfGivenCount,
         "精选名字中没有 3 个字的名 无法生成"},
        {"curated, one character", NamePool::Curated, "女", 1, false, "", 1, std::nullopt, ""},
        {"curated, 鑫 in boys' names", NamePool::Curated, "男", 2, true, "鑫", 1, std::nullopt, ""},
        {"curated, 鑫 in no girl's name", NamePool::Curated, "女", 2, true, "鑫", 1,
         StartProblem::NoNameWithFixedCharacter, "精选名字中没有第 1 个字是辈分字“鑫”的名字 无法生成"},
    };
    for (const Case& c : cases) {
        GenerationRequest request;
        request.surname = "张";
        request.sex = *SexOfText(c.sex);
        request.pool = c.pool;
        request.fixedCharacterTicked = c.ticked;
        request.fixedCharacter = c.fixed;
        // These settings are passed to StartGeneration, unlike the {} elsewhere, since a run of
        // whole names is checked against the boxes as they stand at the click.
        NameSettings settings;
        settings.givenCount = c.count;
        settings.fixedCharacterTicked = c.ticked;
        settings.fixedPosition = c.position;
        const GenerationStart start = StartGeneration(request, settings);
        // The problem is compared as std::nullopt for runs that start; a refusal here always
        // leaves the lists as they were, so Cleared holds exactly when there is no problem.
        EXPECT_EQ(start.refusal ? std::optional(start.refusal->problem) : std::nullopt, c.problem) << c.what;
        EXPECT_EQ(RefusalText(start), c.message) << c.what;
        EXPECT_EQ(Cleared(start), !c.problem) << c.what;
    }
}

// Born 2020-06-01 10:00 (庚子 辛巳 乙亥 辛巳): 喜用神 水 and 木, 忌神 金. 浩 carries
// 水, 轩 木, 思 and 然 金, 伟 and 宇 土.
TEST(GenerationRun, FavourableOnlyKeepsNamesWithAFavourableElementAndNoUnfavourableOne) {
    GenerationRequest request;
    request.surname = "张";
    request.sex = Sex::Boy;
    request.birthDate = {2020, 6, 1, 10, 0};
    request.favourableOnly = true;
    LibraryFolder folder;
    folder.Write("zm.fne", {"浩", "轩", "思", "然", "伟", "宇"});
    request.libraryFolders = {folder.Path()};
    request.seed = 7;
    const GenerationStart start = StartGeneration(request, {});
    ASSERT_FALSE(start.refusal);
    ASSERT_TRUE(start.run.favourableFor.has_value());

    RecordingControls favourable;
    GenerateNames(start.run, favourable);
    // Of the 36 two-character names, those of 浩 轩 伟 宇 with 浩 or 轩 in them.
    std::set<std::string> expected;
    // Of the 16 pairs of 浩 轩 伟 宇, the 12 holding 浩 or 轩; pairs with 思 or 然, which carry 金, are
    // left out.
    for (const char* first : {"浩", "轩", "伟", "宇"}) {
        for (const char* second : {"浩", "轩", "伟", "宇"}) {
            const std::string given = std::string(first) + second;
            if (given.find("浩") != std::string::npos || given.find("轩") != std::string::npos) expected.insert(given);
        }
    }
    EXPECT_EQ(favourable.Givens(), expected);

    PreparedRun unfiltered = start.run;
    unfiltered.favourableFor.reset();
    RecordingControls plain;
    GenerateNames(unfiltered, plain);
    // Without the filter all 36 two-character names of the six entries are listed.
    EXPECT_EQ(plain.Givens().size(), 36u);
    // The score of a kept name is what it is without the filter.
    for (const auto& name : favourable.listed) {
        const auto same = std::find_if(plain.listed.begin(), plain.listed.end(),
                                       [&](const auto& other) { return other.givenName == name.givenName; });
        ASSERT_NE(same, plain.listed.end());
        // The filter only chooses names; a kept name scores the same as without it.
        EXPECT_EQ(same->score, name.score) << name.givenName;
    }
}
