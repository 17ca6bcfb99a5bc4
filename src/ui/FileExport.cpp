/*
 * Runs a save: a file dialog through Desktop, then a writer the caller supplies, then either an
 * error message or a brief notice in the status bar. ExportCsv plugs the CSV text of table rows
 * into it as the writer.
 */
#include "ui/FileExport.h"

#include <QDir>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStatusBar>

#include "printout/SaveFile.h"
#include "text/CsvText.h"
#include "ui/Desktop.h"

namespace velorin::ui {

namespace {

// The notice stays ten seconds in the status bar.
constexpr int kSavedNoticeMilliseconds = 10000;

}  // namespace

QString ExportToChosenFile(Desktop& desktop, QWidget* parent, const QString& caption, const QString& fileName,
                           const QString& filters,
                           const std::function<std::optional<QString>(const QString& path)>& write) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = desktop.ChooseSaveFile(parent, caption, QDir(folder).filePath(fileName), filters);
    // An empty path means the dialog was cancelled; nothing is written or shown.
    if (path.isEmpty()) return {};
    // The writer returns a message only on failure; an empty optional counts as success.
    if (const std::optional<QString> failure = write(path)) {
        desktop.ShowMessage(parent, *failure, MessageIcon::Critical, QStringLiteral("保存失败"));
        return {};
    }
    // A save that worked says so where it does not stand in the way.
    if (auto* window = qobject_cast<QMainWindow*>(parent->window()))
        window->statusBar()->showMessage(QStringLiteral("已保存到 %1").arg(QDir::toNativeSeparators(path)),
                                         kSavedNoticeMilliseconds);
    return path;
}

QString ExportCsv(Desktop& desktop, QWidget* parent, const QString& fileName,
                  const std::vector<std::vector<std::string>>& rows) {
    return ExportToChosenFile(desktop, parent, QStringLiteral("导出CSV"), fileName, QStringLiteral("CSV 文件 (*.csv)"),
                              [&rows](const QString& path) {
                                  // The rows are captured by reference, which holds because the
                                  // writer runs before ExportToChosenFile returns.
                                  return printout::SaveFile(path, QByteArray::fromStdString(text::CsvText(rows)));
                              });
}

}  // namespace velorin::ui
