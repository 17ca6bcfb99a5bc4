#include "favourites/FavouriteStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>

namespace velorin {

namespace {

constexpr int kSchemaVersion = 1;
// How long a write waits for another program (the window or velorin-cli)
// that holds the file.
constexpr int kBusyTimeoutMilliseconds = 5000;

const char* const kCreateSchema = R"(
CREATE TABLE favourites (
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
    UNIQUE (surname, given_name, sex, birth, given_count, fixed_character, fixed_position)
))";

const char* const kColumns =
    "id, surname, given_name, sex, birth, given_count, fixed_character, fixed_position, note, added_at";

// The companions SQLite keeps beside a file in WAL mode; they belong to it.
const QStringList kCompanionSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm")};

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
    favourite.sex = row.value(3).toString().toStdString();
    name.birthDate = BirthOf(row.value(4).toString());
    name.givenCount = row.value(5).toInt();
    if (const QString fixed = row.value(6).toString(); !fixed.isEmpty())
        name.fixed = FixedCharacter{fixed.toStdString(), row.value(7).toInt()};
    favourite.note = row.value(8).toString().toStdString();
    favourite.addedAt = row.value(9).toString().toStdString();
    return favourite;
}

bool Run(QSqlQuery& query, const QString& statement, QString& error) {
    if (query.exec(statement)) return true;
    error = query.lastError().text();
    return false;
}

// Opens the connection and makes sure the file is a healthy store of our
// schema, creating the schema in an empty file; the error when it is not.
std::optional<QString> Prepare(QSqlDatabase& database) {
    if (!database.open()) return database.lastError().text();
    QSqlQuery query(database);
    QString error;
    // quick_check reads every page: a damaged file fails here rather than
    // at some later write.
    if (!Run(query, "PRAGMA quick_check", error)) return error;
    if (!query.next() || query.value(0).toString() != "ok") return QStringLiteral("damaged file");
    if (!Run(query, "PRAGMA user_version", error) || !query.next()) return error;
    const int version = query.value(0).toInt();
    if (version > kSchemaVersion) return QStringLiteral("made by a newer version (schema %1)").arg(version);
    if (!Run(query, "PRAGMA journal_mode=WAL", error)) return error;
    if (version == kSchemaVersion) return std::nullopt;

    if (!database.transaction()) return database.lastError().text();
    if (!Run(query, kCreateSchema, error) ||
        !Run(query, QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion), error)) {
        database.rollback();
        return error;
    }
    if (!database.commit()) return database.lastError().text();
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

FavouriteStore::FavouriteStore(QString connection, QString path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

FavouriteStore::~FavouriteStore() {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

FavouriteStore::Opening FavouriteStore::Open(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto tryOpen = [&path](QString& error) -> std::unique_ptr<FavouriteStore> {
        const QString connection = NewConnectionName();
        std::optional<QString> failure;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            database.setDatabaseName(path);
            database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMilliseconds));
            failure = Prepare(database);
            if (failure) database.close();
        }
        if (!failure) return std::unique_ptr<FavouriteStore>(new FavouriteStore(connection, path));
        QSqlDatabase::removeDatabase(connection);
        error = *failure;
        return nullptr;
    };

    Opening opening;
    opening.store = tryOpen(opening.error);
    if (opening.store || !QFileInfo::exists(path)) return opening;
    const QString aside = AsidePath(path);
    if (!MoveAside(path, aside)) return opening;
    opening.setAsidePath = aside;
    QString freshError;
    opening.store = tryOpen(freshError);
    if (!opening.store) opening.error = freshError;
    return opening;
}

FavouriteStore::Addition FavouriteStore::Add(Favourite& favourite) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(
        QStringLiteral("INSERT OR IGNORE INTO favourites (surname, given_name, sex, birth, given_count, "
                       "fixed_character, fixed_position, note, added_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QString addedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const NameOrigin& name = favourite.name;
    const FixedCharacter noFixed{{}, 0};
    const FixedCharacter& fixed = name.fixed ? *name.fixed : noFixed;
    for (const QVariant& value :
         {QVariant(Utf8(name.surname)), QVariant(Utf8(name.givenName)), QVariant(Utf8(favourite.sex)),
          QVariant(BirthText(name.birthDate)), QVariant(name.givenCount), QVariant(Utf8(fixed.character)),
          QVariant(fixed.position), QVariant(Utf8(favourite.note)), QVariant(addedAt)})
        query.addBindValue(value);
    if (!query.exec()) {
        lastError_ = query.lastError().text();
        return Addition::Failed;
    }
    if (query.numRowsAffected() == 0) return Addition::AlreadyKept;
    favourite.id = query.lastInsertId().toLongLong();
    favourite.addedAt = addedAt.toStdString();
    return Addition::Added;
}

std::vector<Favourite> FavouriteStore::All() const {
    std::vector<Favourite> favourites;
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!query.exec(QStringLiteral("SELECT %1 FROM favourites ORDER BY id").arg(kColumns))) {
        lastError_ = query.lastError().text();
        return favourites;
    }
    while (query.next()) favourites.push_back(FavouriteOf(query));
    return favourites;
}

std::optional<Favourite> FavouriteStore::Find(std::int64_t id) const {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("SELECT %1 FROM favourites WHERE id = ?").arg(kColumns));
    query.addBindValue(QVariant::fromValue(id));
    if (!query.exec()) {
        lastError_ = query.lastError().text();
        return std::nullopt;
    }
    if (!query.next()) return std::nullopt;
    return FavouriteOf(query);
}

bool FavouriteStore::Remove(std::int64_t id) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("DELETE FROM favourites WHERE id = ?"));
    query.addBindValue(QVariant::fromValue(id));
    if (query.exec()) return query.numRowsAffected() > 0;
    lastError_ = query.lastError().text();
    return false;
}

int FavouriteStore::RemoveByName(const std::string& fullName) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("DELETE FROM favourites WHERE surname || given_name = ?"));
    query.addBindValue(Utf8(fullName));
    if (query.exec()) return query.numRowsAffected();
    lastError_ = query.lastError().text();
    return 0;
}

bool FavouriteStore::SetNote(std::int64_t id, const std::string& note) {
    QSqlQuery query(QSqlDatabase::database(connection_));
    query.prepare(QStringLiteral("UPDATE favourites SET note = ? WHERE id = ?"));
    query.addBindValue(Utf8(note));
    query.addBindValue(QVariant::fromValue(id));
    if (query.exec() && query.numRowsAffected() > 0) return true;
    lastError_ = query.lastError().text();
    return false;
}

QString SetAsideMessage(const QString& setAsidePath) {
    return QStringLiteral("收藏文件已损坏或无法打开，已改名保留为：\n%1\n并新建了一个空的收藏文件。")
        .arg(QDir::toNativeSeparators(setAsidePath));
}

QString DefaultFavouritesPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/favourites.sqlite");
}

}  // namespace velorin
