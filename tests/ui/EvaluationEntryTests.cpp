/*
 * Checks the name-evaluation page. TypedNameOf turns the surname, given-name and five date texts
 * into a NameOrigin, or into a message saying what is wrong. Date texts convert to numbers and
 * back. The fixture drives a shown main window through MainWindowHarness, with different dates on
 * the naming page's boxes and the evaluation page's boxes, so a report shows which date it used.
 * The cases cover the analyse button, its warnings, and double-clicks on either name list that
 * load a row into the evaluation page, switch page and toolbar, and show the row's report.
 */
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "MainWindowHarness.h"
#include "evaluation/ReportLines.h"
#include "ui/ColouredText.h"
#include "ui/EvaluationEntries.h"
#include "ui/FormControls.h"
#include "ui/NameList.h"

namespace velorin::ui {
namespace {

TEST(TypedName, TakesTheNameWithoutBlanksAndItsOwnDate) {
    // The date texts are in year, month, day, hour, minute order. Blanks, full-width ones
    // included, are trimmed from both names before checking.
    const TypedName typed = TypedNameOf(" 张　", "伟 ", {"2000", "3", "21", "8", "30"});
    ASSERT_TRUE(typed.name.has_value());
    EXPECT_EQ(typed.name->surname, "张");
    EXPECT_EQ(typed.name->givenName, "伟");
    EXPECT_EQ(typed.name->givenCount, 1);
    // givenCount comes from the characters typed, and a typed name never has a fixed character.
    EXPECT_FALSE(typed.name->fixed.has_value());
    EXPECT_EQ(typed.name->birthDate, (BirthDate{2000, 3, 21, 8, 30}));
}

TEST(TypedName, SaysWhatIsWanting) {
    const BirthDateTexts good{"2016", "5", "5", "5", "0"};
    struct Case {
        const char *surname, *given;
        BirthDateTexts date;
        std::string_view message;
    } cases[] = {
        {"", "伟", good, "请填写姓氏"},
        {"  ", "伟", good, "请填写姓氏"},
        {"Smith", "丽", good, "姓氏只能是一到两个汉字"},
        {"张", "", good, "请填写名字"},
        {"张", " 　 ", good, "请填写名字"},
        {"张", "Smith丽", good, "名字只能是一到三个汉字"},
        {"张", "伟\u200b", good, "名字只能是一到三个汉字"},
        {"张", "浩然明德", good, "名字只能是一到三个汉字"},
        {"张", "伟", {"abc", "5", "5", "5", "0"}, kBirthDateMessage},
        {"张", "伟", {"2016", "13", "5", "5", "0"}, kBirthDateMessage},
        {"张", "伟", {"2016", "2", "30", "5", "0"}, kBirthDateMessage},
        {"张", "伟", {"2016", "5", "5", "24", "0"}, kBirthDateMessage},
        {"张", "伟", {"2016", "5", "5", "5", "60"}, kBirthDateMessage},
        {"张", "伟", {"2016", "99999999999", "99999999999", "5", "0"}, kBirthDateMessage},
    };
    // The surname must be one or two Han characters and the given name one to three, and a
    // zero-width space counts as a non-Han character. The date must name a real moment. Month 13,
    // 30 February, hour 24, minute 60 and overflowing numbers are all refused here, not clamped.
    for (const Case& c : cases) {
        const TypedName typed = TypedNameOf(c.surname, c.given, c.date);
        EXPECT_FALSE(typed.name.has_value()) << c.surname << c.given << c.date.month;
        EXPECT_EQ(typed.message, c.message) << c.surname << c.given << c.date.month;
    }
}

TEST(BirthDateTexts, ReadAndWrittenBackAsNumbers) {
    // Full-width digits and blanks read as TextToInteger does, and "05" gives 5. An empty hour and
    // a non-numeric minute both give 0.
    EXPECT_EQ(BirthDateOf({"２０１６", " 5", "05", "", "x"}), (BirthDate{2016, 5, 5, 0, 0}));
    // Numbers are written back in plain decimal with no leading zeros.
    EXPECT_EQ(TextsOf({2016, 5, 5, 5, 0}), (BirthDateTexts{"2016", "5", "5", "5", "0"}));
}

class EvaluationEntryTest : public ::testing::Test, public MainWindowHarness {
protected:
    // The window is shown so mouse events reach the list viewports.
    EvaluationEntryTest() {
        window.show();
        // On the naming page, hour is in 编辑框11 and minute in 编辑框10, the reverse of their
        // numbering.
        SetDate({"编辑框7", "编辑框8", "编辑框9", "编辑框11", "编辑框10"}, namingDate);
    }

