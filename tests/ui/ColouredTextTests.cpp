/*
 * Checks the coloured-text helpers. Rgb components map straight to QColor. AppendColouredText adds
 * text in its colour in 宋体 9 point, with CRLF shown as one line break. ShowColouredLines replaces
 * what the box held, and a long text stays scrolled to its first line.
 */
#include "ui/ColouredText.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace velorin::ui {
namespace {

// Moving one character forward with the anchor kept puts the cursor after that character.
// charFormat then reports the format of the character at position.
QTextCharFormat FormatAt(const QTextEdit& box, int position) {
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return cursor.charFormat();
}

TEST(ColourOf, TakesRedGreenAndBlueAsTheyAre) {
    EXPECT_EQ(ColourOf(kBlue), QColor(0, 0, 255));
    EXPECT_EQ(ColourOf(kRed), QColor(255, 0, 0));
    EXPECT_EQ(ColourOf(kMagenta), QColor(255, 0, 255));
    EXPECT_EQ(ColourOf(Rgb{0x12, 0x34, 0x56}), QColor(0x12, 0x34, 0x56));
}

TEST(AppendColouredText, AppendsEachTextInItsColourInSongNinePoint) {
    QTextEdit box;
    AppendColouredText(&box, "名字总分：90\r\n", kRed);
    AppendColouredText(&box, "姓名：张伟\r\n", kBlue);
    EXPECT_EQ(box.toPlainText(), "名字总分：90\n姓名：张伟\n");

    QTextCharFormat first = FormatAt(box, 0);
    // The second line's format is read at the start of block 1, the first character after the
    // first line break.
    QTextCharFormat second = FormatAt(box, box.document()->findBlockByNumber(1).position());
    EXPECT_EQ(first.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(second.foreground().color(), QColor(0, 0, 255));
    for (const QTextCharFormat& format : {first, second}) {
        EXPECT_TRUE(format.fontFamilies().toStringList().contains("宋体"));
        EXPECT_EQ(format.fontPointSize(), 9);
    }
}

TEST(ShowColouredLines, ReplacesWhatTheBoxHeld) {
    QTextEdit box;
    box.setPlainText("old report");
    ShowColouredLines(&box, {{"a\r\n\r\n", kBlue}, {"b", kMagenta}});
    EXPECT_EQ(box.toPlainText(), "a\n\nb");
    // In "a\n\nb", position 3 is b, so this reads the second line's magenta.
    EXPECT_EQ(FormatAt(box, 3).foreground().color(), QColor(255, 0, 255));
}

TEST(ShowColouredLines, ShowsALongTextFromItsFirstLine) {
    QTextEdit box;
    box.resize(200, 100);
    // Shown only afterwards, as the report's page is after a double-click.
    ShowColouredLines(&box, std::vector<ColouredLine>(100, {"line\r\n", kBlue}));
    // The lines are set before the box is shown. Events are processed so layout gives the scroll
    // bar its range before its value is checked.
    box.show();
    QCoreApplication::processEvents();
    ASSERT_GT(box.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace velorin::ui
