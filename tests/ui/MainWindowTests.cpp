/*
 * Checks the main window's starting state and the effect of its toolbar, copy, clear and side
 * buttons. MainWindowTest adds to MainWindowHarness shortcuts for the toolbar actions, the tab
 * pages and the two name lists. Each test gets a new window with cleared settings and a recording
 * desktop, whose recorded dialog titles, messages and opened pages stand in for what the screen
 * would show. Two free helpers look for controls on the naming page's scroll area that lie out of
 * view, and for toolbar buttons that are hidden. The last test calls printout::SongSubstitutes
 * directly, with no window.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "MainWindowHarness.h"
#include "printout/SongFont.h"
#include "ui/NameList.h"

namespace velorin::ui {
namespace {

class MainWindowTest : public ::testing::Test, public MainWindowHarness {
protected:
    // The index counts the separator too, so index 9 is the separator and index 10 is 关于.
    QAction* ToolbarButton(int index) { return Find<QToolBar>("工具条1")->actions().at(index); }
    QTabWidget* Pages() { return Find<QTabWidget>("选择夹1"); }
    NameList* Candidates() { return Find<NameList>("列表框1"); }
    NameList* Results() { return Find<NameList>("超级列表框1"); }
};

TEST_F(MainWindowTest, StartsOnTheNamingPageReadyToRun) {
    EXPECT_EQ(window.windowTitle(), "Velorin v27.0");
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(Pages()->currentIndex(), 0);
    const QStringList captions = {"宝宝取名", "姓名评测", "81数理", "三才表", "使用帮助", "收藏"};
    ASSERT_EQ(Pages()->count(), captions.size());
    for (int page = 0; page < Pages()->count(); ++page) EXPECT_EQ(Pages()->tabText(page), captions[page]);

    // The nine page and window buttons, then 关于 apart behind a separator.
    const QStringList toolbarCaptions = {"宝宝取名", "姓名评测", "81数理表", "三才表", "汉字五行",
                                         "星座查询", "生辰八字", "使用帮助", "收藏",    "", "关于"};
    // Eleven entries: nine buttons, the separator, whose caption is empty, and 关于.
    ASSERT_EQ(Find<QToolBar>("工具条1")->actions().size(), toolbarCaptions.size());
    for (int index = 0; index < toolbarCaptions.size(); ++index) {
        EXPECT_EQ(ToolbarButton(index)->text(), toolbarCaptions[index]);
        // An empty caption marks the separator, which is then skipped for the icon and
        // checked-state checks.
        EXPECT_EQ(ToolbarButton(index)->isSeparator(), toolbarCaptions[index].isEmpty()) << index;
        if (ToolbarButton(index)->isSeparator()) continue;
        EXPECT_FALSE(ToolbarButton(index)->icon().isNull()) << index;
        // Only button 0 starts checked, which matches page 0 being shown.
        EXPECT_EQ(ToolbarButton(index)->isChecked(), index == 0) << index;
    }
    EXPECT_TRUE(Find<QPushButton>("按钮1")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("按钮2")->isEnabled());
}

TEST_F(MainWindowTest, InputsStartWithTheirDefaults) {
    struct Case {
        const char* name;
        QString text;
    };
    // Each case is an object name and its starting text; an empty string means the box starts
    // blank.
    const Case edits[] = {{"编辑框_姓", "张"}, {"编辑框_固定字", ""}, {"编辑框7", "2016"}, {"编辑框8", "5"},
                          {"编辑框9", "5"},    {"编辑框11", "5"},     {"编辑框10", "0"},   {"编辑框_性2", ""},
                          {"编辑框_名2", ""},  {"编辑框2", ""},       {"编辑框13", ""}};
    for (const Case& edit : edits) EXPECT_EQ(Find<QLineEdit>(edit.name)->text(), edit.text) << edit.name;

    const Case combos[] = {{"组合框_性别", "男"},
                           {"组合框_个数", "2"},
                           {"组合框_第几个字", "1"},
                           {"组合框1", "出生日期"},
                           {"组合框_性别2", "男"}};
    for (const Case& combo : combos) EXPECT_EQ(Find<QComboBox>(combo.name)->currentText(), combo.text) << combo.name;
    // 组合框_个数 offers three choices, with 2 as the current one.
    EXPECT_EQ(Find<QComboBox>("组合框_个数")->count(), 3);

    EXPECT_EQ(Find<QSpinBox>("编辑框1")->value(), 75);
    EXPECT_FALSE(Find<QCheckBox>("选择框1")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("选择框_候选")->isChecked());
    EXPECT_EQ(Find<QPushButton>("按钮_分析")->text(), "开始分析");
}

TEST_F(MainWindowTest, NumberTableListHoldsTheEightyOneRows) {
    auto* list = Find<QTreeWidget>("超级列表框81");
    ASSERT_EQ(list->topLevelItemCount(), 81);
    const QStringList titles = {"数理", "吉凶", "基业", "家庭", "健康", "含义"};
    // The expected pixel widths of the six columns, in header order.
    const int widths[] = {80, 70, 150, 150, 150, 250};
    ASSERT_EQ(list->columnCount(), 6);
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(list->headerItem()->text(column), titles[column]);
        EXPECT_EQ(list->columnWidth(column), widths[column]);
    }
    struct Case {
        int item;
        QString title, grade;
    };
    // Checks the first, second and last rows. An item's index is one less than its number, so item
    // 80 is 第81数理.
    for (const Case& row : {Case{0, "第1数理", "吉"}, Case{1, "第2数理", "凶"}, Case{80, "第81数理", "吉"}}) {
        EXPECT_EQ(list->topLevelItem(row.item)->text(0), row.title);
        EXPECT_EQ(list->topLevelItem(row.item)->text(1), row.grade);
    }
    EXPECT_TRUE(list->topLevelItem(0)->text(5).startsWith("万事万物的基本数。"));
}

TEST_F(MainWindowTest, ReferencePagesShowTheirTexts) {
    // Only the beginnings are compared, with lines separated by \n.
    EXPECT_TRUE(Find<QPlainTextEdit>("编辑框6")->toPlainText().startsWith("一 一 一\n木 木 木\n二 二 二\n"));
    EXPECT_TRUE(Find<QPlainTextEdit>("编辑框4")->toPlainText().startsWith("问：我都生成名字好久了"));
}

TEST_F(MainWindowTest, ToolbarButtonsShowPagesOrOpenWindows) {
    struct Case {
        int button;
        int page;  // the page shown afterwards
        QString window;
    };
    // Each window button is clicked right after button 0, so page 0 staying shown proves that it
    // left the page alone.
    const Case cases[] = {
        {2, 2, {}},
        {3, 3, {}},
        {7, 4, {}},
        {0, 0, {}},
        // Window buttons leave the page as it was.
        {4, 0, "汉字五行查询"},
        {5, 0, "星座查询"},
        {6, 0, "生辰八字"},
        {1, 1, {}},
    };
    for (const Case& click : cases) {
        desktop.dialogTitles.clear();
        ToolbarButton(click.button)->trigger();
        EXPECT_EQ(Pages()->currentIndex(), click.page) << click.button;
        EXPECT_EQ(desktop.dialogTitles, click.window.isEmpty() ? std::vector<QString>{} : std::vector{click.window})
            << click.button;
        // Only the first eight actions are checked. Exactly the clicked one is pressed afterwards,
        // window buttons included, so pressing one releases the others.
        for (int other = 0; other < 8; ++other)
            EXPECT_EQ(ToolbarButton(other)->isChecked(), other == click.button) << click.button << " " << other;
    }
}

// The controls of the naming page that lie outside the part of its scroll
// area in view, by name; the toolbar buttons hidden behind its "»".
QStringList ClippedNamingControls(QTabWidget& pages) {
    auto* area = qobject_cast<QScrollArea*>(pages.widget(0));
    QStringList clipped;
    // A naming page that is not a scroll area yields this one entry, so the comparison fails with
    // a readable name.
    if (!area) return {"scroll area"};
    QWidget* viewport = area->viewport();
    for (const QWidget* control : area->widget()->findChildren<QWidget*>()) {
        // Unnamed controls and Qt's own qt_ children are skipped, as are controls hidden within
        // the page.
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
            !control->isVisibleTo(area->widget()))
            continue;
        // Maps the control's top-left corner into viewport coordinates; the control counts as
        // clipped if any part of its rectangle falls outside the viewport.
        const QRect shown(control->mapTo(viewport, QPoint(0, 0)), control->size());
        if (!viewport->rect().contains(shown)) clipped << control->objectName();
    }
    return clipped;
}

QStringList HiddenToolbarButtons(QToolBar& toolbar) {
    QStringList hidden;
    for (QAction* button : toolbar.actions()) {
        const QWidget* widget = toolbar.widgetForAction(button);
        // A button counts as hidden when it has no widget, when its widget is not visible, or when
        // its geometry does not fit inside the toolbar.
        if (!widget || !widget->isVisible() || !toolbar.rect().contains(widget->geometry())) hidden << button->text();
    }
    return hidden;
}

TEST_F(MainWindowTest, FirstStartShowsEveryNamingControlAndEveryToolbarButton) {
    window.show();
    QApplication::processEvents();
    // A 1366 × 768 screen with its taskbar and the window's title bar.
    EXPECT_LE(window.width(), 1366);
    EXPECT_LE(window.height(), 690);
    EXPECT_EQ(ClippedNamingControls(*Pages()), QStringList());
    EXPECT_EQ(HiddenToolbarButtons(*Find<QToolBar>("工具条1")), QStringList());
    // The choices of a run from the classics are among the controls checked.
    for (const char* name : {"组合框_名字来源", "组合框_典籍"}) EXPECT_TRUE(Find<QComboBox>(name)->isVisible()) << name;

    // At the smallest size the inputs wrap: nothing goes off to the side.
    EXPECT_LE(window.minimumWidth(), 720);
    EXPECT_LE(window.minimumHeight(), 520);
    window.resize(window.minimumSize());
    QApplication::processEvents();
    auto* area = qobject_cast<QScrollArea*>(Pages()->widget(0));
    ASSERT_NE(area, nullptr);
    // Read after processEvents, because the bar's visibility follows the layout at the new size.
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    // Every toolbar button, 收藏 too, stands in view rather than behind "»".
    EXPECT_EQ(HiddenToolbarButtons(*Find<QToolBar>("工具条1")), QStringList());
}

TEST_F(MainWindowTest, EvaluationButtonPutsTheCursorIntoTheSurnameBox) {
    window.show();
    ToolbarButton(1)->trigger();
    // Button 1 leads to page 1, and the focus must land on its 编辑框_性2 box there, ready for typing.
    EXPECT_EQ(window.focusWidget(), Find<QLineEdit>("编辑框_性2"));
}

TEST_F(MainWindowTest, CopyPutsEveryCandidateAfterALineBreak) {
    Candidates()->AddName(MadeName("张", "浩然"), 86);
    Candidates()->AddName(MadeName("张", "子涵"), 80);
    Find<QPushButton>("按钮5")->click();
    // Each caption, in the form name[score分], is preceded by \r\n, so the text starts with a line
    // break and has none at the end.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\r\n张浩然[86分]\r\n张子涵[80分]");
    const RecordedMessage copied{"候选名字已经复制到剪贴板", MessageIcon::Information};
    // Exactly one information message is recorded, with the text shown.
    EXPECT_EQ(desktop.messages, std::vector{copied});
}

TEST_F(MainWindowTest, CopyOfNoCandidatesLeavesTheClipboardAlone) {
    // Text is placed on the clipboard first, so any write, even an empty one, would show.
    QGuiApplication::clipboard()->setText("earlier text");
    Find<QPushButton>("按钮5")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "earlier text");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(MainWindowTest, ClearEmptiesOnlyTheCandidates) {
    Results()->AddName(MadeName("张", "浩然"), 86);
    Results()->AddName(MadeName("张", "一"), 60);
    Candidates()->AddName(MadeName("张", "浩然"), 86);
    Find<QPushButton>("按钮4")->click();
    EXPECT_EQ(Candidates()->Count(), 0);
    // 按钮4 empties only 列表框1. 超级列表框1 keeps both of its rows in order, 张浩然 included, though that
    // name was in both lists.
    EXPECT_EQ(Results()->Captions(), (QStringList{"张浩然[86分]", "张一[60分]"}));
}

TEST_F(MainWindowTest, SideButtonsOpenOneWebPageEach) {
    const char* buttons[] = {"超级按钮1", "超级按钮4", "超级按钮5", "超级按钮3", "超级按钮2"};
    for (const char* name : buttons) {
        auto* button = Find<QToolButton>(name);
        EXPECT_FALSE(button->icon().isNull()) << name;
        button->click();  // a click also presses, which is what 超级按钮2 answers
    }
    // One page per button: each click records exactly one address.
    ASSERT_EQ(desktop.pages.size(), std::size(buttons));
    for (const QUrl& page : desktop.pages) {
        EXPECT_EQ(page.scheme(), "https");
        // Each address appears once among those recorded, so no two buttons open the same page.
        EXPECT_EQ(std::count(desktop.pages.begin(), desktop.pages.end(), page), 1) << page.toString().toStdString();
    }
}

TEST(SongFont, PrefersASimplifiedSongFaceThenAnyChineseFace) {
    struct Case {
        QStringList installed;
        QStringList expected;
    };
    // A serif SC face comes before a serif TC face, which comes before a sans SC face. A CN Ming
    // face comes before a Hei face, and an SC face before a JP one. No installed faces give an
    // empty list.
    const Case cases[] = {
        {{"Noto Sans CJK SC", "Noto Serif CJK TC", "Noto Serif CJK SC"},
         {"Noto Serif CJK SC", "Noto Serif CJK TC", "Noto Sans CJK SC"}},
        {{"WenQuanYi Zen Hei", "AR PL UMing CN"}, {"AR PL UMing CN", "WenQuanYi Zen Hei"}},
        {{"Noto Sans CJK JP", "Noto Sans CJK SC"}, {"Noto Sans CJK SC", "Noto Sans CJK JP"}},
        {{}, {}},
    };
    for (const Case& test : cases) EXPECT_EQ(printout::SongSubstitutes(test.installed), test.expected);
}

}  // namespace
}  // namespace velorin::ui
