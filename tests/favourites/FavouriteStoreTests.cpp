/*
 * Exercises FavouriteStore against real SQLite files in temporary folders. Open returns an Opening
 * with a store or none, a message and a set-aside path, and Add, All, Find, SetNote, Remove and
 * RemoveByName then work on that store. Helpers open their own named Qt SQL connections to act as
 * a second program, and each removes its connection only after its QSqlDatabase handle has gone
 * out of scope. The tests cover fields kept across reopening, duplicates, schema version and WAL,
 * damaged files set aside, refused files left as they are, a lock held elsewhere, an older schema,
 * creation by forked processes at once, and a full disk.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "../SmallDisk.h"
#include "favourites/FavouriteStore.h"

namespace velorin {
namespace {

// Every call gives the same surname, count, fixed character 德 at position 1, birth moment and sex,
// so two calls with one given name differ only in the note, which the duplicate test relies on.
Favourite MakeFavourite(const std::string& given, const std::string& note = {}) {
    Favourite favourite;
    favourite.name = {"张", given, 2, FixedCharacter{"德", 1}, {2016, 5, 6, 7, 8}};
    favourite.sex = Sex::Girl;
    favourite.note = note;
    return favourite;
}

// What a second program sees of the file: one pragma's value.
QString PragmaOf(const QString& path, const char* pragma) {
    // Declared outside the inner block so it outlives the database and query, which must be
    // destroyed before removeDatabase runs.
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

using Missing = FavouriteStore::Missing;

// A missing or unreadable file reads as empty, so before-and-after comparisons also cover a file
// that must stay absent.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets pragmas or runs statements on the file as another program would.
void SetPragma(const QString& path, const QString& statements) {
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "pragma-writer");
        database.setDatabaseName(path);
        ASSERT_TRUE(database.open());
        for (const QString& statement : statements.split(';'))
            EXPECT_TRUE(QSqlQuery(database).exec(statement.startsWith("user_") ? "PRAGMA " + statement : statement));
    }
    QSqlDatabase::removeDatabase("pragma-writer");
}

// Another program writing to the file, for longer than a store waits, until it goes.
class OtherProgramWriting {
public:
    explicit OtherProgramWriting(const QString& path) {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", kConnection);
        other.setDatabaseName(path);
        EXPECT_TRUE(other.open());
        // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it for the object's
        // lifetime, so a store opened meanwhile cannot write.
        QSqlQuery(other).exec("BEGIN IMMEDIATE");
    }
    ~OtherProgramWriting() {
        {
            QSqlDatabase other = QSqlDatabase::database(kConnection);
            // ROLLBACK releases the lock without changing the file; the block closes before
            // removeDatabase so no handle still uses the connection.
            QSqlQuery(other).exec("ROLLBACK");
            other.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
    }

private:
    // A single fixed connection name, so only one of these may exist at a time.
    static constexpr const char* kConnection = "other-writer";
};

class FavouriteStoreTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Relies on folder being declared first. The data subfolder does not exist yet, so the first
    // Open in a test must make it.
    QString path = folder.filePath("data/favourites.sqlite");
};

TEST_F(FavouriteStoreTest, KeepsEveryFieldAcrossReopeningInTheOrderAdded) {
    {
        // The inner block destroys the store before the reopen, so the second Open reads only what
        // reached the file.
        FavouriteStore::Opening opening = FavouriteStore::Open(path);
        ASSERT_TRUE(opening.store) << opening.message.toStdString();
        EXPECT_TRUE(opening.setAsidePath.isEmpty());
        // A note with a comma and double quotes checks that the note comes back unchanged.
        Favourite first = MakeFavourite("德华", "奶奶喜欢, \"大气\"");
        Favourite second = MakeFavourite("德明");
        EXPECT_EQ(opening.store->Add(first), FavouriteStore::Addition::Added);
        EXPECT_EQ(opening.store->Add(second), FavouriteStore::Addition::Added);
        // Add fills in id and addedAt on the object passed to it.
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
    EXPECT_EQ(first.sex, Sex::Girl);
    EXPECT_EQ(first.note, "奶奶喜欢, \"大气\"");
    EXPECT_EQ(kept[1].name.FullName(), "张德明");
    // The fixed character survives the reopen and is not read back empty.
    EXPECT_FALSE(kept[1].name.fixed && kept[1].name.fixed->character.empty());
}

// Only the note does not count towards being the same name: a different birth day or a dropped
// fixed character gives a new row. The dropped one is third in All because the duplicate was never
// added and All keeps the order added.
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
    // The full names become 张浩然, 张浩 and 张然, so RemoveByName must match the whole name 张浩 and
    // nothing else.
    Favourite a = MakeFavourite("浩然"), b = MakeFavourite("浩"), c = MakeFavourite("然");
    for (Favourite* favourite : {&a, &b, &c}) store->Add(*favourite);

    EXPECT_EQ(store->SetNote(b.id, "新备注"), FavouriteStore::Change::Done);
    EXPECT_EQ(store->Find(b.id)->note, "新备注");
    // An unknown id reports NotThere rather than Done.
    EXPECT_EQ(store->SetNote(9999, "nobody"), FavouriteStore::Change::NotThere);

    EXPECT_EQ(store->Remove(a.id), FavouriteStore::Change::Done);
    EXPECT_EQ(store->Remove(a.id), FavouriteStore::Change::NotThere);
    EXPECT_EQ(store->RemoveByName("张浩"), 1);
    EXPECT_EQ(store->RemoveByName("张浩"), 0);
    ASSERT_EQ(store->All().size(), 1u);
    EXPECT_EQ(store->All()[0].name.givenName, "然");
}

TEST_F(FavouriteStoreTest, CarriesItsSchemaVersionAndRunsInWalMode) {
    auto store = FavouriteStore::Open(path).store;
    ASSERT_TRUE(store);
    // Read through a separate connection, so these are the values another program sees: schema
    // version 1 and WAL journalling.
    EXPECT_EQ(PragmaOf(path, "user_version"), "1");
    EXPECT_EQ(PragmaOf(path, "journal_mode"), "wal");
}

TEST_F(FavouriteStoreTest, OnlyADamagedFileIsSetAsideUntouchedAndAFreshStoreMade) {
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
    };
    // Each case builds its file in its own folder, so a set-aside copy from one case cannot meet
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir caseFolder;
        const QString at = caseFolder.filePath("favourites.sqlite");
        c.make(at);
        QByteArray before;
        // The bytes before opening are kept to prove the set-aside file was renamed, not
        // rewritten.
        if (QFile file(at); file.open(QIODevice::ReadOnly)) before = file.readAll();

        FavouriteStore::Opening opening = FavouriteStore::Open(at);
        ASSERT_TRUE(opening.store) << opening.message.toStdString();
        ASSERT_FALSE(opening.setAsidePath.isEmpty());
        // The message names the set-aside path first and then the original path, where the new
        // empty file now is.
        EXPECT_EQ(opening.message, QStringLiteral("收藏文件已损坏，已改名保留为：\n%1\n并在原处新建了一个空的收藏文件：\n%2")
                                       .arg(opening.setAsidePath, at));
        if (QFile file(opening.setAsidePath); file.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(file.readAll(), before);
        }
        // The fresh store is empty and takes new rows.
        EXPECT_TRUE(opening.store->All().empty());
        Favourite favourite = MakeFavourite("浩然");
        EXPECT_EQ(opening.store->Add(favourite), FavouriteStore::Addition::Added);
    }
}

// The names in the store's folder: nothing is renamed, nothing made.
QStringList FolderNames(const QString& path) { return QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot); }

// Each case makes something Open must refuse. Afterwards there is no store and no set-aside path,
// the message is exact, and the folder listing, the file's bytes and the link target's bytes are
// as they were.
TEST_F(FavouriteStoreTest, AFileThatIsNotDamagedIsNeverRenamedOrChanged) {
    QTemporaryDir caseFolder;
    const QString at = caseFolder.filePath("favourites.sqlite");
    const QString target = caseFolder.filePath("elsewhere.sqlite");
    struct Case {
        const char* what;
        std::function<void()> make;
        QString message;
        // Create by default; only the last case opens with Refuse.
        Missing missing = Missing::Create;
    };
    const Case cases[] = {
        {"a newer schema",
         [&] {
             {
                 auto store = FavouriteStore::Open(at).store;
                 Favourite favourite = MakeFavourite("浩然");
                 store->Add(favourite);
             }
             // A user_version above the store's 1 is refused as coming from a newer program, not
             // treated as damage.
             SetPragma(at, "user_version=99");
         },
         "收藏文件来自更新版本的程序，请升级后使用：" + at},
        {"a folder", [&] { QDir().mkpath(at); }, "无法打开收藏文件：" + at + "（不是普通文件）"},
        {"another program's SQLite file",
         [&] { SetPragma(at, "user_version=0; CREATE TABLE accounts (id INTEGER)"); },
         "无法打开收藏文件：" + at + "（不是收藏文件）"},
        {"a symbolic link to another file",
         [&] {
             // The link target is a valid SQLite file, so the refusal comes from the link itself
             // and not from what it points at.
             SetPragma(target, "user_version=0");
             QFile::link(target, at);
         },
         "收藏文件是符号链接，为安全起见没有打开：" + at},
        {"a symbolic link to a device",
         [&] { QFile::link("/dev/null", at); },
         "收藏文件是符号链接，为安全起见没有打开：" + at},
        {"a planted link beside it",
         [&] {
             { auto store = FavouriteStore::Open(at).store; }
             // Replaces the -wal file left by closing the store with a link to another file, so a
             // link beside the main file is refused as well.
             QFile::remove(at + "-wal");
             QFile::link(target, at + "-wal");
         },
         "收藏文件旁有符号链接，为安全起见没有打开：" + at},
        {"missing where it must be there", [] {}, "收藏文件不存在：" + at, Missing::Refuse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // Snapshots are taken after the case is built and before Open.
        const QStringList names = FolderNames(at);
        const QByteArray before = Bytes(at), targetBefore = Bytes(target);
        FavouriteStore::Opening opening = FavouriteStore::Open(at, c.missing);
        EXPECT_FALSE(opening.store);
        EXPECT_TRUE(opening.setAsidePath.isEmpty());
        EXPECT_EQ(opening.message, c.message);
        EXPECT_EQ(FolderNames(at), names);
        EXPECT_EQ(Bytes(at), before);
        EXPECT_EQ(Bytes(target), targetBefore);
        // Empties the case folder between cases, the link target included. Symbolic links are
        // removed as files so that removeRecursively never follows one.
        opening.store.reset();
        for (const QString& name : QDir(caseFolder.path()).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
            const QString path = caseFolder.filePath(name);
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) QDir(path).removeRecursively(); else QFile::remove(path);
        }
    }
    // Afterwards /dev/null is still a character device and no journal sits beside it, so nothing
    // was created through the link to it.
    struct stat device {};
    ASSERT_EQ(stat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
    EXPECT_FALSE(QFileInfo::exists("/dev/null-journal"));
}

TEST_F(FavouriteStoreTest, ALockHeldByAnotherProgramLeavesTheStoreReadableButUnchanged) {
    {
        // The row is written and the store closed before the other program takes its lock.
        auto store = FavouriteStore::Open(path).store;
        Favourite favourite = MakeFavourite("浩然");
        store->Add(favourite);
    }
    {
        const OtherProgramWriting other(path);
        FavouriteStore::Opening opening = FavouriteStore::Open(path);
        ASSERT_TRUE(opening.store);
        EXPECT_TRUE(opening.setAsidePath.isEmpty());
        // With the lock held elsewhere, Open still gives a store, read-only, and says why in its
        // message.
        EXPECT_EQ(opening.message, "收藏文件只能查看，不能修改：" + path + "（收藏文件正被其他程序使用）");
        EXPECT_EQ(opening.store->ReadOnlyReason(), "收藏文件正被其他程序使用");
        ASSERT_EQ(opening.store->All().size(), 1u);
        Favourite favourite = MakeFavourite("德明");
        // Writes fail: Add returns Failed, and RemoveByName returns nullopt rather than a count of
        // 0.
        EXPECT_EQ(opening.store->Add(favourite), FavouriteStore::Addition::Failed);
        EXPECT_EQ(opening.store->RemoveByName("张浩然"), std::nullopt);
        // StoreFailureMessage joins the action, the path and the read-only reason.
        EXPECT_EQ(StoreFailureMessage("无法删除收藏", *opening.store),
                  "无法删除收藏：" + path + "（收藏文件正被其他程序使用）");
    }
    // Once the lock is released, the row count is unchanged.
    EXPECT_EQ(FavouriteStore::Open(path).store->All().size(), 1u);
}

// A name taken from the classics keeps its book, so that its report quotes
// that line first when it is opened again. A file made before the book was
// kept is read as it is while another program holds it, and gets the book's
// column, and nothing else changes, when first opened for writing.
TEST_F(FavouriteStoreTest, KeepsTheBookOfANameTakenFromTheClassicsAndReadsOlderFiles) {
    // SetPragma creates the file itself, so the data folder must exist first. The table made here
    // has no column for the book.
    QDir().mkpath(folder.filePath("data"));
    SetPragma(path,
              "CREATE TABLE favourites (id INTEGER PRIMARY KEY, surname TEXT NOT NULL, given_name TEXT NOT NULL, "
              "sex TEXT NOT NULL, birth TEXT NOT NULL, given_count INTEGER NOT NULL, fixed_character TEXT NOT NULL "
              "DEFAULT '', fixed_position INTEGER NOT NULL DEFAULT 0, note TEXT NOT NULL DEFAULT '', added_at TEXT "
              "NOT NULL, UNIQUE (surname, given_name, sex, birth, given_count, fixed_character, fixed_position));"
              "INSERT INTO favourites (surname, given_name, sex, birth, given_count, added_at) "
              "VALUES ('张', '浩然', '男', '2016-05-06T07:08', 2, '2026-01-01T00:00:00Z');"
              "user_version=1");
    // The older row has no book and its stored sex 男 reads back as Boy.
    const auto expectTheOlderName = [](const FavouriteStore& store) {
        const std::vector<Favourite> kept = store.All();
        ASSERT_EQ(kept.size(), 1u) << store.LastError().toStdString();
        EXPECT_EQ(kept[0].name.FullName(), "张浩然");
        EXPECT_EQ(kept[0].sex, Sex::Boy);
        EXPECT_EQ(kept[0].name.classicBook, std::nullopt);
    };
    {
        // Opened under another program's lock, the store cannot add the column but still reads the
        // older row.
        const OtherProgramWriting other(path);
        FavouriteStore::Opening opening = FavouriteStore::Open(path);
        ASSERT_TRUE(opening.store);
        EXPECT_FALSE(opening.store->ReadOnlyReason().isEmpty());
        expectTheOlderName(*opening.store);
    }

    // A book title, an empty string and no book at all; the reads below check that the empty
    // string stays apart from nullopt.
    const std::optional<std::string> books[] = {"诗经", "", std::nullopt};
    {
        FavouriteStore::Opening opening = FavouriteStore::Open(path);
        ASSERT_TRUE(opening.store) << opening.message.toStdString();
        EXPECT_TRUE(opening.store->ReadOnlyReason().isEmpty());
        expectTheOlderName(*opening.store);
        const char* const givens[] = {"关雎", "淑女", "德华"};
        for (int i = 0; i < 3; ++i) {
            Favourite favourite = MakeFavourite(givens[i]);
            favourite.name.classicBook = books[i];
            EXPECT_EQ(opening.store->Add(favourite), FavouriteStore::Addition::Added) << givens[i];
        }
    }
    const std::vector<Favourite> kept = FavouriteStore::Open(path).store->All();
    ASSERT_EQ(kept.size(), 4u);
    // The older row keeps no book after the column is added.
    EXPECT_EQ(kept[0].name.classicBook, std::nullopt);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kept[i + 1].name.classicBook, books[i]) << i;
    // The schema version stays at 1 after the column is added.
    EXPECT_EQ(PragmaOf(path, "user_version"), "1");
}

// Programs creating the store at the same moment: each waits for the one
// that makes the schema, none finds the file half made.
TEST(FavouriteStoreCreation, FourProgramsAtOnceKeepEveryRowAndRenameNothing) {
    // A hundred rounds of four processes at once make a race over creating the file likely to
    // show.
    constexpr int kRounds = 100, kPrograms = 4;
    for (int round = 0; round < kRounds; ++round) {
        QTemporaryDir folder;
        const QString at = folder.filePath("data/favourites.sqlite");
        pid_t programs[kPrograms];
        for (int i = 0; i < kPrograms; ++i) {
            programs[i] = fork();
            // The parent goes on forking; each child runs the body below and leaves through _exit,
            // never returning to the loop.
            if (programs[i] != 0) continue;
            int result = 0;
            {
                FavouriteStore::Opening opening = FavouriteStore::Open(at);
                Favourite favourite = MakeFavourite("明" + std::to_string(i));
                // Any message counts as failure, even alongside a store, since it would mean the
                // child found the file set aside, refused or read-only.
                if (!opening.store || !opening.message.isEmpty()) {
                    std::fprintf(stderr, "%s\n", opening.message.toUtf8().constData());
                    result = 1;
                }
                else if (opening.store->Add(favourite) != FavouriteStore::Addition::Added) result = 2;
            }
            // _exit skips the test framework's exit handlers; the store has already been destroyed
            // by the block above.
            _exit(result);
        }
        int statuses[kPrograms];
        for (int i = 0; i < kPrograms; ++i) waitpid(programs[i], &statuses[i], 0);
        for (int i = 0; i < kPrograms; ++i) {
            ASSERT_TRUE(WIFEXITED(statuses[i])) << "round " << round;
            ASSERT_EQ(WEXITSTATUS(statuses[i]), 0) << "round " << round << ", program " << i;
        }
        // Every child's row is kept, and no file name containing "unusable" shows that nothing was
        // set aside.
        ASSERT_EQ(FavouriteStore::Open(at).store->All().size(), std::size_t{kPrograms}) << "round " << round;
        ASSERT_EQ(FolderNames(at).filter("unusable"), QStringList()) << "round " << round;
    }
}

TEST(FavouriteStoreOnAFullDisk, FailsWithTheReasonAndKeepsEveryRow) {
    SmallDisk disk(512);
    // Skipped when SmallDisk cannot mount.
    if (!disk.Mounted()) GTEST_SKIP() << "a small disk needs root";
    const QString at = QString::fromStdString(disk.Path("favourites.sqlite"));
    {
        auto store = FavouriteStore::Open(at).store;
        Favourite favourite = MakeFavourite("浩然");
        ASSERT_EQ(store->Add(favourite), FavouriteStore::Addition::Added);
    }
    disk.Fill(64 * 1024);  // room to open the store, not to add much
    std::size_t kept = 1;
    {
        FavouriteStore::Opening opening = FavouriteStore::Open(at);
        ASSERT_TRUE(opening.store) << opening.message.toStdString();
        EXPECT_TRUE(opening.setAsidePath.isEmpty());
        FavouriteStore::Addition added = FavouriteStore::Addition::Added;
        // Adds 4000-byte notes until an Add is not Added or 200 tries pass; kept counts only the
        // rows that were added.
        for (int i = 0; i < 200 && added == FavouriteStore::Addition::Added; ++i) {
            Favourite favourite = MakeFavourite("明" + std::to_string(i), std::string(4000, 'n'));
            added = opening.store->Add(favourite);
            kept += added == FavouriteStore::Addition::Added;
        }
        EXPECT_EQ(added, FavouriteStore::Addition::Failed);
        // A failed Add leaves the reason in LastError.
        EXPECT_EQ(opening.store->LastError(), "磁盘已满");
    }
    // Without any room no new store can be made, and nothing is set aside.
    disk.Fill();
    // A store cannot be created on a disk with no room left, and nothing is set aside for it.
    FavouriteStore::Opening opening = FavouriteStore::Open(QString::fromStdString(disk.Path("new.sqlite")));
    EXPECT_FALSE(opening.store);
    EXPECT_TRUE(opening.setAsidePath.isEmpty());
    EXPECT_TRUE(opening.message.endsWith("（磁盘已满）")) << opening.message.toStdString();
    // The failed adds left the existing file whole, holding exactly the rows counted as kept.
    EXPECT_EQ(FavouriteStore::Open(at).store->All().size(), kept);
    // Removing the filler frees room. The store then opens again with the same rows and the first
    // row first.
    QFile::remove(QString::fromStdString(disk.Path(".filler")));
    auto store = FavouriteStore::Open(at).store;
    ASSERT_TRUE(store);
    EXPECT_EQ(store->All().size(), kept);
    EXPECT_EQ(store->All().front().name.givenName, "浩然");
    // No file in the folder has a name containing "unusable", so nothing was set aside at any
    // step.
    for (const QString& name : QDir(QFileInfo(at).absolutePath()).entryList(QDir::Files))
        EXPECT_FALSE(name.contains("unusable")) << name.toStdString();
}

}  // namespace
}  // namespace velorin
