#include "generation/GenerationRun.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <new>
#include <unordered_set>

#include "birthchart/ElementBalance.h"
#include "evaluation/SoundCheck.h"
#include "generation/CharacterLibrary.h"
#include "generation/ClassicNames.h"
#include "lookups/NameInput.h"
#include "lookups/NameLexicon.h"
#include "numerology/NameScore.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

// A refusal of the start for this problem, with nothing else to say.
StartRefusal RefusalOf(StartProblem problem) {
    StartRefusal refusal;
    refusal.problem = problem;
    return refusal;
}

// A refusal of a box the check of names or dates found wrong, in its words.
StartRefusal InputRefusal(StartProblem problem, std::string_view message) {
    StartRefusal refusal = RefusalOf(problem);
    refusal.inputMessage = message;
    return refusal;
}

// A refusal of the library of the request's sex, found at `path` or nowhere.
StartRefusal LibraryRefusal(StartProblem problem, const GenerationRequest& request,
                            const std::optional<std::string>& path) {
    StartRefusal refusal = RefusalOf(problem);
    refusal.child = SuitedSexOf(request.sex);
    if (path) {
        refusal.libraryFile = *path;
    } else {
        for (const std::string& folder : request.libraryFolders)
            refusal.searched.push_back((std::filesystem::path(folder) / LibraryFileName(request.sex)).string());
    }
    return refusal;
}

// The full name of drawn picks, written into `fullName`: the surname, then
// the picks with the fixed character in place of the entry at its position.
void ComposeFullName(std::string& fullName, std::string_view surname, const std::array<std::string_view, 3>& picks,
                     int count, std::optional<int> fixedPosition, std::string_view fixedCharacter) {
    fullName.assign(surname);
    for (int i = 0; i < count; ++i) {
        fullName += fixedPosition == i + 1 ? fixedCharacter : picks[static_cast<std::size_t>(i)];
    }
}

using Picks = std::array<std::string_view, 3>;
constexpr int kMostGivenCharacters = 3;

// Whether a whole name has `count` characters and the run's fixed character
// at its position (from 1; 0 for none).
bool NameFits(const PreparedRun& run, std::string_view name, int count, int fixedPosition) {
    if (text::Length(name) != static_cast<std::size_t>(count)) return false;
    return fixedPosition == 0 || CharactersOf(name)[static_cast<std::size_t>(fixedPosition - 1)] == run.fixedCharacter;
}

// The whole names of the run's pool that fit (NameFits), in the pool's order.
std::vector<std::string_view> FittingNames(const PreparedRun& run, int count, int fixedPosition) {
    std::vector<std::string_view> fitting;
    for (std::string_view name : run.wholeNames) {
        if (NameFits(run, name, count, fixedPosition)) fitting.push_back(name);
    }
    return fitting;
}

// One entry of a list or of the library, as its indexing gives it.
template <typename Entries>
auto DrawFrom(RandomSource& random, const Entries& entries) {
    return entries[static_cast<std::size_t>(random.Between(0, static_cast<long long>(entries.size()) - 1))];
}

// Where the picks of every name come from: whole names of the run's pool
// that fit the name, or characters of the library (for a run of names with
// sources a sourced single or a sourced pair, one that holds the fixed
// character where the name carries it, followed by library characters).
// Nothing when no whole name or sourced pair fits.
class PickDrawer {
public:
    explicit PickDrawer(const PreparedRun& run) : run_(run) {}

