#include "printout/SaveFile.h"

#include <QDir>
#include <QSaveFile>

namespace velorin::printout {

QString CannotWriteMessage(const QString& path) {
    return QStringLiteral("无法写入文件：%1").arg(QDir::toNativeSeparators(path));
}

std::optional<QString> SaveFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return CannotWriteMessage(path);
    return std::nullopt;
}

}  // namespace velorin::printout
