#include "favourites/FavouriteStore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThread>
#include <QVariant>

#include <atomic>

namespace velorin {

namespace {

constexpr int kSchemaVersion = 1;
// How long a write waits for another program (the window or velorin-cli)
// that holds the file.
constexpr int kBusyTimeoutMilliseconds = 5000;
constexpr int kBusyRetryMilliseconds = 10;

const char* const kCreateSchema = R"(
CREATE TABLE IF NOT EXISTS favourites (
    id              INTEGER PRIMARY KEY,
    surname         TEXT    NOT NULL,
    given_name      TEXT    NOT NULL,
    sex             TEXT    NOT NULL,
    birth           TEXT    NOT NULL,            -- YYYY-MM-DDTHH:MM
    given_count     INTEGER NOT NULL,
    fixed_character TEXT    NOT NULL DEFAULT '',
    fixed_position  INTEGER NOT NULL DEFAULT 0,
    note            TEXT    NOT NULL DEFAULT '',
    added_at        TEXT    NOT NULL,            -- ISO 8601, UTC
    classic_book    TEXT,                        -- see kClassicBookColumn
    UNIQUE (surname, given_name, sex, birth, given_count, fixed_character, fixed_position)
))";

const char* const kColumns =
    "id, surname, given_name, sex, birth, given_count, fixed_character, fixed_position, note, added_at";
// The book a name taken from the classics (典籍名句) came from, so that its
// report quotes that line first when it is opened again: NULL for other
// names, '' when any book gave it. Files made before it was kept get the
// column when they are first opened for writing. Programs of that time name
// their columns in every statement, so they go on reading and writing such
// files (what they add is not from the classics); the schema's version stays.
const char* const kClassicBookColumn = "classic_book";

// The companions SQLite keeps beside the file (its journal, or in WAL mode
// its log and shared memory); they belong to it.
const QStringList kCompanionSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

QString NewConnectionName() {
    static std::atomic<int> counter = 0;
    return QStringLiteral("velorin-favourites-%1").arg(++counter);
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

QString BirthText(const BirthDate& birth) {
    return QStringLiteral("%1-%2-%3T%4:%5")
        .arg(birth.year, 4, 10, QChar('0'))
        .arg(birth.month, 2, 10, QChar('0'))
        .arg(birth.day, 2, 10, QChar('0'))
        .arg(birth.hour, 2, 10, QChar('0'))
        .arg(birth.minute, 2, 10, QChar('0'));
}

BirthDate BirthOf(const QString& text) {
    BirthDate birth;
    birth.year = text.mid(0, 4).toInt();
    birth.month = text.mid(5, 2).toInt();
    birth.day = text.mid(8, 2).toInt();
    birth.hour = text.mid(11, 2).toInt();
    birth.minute = text.mid(14, 2).toInt();
    return birth;
}

Favourite FavouriteOf(const QSqlQuery& row) {
    Favourite favourite;
    favourite.id = row.value(0).toLongLong();
    NameOrigin& name = favourite.name;
    name.surname = row.value(1).toString().toStdString();
    name.givenName = row.value(2).toString().toStdString();
    // The store writes only 男 and 女.
    favourite.sex = SexOfText(row.value(3).toString().toStdString()).value_or(Sex::Boy);
    name.birthDate = BirthOf(row.value(4).toString());
    name.givenCount = row.value(5).toInt();
    if (const QString fixed = row.value(6).toString(); !fixed.isEmpty())
        name.fixed = FixedCharacter{fixed.toStdString(), row.value(7).toInt()};
    favourite.note = row.value(8).toString().toStdString();
    favourite.addedAt = row.value(9).toString().toStdString();
    if (const QVariant book = row.value(10); !book.isNull()) name.classicBook = book.toString().toStdString();
    return favourite;
}

// SQLite's primary result codes that the store tells apart.
enum SqliteCode {
    kSqlitePermission = 3,
    kSqliteBusy = 5,
    kSqliteLocked = 6,
    kSqliteNoMemory = 7,
    kSqliteReadOnly = 8,
    kSqliteIoError = 10,
    kSqliteCorrupt = 11,
    kSqliteFull = 13,
    kSqliteCannotOpen = 14,
    kSqliteTooBig = 18,
    kSqliteAuthorisation = 23,
    kSqliteNotADatabase = 26,
};

// The primary code of an error: the driver reports extended codes, whose
// low byte is the primary one.
int SqliteCodeOf(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

QString SqliteReason(int code) {
    switch (code) {
        case kSqliteBusy:
        case kSqliteLocked: return QStringLiteral("收藏文件正被其他程序使用");
        case kSqliteFull: return QStringLiteral("磁盘已满");
        case kSqliteReadOnly: return QStringLiteral("文件只读");
        case kSqliteCannotOpen: return QStringLiteral("无法打开文件");
        case kSqliteIoError: return QStringLiteral("读写出错");
        case kSqlitePermission:
        case kSqliteAuthorisation: return QStringLiteral("没有访问权限");
        case kSqliteCorrupt:
        case kSqliteNotADatabase: return QStringLiteral("文件已损坏");
        case kSqliteNoMemory: return QStringLiteral("内存不足");
        case kSqliteTooBig: return QStringLiteral("内容过大");
        default: return QStringLiteral("数据库错误 %1").arg(code);
    }
}

// SQLite reports some writes that failed for want of room (its shared
// memory, the log) as mere I/O errors: on a disk without room they are told
// as what they are.
constexpr qint64 kNearlyFullBytes = 256 * 1024;

QString ReasonOf(const QSqlError& error, const QString& path) {
    const int code = SqliteCodeOf(error);
    if (code == kSqliteIoError) {
        const QStorageInfo disk(QFileInfo(path).absolutePath());
        if (disk.isValid() && disk.isReady() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < kNearlyFullBytes)
            return SqliteReason(kSqliteFull);
    }
    return SqliteReason(code);
}

// Why a file could not be opened as a writable store.
struct OpenFailure {
    enum Kind { Damaged, Newer, Foreign, Other } kind;
    QString reason;
};

OpenFailure FailureOf(const QSqlError& error, const QString& path) {
    const int code = SqliteCodeOf(error);
    const bool damaged = code == kSqliteCorrupt || code == kSqliteNotADatabase;
    return {damaged ? OpenFailure::Damaged : OpenFailure::Other, ReasonOf(error, path)};
}

// Runs one statement, reading its first value into `value` when it gives one.
std::optional<OpenFailure> Run(QSqlDatabase& database, const QString& statement, QVariant* value = nullptr) {
    QSqlQuery query(database);
    if (!query.exec(statement)) return FailureOf(query.lastError(), database.databaseName());
    if (value) {
        if (!query.next()) return FailureOf(query.lastError(), database.databaseName());
        *value = query.value(0);
    }
    return std::nullopt;
}

// Whether the file keeps the book of names taken from the classics (files
// made before it was kept do not).
bool HasClassicBookColumn(QSqlDatabase& database) {
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA table_info(favourites)"))) return false;
    while (query.next())
        if (query.value(1).toString() == QLatin1String(kClassicBookColumn)) return true;
    return false;
}

// Changing the journal mode does not wait for other programs as statements
// do (SQLite answers "busy" at once): it is tried again until the wait is over.
std::optional<OpenFailure> UseWriteAheadLog(QSqlDatabase& database) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QSqlQuery query(database);
        if (query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) return std::nullopt;
        if (SqliteCodeOf(query.lastError()) != kSqliteBusy || waited.elapsed() > kBusyTimeoutMilliseconds)
            return FailureOf(query.lastError(), database.databaseName());
        QThread::msleep(kBusyRetryMilliseconds);
    }
}

// Makes sure the file is a healthy store of our schema, creating the schema
// in an empty file. The version is read and the schema made in one write
// transaction, so that programs creating the store at once see it whole.
std::optional<OpenFailure> PrepareWritable(QSqlDatabase& database) {
    if (!database.open()) return FailureOf(database.lastError(), database.databaseName());
    QVariant value;
    // quick_check reads every page: a damaged file fails here rather than
    // at some later write.
    if (auto failure = Run(database, QStringLiteral("PRAGMA quick_check"), &value)) return failure;
    if (value.toString() != QStringLiteral("ok"))
        return OpenFailure{OpenFailure::Damaged, SqliteReason(kSqliteCorrupt)};

    if (auto failure = Run(database, QStringLiteral("BEGIN IMMEDIATE"))) return failure;
    std::optional<OpenFailure> failure = Run(database, QStringLiteral("PRAGMA user_version"), &value);
    const int version = value.toInt();
    if (!failure && version > kSchemaVersion)
        failure = OpenFailure{OpenFailure::Newer, QStringLiteral("来自更新版本的程序")};
    if (!failure && version == 0) {
        // An SQLite file of something else is not made ours.
        failure =
            Run(database, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE tbl_name <> 'favourites'"), &value);
        if (!failure && value.toInt() > 0) failure = OpenFailure{OpenFailure::Foreign, QStringLiteral("不是收藏文件")};
        if (!failure) failure = Run(database, QString::fromLatin1(kCreateSchema));
        if (!failure) failure = Run(database, QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
    }
    if (!failure && !HasClassicBookColumn(database))
        failure = Run(database, QStringLiteral("ALTER TABLE favourites ADD COLUMN %1 TEXT").arg(kClassicBookColumn));
    if (!failure) failure = Run(database, QStringLiteral("COMMIT"));
    if (failure) {
        Run(database, QStringLiteral("ROLLBACK"));
        return failure;
    }
    return UseWriteAheadLog(database);
}

// A store of our schema that can at least be read.
std::optional<OpenFailure> PrepareReadOnly(QSqlDatabase& database) {
    if (!database.open()) return FailureOf(database.lastError(), database.databaseName());
    QVariant version;
    if (auto failure = Run(database, QStringLiteral("PRAGMA user_version"), &version)) return failure;
    if (version.toInt() != kSchemaVersion) return OpenFailure{OpenFailure::Other, QStringLiteral("不是收藏文件")};
    return std::nullopt;
}

enum class Access { Write, Read };

// The connection to the file prepared for `access`, or why there is none.
std::optional<OpenFailure> Connect(const QString& path, Access access, QString& connection) {
    connection = NewConnectionName();
    std::optional<OpenFailure> failure;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMilliseconds);
        if (access == Access::Read) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        database.setConnectOptions(options);
        failure = access == Access::Write ? PrepareWritable(database) : PrepareReadOnly(database);
        if (failure) database.close();
    }
    if (failure) QSqlDatabase::removeDatabase(connection);
    return failure;
}

// Why the file and its companions cannot be opened safely: a symbolic link
// would make SQLite write wherever it leads, and a folder or device is no store.
std::optional<QString> RefusalOf(const QString& path) {
    const QFileInfo file(path);
    if (file.isSymLink()) return QStringLiteral("收藏文件是符号链接，为安全起见没有打开：%1");
    if (file.exists() && !file.isFile()) return QStringLiteral("无法打开收藏文件：%1（不是普通文件）");
    for (const QString& suffix : kCompanionSuffixes)
        if (QFileInfo(path + suffix).isSymLink()) return QStringLiteral("收藏文件旁有符号链接，为安全起见没有打开：%1");
    return std::nullopt;
}

// A free name beside the file: "favourites.sqlite.unusable-20261212-143000".
QString AsidePath(const QString& path) {
    const QString base =
        path + QStringLiteral(".unusable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = base + QStringLiteral("-%1").arg(n);
    return aside;
}

bool MoveAside(const QString& path, const QString& aside) {
    if (!QFile::rename(path, aside)) return false;
    for (const QString& suffix : kCompanionSuffixes)
        if (QFileInfo::exists(path + suffix)) QFile::rename(path + suffix, aside + suffix);
    return true;
}

}  // namespace

FavouriteStore::FavouriteStore(QString connection, QString path, QString readOnlyReason)
    : connection_(std::move(connection)), path_(std::move(path)), readOnlyReason_(std::move(readOnlyReason)) {
    // A file only read may be older than the book's column: its names then read as not from the classics.
    QSqlDatabase database = QSqlDatabase::database(connection_, false);
    columns_ = QStringLiteral("%1, %2").arg(QLatin1String(kColumns), HasClassicBookColumn(database)
                                                                          ? QLatin1String(kClassicBookColumn)
                                                                          : QLatin1String("NULL"));
}

FavouriteStore::~FavouriteStore() {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

FavouriteStore::Opening FavouriteStore::Open(const QString& path, Missing missing) {
    Opening opening;
    const QString shownPath = QDir::toNativeSeparators(path);
    if (const std::optional<QString> refusal = RefusalOf(path)) {
        opening.message = refusal->arg(shownPath);
        return opening;
    }
    if (!QFileInfo::exists(path)) {
        if (missing == Missing::Refuse) {
            opening.message = QStringLiteral("收藏文件不存在：%1").arg(shownPath);
            return opening;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
    }

    QString connection;
    std::optional<OpenFailure> failure = Connect(path, Access::Write, connection);
    if (failure && failure->kind == OpenFailure::Damaged) {
        const QString aside = AsidePath(path);
        if (MoveAside(path, aside)) {
            opening.setAsidePath = aside;
            opening.message = QStringLiteral("收藏文件已损坏，已改名保留为：\n%1\n并在原处新建了一个空的收藏文件：\n%2")
                                  .arg(QDir::toNativeSeparators(aside), shownPath);
            failure = Connect(path, Access::Write, connection);
        }
    }
    if (!failure) {
        opening.store.reset(new FavouriteStore(connection, path, {}));
        return opening;
    }
    if (failure->kind == OpenFailure::Newer) {
        opening.message = QStringLiteral("收藏文件来自更新版本的程序，请升级后使用：%1").arg(shownPath);
        return opening;
    }
    // Whatever else went wrong leaves the file as it is; what it holds can
    // still be shown.
    if (failure->kind != OpenFailure::Foreign && !Connect(path, Access::Read, connection)) {
        opening.store.reset(new FavouriteStore(connection, path, failure->reason));
        opening.message = QStringLiteral("收藏文件只能查看，不能修改：%1（%2）").arg(shownPath, failure->reason);
        return opening;
    }
    opening.message = QStringLiteral("无法打开收藏文件：%1（%2）").arg(shownPath, failure->reason);
    return opening;
}

bool FavouriteStore::Writable() const {
    lastError_ = readOnlyReason_;
    return readOnlyReason_.isEmpty();
}

std::optional<QSqlQuery> FavouriteStore::Execute(const QString& statement,
                                                 std::initializer_list<QVariant> values) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(statement);
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) {
        lastError_ = ReasonOf(query.lastError(), path_);
        return std::nullopt;
    }
    lastError_.clear();
    return query;
}

FavouriteStore::Addition FavouriteStore::Add(Favourite& favourite) {
    if (!Writable()) return Addition::Failed;
    const QString addedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const NameOrigin& name = favourite.name;
    const FixedCharacter noFixed{{}, 0};
    const FixedCharacter& fixed = name.fixed ? *name.fixed : noFixed;
    const std::optional<QSqlQuery> query =
        Execute(QStringLiteral("INSERT OR IGNORE INTO favourites (surname, given_name, sex, birth, given_count, "
                               "fixed_character, fixed_position, note, added_at, classic_book) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {Utf8(name.surname), Utf8(name.givenName), Utf8(std::string(SexText(favourite.sex))),
                 BirthText(name.birthDate), name.givenCount, Utf8(fixed.character), fixed.position,
                 Utf8(favourite.note), addedAt,
                 name.classicBook ? QVariant(Utf8(*name.classicBook)) : QVariant(QMetaType(QMetaType::QString))});
    if (!query) return Addition::Failed;
    if (query->numRowsAffected() == 0) return Addition::AlreadyKept;
    favourite.id = query->lastInsertId().toLongLong();
    favourite.addedAt = addedAt.toStdString();
    return Addition::Added;
}

std::vector<Favourite> FavouriteStore::All() const {
    std::vector<Favourite> favourites;
    std::optional<QSqlQuery> query = Execute(QStringLiteral("SELECT %1 FROM favourites ORDER BY id").arg(columns_));
    if (!query) return favourites;
    while (query->next()) favourites.push_back(FavouriteOf(*query));
    if (query->lastError().isValid()) {
        lastError_ = ReasonOf(query->lastError(), path_);
        favourites.clear();
    }
    return favourites;
}

std::optional<Favourite> FavouriteStore::Find(std::int64_t id) const {
    std::optional<QSqlQuery> query =
        Execute(QStringLiteral("SELECT %1 FROM favourites WHERE id = ?").arg(columns_), {QVariant::fromValue(id)});
    if (!query || !query->next()) return std::nullopt;
    return FavouriteOf(*query);
}

FavouriteStore::Change FavouriteStore::Remove(std::int64_t id) {
    if (!Writable()) return Change::Failed;
    const std::optional<QSqlQuery> query =
        Execute(QStringLiteral("DELETE FROM favourites WHERE id = ?"), {QVariant::fromValue(id)});
    if (!query) return Change::Failed;
    return query->numRowsAffected() > 0 ? Change::Done : Change::NotThere;
}

std::optional<int> FavouriteStore::RemoveByName(const std::string& fullName) {
    if (!Writable()) return std::nullopt;
    const std::optional<QSqlQuery> query =
        Execute(QStringLiteral("DELETE FROM favourites WHERE surname || given_name = ?"), {Utf8(fullName)});
    if (!query) return std::nullopt;
    return query->numRowsAffected();
}

FavouriteStore::Change FavouriteStore::SetNote(std::int64_t id, const std::string& note) {
    if (!Writable()) return Change::Failed;
    const std::optional<QSqlQuery> query =
        Execute(QStringLiteral("UPDATE favourites SET note = ? WHERE id = ?"), {Utf8(note), QVariant::fromValue(id)});
    if (!query) return Change::Failed;
    return query->numRowsAffected() > 0 ? Change::Done : Change::NotThere;
}

QString StoreFailureMessage(const QString& what, const FavouriteStore& store) {
    return QStringLiteral("%1：%2（%3）").arg(what, QDir::toNativeSeparators(store.Path()), store.LastError());
}

QString DefaultFavouritesPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/favourites.sqlite");
}

}  // namespace velorin
