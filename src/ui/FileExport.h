#pragma once
// Saving what the windows show into a file the user chooses: a CSV table or
// the report. A failure is told in a message; a cancelled dialog does nothing.
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace velorin::ui {

class Desktop;

// Asks where to save, offering `fileName` in the user's documents folder,
// then writes there with `write`, which returns the failure's message.
// The chosen path, or empty when cancelled or failed.
QString ExportToChosenFile(Desktop& desktop, QWidget* parent, const QString& caption, const QString& fileName,
                           const QString& filters,
                           const std::function<std::optional<QString>(const QString& path)>& write);

// The rows as a CSV file (see text::CsvText).
QString ExportCsv(Desktop& desktop, QWidget* parent, const QString& fileName,
                  const std::vector<std::vector<std::string>>& rows);

}  // namespace velorin::ui
