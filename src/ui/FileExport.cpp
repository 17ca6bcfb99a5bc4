#include "ui/FileExport.h"

#include <QDir>
#include <QStandardPaths>

#include "printout/SaveFile.h"
#include "text/CsvText.h"
#include "ui/Desktop.h"

namespace velorin::ui {

QString ExportToChosenFile(Desktop& desktop, QWidget* parent, const QString& caption, const QString& fileName,
                           const QString& filters,
                           const std::function<std::optional<QString>(const QString& path)>& write) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = desktop.ChooseSaveFile(parent, caption, QDir(folder).filePath(fileName), filters);
    if (path.isEmpty()) return {};
    if (const std::optional<QString> failure = write(path)) {
        desktop.ShowMessage(parent, *failure, MessageIcon::None);
        return {};
    }
    return path;
}

QString ExportCsv(Desktop& desktop, QWidget* parent, const QString& fileName,
                  const std::vector<std::vector<std::string>>& rows) {
    return ExportToChosenFile(desktop, parent, QStringLiteral("导出CSV"), fileName, QStringLiteral("CSV 文件 (*.csv)"),
                              [&rows](const QString& path) {
                                  return printout::SaveFile(path, QByteArray::fromStdString(text::CsvText(rows)));
                              });
}

}  // namespace velorin::ui
