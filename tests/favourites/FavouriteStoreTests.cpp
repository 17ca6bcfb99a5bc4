#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

#include "favourites/FavouriteStore.h"

namespace velorin {
namespace {

Favourite MakeFavourite(const std::string& given, const std::string& note = {}) {
    Favourite favourite;
    favourite.name = {"张", given, 2, FixedCharacter{"德", 1}, {2016, 5, 6, 7, 8}};
    favourite.sex = "女";
    favourite.note = note;
    return favourite;
}

// What a second program sees of the file: one pragma's value.
QString PragmaOf(const QString& path, const char* pragma) {
    QString value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "pragma-reader");
        database.setDatabaseName(path);
        EXPECT_TRUE(database.open());
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA %1").arg(pragma)));
        if (query.next()) value = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("pragma-reader");
    return value;
}

class FavouriteStoreTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("data/favourites.sqlite");
};

TEST_F(FavouriteStoreTest, KeepsEveryFieldAcrossReopeningInTheOrderAdded) {
    {
        FavouriteStore::Opening opening = FavouriteStore::Open(path);
        ASSERT_TRUE(opening.store) << opening.error.toStdString();
        EXPECT_TRUE(opening.setAsidePath.isEmpty());
        Favourite first = MakeFavourite("德华", "奶奶喜欢, \"大气\"");
        Favourite second = MakeFavourite("德明");
        EXPECT_EQ(opening.store->Add(first), FavouriteStore::Addition::Added);
        EXPECT_EQ(opening.store->Add(second), FavouriteStore::Addition::Added);
        EXPECT_GT(first.id, 0);
        EXPECT_NE(first.id, second.id);
        EXPECT_FALSE(first.addedAt.empty());
    }
    FavouriteStore::Opening reopened = FavouriteStore::Open(path);
    ASSERT_TRUE(reopened.store);
    const std::vector<Favourite> kept = reopened.store->All();
    ASSERT_EQ(kept.size(), 2u);
    const Favourite& first = kept[0];
    EXPECT_EQ(first.name, MakeFavourite("德华").name);
    EXPECT_EQ(first.sex, "女");
    EXPECT_EQ(first.note, "奶奶喜欢, \"大气\"");
    EXPECT_EQ(kept[1].name.FullName(), "张德明");
    EXPECT_FALSE(kept[1].name.fixed && kept[1].name.fixed->character.empty());
}

TEST_F(FavouriteStoreTest, KeepsANameMadeTheSameWayOnce) {
    auto store = FavouriteStore::Open(path).store;
    Favourite favourite = MakeFavourite("浩然");
    Favourite again = MakeFavourite("浩然", "another note");
    Favourite otherBirth = MakeFavourite("浩然");
    otherBirth.name.birthDate.day = 7;
    Favourite typed = MakeFavourite("浩然");
    typed.name.fixed.reset();
    EXPECT_EQ(store->Add(favourite), FavouriteStore::Addition::Added);
    EXPECT_EQ(store->Add(again), FavouriteStore::Addition::AlreadyKept);
    EXPECT_EQ(store->Add(otherBirth), FavouriteStore::Addition::Added);
    EXPECT_EQ(store->Add(typed), FavouriteStore::Addition::Added);
    EXPECT_EQ(store->All().size(), 3u);
    EXPECT_FALSE(store->All()[2].name.fixed);
}

TEST_F(FavouriteStoreTest, RemovesByIdOrFullNameAndEditsNotes) {
    auto store = FavouriteStore::Open(path).store;
    Favourite a = MakeFavourite("浩然"), b = MakeFavourite("浩"), c = MakeFavourite("然");
    for (Favourite* favourite : {&a, &b, &c}) store->Add(*favourite);

    EXPECT_TRUE(store->SetNote(b.id, "新备注"));
    EXPECT_EQ(store->Find(b.id)->note, "新备注");
    EXPECT_FALSE(store->SetNote(9999, "nobody"));

    EXPECT_TRUE(store->Remove(a.id));
    EXPECT_FALSE(store->Remove(a.id));
    EXPECT_EQ(store->RemoveByName("张浩"), 1);
    EXPECT_EQ(store->RemoveByName("张浩"), 0);
    ASSERT_EQ(store->All().size(), 1u);
    EXPECT_EQ(store->All()[0].name.givenName, "然");
}

TEST_F(FavouriteStoreTest, CarriesItsSchemaVersionAndRunsInWalMode) {
    auto store = FavouriteStore::Open(path).store;
    ASSERT_TRUE(store);
    EXPECT_EQ(PragmaOf(path, "user_version"), "1");
    EXPECT_EQ(PragmaOf(path, "journal_mode"), "wal");
}

TEST_F(FavouriteStoreTest, AnUnusableFileIsSetAsideUntouchedAndAFreshStoreMade) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"not a database",
         [](const QString& at) {
             QFile file(at);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray(4096, 'x'));
         }},
        {"a damaged database",
         [](const QString& at) {
             {
                 auto store = FavouriteStore::Open(at).store;
                 Favourite f = MakeFavourite("浩然");
                 store->Add(f);
             }
             QFile file(at);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(100);  // past the header: the first page's b-tree
             file.write(QByteArray(3000, '\x7f'));
         }},
        {"a newer schema",
         [](const QString& at) {
             { auto store = FavouriteStore::Open(at).store; }
             QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "newer");
             database.setDatabaseName(at);
             ASSERT_TRUE(database.open());
             QSqlQuery(database).exec("PRAGMA user_version=99");
             database.close();
         }},
        {"a folder", [](const QString& at) { QDir().mkpath(at); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseFolder;
        const QString at = caseFolder.filePath("favourites.sqlite");
        c.make(at);
        QSqlDatabase::removeDatabase("newer");
        QByteArray before;
        if (QFile file(at); file.open(QIODevice::ReadOnly)) before = file.readAll();

        FavouriteStore::Opening opening = FavouriteStore::Open(at);
        ASSERT_TRUE(opening.store) << opening.error.toStdString();
        ASSERT_FALSE(opening.setAsidePath.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(opening.setAsidePath));
        if (QFile file(opening.setAsidePath); file.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(file.readAll(), before);
        }
        EXPECT_TRUE(opening.store->All().empty());
        Favourite favourite = MakeFavourite("浩然");
        EXPECT_EQ(opening.store->Add(favourite), FavouriteStore::Addition::Added);
    }
}

}  // namespace
}  // namespace velorin
