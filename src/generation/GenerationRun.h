#pragma once
// A generation run: given-name characters drawn from a character library,
// each composed name scored and listed unless it was listed before, good
// names marked as candidates, until kNameLimit names were made, more than
// kRepeatLimit names in a row were repeats (or names the run left out), or
// the user stopped the run.
//
// The run is in two steps so that the window can act between them:
// StartGeneration does the checks and preparations of a click on the start
// button; GenerateNames is the loop, and RunInProgress the same loop a batch
// of names at a time. The loop reads the inputs the user may change during a
// run through GenerationControls before every name.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "birthchart/DayMaster.h"
#include "generation/CharacterLibrary.h"
#include "generation/SourcedLibrary.h"
#include "numerology/BirthDate.h"
#include "lookups/Element.h"
#include "numerology/NameOrigin.h"
#include "numerology/NameScore.h"

namespace velorin {

// The most names a run makes, listed names and repeats together.
inline constexpr int kNameLimit = 5000;
// A run ends when more names than this in a row were repeats.
inline constexpr int kRepeatLimit = 500;
// The score from which a listed name is also a candidate, unless the user sets another.
inline constexpr int kDefaultThreshold = 75;

// Where a run's names come from (组合框_名字来源).
enum class NamePool {
    Library,   // 字库组合: every given-name character drawn from the character library
    Curated,   // 精选名字: whole given names drawn from the name lexicon
    Classics,  // 典籍名句: pairs of characters that stand side by side in a line of the classics
};

// What a click on the start button reads once.
struct GenerationRequest {
    std::string surname;                // 编辑框_姓 as typed (blanks around it are removed)
    Sex sex = Sex::Boy;                 // 组合框_性别: chooses the library and what suits the child
    bool fixedCharacterTicked = false;  // 选择框1
    std::string fixedCharacter;         // 编辑框_固定字 as typed, ticked or not
    NamePool pool = NamePool::Library;  // 组合框_名字来源
    std::string book;                   // 组合框_典籍 for 典籍名句: "诗经" …, empty for every book
    BirthDate birthDate = kDefaultBirthDate;  // 编辑框7 to 编辑框11
    std::vector<std::string> libraryFolders;  // where zm.fne and zw.fne are looked for, in order
    std::string libraryFile;                  // when set, this file instead of the sex's file
    std::optional<std::uint64_t> seed;        // when set, repeats a run; otherwise clock + birth date
    int nameLimit = kNameLimit;
    bool sourcedOnly = false;     // 选择框_出处: only names whose characters have a classical source
    bool avoidAmiss = false;      // 选择框_避讳: no name that sounds like a listed word or has a polyphone
    bool favourableOnly = false;  // 选择框_喜用: only names whose elements match the chart's 喜用神 (FitOf)
};

// The inputs read anew for every name.
struct NameSettings {
    int givenCount = 2;                 // 组合框_个数, 1..3
    bool fixedCharacterTicked = false;  // 选择框1
    int fixedPosition = 1;              // 组合框_第几个字, 1..3
    bool candidatesTicked = true;       // 选择框_候选
    int threshold = kDefaultThreshold;  // 编辑框1
};

// Why a click on the start button starts no run.
enum class StartProblem {
    FixedCharacter,            // 编辑框_固定字 fails the check of names
    Surname,                   // 编辑框_姓 fails the check of names
    BirthDate,                 // the date boxes fail the check of dates
    NoChartForFavourable,      // 选择框_喜用 with a date the calendar has no pillars for
    OutOfMemory,               // memory ran out while the library was read
    LibraryTooLarge,           // the library file is larger than kLargestLibraryFile
    LibraryMissing,            // the library file is nowhere it was looked for
    LibraryUnreadable,         // the library file cannot be read
    LibraryEmpty,              // the library holds no entry
    LibraryWithoutSources,     // no entry of the library has a classical source
    PoolEmpty,                 // no whole name of the pool suits the child
    PoolWithoutSources,        // none of them has a classical source
    NoNameOfGivenCount,        // none has the count of characters of 组合框_个数
    NoNameWithFixedCharacter,  // none holds the fixed character at the place of 组合框_第几个字
};

// A start that was refused, with what its words need.
struct StartRefusal {
    StartProblem problem = StartProblem::Surname;
    std::string_view inputMessage;  // the check's own message, for the three boxes it checks
    SuitedSex child = SuitedSex::Boy;  // whose library a library problem is about
    std::string libraryFile;  // the library file it is about; empty when it was found nowhere
    std::vector<std::string> searched;  // where a library found nowhere was looked for, in order
    NamePool pool = NamePool::Library;
    int givenCount = 2;            // for NoNameOfGivenCount
    std::string fixedCharacter;    // for NoNameWithFixedCharacter
    int fixedPosition = 1;         // for NoNameWithFixedCharacter
};

// Everything the loop keeps from the start to the end of a run.
struct PreparedRun {
    std::string surname;                      // trimmed
    std::string fixedCharacter;               // checked, or empty; placed while 选择框1 is ticked
    NamePool pool = NamePool::Library;
    std::string book;                         // the book of a run of 典籍名句; empty for every book
    CharacterLibrary library;                 // the entries of a library run, never empty there
    // A run of whole names: the given names of its pool that suit the run's
    // sex (and have a classical source, for a run of names with sources);
    // they live as long as the program (the lexicon's, the source index's).
    std::vector<std::string_view> wholeNames;
    SuitedSex child = SuitedSex::Boy;  // the sex of the child named
    BirthDate birthDate = kDefaultBirthDate;  // checked; every name of the run is born then
    ElementSet lacking;                       // what the birth chart lacks
    std::uint64_t seed = 0;
    int nameLimit = kNameLimit;
    // Set for a run of names with sources: a given name of one character is
    // drawn from the singles, a longer one starts with a pair.
    std::optional<SourcedLibrary> sourced;
    bool avoidAmiss = false;
    // Set for a run of names that match the chart's 喜用神 and 忌神.
    std::optional<DayMaster> favourableFor;
};

struct GenerationStart {
    std::optional<StartRefusal> refusal;  // the run does not start
    int skippedLines = 0;                 // lines of the library that could not be read as entries
    PreparedRun run;                      // ready to go when there is no refusal
};

// The checks and preparations of a click on the start button, in order:
// the fixed character (when ticked), the surname, the birth date, the
// library file and its entries, or the whole names of the pool and those that
// fit the settings as they stand at the click (a run of them that lists
// nothing is refused, naming the box). An unticked fixed character that is no
// character of the tables is dropped, so that ticking the box during the run
// places nothing.
GenerationStart StartGeneration(const GenerationRequest& request, const NameSettings& settings);

// Whether the window's lists stay as they were under a refusal: the inputs
// were refused, or the library was too large or memory ran out while it was read.
bool LeavesResultsAsTheyWere(StartProblem problem);

// The birth-date part of a run's seed: the three numbers written one after
// another and read back (2016, 5, 5 give 201655).
int BirthDateSeedNumber(int year, int month, int day);

// A name made by the run that was not listed before in this run.
struct ListedName {
    NameOrigin origin;  // how it was made, so that its report scores it alike
    int score = 0;
    bool candidate = false;  // goes to the candidate list 列表框1 as well
};

// "张浩然[86分]": how a name stands in both lists.
std::string NameCandidateText(std::string_view fullName, int score);

// The window's side of a run (the command line has its own).
class GenerationControls {
public:
    virtual ~GenerationControls() = default;
    // Read before every name.
    virtual NameSettings CurrentSettings() = 0;
    // A new name for the result list (and the candidate list when marked).
    virtual void ListName(const ListedName& name) = 0;
    // Asked after every name; true ends the run after that name.
    virtual bool StopRequested() = 0;
    // In GenerateNames, after every name that did not end the run: show
    // progress and handle pending events. RunInProgress leaves this to its caller.
    virtual void ProcessPendingEvents(int /*namesListed*/) {}
};

// The given-name count of the settings, 1..3.
int GivenCount(const NameSettings& settings);

// Where the fixed character stands in the given name (from 1); nothing when
// the name is drawn whole: the box is not ticked, the run has no fixed
// character, or the given name has one character.
std::optional<int> FixedPositionOf(const PreparedRun& run, const NameSettings& settings);

// How a run made a name of the given name `givenName` under the settings.
NameOrigin OriginOf(const PreparedRun& run, const NameSettings& settings, std::string_view givenName);

// Composes the name of drawn picks as a run does, with the fixed character in
// its place while the box is ticked, into `fullName` (reused between names, so
// that scoring many names allocates nothing), and returns its score. The
// given name is what follows run.surname in fullName.
NameScore ComposeAndScoreName(const PreparedRun& run, const NameSettings& settings,
                              const std::array<std::string_view, 3>& picks, std::string& fullName);

// The characters of a given name of at most three characters, as views into it.
std::array<std::string_view, 3> CharactersOf(std::string_view givenName);

// The whole names of a run's pool that have the settings' count of
// characters and the fixed character in its place, in the pool's order.
std::vector<std::string_view> WholeNamesFitting(const PreparedRun& run, const NameSettings& settings);

enum class GenerationEnd { Limit, Repeats, Stopped, OutOfMemory };

struct GenerationOutcome {
    int namesMade = 0;    // listed names and repeats
    int namesListed = 0;  // names new to the run
    GenerationEnd ended = GenerationEnd::Limit;
};

// "已生成名字：454": the progress of a run.
std::string ProgressText(int namesListed);

// How a run that ended says so: "字库组合已用尽，共生成 454 个名字" when it
// ran out of new names, "内存不足 生成已停止" when memory ran out; the
// progress text otherwise.
std::string EndText(const GenerationOutcome& outcome, NamePool pool);

// Whether a run keeps a composed given name: its sound when the run avoids
// names that sound amiss, the elements of its characters when the run keeps
// names that match the 喜用神.
bool KeepsName(const PreparedRun& run, std::string_view givenName);

// Memory that runs out during the run ends it (GenerationEnd::OutOfMemory).
GenerationOutcome GenerateNames(const PreparedRun& run, GenerationControls& controls);

// A run made a batch of names at a time, so that a window can list each
// batch at once and handle its events between batches. It makes the same
// names as GenerateNames. `run` must outlive it.
class RunInProgress {
public:
    explicit RunInProgress(const PreparedRun& run);
    ~RunInProgress();
    RunInProgress(const RunInProgress&) = delete;
    RunInProgress& operator=(const RunInProgress&) = delete;

    // Makes up to `names` more names; how the run ended, once it has (memory
    // that runs out ends it too, the names listed so far staying listed).
    std::optional<GenerationEnd> MakeNames(GenerationControls& controls, int names);
    const GenerationOutcome& Outcome() const { return outcome_; }

private:
    struct Drawing;  // what the loop keeps from name to name

    // Makes names as MakeNames does; the end, when the run ended.
    std::optional<GenerationEnd> MakeNamesWith(Drawing& drawing, GenerationControls& controls, int names);

    const PreparedRun& run_;
    // Made by the first batch, so that memory running out while it is made ends the run.
    std::unique_ptr<Drawing> drawing_;
    GenerationOutcome outcome_;
    std::optional<GenerationEnd> ended_;
};

}  // namespace velorin
