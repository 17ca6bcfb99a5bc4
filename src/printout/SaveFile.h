#pragma once
// Writes a whole file at once: the old file stays as it was until the new
// one is complete and on the disk, and a failure is reported, never hidden.
#include <QByteArray>
#include <QString>

#include <optional>

namespace velorin::printout {

// Nothing on success, else a short Chinese message naming the file and why
// ("无法写入文件：/home/x/报告.pdf（磁盘已满）").
std::optional<QString> SaveFile(const QString& path, const QByteArray& content);

}  // namespace velorin::printout
