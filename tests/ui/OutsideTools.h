#pragma once
// Programs from outside that read back what the windows write: Python's csv
// module for CSV files, poppler's pdftotext, pdffonts and pdfimages for PDFs.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace velorin::ui {

// What the program printed; empty when it did not run or failed.
inline QString OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The rows of a CSV file as Python's csv module reads it, the byte-order
// mark taken off by its utf-8-sig codec.
inline std::vector<std::vector<std::string>> ReadCsv(const QString& path) {
    const QString script = QStringLiteral(
        "import csv, sys\n"
        "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
        "    for row in csv.reader(f):\n"
        "        sys.stdout.write('\\x1e'.join(row) + '\\x1d')\n");
    std::vector<std::vector<std::string>> rows;
    for (const QString& row : OutputOf("python3", {"-c", script, path}).split(QChar(0x1d), Qt::SkipEmptyParts)) {
        std::vector<std::string> cells;
        for (const QString& cell : row.split(QChar(0x1e))) cells.push_back(cell.toStdString());
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace velorin::ui
