#pragma once
// The favourites (收藏) in an SQLite file, shared by the window and
// velorin-cli. The schema carries its version in PRAGMA user_version; the
// file runs in WAL mode and waits for a writer that holds it instead of
// failing at once.
//
// What a parent kept is never lost to a fault on the way: only a file that
// SQLite itself finds damaged is set aside (renamed, never deleted) for a
// fresh one. A full disk, a lock held by another program, a read-only file or
// a file of a newer version is left where it is; the store then opens for
// reading only, or not at all, and says why. A store reached through a
// symbolic link is not opened.
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "favourites/Favourite.h"

namespace velorin {

class FavouriteStore {
public:
    // What to do when there is no file at the path yet.
    enum class Missing { Create, Refuse };

    struct Opening {
        std::unique_ptr<FavouriteStore> store;  // empty when the file could not be opened at all
        QString setAsidePath;                   // where a damaged file was moved; empty when none was
        QString message;                        // what the user is told; empty when all went well
    };
    static Opening Open(const QString& path, Missing missing = Missing::Create);

    FavouriteStore(const FavouriteStore&) = delete;
    FavouriteStore& operator=(const FavouriteStore&) = delete;
    ~FavouriteStore();

    enum class Addition { Added, AlreadyKept, Failed };
    // Keeps the favourite, setting its id and time added. A name made the
    // same way (birth date and fixed character alike) for the same sex is kept once.
    Addition Add(Favourite& favourite);
    // In the order they were added; empty, with LastError set, when the file cannot be read.
    std::vector<Favourite> All() const;
    std::optional<Favourite> Find(std::int64_t id) const;

    enum class Change { Done, NotThere, Failed };
    Change Remove(std::int64_t id);
    // Removes every favourite whose full name is `fullName`: how many it
    // removed, nothing (with LastError set) when it could not.
    std::optional<int> RemoveByName(const std::string& fullName);
    Change SetNote(std::int64_t id, const std::string& note);

    const QString& Path() const { return path_; }
    // Why the store can be read but not changed; empty when it can be changed.
    const QString& ReadOnlyReason() const { return readOnlyReason_; }
    // Why the last operation failed, a short Chinese phrase ("磁盘已满");
    // empty after one that succeeded.
    const QString& LastError() const { return lastError_; }

private:
    FavouriteStore(QString connection, QString path, QString readOnlyReason);
    // Whether the store may change, setting LastError when it may not.
    bool Writable() const;
    // Runs `statement` with `values` bound to its placeholders in order: the
    // query to read from, or nothing with SQLite's reason as LastError.
    std::optional<QSqlQuery> Execute(const QString& statement, std::initializer_list<QVariant> values = {}) const;

    QString connection_;
    QString path_;
    QString readOnlyReason_;
    QString columns_;  // what a row is read as
    mutable QString lastError_;
};

// "无法加入收藏：PATH（磁盘已满）": what an operation on the store could not do
// and why.
QString StoreFailureMessage(const QString& what, const FavouriteStore& store);

// The window's store: favourites.sqlite in the user's data folder of the
// program (QStandardPaths::AppDataLocation).
QString DefaultFavouritesPath();

}  // namespace velorin