    void SetDate(const std::array<const char*, 5>& boxes, const BirthDateTexts& date) {
        // The field pointers follow the same year-to-minute order as the box names passed in.
        const std::string* texts[] = {&date.year, &date.month, &date.day, &date.hour, &date.minute};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            Find<QLineEdit>(boxes[i])->setText(QString::fromStdString(*texts[i]));
    }
    BirthDateTexts EvaluationDate() {
        auto text = [this](const char* box) { return Find<QLineEdit>(box)->text().toStdString(); };
        // On the evaluation page, the date boxes are 2, 3 and 5, then 12 for hour and 13 for
        // minute.
        return {text("编辑框2"), text("编辑框3"), text("编辑框5"), text("编辑框12"), text("编辑框13")};
    }
    // The report as the box shows it.
    QString Shown() { return Find<QTextEdit>("超级编辑框1")->toPlainText(); }
    // The report of a name, as the box would show it.
    static QString ReportOf(const NameOrigin& name) {
        // Rendering through a scratch box applies the same CRLF handling as the real report box,
        // so plain texts compare directly.
        QTextEdit box;
        ShowColouredLines(&box, ReportLinesOf(name));
        return box.toPlainText();
    }
    static NameOrigin Typed(const char* surname, const char* given, const BirthDateTexts& date) {
        // Expects input that TypedNameOf accepts. Otherwise the optional is empty and must not be
        // dereferenced.
        return *TypedNameOf(surname, given, date).name;
    }
    // The way a mouse double-clicks: a click, then a second press that comes
    // as a double-click.
    void DoubleClick(const char* listName, int row) {
        auto* list = Find<NameList>(listName);
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        // A plain click comes first, so the following press is delivered as a double-click, as
        // from a real mouse.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    int Page() { return Find<QTabWidget>("选择夹1")->currentIndex(); }
    bool ToolbarPressed(int index) { return Find<QToolBar>("工具条1")->actions().at(index)->isChecked(); }

    const BirthDateTexts namingDate{"2018", "7", "9", "13", "30"};
    const BirthDateTexts evaluationDate{"1999", "12", "25", "1", "0"};
};

TEST_F(EvaluationEntryTest, ButtonEvaluatesTheTypedNameAllByItsOwnDate) {
    Find<QLineEdit>("编辑框_性2")->setText(" 张　");
    Find<QLineEdit>("编辑框_名2")->setText("伟 ");
    SetDate({"编辑框2", "编辑框3", "编辑框5", "编辑框12", "编辑框13"}, evaluationDate);
    // Both names carry blanks that must be trimmed before evaluation.
    Find<QPushButton>("按钮_分析")->click();

    EXPECT_EQ(Shown(), ReportOf(Typed("张", "伟", evaluationDate)));
    // A report from the naming page's date would read differently.
    EXPECT_NE(Shown(), ReportOf(Typed("张", "伟", namingDate)));
    EXPECT_EQ(Page(), 0);  // the button leaves the page as it is
    EXPECT_TRUE(desktop.messages.empty());

    QTextCursor firstLine(Find<QTextEdit>("超级编辑框1")->document());
    firstLine.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    // The first character of the report must be red.
    EXPECT_EQ(firstLine.charFormat().foreground().color(), ColourOf(kRed));
}

TEST_F(EvaluationEntryTest, ButtonSaysWhatIsWantingAndKeepsTheEarlierReport) {
    Find<QTextEdit>("超级编辑框1")->setPlainText("earlier report");
    struct Case {
        const char *surname, *given, *month;
        QString message;
        const char* wrongBox;
    } cases[] = {
        {"张", "", "12", "请填写名字", "编辑框_名2"},
        {"", "伟", "12", "请填写姓氏", "编辑框_性2"},
        {"张", " 　 ", "12", "请填写名字", "编辑框_名2"},
        {"张", "Smith丽", "12", "名字只能是一到三个汉字", "编辑框_名2"},
        {"张", "伟", "13", "出生日期有误，请检查年、月、日、时", "编辑框2"},
        {"张", "伟", "99999999999", "出生日期有误，请检查年、月、日、时", "编辑框2"},
    };
    SetDate({"编辑框2", "编辑框3", "编辑框5", "编辑框12", "编辑框13"}, evaluationDate);
    for (const Case& c : cases) {
        // Messages are cleared in each pass, so each case expects exactly one warning.
        desktop.messages.clear();
        Find<QLineEdit>("编辑框_性2")->setText(c.surname);
        Find<QLineEdit>("编辑框_名2")->setText(c.given);
        // Only the month changes. A bad month still marks 编辑框2, the year box, as the wrong one.
        Find<QLineEdit>("编辑框3")->setText(c.month);
        Find<QPushButton>("按钮_分析")->click();
        EXPECT_EQ(Shown(), "earlier report");
        EXPECT_EQ(desktop.messages, (std::vector<RecordedMessage>{{c.message, MessageIcon::Warning}}))
            << c.surname << c.given << c.month;
        EXPECT_EQ(desktop.messageTitles, (std::vector<QString>{"输入有误"}));
        desktop.messageTitles.clear();
        // The wrong-input property flags the box the user should correct.
        EXPECT_TRUE(Find<QWidget>(c.wrongBox)->property(kWrongInputProperty).toBool()) << c.wrongBox;
        // The given-name box keeps the text as typed; it is not trimmed or cleared.
        EXPECT_EQ(Find<QLineEdit>("编辑框_名2")->text(), QString::fromUtf8(c.given));
    }
}

TEST_F(EvaluationEntryTest, DoubleClickedRowFillsThePageWithTheNameItWasMadeAs) {
    NameOrigin made;
    made.surname = "张";
    made.givenName = "德然";
    made.givenCount = 2;
    made.fixed = FixedCharacter{"德", 1};
    made.birthDate = BirthDateOf(namingDate);
    for (const char* list : {"超级列表框1", "列表框1"}) {
        // Each pass resets the evaluation page, page index and toolbar, so both lists start from
        // the same state.
        SetDate({"编辑框2", "编辑框3", "编辑框5", "编辑框12", "编辑框13"}, evaluationDate);
        Find<QLineEdit>("编辑框_性2")->setText("王");
        Find<QLineEdit>("编辑框_名2")->setText("五");
        Find<QTabWidget>("选择夹1")->setCurrentIndex(0);
        Find<QToolBar>("工具条1")->actions().at(0)->setChecked(true);
        // The surname, count and date boxes have changed since the row was made.
        Find<QLineEdit>("编辑框_姓")->setText("李");
        // These naming-page boxes now differ from the row, so a row read back from them would not
        // match.
        Find<QComboBox>("组合框_个数")->setCurrentText("1");
        Find<QLineEdit>("编辑框7")->setText("2001");
        // A girl's name, while both pages say 男.
        Find<QComboBox>("组合框_性别")->setCurrentText("男");
        Find<QComboBox>("组合框_性别2")->setCurrentText("男");
        // The row is added with the score the report itself computes, so the report's first line
        // can be checked against it.
        const int score = BuildEvaluationReport(made).score.score;
        // The row is added as a girl while both sex boxes say 男, so the sex must come from the
        // row.
        Find<NameList>(list)->AddName(made, score, Sex::Girl);
        DoubleClick(list, 0);

        EXPECT_EQ(Find<QLineEdit>("编辑框_性2")->text(), "张") << list;
        EXPECT_EQ(Find<QLineEdit>("编辑框_名2")->text(), "德然") << list;
        EXPECT_EQ(Find<QComboBox>("组合框_性别2")->currentText(), "女") << list;
        // The date is the row's own birth date; it is not the 2001 now in 编辑框7, nor the evaluation
        // date set before.
        EXPECT_EQ(EvaluationDate(), (BirthDateTexts{"2018", "7", "9", "13", "30"})) << list;
        EXPECT_EQ(Shown(), ReportOf(made)) << list;
        EXPECT_TRUE(Shown().startsWith(QString("名字总分（仅供参考）：%1\n此总分已含辈分字加分\n").arg(score))) << list;
        // The double-click switches to page 1 and checks the second toolbar action.
        EXPECT_EQ(Page(), 1) << list;
        EXPECT_TRUE(ToolbarPressed(1)) << list;
        Find<NameList>(list)->Clear();
    }
}

TEST_F(EvaluationEntryTest, DoubleClickBelowTheRowsDoesNothing) {
    Find<QTextEdit>("超级编辑框1")->setPlainText("earlier report");
    SetDate({"编辑框2", "编辑框3", "编辑框5", "编辑框12", "编辑框13"}, evaluationDate);
    for (const char* listName : {"超级列表框1", "列表框1"}) {
        auto* list = Find<NameList>(listName);
        list->AddName(MadeName("张", "浩然"), 86);
        const QRect row = list->visualRect(list->model()->index(0, 0));
        // The point is one row-height below the row: still inside the viewport but on no row.
        const QPoint below(row.center().x(), row.bottom() + row.height());
        ASSERT_TRUE(list->viewport()->rect().contains(below)) << listName;
        ASSERT_FALSE(list->indexAt(below).isValid()) << listName;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
        // Nothing changes: the report, the date, the page and the toolbar all stay as they were.
        EXPECT_EQ(Shown(), "earlier report") << listName;
        EXPECT_EQ(EvaluationDate(), evaluationDate) << listName;
        EXPECT_EQ(Page(), 0) << listName;
        EXPECT_TRUE(ToolbarPressed(0)) << listName;
    }
}

}  // namespace
}  // namespace velorin::ui
