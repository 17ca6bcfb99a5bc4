/*
 * Hands the bytes to SaveWholeFile with the path in local file-name encoding, and turns a failure
 * into a Chinese message naming the file and the reason.
 */
#include "printout/SaveFile.h"

#include <QDir>
#include <QFile>

#include "platform/FileSave.h"

namespace velorin::printout {

namespace {

// Native separators, so the path reads with backslashes on Windows.
QString CannotWriteMessage(const QString& path, const QString& reason) {
    return QStringLiteral("无法写入文件：%1（%2）").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

std::optional<QString> SaveFile(const QString& path, const QByteArray& content) {
    const std::optional<SaveFailure> failure =
        SaveWholeFile(QFile::encodeName(path).toStdString(), std::string_view(content.constData(), content.size()));
    if (!failure) return std::nullopt;
    return CannotWriteMessage(path, QString::fromStdString(SaveFailureReason(*failure)));
}

}  // namespace velorin::printout
