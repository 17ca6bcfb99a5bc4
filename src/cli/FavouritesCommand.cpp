// velorin-cli favourites add --surname 张 --given 浩然 [--birth …] [--sex 男|女] [--note …]
// velorin-cli favourites list | remove --name 张浩然 | export --csv FILE
// Each takes [--db FILE]; without it they work on the window's own store.
#include <iostream>
#include <memory>
#include <string>

#include "cli/ArgumentRules.h"
#include "cli/BirthOption.h"
#include "cli/CommandRegistry.h"
#include "cli/QtRuntime.h"
#include "favourites/FavouriteColumns.h"
#include "favourites/FavouriteStore.h"
#include "lookups/NameInput.h"
#include "printout/SaveFile.h"
#include "text/CsvText.h"
#include "text/Utf8Text.h"

namespace velorin::cli {
namespace {

struct FavouritesOptions {
    std::string db;
    std::string surname, given, birth = BirthOptionText(kDefaultBirthDate), sex = "男", note;
    std::string name;
    std::string csv;
};

// The store, or nothing after saying why there is none. A file set aside is
// reported and the command goes on with the fresh store.
std::unique_ptr<FavouriteStore> OpenStore(const FavouritesOptions& options) {
    const QString path = options.db.empty() ? DefaultFavouritesPath() : QString::fromStdString(options.db);
    FavouriteStore::Opening opening = FavouriteStore::Open(path);
    if (!opening.setAsidePath.isEmpty()) std::cerr << SetAsideMessage(opening.setAsidePath).toStdString() << '\n';
    if (!opening.store)
        std::cerr << "无法打开收藏文件：" << path.toStdString() << "（" << opening.error.toStdString() << "）\n";
    return std::move(opening.store);
}

int Add(const FavouritesOptions& options) {
    Favourite favourite;
    NameOrigin& name = favourite.name;
    name.surname = text::TrimBlanks(options.surname);
    name.givenName = text::TrimBlanks(options.given);
    if (const std::string_view problem = FullNameProblem(name.surname, name.givenName); !problem.empty())
        return std::cerr << problem << '\n', 1;
    const BirthDateReading birth = ReadBirthDate(options.birth);
    if (!birth.date) return std::cerr << birth.message << '\n', 1;
    name.givenCount = static_cast<int>(text::Length(name.givenName));
    name.birthDate = *birth.date;
    favourite.sex = options.sex;
    favourite.note = options.note;

    const auto qt = StartQtCore();
    const auto store = OpenStore(options);
    if (!store) return 1;
    switch (store->Add(favourite)) {
        case FavouriteStore::Addition::Added: std::cout << "已加入收藏：" << name.FullName() << '\n'; return 0;
        case FavouriteStore::Addition::AlreadyKept: std::cout << "已在收藏中：" << name.FullName() << '\n'; return 0;
        case FavouriteStore::Addition::Failed: break;
    }
    std::cerr << "无法加入收藏：" << store->LastError().toStdString() << '\n';
    return 1;
}

// The favourites table, one favourite a line, cells separated by tabs.
int List(const FavouritesOptions& options) {
    const auto qt = StartQtCore();
    const auto store = OpenStore(options);
    if (!store) return 1;
    for (const std::vector<std::string>& row : FavouriteRows(store->All())) {
        std::string line;
        for (const std::string& cell : row) line += (line.empty() ? "" : "\t") + text::ReplaceAll(cell, "\t", " ");
        std::cout << line << '\n';
    }
    return 0;
}

int Remove(const FavouritesOptions& options) {
    const auto qt = StartQtCore();
    const auto store = OpenStore(options);
    if (!store) return 1;
    const std::string name = text::TrimBlanks(options.name);
    const int removed = store->RemoveByName(name);
    if (removed == 0) return std::cerr << "收藏中没有这个名字：" << name << '\n', 1;
    std::cout << "已从收藏中删除：" << name << '\n';
    return 0;
}

int Export(const FavouritesOptions& options) {
    const auto qt = StartQtCore();
    const auto store = OpenStore(options);
    if (!store) return 1;
    const std::string csv = text::CsvText(FavouriteRows(store->All()));
    if (const auto failure = printout::SaveFile(QString::fromStdString(options.csv), QByteArray::fromStdString(csv))) {
        std::cerr << failure->toStdString() << '\n';
        return 1;
    }
    return 0;
}

const CommandRegistration kFavourites([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<FavouritesOptions>();
    CLI::App* command = app.add_subcommand("favourites", "收藏: the kept names, shared with the window");
    command->require_subcommand(1);
    auto addDb = [&options](CLI::App* sub) {
        sub->add_option("--db", options->db, "the favourites file (default: the window's)")->type_name(kFileType);
    };

    CLI::App* add = command->add_subcommand("add", "keep a name");
    add->add_option("--surname", options->surname, "surname")->required();
    add->add_option("--given", options->given, "given name")->required();
    add->add_option("--birth", options->birth, "birth date and hour YYYY-MM-DDTHH (hour 0 when left out)")
        ->capture_default_str();
    add->add_option("--sex", options->sex, "男 or 女")->check(CLI::IsMember({"男", "女"}))->capture_default_str();
    add->add_option("--note", options->note, "a note");
    addDb(add);
    add->callback([options, &exitCode] { exitCode = Add(*options); });

    CLI::App* list = command->add_subcommand("list", "print the kept names side by side (tab-separated)");
    addDb(list);
    list->callback([options, &exitCode] { exitCode = List(*options); });

    CLI::App* remove = command->add_subcommand("remove", "remove a kept name");
    remove->add_option("--name", options->name, "the full name, surname first")->required();
    addDb(remove);
    remove->callback([options, &exitCode] { exitCode = Remove(*options); });

    CLI::App* exportCsv = command->add_subcommand("export", "save the kept names as a CSV file");
    exportCsv->add_option("--csv", options->csv, "the CSV file to write")->required()->type_name(kFileType);
    addDb(exportCsv);
    exportCsv->callback([options, &exitCode] { exitCode = Export(*options); });
});

}  // namespace
}  // namespace velorin::cli
