/*
 * Drives a full main window through its favourites table and checks what a kept name leads to.
 * Names are kept from the candidate list, the result list and the report page. The tests then read
 * the table, the status bar, the recording desktop's messages and questions, and the store at
 * DefaultFavouritesPath(). A restart is a second MainWindow built on fresh state and a fresh
 * desktop, which must read the same store. Two tests damage or lock that store before the second
 * window is built, so the order of their steps matters.
 */
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "MainWindowHarness.h"
#include "OutsideTools.h"
#include "evaluation/EvaluationReport.h"
#include "favourites/FavouriteColumns.h"
#include "ui/ColouredText.h"
#include "ui/NameList.h"

namespace velorin::ui {
namespace {

class FavouritesWindowTest : public ::testing::Test, public MainWindowHarness {
protected:
    QTableWidget* Table() { return Find<QTableWidget>("表格_收藏"); }
    // Takes the window as an argument rather than using the fixture's, so a second window built on
    // the same store can be read the same way; each row's name is in column 0.
    QStringList NamesShown(const MainWindow& shown) {
        QStringList names;
        const auto* table = shown.findChild<QTableWidget*>("表格_收藏");
        for (int row = 0; row < table->rowCount(); ++row) names << table->item(row, 0)->text();
        return names;
    }
    // The Ctrl+D and Delete presses below are matched against the active window, so a test that
    // sends keys calls this first; the assertion ends the test if the window never becomes active.
    void Activate() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(FavouritesWindowTest, NamesKeptFromBothListsAndTheReportSurviveARestart) {
    Activate();
    auto* candidates = Find<NameList>("列表框1");
    auto* results = Find<NameList>("超级列表框1");
    candidates->AddName(MadeName("张", "浩然"), 86);
    results->AddName(MadeName("张", "子涵"), 80);

    // Ctrl+D on a list row, the list's context menu entry, and the report's.
    candidates->setFocus();
    // Ctrl+D acts on the list's current row, so row 0 is made current before the key is sent.
    candidates->setCurrentIndex(candidates->model()->index(0, 0));
    QTest::keyClick(candidates, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(window.statusBar()->currentMessage(), "已加入收藏：张浩然");
    results->setCurrentIndex(results->model()->index(0, 0));
    // The first action of the list is the context-menu entry; triggering it does what choosing it
    // from the menu would.
    QAction* keep = results->actions().at(0);
    EXPECT_EQ(keep->text(), "加入收藏");
    keep->trigger();
    // The report is built from the second pair of name boxes and the birth boxes; clicking analyse
    // fills the report page that Ctrl+D keeps below.
    Find<QLineEdit>("编辑框_性2")->setText("李");
    Find<QLineEdit>("编辑框_名2")->setText("思远");
    for (auto [box, text] : {std::pair{"编辑框2", "2020"}, {"编辑框3", "2"}, {"编辑框5", "3"}, {"编辑框12", "10"}})
        Find<QLineEdit>(box)->setText(text);
    Find<QPushButton>("按钮_分析")->click();
    // Page 1 holds the report editor, and the key must reach it while it has the focus.
    Find<QTabWidget>("选择夹1")->setCurrentIndex(1);
    Find<QTextEdit>("超级编辑框1")->setFocus();
    QTest::keyClick(Find<QTextEdit>("超级编辑框1"), Qt::Key_D, Qt::ControlModifier);
    // The same name again is kept once.
    Find<QTabWidget>("选择夹1")->setCurrentIndex(0);
    // Back on page 0, row 0 of the candidates is still current, so this Ctrl+D asks for the first
    // name a second time.
    candidates->setFocus();
    QTest::keyClick(candidates, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(window.statusBar()->currentMessage(), "已在收藏中：张浩然");

    // The rows follow the order of adding, and the repeated request left no second row.
    EXPECT_EQ(NamesShown(window), QStringList({"张浩然", "张子涵", "李思远"}));
    // Fresh state and a fresh desktop, so the restarted window must find all three names in the
    // store alone and report nothing while loading it.
    SharedState laterState;
    RecordingDesktop laterDesktop;
    MainWindow restarted(laterState, laterDesktop);
    EXPECT_EQ(NamesShown(restarted), QStringList({"张浩然", "张子涵", "李思远"}));
    EXPECT_TRUE(laterDesktop.messages.empty());
}

TEST_F(FavouritesWindowTest, TableComparesTheScoreGridsAndElementsAndOpensRemovesAndNotes) {
    const NameOrigin made = MadeName("张", "伟", {1990, 1, 1, 5, 0});
    // The score comes straight from the evaluation engine, so the table's Score column is checked
    // against the same number the report gives.
    const int score = BuildEvaluationReport(made).score.score;
    Find<NameList>("列表框1")->AddName(made, score);
    // Emitting the signal keeps row 0 without going through a key or a menu.
    emit Find<NameList>("列表框1")->favouriteRequested(0);
    ASSERT_EQ(Table()->rowCount(), 1);
    // Reads the only row by FavouriteColumn rather than a position, so the checks hold if columns
    // move.
    auto cell = [this](FavouriteColumn column) { return Table()->item(0, static_cast<int>(column))->text(); };
    EXPECT_EQ(cell(FavouriteColumn::Score), QString::number(score));  // the name's one score
    EXPECT_EQ(cell(FavouriteColumn::Person), "22");                   // 張 11 + 偉 11
    EXPECT_EQ(cell(FavouriteColumn::Birth), "1990-01-01 05:00");      // the row's own birth date
    EXPECT_EQ(cell(FavouriteColumn::Origin), "名1字");
    EXPECT_EQ(cell(FavouriteColumn::Elements), "火—土");

    Table()->selectRow(0);
    // Set before the click, so the note the button asks for is this text and lands in the Note
    // column.
    desktop.editedText = "好写好记";
    Find<QPushButton>("按钮_编辑备注")->click();
    EXPECT_EQ(cell(FavouriteColumn::Note), "好写好记");

    // Opening the report copies the row's given name and birth year back into the report boxes and
    // switches to page 1; the report text opens with the same score.
    Find<QPushButton>("按钮_查看报告")->click();
    EXPECT_EQ(Find<QTabWidget>("选择夹1")->currentIndex(), 1);
    EXPECT_EQ(Find<QLineEdit>("编辑框_名2")->text(), "伟");
    EXPECT_EQ(Find<QLineEdit>("编辑框2")->text(), "1990");
    EXPECT_TRUE(
        Find<QTextEdit>("超级编辑框1")->toPlainText().startsWith(QString("名字总分（仅供参考）：%1\n").arg(score)));

    Table()->selectRow(0);
    Find<QPushButton>("按钮_删除收藏")->click();
    EXPECT_EQ(Table()->rowCount(), 0);
}

// A removal asks first; no row is chosen after it, so a Delete pressed again
// removes nothing more.
TEST_F(FavouritesWindowTest, RemovalAsksOnceAndLeavesNoRowForASecondDelete) {
    // AddName returns the row it filled, which the favourite signal then takes.
    for (const char* given : {"伟", "浩然"}) {
        const int row = Find<NameList>("列表框1")->AddName(MadeName("张", given), 80);
        emit Find<NameList>("列表框1")->favouriteRequested(row);
    }
    ASSERT_EQ(Table()->rowCount(), 2);
    Table()->selectRow(0);
    const QString first = Table()->item(0, 0)->text();
    // With confirms false the question is answered no: the table keeps both rows, yet the
    // question, naming the selected row, is still recorded.
    desktop.confirms = false;
    Find<QPushButton>("按钮_删除收藏")->click();
    EXPECT_EQ(Table()->rowCount(), 2);
    ASSERT_EQ(desktop.questions.size(), 1u);
    EXPECT_EQ(desktop.questions[0].second, "确定删除收藏：" + first + "？");

    desktop.confirms = true;
    Table()->selectRow(0);
    // Confirmed this time, so one row goes; the Delete after it finds nothing selected, so it
    // neither removes a row nor asks, leaving two questions in all.
    QTest::keyClick(Table(), Qt::Key_Delete);
    EXPECT_EQ(Table()->rowCount(), 1);
    QTest::keyClick(Table(), Qt::Key_Delete);
    EXPECT_EQ(Table()->rowCount(), 1);
    EXPECT_EQ(desktop.questions.size(), 2u);
}

// A name that sounds exactly like a listed word stands out in red in both
// lists, its tooltip saying why; the favourites show their warnings in red.
TEST_F(FavouritesWindowTest, NamesThatSoundLikeAListedWordAreRedWithTheWarning) {
    // Each list is checked alike: row 0 has a full sound match, row 1 only a weak one, row 2 none.
    const QColor red = ColourOf(kRed);
    for (const char* listName : {"列表框1", "超级列表框1"}) {
        auto* list = Find<NameList>(listName);
        list->AddName(MadeName("吴", "仁耀"), 99);
        list->AddName(MadeName("沈", "金兵"), 90);  // a weak match only
        list->AddName(MadeName("张", "浩然"), 86);
        EXPECT_EQ(RowColour(*list, 0), red) << listName;
        EXPECT_TRUE(RowToolTip(*list, 0).startsWith("谐音提示：吴仁耀 ≈ 无人要（不吉）\n仁："))
            << RowToolTip(*list, 0).toStdString();
        for (int row : {1, 2}) {
            EXPECT_NE(RowColour(*list, row), red) << listName << row;
            EXPECT_FALSE(RowToolTip(*list, row).contains("谐音提示")) << listName << row;
        }
    }
    // Row 0 is made current so the warned name is the one kept; its Warnings cell then carries the
    // same text, also in red.
    Find<NameList>("列表框1")->setCurrentIndex(Find<NameList>("列表框1")->model()->index(0, 0));
    emit Find<NameList>("列表框1")->favouriteRequested(0);
    ASSERT_EQ(Table()->rowCount(), 1);
    QTableWidgetItem* warnings = Table()->item(0, static_cast<int>(FavouriteColumn::Warnings));
    EXPECT_TRUE(warnings->text().startsWith("吴仁耀 ≈ 无人要（不吉）")) << warnings->text().toStdString();
    EXPECT_EQ(warnings->foreground().color(), red);
}

TEST_F(FavouritesWindowTest, AnUnusableStoreIsKeptAsideWithOneMessageAndTheWindowCarriesOn) {
    {
        // The inner block closes the file before the window reads it.
        QFile broken(DefaultFavouritesPath());
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("these are not the favourites you are looking for");
    }
    RecordingDesktop seen;
    SharedState fresh;
    // Building the window finds the store unreadable: it moves the file aside, shows one message
    // whose second line is the new path, and goes on with an empty store.
    MainWindow restarted(fresh, seen);
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_TRUE(seen.messages[0].text.contains("已改名保留"));
    // section('\n', 1, 1) takes the message's second line, the path the old file was moved to; its
    // bytes must be unchanged.
    const QString aside = seen.messages[0].text.section('\n', 1, 1);
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << aside.toStdString();
    EXPECT_EQ(kept.readAll(), "these are not the favourites you are looking for");

    auto* candidates = restarted.findChild<NameList*>("列表框1");
    // The new store takes additions, so the failure left the window working.
    candidates->AddName(MadeName("张", "浩然"), 86);
    emit candidates->favouriteRequested(0);
    EXPECT_EQ(restarted.findChild<QTableWidget*>("表格_收藏")->rowCount(), 1);
}

TEST_F(FavouritesWindowTest, AStoreHeldByAnotherProgramIsShownReadOnlyWithTheReason) {
    auto* candidates = Find<NameList>("列表框1");
    candidates->AddName(MadeName("张", "浩然"), 86);
    emit candidates->favouriteRequested(0);
    const QString path = DefaultFavouritesPath();
    {
        // Another program writes to the file for longer than the window waits.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-writer");
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
        RecordingDesktop seen;
        SharedState fresh;
        // Built while the lock is held: no message is shown, the label gives the read-only reason,
        // viewing a report stays enabled while delete and note are disabled.
        MainWindow restarted(fresh, seen);
        EXPECT_TRUE(seen.messages.empty());
        auto* state = restarted.findChild<QLabel*>("标签_收藏状态");
        EXPECT_EQ(state->text(), "收藏文件只能查看，不能修改：" + path + "（收藏文件正被其他程序使用）");
        auto* table = restarted.findChild<QTableWidget*>("表格_收藏");
        ASSERT_EQ(table->rowCount(), 1);
        table->selectRow(0);
        EXPECT_TRUE(restarted.findChild<QPushButton*>("按钮_查看报告")->isEnabled());
        EXPECT_FALSE(restarted.findChild<QPushButton*>("按钮_删除收藏")->isEnabled());
        EXPECT_FALSE(restarted.findChild<QPushButton*>("按钮_编辑备注")->isEnabled());

        auto* list = restarted.findChild<NameList*>("列表框1");
        list->AddName(MadeName("张", "子涵"), 80);
        // Keeping a name while the store is locked shows one message naming the path and the
        // reason.
        emit list->favouriteRequested(0);
        ASSERT_EQ(seen.messages.size(), 1u);
        EXPECT_EQ(seen.messages[0].text, "没有加入收藏：" + path + "（收藏文件正被其他程序使用）");
        // The lock is released here, and removeDatabase comes only after the block, once `other`
        // is gone, so Qt finds no QSqlDatabase still using that connection.
        QSqlQuery(other).exec("ROLLBACK");
    }
    QSqlDatabase::removeDatabase("other-writer");
}

TEST_F(FavouritesWindowTest, TheFavouritesCsvRoundTripsThroughACsvReader) {
    auto* candidates = Find<NameList>("列表框1");
    candidates->AddName(MadeName("张", "浩然"), 86);
    candidates->AddName(MadeName("张", "子涵"), 80);
    emit candidates->favouriteRequested(0);
    emit candidates->favouriteRequested(1);
    Table()->selectRow(0);
    // The note holds a quote, a comma and a line break, each of which CSV must quote or escape.
    desktop.editedText = "奶奶说：\"大气, 好听\"\n再想想";
    Find<QPushButton>("按钮_编辑备注")->click();

    QTemporaryDir folder;
    // The path the save dialog returns, inside a temporary folder removed with the test.
    desktop.saveAs = folder.filePath("收藏.csv");
    Find<QPushButton>("按钮_导出收藏")->click();
    const auto read = ReadCsv(desktop.saveAs);
    // Three records: the header and the two rows.
    ASSERT_EQ(read.size(), 3u);
    std::vector<std::vector<std::string>> shown;
    // Row -1 reads the header items, so `shown` is laid out the way the CSV reader returns the
    // file, and the two must match cell for cell.
    for (int row = -1; row < Table()->rowCount(); ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < Table()->columnCount(); ++column)
            cells.push_back(
                (row < 0 ? Table()->horizontalHeaderItem(column) : Table()->item(row, column))->text().toStdString());
        shown.push_back(cells);
    }
    EXPECT_EQ(read, shown);
}

}  // namespace
}  // namespace velorin::ui