    std::optional<Picks> Draw(RandomSource& random, int count, std::optional<int> fixedPosition) {
        if (run_.pool != NamePool::Library) {
            const std::vector<std::string_view>& names = WholeNamesFor(count, fixedPosition.value_or(0));
            if (names.empty()) return std::nullopt;
            return CharactersOf(DrawFrom(random, names));
        }
        Picks picks{};
        int drawn = 0;
        if (run_.sourced && count == 1) {
            if (run_.sourced->singles.empty()) return std::nullopt;
            picks[0] = DrawFrom(random, run_.sourced->singles);
            drawn = 1;
        } else if (run_.sourced) {
            const std::vector<CharacterPair>& pairs = PairsFor(fixedPosition.value_or(0));
            if (pairs.empty()) return std::nullopt;
            const CharacterPair pair = DrawFrom(random, pairs);
            picks[0] = pair[0];
            picks[1] = pair[1];
            drawn = 2;
        }
        for (int i = drawn; i < count; ++i) picks[static_cast<std::size_t>(i)] = DrawFrom(random, run_.library);
        return picks;
    }

private:
    // The whole names of the pool with this count and the fixed character at
    // this position (0: none), filtered once per count, position and run.
    const std::vector<std::string_view>& WholeNamesFor(int count, int fixedPosition) {
        const int key = count * (kMostGivenCharacters + 1) + fixedPosition;
        auto found = wholeNamesByShape_.find(key);
        if (found == wholeNamesByShape_.end()) {
            found = wholeNamesByShape_.emplace(key, FittingNames(run_, count, fixedPosition)).first;
        }
        return found->second;
    }

    // The sourced pairs for a fixed character at this position (0: none),
    // filtered once per position and run.
    const std::vector<CharacterPair>& PairsFor(int fixedPosition) {
        auto found = pairsByPosition_.find(fixedPosition);
        if (found == pairsByPosition_.end()) {
            found = pairsByPosition_
                        .emplace(fixedPosition, PairsHolding(run_.sourced->pairs, run_.fixedCharacter, fixedPosition))
                        .first;
        }
        return found->second;
    }

    const PreparedRun& run_;
    std::map<int, std::vector<CharacterPair>> pairsByPosition_;
    std::map<int, std::vector<std::string_view>> wholeNamesByShape_;
};

// The given names of a pool of whole names that suit a child of the request's sex.
std::vector<std::string_view> WholeNamesOf(const GenerationRequest& request) {
    const SuitedSex child = SuitedSexOf(request.sex);
    std::vector<std::string_view> names;
    switch (request.pool) {
        case NamePool::Curated:
            for (const LexiconName& name : CarriedNameLexicon().Names()) {
                if (Suits(name.sex, child)) names.push_back(name.givenName);
            }
            break;
        case NamePool::Classics: names = CarriedClassicNames(request.book, child); break;
        case NamePool::Library: break;
    }
    return names;
}

// The whole names of a run of the request's pool; a refusal when there are none.
std::optional<StartRefusal> PrepareWholeNames(const GenerationRequest& request, PreparedRun& run) {
    run.pool = request.pool;
    if (request.pool == NamePool::Classics) run.book = request.book;
    run.wholeNames = WholeNamesOf(request);
    StartRefusal refusal = RefusalOf(StartProblem::PoolEmpty);
    refusal.pool = request.pool;
    if (run.wholeNames.empty()) return refusal;
    if (request.sourcedOnly) {
        const ClassicalSourceIndex& index = CarriedSourceIndex();
        std::erase_if(run.wholeNames, [&index](std::string_view name) { return !index.Holds(name); });
        refusal.problem = StartProblem::PoolWithoutSources;
        if (run.wholeNames.empty()) return refusal;
    }
    return std::nullopt;
}

// A refusal of a run of whole names none of which fits the settings at the
// click: it would list nothing and end as if it had made every name.
std::optional<StartRefusal> WholeNamesFitNothing(const PreparedRun& run, const NameSettings& settings) {
    const int count = GivenCount(settings);
    const int position = FixedPositionOf(run, settings).value_or(0);
    auto fitsWith = [&run, count](int fixedPosition) {
        return [&run, count, fixedPosition](std::string_view name) { return NameFits(run, name, count, fixedPosition); };
    };
    if (std::ranges::any_of(run.wholeNames, fitsWith(position))) return std::nullopt;
    const bool ofCount = position != 0 && std::ranges::any_of(run.wholeNames, fitsWith(0));
    StartRefusal refusal = RefusalOf(ofCount ? StartProblem::NoNameWithFixedCharacter : StartProblem::NoNameOfGivenCount);
    refusal.pool = run.pool;
    refusal.givenCount = count;
    refusal.fixedCharacter = run.fixedCharacter;
    refusal.fixedPosition = position;
    return refusal;
}

