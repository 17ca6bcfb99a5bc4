// velorin-cli favourites add --surname 张 --given 浩然 [--birth …] [--sex 男|女] [--note …]
//   [--fixed 浩 --position 1]
// velorin-cli favourites list | remove --name 张浩然 | export --csv FILE
// Each takes [--db FILE]; without it they work on the window's own store.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/ArgumentRules.h"
#include "cli/BirthOption.h"
#include "cli/ArgumentRules.h"
#include "cli/CommandRegistry.h"
#include "cli/FixedOption.h"
#include "cli/QtRuntime.h"
#include "favourites/FavouriteColumns.h"
#include "favourites/FavouriteStore.h"
#include "lookups/NameInput.h"
#include "printout/SaveFile.h"
#include "text/CsvText.h"
#include "text/Utf8Text.h"

namespace velorin::cli {
namespace {

// One instance serves all four subcommands, since each subcommand binds its options to these
// fields. Only the fields of the subcommand that runs are read. Birth and sex start at the
// defaults that help shows.
struct FavouritesOptions {
    std::string db;
    std::string surname, given, birth = BirthOptionText(kDefaultBirthDate), sex = "男", note;
    FixedOption fixed;
    std::string name;
    std::string csv;
};

// The store, or nothing after saying why there is none. What the opening
// has to tell (a damaged file set aside, a file that can only be read) goes
// to standard error. A file named with --db must be there, except for
// `add`, which makes it.
std::unique_ptr<FavouriteStore> OpenStore(const FavouritesOptions& options, FavouriteStore::Missing missing) {
    // An empty db means the window's own file, and that file is always opened with Create whatever
    // `missing` says. So list, remove and export never fail merely because the window has not made
    // it yet.
    const bool own = options.db.empty();
    const QString path = own ? DefaultFavouritesPath() : QString::fromStdString(options.db);
    FavouriteStore::Opening opening = FavouriteStore::Open(path, own ? FavouriteStore::Missing::Create : missing);
    // The message is printed whether or not a store comes back. Callers therefore return 1 on a
    // null store without printing anything of their own.
    if (!opening.message.isEmpty()) std::cerr << opening.message.toStdString() << '\n';
    return std::move(opening.store);
}

// Every favourite, or nothing after telling why the file could not be read.
std::optional<std::vector<Favourite>> ReadAll(const FavouriteStore& store) {
    // Only LastError tells a failed read from an empty store: an empty vector with no error is a
    // valid empty list.
    std::vector<Favourite> favourites = store.All();
    if (store.LastError().isEmpty()) return favourites;
    std::cerr << StoreFailureMessage(QStringLiteral("无法读取收藏文件"), store).toStdString() << '\n';
    return std::nullopt;
}

// Every input is checked before Qt starts or a file is opened, so a bad name, birth or fixed
// character exits 1 with nothing touched.
int Add(const FavouritesOptions& options) {
    Favourite favourite;
    NameOrigin& name = favourite.name;
    name.surname = text::TrimBlanks(options.surname);
    name.givenName = text::TrimBlanks(options.given);
    if (const std::string_view problem = FullNameProblem(name.surname, name.givenName); !problem.empty())
        return std::cerr << problem << '\n', 1;
    const BirthDateReading birth = ReadBirthDate(options.birth);
    if (!birth.date) return std::cerr << birth.message << '\n', 1;
    const FixedReading fixed = ReadFixedOption(options.fixed, name.givenName);
    if (!fixed.message.empty()) return std::cerr << fixed.message << '\n', 1;
    name.fixed = fixed.fixed;
    // The count is in characters, not bytes: 浩然 is six UTF-8 bytes but a count of 2.
    name.givenCount = static_cast<int>(text::Length(name.givenName));
    name.birthDate = *birth.date;
    favourite.sex = SexOfText(options.sex).value_or(Sex::Boy);  // --sex takes only 男 or 女
    favourite.note = options.note;

    // qt is declared before store, so the store is destroyed first, while the Qt core application
    // still exists.
    const auto qt = StartQtCore();
    const auto store = OpenStore(options, FavouriteStore::Missing::Create);
    // Add and remove write, so a store opened read-only ends them with 1. List and export only
    // read and go on.
    if (!store || !store->ReadOnlyReason().isEmpty()) return 1;  // the opening said why
    // AlreadyKept exits 0 like Added, so adding the same name twice is not an error. Only Failed
    // reaches the message below.
    switch (store->Add(favourite)) {
        case FavouriteStore::Addition::Added: std::cout << "已加入收藏：" << name.FullName() << '\n'; return 0;
        case FavouriteStore::Addition::AlreadyKept: std::cout << "已在收藏中：" << name.FullName() << '\n'; return 0;
        case FavouriteStore::Addition::Failed: break;
    }
    std::cerr << StoreFailureMessage(QStringLiteral("无法加入收藏"), *store).toStdString() << '\n';
    return 1;
}

// The favourites table, one favourite a line, cells separated by tabs.
int List(const FavouritesOptions& options) {
    const auto qt = StartQtCore();
    const auto store = OpenStore(options, FavouriteStore::Missing::Refuse);
    if (!store) return 1;
    const auto favourites = ReadAll(*store);
    if (!favourites) return 1;
    for (const std::vector<std::string>& row : FavouriteRows(*favourites)) {
        std::string line;
        // A tab inside a cell becomes a space so that tabs stay column separators: a note "a\tb"
        // prints as "a b".
        for (const std::string& cell : row) line += (line.empty() ? "" : "\t") + text::ReplaceAll(cell, "\t", " ");
        std::cout << line << '\n';
    }
    return 0;
}

int Remove(const FavouritesOptions& options) {
    const auto qt = StartQtCore();
    const auto store = OpenStore(options, FavouriteStore::Missing::Refuse);
    if (!store || !store->ReadOnlyReason().isEmpty()) return 1;  // the opening said why
    // The name is trimmed as add trims its parts, so blanks around --name do not prevent a match.
    const std::string name = text::TrimBlanks(options.name);
    const std::optional<int> removed = store->RemoveByName(name);
    // nullopt means the store itself failed. A count of 0, checked next, means nothing matched,
    // which also exits 1 with its own message.
    if (!removed) {
        std::cerr << StoreFailureMessage(QStringLiteral("无法删除收藏"), *store).toStdString() << '\n';
        return 1;
    }
    if (*removed == 0) return std::cerr << "收藏中没有这个名字：" << name << '\n', 1;
    std::cout << "已从收藏中删除：" << name << '\n';
    return 0;
}

int Export(const FavouritesOptions& options) {
    const auto qt = StartQtCore();
    const auto store = OpenStore(options, FavouriteStore::Missing::Refuse);
    if (!store) return 1;
    const auto favourites = ReadAll(*store);
    if (!favourites) return 1;
    // The rows come from FavouriteRows, as in list, so the exported columns match the listed ones.
    const std::string csv = text::CsvText(FavouriteRows(*favourites));
    if (const auto failure = printout::SaveFile(QString::fromStdString(options.csv), QByteArray::fromStdString(csv))) {
        std::cerr << failure->toStdString() << '\n';
        return 1;
    }
    return 0;
}

const CommandRegistration kFavourites([](CLI::App& app, int& exitCode) {
    // The callbacks capture copies of this shared_ptr, so the options outlive the installer.
    // exitCode is captured by reference and must outlive parsing.
    auto options = std::make_shared<FavouritesOptions>();
    CLI::App* command = app.add_subcommand("favourites", "收藏：与窗口共用的收藏名字");
    // Exactly one of add, list, remove or export must follow "favourites"; CLI11 refuses the
    // command alone.
    command->require_subcommand(1);
    // The lambda captures options by reference, which holds because it is only called within this
    // installer. Each subcommand gets its own --db, all bound to the same field.
    auto addDb = [&options](CLI::App* sub) {
        sub->add_option("--db", options->db, "收藏文件（默认为窗口所用的文件）")->type_name(kFileTypeName);
    };

    CLI::App* add = command->add_subcommand("add", "加入收藏");
    add->add_option("--surname", options->surname, "姓氏")->required();
    add->add_option("--given", options->given, "名字")->required();
    add->add_option("--birth", options->birth, kBirthOptionHelp)
        ->capture_default_str();
    // Only the two values pass the check, which is why the fallback in Add never comes into play
    // from the command line.
    add->add_option("--sex", options->sex, "男 或 女")->check(OneOf({"男", "女"}))->capture_default_str();
    add->add_option("--note", options->note, "备注");
    AddFixedOption(*add, options->fixed);
    addDb(add);
    add->callback([options, &exitCode] { exitCode = Add(*options); });

    CLI::App* list = command->add_subcommand("list", "列出收藏的名字以便对比（以制表符分隔）");
    addDb(list);
    list->callback([options, &exitCode] { exitCode = List(*options); });

    CLI::App* remove = command->add_subcommand("remove", "从收藏中删除一个名字");
    remove->add_option("--name", options->name, "完整姓名，姓在前")->required();
    addDb(remove);
    remove->callback([options, &exitCode] { exitCode = Remove(*options); });

    CLI::App* exportCsv = command->add_subcommand("export", "把收藏的名字导出为 CSV 文件");
    exportCsv->add_option("--csv", options->csv, "要写入的 CSV 文件")->type_name(kFileTypeName)->required();
    addDb(exportCsv);
    exportCsv->callback([options, &exitCode] { exitCode = Export(*options); });
});

}  // namespace
}  // namespace velorin::cli
