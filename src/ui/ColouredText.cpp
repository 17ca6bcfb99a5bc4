#include "ui/ColouredText.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "printout/SongFont.h"

namespace velorin::ui {

namespace {

QTextCharFormat SongFormat(Rgb colour) {
    QTextCharFormat format;
    format.setFont(QFont(printout::kSongFamily, 9));
    format.setForeground(ColourOf(colour));
    return format;
}

// The core writes Windows line breaks; each becomes a new paragraph.
QString Paragraphs(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void AppendColouredText(QTextEdit* box, const std::string& text, Rgb colour) {
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(Paragraphs(text), SongFormat(colour));
}

void ShowColouredLines(QTextEdit* box, const std::vector<ColouredLine>& lines) {
    // The whole report goes in as one edit of the document, so the box lays it
    // out and repaints once instead of after every line. A report box is read
    // only: it keeps no undo history.
    QTextDocument* document = box->document();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    for (const ColouredLine& line : lines) cursor.insertText(Paragraphs(line.text), SongFormat(line.colour));
    cursor.endEditBlock();
    // A new report is read from its first line, the score.
    box->moveCursor(QTextCursor::Start);
    box->ensureCursorVisible();
}

}  // namespace velorin::ui