// What every pool's run shares; a refusal when the favourable elements
// were asked for and the birth date has no chart to find them in.
std::optional<StartRefusal> PrepareDrawing(const GenerationRequest& request, PreparedRun& run) {
    run.child = SuitedSexOf(request.sex);
    run.avoidAmiss = request.avoidAmiss;
    if (request.favourableOnly) {
        const std::optional<FourPillars> pillars = FourPillarsOf(MomentOf(request.birthDate));
        if (!pillars) return RefusalOf(StartProblem::NoChartForFavourable);
        run.favourableFor = DayMasterOf(*pillars);
    }
    // An unticked fixed character that is none of the tables' is dropped, so
    // that ticking the box during the run places nothing.
    const std::string fixedCharacter = text::TrimBlanks(request.fixedCharacter);
    if (FixedCharacterProblem(fixedCharacter).empty()) run.fixedCharacter = fixedCharacter;
    const BirthDate& date = request.birthDate;
    // Unsigned, so that the sum wraps instead of overflowing (a negative
    // birth-date number subtracts, as in signed arithmetic).
    run.seed = request.seed.value_or(UptimeMilliseconds() +
                                     static_cast<std::uint64_t>(BirthDateSeedNumber(date.year, date.month, date.day)));
    run.birthDate = date;
    run.lacking = ElementBalanceOf(MomentOf(date)).lacking;
    run.nameLimit = request.nameLimit;
    return std::nullopt;
}

}  // namespace

std::string NameCandidateText(std::string_view fullName, int score) {
    return std::string(fullName) + "[" + text::IntegerText(score) + "分]";
}

std::string ProgressText(int namesListed) { return "已生成名字：" + text::IntegerText(namesListed); }

// A run that ends on repeats has made every name its pool holds, and says which pool.
std::string EndText(const GenerationOutcome& outcome, NamePool pool) {
    const char* used = pool == NamePool::Curated ? "精选名字" : pool == NamePool::Classics ? "典籍名句" : "字库组合";
    switch (outcome.ended) {
        case GenerationEnd::Repeats:
            return std::string(used) + "已用尽，共生成 " + text::IntegerText(outcome.namesListed) + " 个名字";
        case GenerationEnd::OutOfMemory: return "内存不足 生成已停止";
        case GenerationEnd::Limit:
        case GenerationEnd::Stopped: break;
    }
    return ProgressText(outcome.namesListed);
}

int BirthDateSeedNumber(int year, int month, int day) {
    return text::TextToInteger(text::IntegerText(year) + text::IntegerText(month) + text::IntegerText(day));
}

