#include "ui/ColouredText.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>

#include "ui/SongFont.h"

namespace velorin::ui {

QColor ColourOf(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

void AppendColouredText(QTextEdit* box, const std::string& text, Rgb colour) {
    QTextCharFormat format;
    format.setFont(QFont(kSongFamily, 9));
    format.setForeground(ColourOf(colour));
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    // The core writes Windows line breaks; each becomes a new paragraph.
    cursor.insertText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), format);
}

void ShowColouredLines(QTextEdit* box, const std::vector<ColouredLine>& lines) {
    box->clear();
    for (const ColouredLine& line : lines) AppendColouredText(box, line.text, line.colour);
    // A new report is read from its first line, the score.
    box->moveCursor(QTextCursor::Start);
    box->ensureCursorVisible();
}

}  // namespace velorin::ui
