/*
 * Declares the options shared by the generation commands on a CLI11 command, then turns the parsed
 * RunOptions into the request and settings that a generation run reads. AddRunOptions must run
 * before parsing so that CLI11 fills the fields. After parsing, RunOptionsProblem checks a
 * combination that the option declarations leave unchecked. RequestOf and SettingsOf then read the
 * same struct.
 */
#include "cli/RunOptions.h"

#include <map>

#include "cli/ArgumentRules.h"
#include "cli/CommandRegistry.h"
#include "generation/ClassicNames.h"
#include "platform/System.h"

namespace velorin::cli {

void AddRunOptions(CLI::App& command, RunOptions& options, int mostCharacters) {
    // Only --surname is required; every other field keeps its default from RunOptions unless it is
    // typed.
    command.add_option("--surname", options.surname, "姓氏")->required();
    command.add_option("--sex", options.sex, "男（男孩字库）或 女（女孩字库）")
        ->check(OneOf({"男", "女"}))
        ->capture_default_str();
    command.add_option("--count", options.count, "名字的字数")
        ->check(WholeNumberIn(1, mostCharacters))
        ->capture_default_str();
    // The option is kept as a pointer so that --position can declare that it needs --fixed.
    CLI::Option* fixed = command.add_option("--fixed", options.fixed, "每个名字都带的辈分字");
    // --position uses the same 1 to mostCharacters range as --count, and it is not checked against
    // the chosen --count here.
    command.add_option("--position", options.position, "辈分字在名字中的位置")
        ->check(WholeNumberIn(1, mostCharacters))
        ->needs(fixed)
        ->capture_default_str();
    command.add_option("--birth", options.birth, kBirthOptionHelp)
        ->capture_default_str();
    command.add_option("--library", options.library, "用这个字库文件代替 zm.fne / zw.fne")->type_name(kFileTypeName);
    // The pools by the names the command line gives them.
    const std::map<std::string, NamePool> pools = {
        {"library", NamePool::Library}, {"curated", NamePool::Curated}, {"classics", NamePool::Classics}};
    // The option stores a NamePool, so the text passes OneOf first and is then mapped; default_str
    // only sets the default name shown in help.
    command
        .add_option("--pool", options.pool, "名字来源：library（字库组合）、curated（精选名字）或 classics（典籍名句）")
        // Without a description: the help shows the names OneOf lists, not
        // the mapping's own English account of them.
        ->transform(CLI::CheckedTransformer(pools).description(""))
        // Inserted before the mapping, so that another name is refused in Chinese.
        ->transform(OneOf({"library", "curated", "classics"}))
        ->type_name("TEXT")
        ->default_str("library");
    // The accepted books are each classic book plus kEveryClassicBook, so the "all books" word
    // also passes OneOf.
    std::vector<std::string> books(kClassicBooks.begin(), kClassicBooks.end());
    books.emplace_back(kEveryClassicBook);
    command
        .add_option(
            "--book", options.book,
            "典籍名句取名的典籍（只用于 --pool classics）：诗经、楚辞、论语、孟子、大学、中庸、唐诗、宋词或全部")
        ->check(OneOf(books))
        ->default_str(std::string(kEveryClassicBook));
}

std::string RunOptionsProblem(const RunOptions& options) {
    // book stays empty unless --book is typed, so only an explicit book combined with a
    // non-classics pool is refused.
    if (options.book && options.pool != NamePool::Classics) return "--book 只用于 --pool classics";
    return {};
}

GenerationRequest RequestOf(const RunOptions& options, const BirthDate& birthDate) {
    GenerationRequest request;
    request.surname = options.surname;
    // SexOfText is given only 男 or 女 after the check, so the Boy fallback is used only if that
    // lookup fails.
    request.sex = SexOfText(options.sex).value_or(Sex::Boy);  // --sex takes only 男 or 女
    request.fixedCharacterTicked = options.fixed.has_value();
    // Without --fixed, the request gets empty text and fixedCharacterTicked is false.
    request.fixedCharacter = options.fixed.value_or("");
    request.birthDate = birthDate;
    request.libraryFolders = DataFolders();
    request.libraryFile = options.library;
    request.pool = options.pool;
    // The "all books" word leaves request.book unset, so the request names a book only when a
    // single book is chosen.
    if (options.book && *options.book != kEveryClassicBook) request.book = *options.book;
    return request;
}

// Only the count, the fixed tick and the position go into the settings; the position is copied
// even when no fixed character is ticked.
NameSettings SettingsOf(const RunOptions& options) {
    NameSettings settings;
    settings.givenCount = options.count;
    settings.fixedCharacterTicked = options.fixed.has_value();
    settings.fixedPosition = options.position;
    return settings;
}

}  // namespace velorin::cli