GenerationStart StartGeneration(const GenerationRequest& request, const NameSettings& settings) {
    GenerationStart start;
    PreparedRun& run = start.run;
    const std::string fixedCharacter = text::TrimBlanks(request.fixedCharacter);
    const std::string_view fixedProblem = FixedCharacterProblem(fixedCharacter);
    if (request.fixedCharacterTicked && !fixedProblem.empty()) {
        start.refusal = InputRefusal(StartProblem::FixedCharacter, fixedProblem);
        return start;
    }
    run.surname = text::TrimBlanks(request.surname);
    if (const std::string_view problem = SurnameProblem(run.surname); !problem.empty()) {
        start.refusal = InputRefusal(StartProblem::Surname, problem);
        return start;
    }
    if (const std::string_view problem = BirthDateProblem(request.birthDate); !problem.empty()) {
        start.refusal = InputRefusal(StartProblem::BirthDate, problem);
        return start;
    }

    if (request.pool != NamePool::Library) {
        start.refusal = PrepareWholeNames(request, run);
        if (!start.refusal) start.refusal = PrepareDrawing(request, run);
        if (!start.refusal) start.refusal = WholeNamesFitNothing(run, settings);
        return start;
    }

    const std::optional<std::string> path = request.libraryFile.empty()
                                                ? FindDataFile(request.libraryFolders, LibraryFileName(request.sex))
                                                : request.libraryFile;
    LibraryFile file;
    try {
        file = path ? ReadLibraryFile(*path) : LibraryFile{LibraryProblem::Missing, {}};
    } catch (const std::bad_alloc&) {
        start.refusal = RefusalOf(StartProblem::OutOfMemory);
        return start;
    }
    switch (file.problem) {
        case LibraryProblem::None: break;
        case LibraryProblem::TooLarge:
            start.refusal = LibraryRefusal(StartProblem::LibraryTooLarge, request, path);
            return start;
        case LibraryProblem::Missing:
            start.refusal = LibraryRefusal(StartProblem::LibraryMissing, request, path);
            return start;
        case LibraryProblem::Unreadable:
            start.refusal = LibraryRefusal(StartProblem::LibraryUnreadable, request, path);
            return start;
    }
    run.library = std::move(file.library);
    start.skippedLines = run.library.SkippedLines();
    if (run.library.empty()) {
        start.refusal = LibraryRefusal(StartProblem::LibraryEmpty, request, path);
        return start;
    }
    if (request.sourcedOnly) {
        run.sourced = SourcedLibraryOf(run.library);
        if (run.sourced->pairs.empty() && run.sourced->singles.empty()) {
            start.refusal = LibraryRefusal(StartProblem::LibraryWithoutSources, request, path);
            return start;
        }
    }
    start.refusal = PrepareDrawing(request, run);
    return start;
}

bool LeavesResultsAsTheyWere(StartProblem problem) {
    switch (problem) {
        case StartProblem::FixedCharacter:
        case StartProblem::Surname:
        case StartProblem::BirthDate:
        case StartProblem::NoChartForFavourable:
        case StartProblem::NoNameOfGivenCount:
        case StartProblem::NoNameWithFixedCharacter:
        case StartProblem::OutOfMemory:
        case StartProblem::LibraryTooLarge: return true;
        case StartProblem::LibraryMissing:
        case StartProblem::LibraryUnreadable:
        case StartProblem::LibraryEmpty:
        case StartProblem::LibraryWithoutSources:
        case StartProblem::PoolEmpty:
        case StartProblem::PoolWithoutSources: break;
    }
    return false;
}

int GivenCount(const NameSettings& settings) { return std::clamp(settings.givenCount, 1, 3); }

std::optional<int> FixedPositionOf(const PreparedRun& run, const NameSettings& settings) {
    // A box ticked during a run whose fixed-character box was empty at the
    // start has no character to place, and a one-character given name has no
    // place for one: such names are drawn whole.
    const int count = GivenCount(settings);
    if (!settings.fixedCharacterTicked || run.fixedCharacter.empty() || count < 2) return std::nullopt;
    return std::clamp(settings.fixedPosition, 1, count);
}

NameOrigin OriginOf(const PreparedRun& run, const NameSettings& settings, std::string_view givenName) {
    NameOrigin origin;
    origin.surname = run.surname;
    origin.givenName = givenName;
    origin.givenCount = GivenCount(settings);
    if (const std::optional<int> position = FixedPositionOf(run, settings)) {
        origin.fixed = FixedCharacter{run.fixedCharacter, *position};
    }
    origin.birthDate = run.birthDate;
    origin.child = run.child;
    if (run.pool == NamePool::Classics) origin.classicBook = run.book;
    return origin;
}

Picks CharactersOf(std::string_view givenName) {
    Picks characters{};
    std::size_t start = 0;
    for (std::string_view& character : characters) {
        if (start >= givenName.size()) break;
        const std::size_t size = text::CharacterSize(static_cast<unsigned char>(givenName[start]));
        character = givenName.substr(start, size);
        start += size;
    }
    return characters;
}

