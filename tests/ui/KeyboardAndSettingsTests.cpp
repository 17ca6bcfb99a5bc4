/*
 * Drives a shown main window with QTest key and mouse input and checks what reaches its pages,
 * lists, report and the recording desktop. KeyboardTest joins gtest's fixture to
 * MainWindowHarness, so each test gets a new window built after FreshUserData has cleared the
 * settings. SetUp shows and activates that window before any key is sent. The WindowSettings tests
 * fill one window, close it, and build a second to see what it remembered, or seed the former
 * settings file first. The WindowSize tests check the smallest layout, and one reruns the other in
 * a child process under QT_SCALE_FACTOR=1.5.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "MainWindowHarness.h"
#include "OutsideTools.h"
#include "ui/NameList.h"

namespace velorin::ui {
namespace {

class KeyboardTest : public ::testing::Test, public MainWindowHarness {
protected:
    // Focus checks such as QApplication::focusWidget and window-level Ctrl shortcuts depend on an
    // active window, so the test waits for activation and stops if it never comes.
    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QTabWidget* Pages() { return Find<QTabWidget>("选择夹1"); }
    // Reads the report as plain text, so checks can look for a line such as 姓名：张伟 without its
    // formatting.
    QString Report() { return Find<QTextEdit>("超级编辑框1")->toPlainText(); }
};

TEST_F(KeyboardTest, EnterStartsARunAnalysesAndOpensARowsReport) {
    // A run with no surname stops at once with its message: Enter reached it.
    auto* surname = Find<QLineEdit>("编辑框_姓");
    surname->clear();
    QTest::keyClick(surname, Qt::Key_Return);
    // ASSERT rather than EXPECT: if Return started nothing, the Enter checks that follow would
    // prove nothing.
    ASSERT_EQ(desktop.messages.size(), 1u);

    auto* given = Find<QLineEdit>("编辑框_名2");
    Find<QLineEdit>("编辑框_性2")->setText("张");
    given->setText("伟");
    // Each pair is an object name and the text typed into that box before Enter is pressed.
    for (auto [box, text] : {std::pair{"编辑框2", "1990"}, {"编辑框3", "1"}, {"编辑框5", "1"}, {"编辑框12", "5"}})
        Find<QLineEdit>(box)->setText(text);
    // Key_Enter is the keypad key, while Key_Return was used above, so both keys are shown to
    // start a run.
    QTest::keyClick(given, Qt::Key_Enter);
    EXPECT_TRUE(Report().contains("姓名：张伟"));

    auto* candidates = Find<NameList>("列表框1");
    candidates->AddName(MadeName("张", "浩然"), 86);
    candidates->setFocus();
    // Setting the current index as well as the focus gives Return a row to act on; row 0 is the
    // name just added.
    candidates->setCurrentIndex(candidates->model()->index(0, 0));
    // Page 0 is shown first, so a move to page 1 afterwards can only come from Return on the row.
    Pages()->setCurrentIndex(0);
    QTest::keyClick(candidates, Qt::Key_Return);
    EXPECT_TRUE(Report().contains("姓名：张浩然"));
    EXPECT_EQ(Pages()->currentIndex(), 1);
    // The report has the focus, so that its keys work at once.
    EXPECT_EQ(QApplication::focusWidget(), Find<QTextEdit>("超级编辑框1"));
}

TEST_F(KeyboardTest, TabLeavesAListAndReachesTheToolbar) {
    auto* results = Find<NameList>("超级列表框1");
    // Fifty identical rows; after Tab the current row must still be 0, showing that Tab moved
    // focus out of the list instead of moving within it.
    for (int row = 0; row < 50; ++row) results->AddName(MadeName("张", "伟"), 70);
    results->setFocus();
    results->setCurrentIndex(results->model()->index(0, 0));
    QTest::keyClick(results, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), results);
    EXPECT_EQ(results->CurrentRow(), 0);

    auto* toolbar = Find<QToolBar>("工具条1");
    for (QAction* button : toolbar->actions()) {
        if (button->isSeparator()) continue;
        QWidget* widget = toolbar->widgetForAction(button);
        // Separators are skipped; every other action's widget must accept Tab focus, and a failure
        // names the button by its text.
        EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus) << button->text().toStdString();
    }
}

TEST_F(KeyboardTest, CtrlOneToNineChooseTheToolbarButtonsAndTheirTooltipsSaySo) {
    auto* toolbar = Find<QToolBar>("工具条1");
    // ASSERT guards the at() calls below, which would run out of range with fewer than nine
    // actions.
    ASSERT_GE(toolbar->actions().size(), 9);
    for (int index = 0; index < 9; ++index)
        EXPECT_TRUE(toolbar->actions().at(index)->toolTip().endsWith(QString("(Ctrl+%1)").arg(index + 1))) << index;
    struct Case {
        Qt::Key key;
        int page;
    } cases[] = {{Qt::Key_2, 1}, {Qt::Key_9, 5}, {Qt::Key_3, 2}, {Qt::Key_1, 0}};
    for (const Case& c : cases) {
        QTest::keyClick(&window, c.key, Qt::ControlModifier);
        EXPECT_EQ(Pages()->currentIndex(), c.page) << c.key;
    }
    // Confirms that page 5, reached by Ctrl+9, is the 收藏 tab.
    EXPECT_EQ(Pages()->tabText(5), "收藏");
}

TEST_F(KeyboardTest, AHeaderClickSortsAListByScoreAndAnotherBringsBackTheRunOrder) {
    auto* results = Find<NameList>("超级列表框1");
    for (auto [given, score] : {std::pair{"一", 60}, {"二", 90}, {"三", 75}, {"四", 90}})
        results->AddName(MadeName("张", given), score);
    // Clicks ten pixels from the header's left edge, inside the first column, at half its height.
    auto clickHeader = [results] {
        QHeaderView* header = results->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    };
    clickHeader();
    // The first click sorts by score, highest first; the two scores of 90 keep the order they were
    // added in, so 张二 comes before 张四.
    EXPECT_EQ(results->Captions(), QStringList({"张二[90分]", "张四[90分]", "张三[75分]", "张一[60分]"}));
    clickHeader();
    // The second click does not reverse the sort but restores the order the rows were added in.
    EXPECT_EQ(results->Captions(), QStringList({"张一[60分]", "张二[90分]", "张三[75分]", "张四[90分]"}));
}

TEST_F(KeyboardTest, BothListsExportAsCsvThatACsvReaderReadsBack) {
    auto* candidates = Find<NameList>("列表框1");
    candidates->AddName(MadeName("张", "浩然"), 86);
    candidates->AddName(MadeName("欧阳", "子涵"), 100);
    QTemporaryDir folder;
    // saveAs is the path the export writes to, and the file there is read back below.
    desktop.saveAs = folder.filePath("候选.csv");
    // The list's signal is emitted directly rather than through a click on a control.
    emit candidates->exportRequested();
    EXPECT_EQ(ReadCsv(desktop.saveAs),
              (std::vector<std::vector<std::string>>{{"姓名", "分数"}, {"张浩然", "86"}, {"欧阳子涵", "100"}}));
    QFile file(desktop.saveAs);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened again as raw bytes, so its first bytes are checked exactly as written,
    // apart from any CSV parsing.
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF"));
}

TEST_F(KeyboardTest, QtsOwnTextsReadInChinese) {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), "确定");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "取消");
    // createStandardContextMenu hands ownership of the menu to the caller, so unique_ptr deletes
    // it.
    std::unique_ptr<QMenu> menu(Find<QLineEdit>("编辑框_姓")->createStandardContextMenu());
    QStringList entries;
    // Cuts each entry at the tab and at any parenthesis, e.g. 复制(&C)\tCtrl+C becomes 复制.
    for (QAction* entry : menu->actions()) entries << entry->text().section('\t', 0, 0).section('(', 0, 0);
    EXPECT_TRUE(entries.contains("复制")) << entries.join(' ').toStdString();
    EXPECT_TRUE(entries.contains("全选")) << entries.join(' ').toStdString();
}

TEST_F(KeyboardTest, SmallWindowsWriteInTheMainWindowsFont) {
    QFont seen;
    // The hook receives each dialog the desktop runs modally, and copies out its font while the
    // dialog is open.
    desktop.whileModal = [&seen](QDialog& dialog) { seen = dialog.font(); };
    // Actions 4 to 6 are the toolbar's window buttons. seen is reset for each one, so a button
    // that opened no dialog leaves a default font and fails.
    for (int button : {4, 5, 6}) {
        seen = QFont();
        Find<QToolBar>("工具条1")->actions().at(button)->trigger();
        EXPECT_EQ(seen, window.font()) << button;
    }
}

TEST_F(KeyboardTest, ASideButtonWhoseBrowserDoesNotOpenShowsTheAddress) {
    // With browserOpens false the page does not open, and the window must answer with exactly one
    // message that holds the address.
    desktop.browserOpens = false;
    Find<QToolButton>("超级按钮1")->click();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_TRUE(desktop.messages[0].text.contains("https://www.zdic.net/"));
}

// 关于 is reached by Tab like the other buttons, opens its window on Space
// and leaves the page and the pressed button as they were.
TEST_F(KeyboardTest, TheAboutButtonOpensItsWindowFromTheKeyboard) {
    auto* toolbar = Find<QToolBar>("工具条1");
    // Found by object name rather than by index, since it stands after the separator.
    auto* about = toolbar->findChild<QAction*>("按钮_关于");
    ASSERT_NE(about, nullptr);
    // Page 2 is chosen beforehand, so any page change caused by the button would show.
    Pages()->setCurrentIndex(2);
    QWidget* button = toolbar->widgetForAction(about);
    // TabFocusReason gives the button focus in the same way as reaching it by Tab.
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(desktop.dialogTitles, std::vector<QString>{"关于 Velorin"});
    EXPECT_EQ(Pages()->currentIndex(), 2);
}

TEST(WindowSettings, InputsGeometryAndPageAreRememberedFromOneStartToTheNext) {
    struct Edit {
        const char* name;
        QString text;
    } edits[] = {{"编辑框_姓", "欧阳"}, {"编辑框_固定字", "德"}, {"编辑框7", "2020"},
                 {"编辑框8", "2"},      {"编辑框9", "29"},       {"编辑框11", "23"},
                 {"编辑框10", "59"},    {"编辑框2", "2019"},     {"编辑框13", "30"}};
    struct Combo {
        const char* name;
        QString text;
    } combos[] = {{"组合框_性别", "女"},
                  {"组合框_个数", "3"},
                  {"组合框_第几个字", "2"},
                  {"组合框_名字来源", "典籍名句"},
                  {"组合框_典籍", "楚辞"}};
    {
        // The first window lives in its own scope, so it is closed and destroyed before the second
        // one is built.
        MainWindowHarness first;
        for (const Edit& edit : edits) first.Find<QLineEdit>(edit.name)->setText(edit.text);
        for (const Combo& combo : combos) first.Find<QComboBox>(combo.name)->setCurrentText(combo.text);
        first.Find<QCheckBox>("选择框1")->setChecked(true);
        first.Find<QCheckBox>("选择框_候选")->setChecked(false);
        first.Find<QCheckBox>("选择框_出处")->setChecked(true);
        first.Find<QCheckBox>("选择框_避讳")->setChecked(true);
        first.Find<QCheckBox>("选择框_喜用")->setChecked(true);
        first.Find<QSpinBox>("编辑框1")->setValue(80);
        // Action 8 shows page 5, which is checked below both as the stored page and as the pressed
        // button.
        first.Find<QToolBar>("工具条1")->actions().at(8)->trigger();
        first.window.resize(800, 600);
        first.window.close();
    }
    // Built without the harness, so no FreshUserData clears what the first window left behind.
    SharedState state;
    RecordingDesktop desktop;
    MainWindow second(state, desktop);
    for (const Edit& edit : edits) EXPECT_EQ(second.findChild<QLineEdit*>(edit.name)->text(), edit.text) << edit.name;
    for (const Combo& combo : combos)
        EXPECT_EQ(second.findChild<QComboBox*>(combo.name)->currentText(), combo.text) << combo.name;
    EXPECT_TRUE(second.findChild<QCheckBox*>("选择框1")->isChecked());
    EXPECT_FALSE(second.findChild<QCheckBox*>("选择框_候选")->isChecked());
    EXPECT_TRUE(second.findChild<QCheckBox*>("选择框_出处")->isChecked());
    EXPECT_TRUE(second.findChild<QCheckBox*>("选择框_避讳")->isChecked());
    EXPECT_TRUE(second.findChild<QCheckBox*>("选择框_喜用")->isChecked());
    EXPECT_EQ(second.findChild<QSpinBox*>("编辑框1")->value(), 80);
    EXPECT_TRUE(QFile::exists(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                  .filePath("velorin/velorin.conf")));
    EXPECT_EQ(second.findChild<QTabWidget*>("选择夹1")->currentIndex(), 5);
    EXPECT_TRUE(second.findChild<QToolBar*>("工具条1")->actions().at(8)->isChecked());
    EXPECT_EQ(second.size(), QSize(800, 600));
    // Kept in the program's own folder, not in one Qt names for a program without an organisation.
    EXPECT_EQ(WindowSettingsPath(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/velorin/velorin.conf");
    EXPECT_TRUE(QFile::exists(WindowSettingsPath()));
}

// What an earlier version kept in Qt's "Unknown Organization" file is not lost.
TEST(WindowSettings, TakesOverTheSettingsOfTheFormerFile) {
    FreshUserData fresh;
    const QString former = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                               .filePath("Unknown Organization/velorin.conf");
    {
        // The scope ends before the window is built, so QSettings writes the values to disk in its
        // destructor.
        QSettings old(former, QSettings::IniFormat);
        old.setValue("edits/编辑框_姓", "欧阳");
        // The spin box value is stored as the string 85 and must still come back as the number 85.
        old.setValue("edits/编辑框1", "85");
        old.setValue("checks/选择框_候选", false);
    }
    SharedState state;
    RecordingDesktop desktop;
    MainWindow window(state, desktop);
    EXPECT_EQ(window.findChild<QLineEdit*>("编辑框_姓")->text(), "欧阳");
    EXPECT_EQ(window.findChild<QSpinBox*>("编辑框1")->value(), 85);
    EXPECT_FALSE(window.findChild<QCheckBox*>("选择框_候选")->isChecked());
    // Removes the former file, so that later tests in the same environment are not seeded by it.
    QFile::remove(former);
}

// The window fits a 1366 × 768 screen at 125 %; what it holds grows with it.
// The same test runs again under QT_SCALE_FACTOR=1.5 (below).
TEST(WindowSize, SmallestWindowIsAtMost720By520AndTheListsAndReportStretch) {
    MainWindowHarness harness;
    MainWindow& window = harness.window;
    window.show();
    // resize clamps to the minimum size, so asking for 1 × 1 gives the smallest layout.
    window.resize(1, 1);
    // Layouts are applied on the event loop, so sizes are read only after events are processed.
    QApplication::processEvents();
    EXPECT_LE(window.width(), 720);
    EXPECT_LE(window.height(), 520);
    const QSize results = harness.Find<NameList>("超级列表框1")->size();
    const QSize report = harness.Find<QTextEdit>("超级编辑框1")->size();
    window.resize(1200, 900);
    QApplication::processEvents();
    EXPECT_GT(harness.Find<NameList>("超级列表框1")->width(), results.width());
    EXPECT_GT(harness.Find<NameList>("超级列表框1")->height(), results.height());
    // The report lies on page 1, so that page is shown before its height is compared.
    harness.Find<QTabWidget>("选择夹1")->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_GT(harness.Find<QTextEdit>("超级编辑框1")->height(), report.height());
    // Everything the page holds stays inside the window.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        EXPECT_TRUE(window.rect().contains(QRect(control->mapTo(&window, QPoint()), control->size())))
            << control->objectName().toStdString();
    }
    // Only in the child process: the grabbed pixmap's ratio, e.g. 1.5, confirms the window really
    // ran scaled.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_DOUBLE_EQ(window.grab().devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
}

TEST(WindowSize, HoldsAtOneAndAHalfTimesScaling) {
    // The child process has QT_SCALE_FACTOR set, so skipping there keeps it from starting a child
    // of its own.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) GTEST_SKIP() << "already scaled";
    QProcess scaled;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", "1.5");
    scaled.setProcessEnvironment(environment);
    // Reruns this same binary, with a filter that selects the size test alone.
    scaled.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=WindowSize.SmallestWindowIsAtMost720By520AndTheListsAndReportStretch"});
    // Waits up to 120000 ms, two minutes; a timeout fails the test at once.
    ASSERT_TRUE(scaled.waitForFinished(120000));
    const QString output = QString::fromUtf8(scaled.readAllStandardOutput());
    EXPECT_EQ(scaled.exitCode(), 0) << output.toStdString();
    // An exit code of 0 alone could also mean that no test matched the filter, so the output must
    // also report one passed test.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
}  // namespace velorin::ui
