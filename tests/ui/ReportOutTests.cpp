#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include "MainWindowHarness.h"
#include "OutsideTools.h"
#include "birthchart/ElementBalance.h"
#include "printout/PdfTextMap.h"
#include "printout/ReportDocument.h"
#include "ui/ElementChartView.h"
#include "ui/ReportView.h"

namespace velorin::ui {
namespace {

// Drops every whitespace character, so comparisons ignore how pdftotext breaks lines and spaces
// glyphs: "张伟 姓名" becomes "张伟姓名".
QString WithoutBlanks(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace()) kept += c;
    return kept;
}

// A text map as Qt writes it: glyph 1 alone, glyphs 2 to 4 one by one, 5 to 6
// by consecutive codes.
TEST(PdfTextMap, PutsTheIdeographsOfRadicalsAndStrokesBackIntoEveryEntry) {
    // One code space over all two-byte codes and four bfrange entries, matching the four range
    // lines placed between head and tail.
    const QByteArray head = "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n4 beginbfrange\n";
    const QByteArray tail = "endbfrange\nendcmap\n";
    const QByteArray written = head +
                               "<0000> <0000> <0000>\n<0001> <0001> <2F47>\n"
                               "<0002> <0004> [<5F20> <2F49> <31D0> ]\n<0005> <0006> <2F4A>\n" + tail;
    // Entries that WithIdeographs changes come back in array form, one code per glyph of their
    // range, so the 5-to-6 range written with one starting code becomes a two-code array. The
    // entry for glyph 0 stays as written.
    EXPECT_EQ(printout::WithIdeographs(written), head +
                                                 "<0000> <0000> <0000>\n<0001> <0001> [<65E5> ]\n"
                                                 "<0002> <0004> [<5F20> <6708> <4E00> ]\n<0005> <0006> [<6728> <6B20> ]\n" +
                                                 tail);
    // A map with nothing to replace must come back byte for byte.
    const QByteArray plain = head + "<0001> <0003> <4E00>\n" + tail;
    EXPECT_EQ(printout::WithIdeographs(plain), plain);
}

// Each test gets a fresh main window from the harness and a temporary folder for saves and prints,
// removed with the fixture.
class ReportOutTest : public ::testing::Test, public MainWindowHarness {
protected:
    // The report of 张伟 born 1990-01-01 at 5 o'clock, both pages' date.
    void Analyse() {
        // Both sets of date boxes get the same moment, 1990-01-01 hour 5, so the report is for
        // that moment whichever set the analyse button reads.
        for (auto [box, text] : {std::pair{"编辑框7", "1990"}, {"编辑框8", "1"}, {"编辑框9", "1"}, {"编辑框11", "5"}})
            Find<QLineEdit>(box)->setText(text);
        Find<QLineEdit>("编辑框_性2")->setText("张");
        Find<QLineEdit>("编辑框_名2")->setText("伟");
        for (auto [box, text] : {std::pair{"编辑框2", "1990"}, {"编辑框3", "1"}, {"编辑框5", "1"}, {"编辑框12", "5"}})
            Find<QLineEdit>(box)->setText(text);
        // The save button stays disabled until this click has made a report.
        Find<QPushButton>("按钮_分析")->click();
    }
    // Every character of the title and the report in order, without blanks.
    static std::string ReportText() {
        // The same name and moment Analyse types, with minute 0. ReportContentOf builds the lines
        // the window shows, so the expected text follows any change of wording.
        NameOrigin name{"张", "伟", 1, std::nullopt, {1990, 1, 1, 5, 0}};
        QString page = QStringLiteral("张伟 姓名评测报告");
        for (const ColouredLine& line : printout::ReportContentOf(name).lines)
            page += QString::fromStdString(line.text);
        return WithoutBlanks(page).toStdString();
    }
    // The text a reader copies out of the PDF, without blanks and page
    // numbers: it must read as the page does (日 月 木 巳 as ideographs, not
    // radicals). Page by page, each ending in its number (-raw: in the order
    // drawn, a line that ends in "-" not joined to the next).
    static std::string CopiedText(const QString& pdf) {
        QString copied;
        // Reads one page at a time until pdftotext prints nothing. OutputOf also gives an empty
        // string when the tool is missing or fails, so the loop then ends at once and the
        // comparison fails.
        for (int number = 1;; ++number) {
            const QString text = WithoutBlanks(OutputOf(
                "pdftotext", {"-raw", "-f", QString::number(number), "-l", QString::number(number), pdf, "-"}));
            if (text.isEmpty()) break;
            // Page 2, for example, must end in "2", and that last character is cut off before the
            // page is appended. A page without its number yields a message that the comparison
            // shows instead.
            if (!text.endsWith(QString::number(number))) return "page " + std::to_string(number) + " has no number";
            copied += text.chopped(QString::number(number).size());
        }
        return copied.toStdString();
    }
    QString Saved(const QString& fileName) {
        desktop.saveAs = folder.filePath(fileName);
        Find<QPushButton>("按钮_保存报告")->click();
        return desktop.saveAs;
    }
    QTemporaryDir folder;
};

TEST_F(ReportOutTest, TheChartBesideTheReportCountsTheBirthChartsElements) {
    EXPECT_FALSE(Find<QPushButton>("按钮_保存报告")->isEnabled());  // nothing to save before a report
    Analyse();
    // Expected counts come from the birth chart of the typed moment. The second check fixes the
    // counts, so the view and the calculation cannot drift together.
    const ElementBalance balance = ElementBalanceOf(DateTime::FromParts(1990, 1, 1, 5));
    EXPECT_EQ(Find<ElementChartView>("图表_五行")->Counts(), balance.counts);
    EXPECT_EQ(balance.counts, (std::array<int, 5>{1, 2, 1, 3, 1}));
}

TEST_F(ReportOutTest, SavedPdfHoldsTheReportsTextInAnEmbeddedChineseFontAndTheChart) {
    Analyse();
    const QString pdf = Saved("张伟.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(CopiedText(pdf), ReportText());
    const QString fonts = OutputOf("pdffonts", {pdf});
    EXPECT_TRUE(fonts.contains("CJK")) << fonts.toStdString();
    // pdffonts prints two header lines and then one line per font. mid(2) skips the headers, and
    // each font line must carry a "yes" among its flag columns.
    for (const QString& font : fonts.split('\n', Qt::SkipEmptyParts).mid(2)) {
        EXPECT_TRUE(font.contains(" yes ")) << "not embedded: " << font.toStdString();
    }
    // pdfimages -list also prints two header lines, so three lines mean exactly one image.
    EXPECT_EQ(OutputOf("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).size(), 3) << "one picture";
}

TEST_F(ReportOutTest, SavedHtmlCarriesTheColouredLinesAndTheChartInside) {
    Analyse();
    QFile html(Saved("张伟.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    // Each report line keeps its colour as a span: the score line red, the name line blue.
    EXPECT_TRUE(page.contains("<span style=\"color: #ff0000\">名字总分（仅供参考）：81<br></span>"));
    EXPECT_TRUE(page.contains("<span style=\"color: #0000ff\">姓名：张伟<br></span>"));
    // The chart is inside the page as a base64 PNG data URL, not a separate file.
    EXPECT_TRUE(page.contains("<img src=\"data:image/png;base64,"));
}

TEST_F(ReportOutTest, SavingTellsAFailureAndACancelledDialogWritesNothing) {
    Analyse();
    desktop.saveAs.clear();
    Find<QPushButton>("按钮_保存报告")->click();
    EXPECT_TRUE(desktop.messages.empty());
    // A file in a folder that does not exist cannot be opened, so exactly one message follows.
    Saved("no-such-folder/张伟.pdf");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.startsWith("无法写入文件："));
}

TEST_F(ReportOutTest, PrintGoesToThePrinterTheUserChose) {
    Analyse();
    // printerChosen starts false, so this click records the dialog, ChoosePrinter returns false
    // and nothing is printed.
    Find<QPushButton>("按钮_打印")->click();
    ASSERT_EQ(desktop.printers.size(), 1u);  // cancelled: nothing printed
    desktop.printerChosen = true;
    desktop.printTo = folder.filePath("printed.pdf");
    Find<QPushButton>("按钮_打印")->click();
    EXPECT_EQ(CopiedText(desktop.printTo), ReportText());
    EXPECT_TRUE(desktop.messages.empty());
    // Printed into a file that cannot be written: told, as a save is.
    desktop.printTo = folder.filePath("no-such-folder/printed.pdf");
    Find<QPushButton>("按钮_打印")->click();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.startsWith("无法写入文件：")) << desktop.messages[0].text.toStdString();
}

TEST_F(ReportOutTest, CtrlWheelAndCtrlPlusMinusZoomTheReportAndTheZoomStays) {
    // Key clicks reach only a focused widget, which needs an active window.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Analyse();
    auto* report = Find<ReportView>("超级编辑框1");
    // The point size at the end of the report document.
    auto pointSize = [report] {
        QTextCursor last(report->document());
        last.movePosition(QTextCursor::End);
        return last.charFormat().fontPointSize();
    };
    EXPECT_EQ(pointSize(), 9);
    Find<QTabWidget>("选择夹1")->setCurrentIndex(1);
    report->setFocus();
    // Ctrl+= raises the size one point: 9 to 10.
    QTest::keyClick(report, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(pointSize(), 10);
    // An angle delta of 240 is two notches of 120. With Ctrl held it zooms two points: 10 to 12.
    QWheelEvent wheel(QPointF(5, 5), report->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 240), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(report->viewport(), &wheel);
    EXPECT_EQ(pointSize(), 12);
    // Ctrl+- lowers it one point: 12 to 11.
    QTest::keyClick(report, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(pointSize(), 11);
    // The second analyse rewrites the report, and the size stays 11 rather than going back to 9.
    Analyse();  // the next report keeps the size
    EXPECT_EQ(pointSize(), 11);
}

}  // namespace
}  // namespace velorin::ui
