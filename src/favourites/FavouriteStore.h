#pragma once
// The favourites (收藏) in an SQLite file, shared by the window and
// velorin-cli. The schema carries its version in PRAGMA user_version; the
// file runs in WAL mode and waits for a writer that holds it instead of
// failing at once.
//
// A file that cannot be opened, is corrupt or carries a schema this program
// does not know is never deleted: it is renamed aside and a fresh store is
// made in its place.
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "favourites/Favourite.h"

namespace velorin {

class FavouriteStore {
public:
    struct Opening {
        std::unique_ptr<FavouriteStore> store;  // empty when no store could be made at all
        QString setAsidePath;                   // where an unusable file was moved; empty when none was
        QString error;                          // why the store or the old file failed
    };
    static Opening Open(const QString& path);

    FavouriteStore(const FavouriteStore&) = delete;
    FavouriteStore& operator=(const FavouriteStore&) = delete;
    ~FavouriteStore();

    enum class Addition { Added, AlreadyKept, Failed };
    // Keeps the favourite, setting its id and time added. A name made the
    // same way (birth date and fixed character alike) for the same sex is kept once.
    Addition Add(Favourite& favourite);
    // In the order they were added; empty when the file cannot be read.
    std::vector<Favourite> All() const;
    std::optional<Favourite> Find(std::int64_t id) const;
    bool Remove(std::int64_t id);
    // Removes every favourite whose full name is `fullName`; how many it removed.
    int RemoveByName(const std::string& fullName);
    bool SetNote(std::int64_t id, const std::string& note);

    const QString& Path() const { return path_; }
    const QString& LastError() const { return lastError_; }

private:
    FavouriteStore(QString connection, QString path);

    QString connection_;
    QString path_;
    mutable QString lastError_;
};

// What the user is told, once, when an unusable file was set aside.
QString SetAsideMessage(const QString& setAsidePath);

// The window's store: favourites.sqlite in the user's data folder of the
// program (QStandardPaths::AppDataLocation).
QString DefaultFavouritesPath();

}  // namespace velorin
