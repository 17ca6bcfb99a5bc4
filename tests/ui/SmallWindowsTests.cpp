/*
 * Opens the small windows for star signs, character elements and birth charts on their own, finds
 * controls by object name and clicks their buttons. It then checks labels, text blocks, colours
 * and the wrong-input property that marks a box. The last test opens the birth chart from the main
 * window harness instead. There the recording desktop's whileModal hook reads the dialog during
 * RunModal, which never blocks. It also writes a small GBK library file into a temporary folder
 * before the run.
 */
#include "ui/SmallWindows.h"

#include <gtest/gtest.h>
#include <array>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>

#include "MainWindowHarness.h"
#include "evaluation/BirthChartLines.h"
#include "text/GbkCodec.h"
#include "ui/FormControls.h"

namespace velorin::ui {
namespace {

template <class Control>
Control* Find(QDialog& window, const char* name) {
    // A missing control is recorded as a failure, named by the streamed name, but the test goes on
    // with nullptr.
    auto* control = window.findChild<Control*>(QString::fromUtf8(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

TEST(StarSignWindow, OpensOnTheFirstOfJanuaryAndLooksTheDayUp) {
    auto window = CreateStarSignWindow(nullptr);
    EXPECT_EQ(window->windowTitle(), "星座查询");
    auto* month = Find<QComboBox>(*window, "组合框1");
    auto* day = Find<QComboBox>(*window, "组合框2");
    auto* result = Find<QLabel>(*window, "标签1");
    // Both boxes start at 1, and the result label stays empty until the button is clicked.
    EXPECT_EQ(month->count(), 12);
    EXPECT_EQ(day->count(), 31);
    EXPECT_EQ(month->currentText(), "1");
    EXPECT_EQ(day->currentText(), "1");
    EXPECT_EQ(result->text(), "");

    Find<QPushButton>(*window, "按钮1")->click();
    EXPECT_EQ(result->text(),
              "1月1日\n摩羯座\n耐心\n\n12月22日～1月20日 主宰行星：土星 属性：地相星座\n\n"
              "是一个：喜欢从容不迫、深思熟虑的人");

    month->setCurrentText("4");
    day->setCurrentText("20");
    Find<QPushButton>(*window, "按钮1")->click();
    EXPECT_TRUE(result->text().startsWith("4月20日\n白羊座\n"));

    // The day box offers 31 days for every month.
    month->setCurrentText("2");
    day->setCurrentText("30");
    Find<QPushButton>(*window, "按钮1")->click();
    EXPECT_EQ(result->text(), "2月没有30日");
    EXPECT_TRUE(day->property(kWrongInputProperty).toBool());
}

TEST(ElementQueryWindow, ShowsTheElementOfEachCharacterTyped) {
    auto window = CreateElementQueryWindow(nullptr);
    EXPECT_EQ(window->windowTitle(), "汉字五行查询");
    auto* typed = Find<QLineEdit>(*window, "编辑框1");
    auto* element = Find<QLabel>(*window, "标签4");
    // Before any query the label already shows 木.
    EXPECT_EQ(element->text(), "木");

    struct Case {
        const char* typed;
        const char* element;
    };
    // The traditional 張 gives the same as 张, spaces around the text are ignored, and several
    // characters give their elements in order, joined by "、".
    for (const Case& c :
         {Case{"张", "火"}, Case{"杨", "木"}, Case{"張", "火"}, Case{" 张 ", "火"}, Case{"张杨", "火、木"}}) {
        typed->setText(QString::fromUtf8(c.typed));
        Find<QPushButton>(*window, "按钮1")->click();
        EXPECT_EQ(element->text(), QString::fromUtf8(c.element)) << c.typed;
        EXPECT_FALSE(typed->property(kWrongInputProperty).toBool()) << c.typed;
    }
    // What is not a character of the tables is named, and its box marked.
    for (const Case& c : {Case{"", "请输入要查询的汉字"}, Case{"abc", "“a”不是字表中的汉字"},
                          Case{"张A杨", "“A”不是字表中的汉字"}, Case{"\U0001F600", "“\U0001F600”不是字表中的汉字"}}) {
        typed->setText(QString::fromUtf8(c.typed));
        Find<QPushButton>(*window, "按钮1")->click();
        EXPECT_EQ(element->text(), QString::fromUtf8(c.element)) << c.typed;
        EXPECT_TRUE(typed->property(kWrongInputProperty).toBool()) << c.typed;
    }
}

// One string per text block in order. A QTextDocument always has at least one block, so an empty
// box gives one empty string, and text ending in a line break gives a trailing empty one.
std::vector<std::string> BlocksOf(const QTextEdit& box) {
    std::vector<std::string> blocks;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        blocks.push_back(block.text().toStdString());
    }
    return blocks;
}

// A date the calendar has no chart for is said in red, and the window's own
// boxes chart any other moment.
TEST(BirthChartWindow, SaysWhatIsWrongWithADateAndChartsTheMomentTypedIntoIt) {
    // Month 13 has no chart: the window opens with kBirthDateMessage in red and then an empty
    // block. The year box is marked, and the pillar table has no items.
    auto window = CreateBirthChartWindow(nullptr, {"2016", "13", "5", "5", "0"});
    EXPECT_EQ(window->windowTitle(), "生辰八字");
    auto* box = Find<QTextEdit>(*window, "生辰八字超级编辑框");
    EXPECT_EQ(BlocksOf(*box), (std::vector<std::string>{std::string(kBirthDateMessage), ""}));
    EXPECT_EQ(box->document()->begin().begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(Find<QLineEdit>(*window, "编辑框_八字年")->property(kWrongInputProperty).toBool());
    EXPECT_EQ(Find<QTableWidget>(*window, "表格_四柱")->item(0, 0), nullptr);

    Find<QLineEdit>(*window, "编辑框_八字年")->setText("1990");
    Find<QLineEdit>(*window, "编辑框_八字月")->setText("1");
    Find<QLineEdit>(*window, "编辑框_八字日")->setText("1");
    Find<QLineEdit>(*window, "编辑框_八字时")->setText("12");
    Find<QPushButton>(*window, "按钮_排盘")->click();
    const std::vector<std::string> blocks = BlocksOf(*box);
    // Stops the test before blocks[2] is read when fewer than three blocks exist.
    ASSERT_GE(blocks.size(), 3u);
    EXPECT_EQ(blocks[0], "出生时间：1990年1月1日12时");
    EXPECT_EQ(blocks[2], "四柱：己巳年 丙子月 丙寅日 甲午时");
    // Each block up to the first empty one starts in blue, not the error's red.
    for (QTextBlock block = box->document()->begin(); block.isValid() && !block.text().isEmpty();
         block = block.next()) {
        EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(), QColor(0, 0, 255));
    }
    EXPECT_EQ(Find<QTableWidget>(*window, "表格_四柱")->item(0, 0)->text(), "己土");
}

TEST(BirthChartWindow, ShowsTheChartOfTheMomentItIsGivenUnderThatMoment) {
    const BirthDate date{1990, 1, 1, 12, 30};
    // TextsOf turns the date into the box texts, so the window shows 12:30 without a click.
    auto window = CreateBirthChartWindow(nullptr, TextsOf(date));
    BirthChartLines chart = BirthChartLinesOf(MomentOf(date));
    std::vector<std::string> blocks = BlocksOf(*Find<QTextEdit>(*window, "生辰八字超级编辑框"));
    ASSERT_EQ(blocks.size(), 16u);
    EXPECT_EQ(blocks[0], "出生时间：1990年1月1日12时30分");
    EXPECT_EQ(blocks[1], "属相：蛇");
    EXPECT_EQ(blocks[2], "四柱：己巳年 丙子月 丙寅日 甲午时");
    EXPECT_EQ(blocks[6] + "\r\n", chart.dayMasterLines[0]);
    EXPECT_EQ(blocks[6].rfind("日主：丙火（", 0), 0u);
    // The two trailing spaces are part of the line.
    EXPECT_EQ(blocks[11], "五行缺：金  ");
    EXPECT_EQ(blocks[12] + "\r\n", chart.balanceLines[3]);
    EXPECT_EQ(blocks[12].rfind("喜用神：", 0), 0u);
    EXPECT_EQ(blocks[14], "按扶抑法简算，未论调候与格局");

    // The pillars as a table: stem, branch, hidden stems, ten god and nayin of each.
    auto* table = Find<QTableWidget>(*window, "表格_四柱");
    ASSERT_EQ(table->rowCount(), 5);
    ASSERT_EQ(table->columnCount(), 4);
    // Column 2 is checked against the day stem 丙 and column 0 against the year pillar 己巳, matching
    // block 2.
    const char* dayColumn[] = {"丙火", "寅木", "甲 丙 戊", "日主", "炉中火"};
    const char* yearColumn[] = {"己土", "巳火", "丙 庚 戊", "伤官", "大林木"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(table->item(row, 2)->text().toStdString(), dayColumn[row]);
        EXPECT_EQ(table->item(row, 0)->text().toStdString(), yearColumn[row]);
    }
    // Column 3 holds 甲, the stem of the hour pillar 甲午 in block 2.
    EXPECT_EQ(table->item(3, 3)->text().toStdString(), "偏印");  // 甲 to 丙
}

// The window charts the moment in the date boxes of the page it is opened
// from, right after a run too, and whichever moment the boxes hold.
TEST(BirthChartWindow, ChartsTheDateBoxesOfThePageItIsOpenedFrom) {
    MainWindowHarness harness;
    QTemporaryDir folder;
    // The library folders point only at the temporary folder, which holds one GBK file with one
    // CRLF-ended line.
    harness.state.libraryFolders = {folder.path().toStdString()};
    QFile library(folder.filePath("zm.fne"));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.write(QByteArray::fromStdString(text::Utf8ToGbk("浩\r\n").text));
    library.close();
    harness.Find<QComboBox>("组合框_个数")->setCurrentText("1");
    auto setDate = [&harness](std::array<const char*, 4> boxes, std::array<const char*, 4> values) {
        for (std::size_t i = 0; i < boxes.size(); ++i) harness.Find<QLineEdit>(boxes[i])->setText(values[i]);
    };
    // The two sets of boxes get different moments, 1990 hour 12 and 2020-02-03 hour 4, so each
    // opening shows which set was read.
    setDate({"编辑框7", "编辑框8", "编辑框9", "编辑框11"}, {"1990", "1", "1", "12"});
    setDate({"编辑框2", "编辑框3", "编辑框5", "编辑框12"}, {"2020", "2", "3", "4"});
    std::vector<std::vector<std::string>> shown;
    // RunModal calls this hook, so shown gets one block list for each opening.
    harness.desktop.whileModal = [&shown](QDialog& dialog) {
        shown.push_back(BlocksOf(*Find<QTextEdit>(dialog, "生辰八字超级编辑框")));
    };
    // The chart opens from the toolbar's seventh action, index 6.
    auto openChart = [&harness] { harness.Find<QToolBar>("工具条1")->actions().at(6)->trigger(); };

    harness.Find<QPushButton>("按钮1")->click();
    openChart();  // right after the run, never opened before
    // Changed without another run, so the second opening must show 1991.
    setDate({"编辑框7", "编辑框8", "编辑框9", "编辑框11"}, {"1991", "2", "3", "5"});
    openChart();  // the boxes as they are now, without a run
    // After the switch to tab 1, the chart reads that page's boxes and shows the 2020 moment.
    harness.Find<QTabWidget>("选择夹1")->setCurrentIndex(1);
    openChart();  // from the evaluation page, its own boxes
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0][0], "出生时间：1990年1月1日12时");
    EXPECT_EQ(shown[0][2], "四柱：己巳年 丙子月 丙寅日 甲午时");
    EXPECT_EQ(shown[1][0], "出生时间：1991年2月3日5时");
    EXPECT_EQ(shown[2][0], "出生时间：2020年2月3日4时");
}

}  // namespace
}  // namespace velorin::ui
