#pragma once
// Writes a whole file at once: the old file stays as it was until the new
// one is complete, and a failure is reported, never hidden.
#include <QByteArray>
#include <QString>

#include <optional>

namespace velorin::printout {

// Nothing on success, else a short Chinese message naming the file.
std::optional<QString> SaveFile(const QString& path, const QByteArray& content);

// The message for a file that could not be written.
QString CannotWriteMessage(const QString& path);

}  // namespace velorin::printout