std::vector<std::string_view> WholeNamesFitting(const PreparedRun& run, const NameSettings& settings) {
    return FittingNames(run, GivenCount(settings), FixedPositionOf(run, settings).value_or(0));
}

NameScore ComposeAndScoreName(const PreparedRun& run, const NameSettings& settings,
                              const std::array<std::string_view, 3>& picks, std::string& fullName) {
    const std::optional<int> fixedPosition = FixedPositionOf(run, settings);
    ComposeFullName(fullName, run.surname, picks, GivenCount(settings), fixedPosition, run.fixedCharacter);
    NameToScore name;
    name.surname = run.surname;
    name.givenName = std::string_view(fullName).substr(run.surname.size());
    name.fixedPosition = fixedPosition;
    name.birthDate = run.birthDate;
    name.lackingElement = run.lacking.First();
    return ScoreName(name);
}

bool KeepsName(const PreparedRun& run, std::string_view givenName) {
    if (run.favourableFor && FitOf(*run.favourableFor, GivenNameElements(givenName)) != FavourableFit::Matches) {
        return false;
    }
    return !(run.avoidAmiss && SoundsAmiss(run.surname, givenName));
}

struct RunInProgress::Drawing {
    explicit Drawing(const PreparedRun& run)
        : random(run.seed), drawer(run) {
        listed.reserve(static_cast<std::size_t>(std::clamp(run.nameLimit, 0, kNameLimit)));
    }

    RandomSource random;
    PickDrawer drawer;
    std::unordered_set<std::string> listed;
    int consecutiveRepeats = 0;
    std::string fullName;  // reused from name to name
};

RunInProgress::RunInProgress(const PreparedRun& run) : run_(run) {}

RunInProgress::~RunInProgress() = default;

std::optional<GenerationEnd> RunInProgress::MakeNames(GenerationControls& controls, int names) {
    if (ended_) return ended_;
    try {
        if (!drawing_) drawing_ = std::make_unique<Drawing>(run_);
        ended_ = MakeNamesWith(*drawing_, controls, names);
    } catch (const std::bad_alloc&) {
        ended_ = GenerationEnd::OutOfMemory;
    }
    if (ended_) outcome_.ended = *ended_;
    return ended_;
}

std::optional<GenerationEnd> RunInProgress::MakeNamesWith(Drawing& drawing, GenerationControls& controls, int names) {
    for (int made = 0; made < names && outcome_.namesMade < run_.nameLimit; ++made) {
        const NameSettings settings = controls.CurrentSettings();
        const std::optional<Picks> picks =
            drawing.drawer.Draw(drawing.random, GivenCount(settings), FixedPositionOf(run_, settings));
        ++outcome_.namesMade;
        // A name no sourced pair fits, and one left out for its sound, lists
        // nothing, like a repeat.
        bool kept = false;
        int score = 0;
        std::string_view given;
        if (picks) {
            score = ComposeAndScoreName(run_, settings, *picks, drawing.fullName).score;
            given = std::string_view(drawing.fullName).substr(run_.surname.size());
            kept = KeepsName(run_, given);
        }

        if (kept && drawing.listed.insert(drawing.fullName).second) {
            drawing.consecutiveRepeats = 0;
            ++outcome_.namesListed;
            ListedName listedName;
            listedName.origin = OriginOf(run_, settings, given);
            listedName.score = score;
            listedName.candidate = settings.candidatesTicked && score >= settings.threshold;
            controls.ListName(listedName);
        } else if (++drawing.consecutiveRepeats > kRepeatLimit) {
            return GenerationEnd::Repeats;
        }
        if (controls.StopRequested()) return GenerationEnd::Stopped;
    }
    if (outcome_.namesMade >= run_.nameLimit) return GenerationEnd::Limit;
    return std::nullopt;
}

GenerationOutcome GenerateNames(const PreparedRun& run, GenerationControls& controls) {
    RunInProgress progress(run);
    while (!progress.MakeNames(controls, 1)) controls.ProcessPendingEvents(progress.Outcome().namesListed);
    return progress.Outcome();
}

}  // namespace velorin
