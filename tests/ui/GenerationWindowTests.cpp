/*
 * Runs name generation through the main window and checks the lists, the progress bar, the status
 * label and the recorded messages. GenerationHarness points the shared state at a temporary
 * folder, writes GBK library files there and adds helpers to pick choices, type into boxes and
 * react to rows inserted in the result list. To act during a run, a test hooks rowsInserted with
 * WhenListed and queues its step with ThenDo. That step then runs among the window's pending
 * events after the batch is listed and before the next one. Start returns with the run over, and
 * cases that need an untouched window build a harness of their own.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

#include "MainWindowHarness.h"
#include "generation/CharacterLibrary.h"
#include "generation/ClassicNames.h"
#include "generation/GenerationRun.h"
#include "lookups/NameLexicon.h"
#include "text/GbkCodec.h"
#include "text/Utf8Text.h"
#include "ui/FormControls.h"
#include "ui/NameList.h"

namespace velorin::ui {
namespace {

// A main window whose runs read their libraries from a folder of the test's.
struct GenerationHarness : MainWindowHarness {
    // The only library folder is the temporary one, so the files a test writes decide what its
    // runs make.
    GenerationHarness() { state.libraryFolders = {folder.path().toStdString()}; }

    // A library as the program ships them: GBK, one entry a line.
    void WriteLibrary(const char* fileName, const QStringList& entries) {
        QFile file(folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Entries are joined by CRLF and the last one ends with CRLF too; the UTF-8 text is
        // converted to GBK and those bytes are written.
        const std::string content = (entries.join("\r\n") + "\r\n").toStdString();
        file.write(QByteArray::fromStdString(text::Utf8ToGbk(content).text));
    }

    void Select(const char* comboName, const QString& text) { Find<QComboBox>(comboName)->setCurrentText(text); }
    void Type(const char* editName, const QString& text) { Find<QLineEdit>(editName)->setText(text); }
    void Start() { RunToTheEnd(); }
    QStringList Rows(const char* listName) { return Find<NameList>(listName)->Captions(); }
    // The state a finished or failed run leaves: start enabled, stop disabled.
    bool Idle() { return Find<QPushButton>("按钮1")->isEnabled() && !Find<QPushButton>("按钮2")->isEnabled(); }
    // The names made so far, as the progress bar under the pages shows them.
    QString ProgressShown() { return Find<QProgressBar>("进度条_生成")->text(); }
    // Runs `act` with the number of the first row of each batch of rows
    // added to the result list.
    void WhenListed(std::function<void(int first)> act) {
        // The connection has no context object, so it lasts as long as the model and fires once
        // per inserted batch; `first` is the batch's first row.
        auto* results = Find<NameList>("超级列表框1");
        QObject::connect(results->model(), &QAbstractItemModel::rowsInserted,
                         [act](const QModelIndex&, int first, int) { act(first); });
    }
    // What the user does once the batch being listed is shown: it waits
    // among the window's pending events.
    void ThenDo(std::function<void()> act) { QMetaObject::invokeMethod(&window, act, Qt::QueuedConnection); }
    // A run of three-character names from many entries: it goes on for many batches.
    void LongRunLibrary() {
        // Three places over 24 entries give far more names than one batch, so a run is still going
        // when its first batches are listed.
        WriteLibrary("zm.fne", manyEntries);
        Select("组合框_个数", "3");
    }

    QTemporaryDir folder;
    const QStringList threeEntries = {"浩", "然", "宇"};
    const QStringList manyEntries = {"浩", "然", "宇", "轩", "子", "涵", "博", "文", "俊", "杰", "明", "辉",
                                     "志", "强", "思", "远", "嘉", "睿", "天", "佑", "安", "泽", "宏", "伟"};
};

class GenerationWindowTest : public ::testing::Test, public GenerationHarness {};

TEST_F(GenerationWindowTest, RunListsEveryNameWithItsScoreAndWhatItWasMadeFrom) {
    WriteLibrary("zw.fne", threeEntries);
    Select("组合框_性别", "女");
    Select("组合框_个数", "1");
    auto* results = Find<NameList>("超级列表框1");
    // A row from before the run; the count of 3 below shows the run cleared it.
    results->AddName(MadeName("李", "四"), 70);  // left from an earlier run
    // The rows stay girls' names when the box changes during the run.
    WhenListed([&](int first) {
        // The sex change is queued, so it lands between batches rather than inside the insertion
        // signal.
        if (first == 0) ThenDo([&] { Select("组合框_性别", "男"); });
    });
    Start();

    ASSERT_EQ(results->Count(), 3);  // the three names, then only repeats until the run gives up
    QStringList givenNames;
    for (int row = 0; row < results->Count(); ++row) {
        const NameOrigin* made = results->Origin(row);
        ASSERT_NE(made, nullptr);
        const QString given = QString::fromStdString(made->givenName);
        const QString caption = results->Caption(row);
        givenNames << given;
        EXPECT_EQ(made->surname, "张");
        EXPECT_EQ(made->givenCount, 1);
        EXPECT_EQ(made->birthDate, kDefaultBirthDate);
        EXPECT_EQ(results->SexOf(row), Sex::Girl);
        EXPECT_TRUE(caption.startsWith("张" + given + "[")) << caption.toStdString();
        EXPECT_TRUE(caption.endsWith("分]")) << caption.toStdString();
    }
    // Both sides are sorted, so the test does not depend on the order the run made them in.
    givenNames.sort();
    QStringList expected = threeEntries;
    expected.sort();
    EXPECT_EQ(givenNames, expected);
    EXPECT_TRUE(Idle());
    // More than 500 repeats in a row ended it, and the window says so.
    EXPECT_EQ(ProgressShown(), "字库组合已用尽，共生成 3 个名字");
}

TEST_F(GenerationWindowTest, ProgressCountsTheListedNamesAfterEachBatch) {
    EXPECT_EQ(ProgressShown(), "已生成名字：0");
    LongRunLibrary();
    QStringList shown, listedBefore;
    int listedWhileDrawable = 0;
    // When a batch is inserted, the bar still shows the count before it, which equals the batch's
    // first row; the list must also have drawing turned off then.
    WhenListed([&](int first) {
        shown << ProgressShown();
        listedBefore << QString("已生成名字：%1").arg(first);
        if (Find<NameList>("超级列表框1")->updatesEnabled()) ++listedWhileDrawable;
    });
    Start();
    // More than two batches, so the comparison covers several steps, not only the first.
    EXPECT_GT(shown.size(), 2);
    EXPECT_EQ(shown, listedBefore);
    EXPECT_EQ(ProgressShown(), QString("已生成名字：%1").arg(Find<NameList>("超级列表框1")->Count()));
    // A batch is not drawn as it is listed; when the run ends the lists and
    // the progress are drawn as it left them.
    EXPECT_EQ(listedWhileDrawable, 0);
    for (const char* drawn : {"超级列表框1", "列表框1", "进度条_生成"})
        EXPECT_TRUE(Find<QWidget>(drawn)->updatesEnabled()) << drawn;
}

TEST_F(GenerationWindowTest, CandidatesFollowTheBoxAndTheThreshold) {
    WriteLibrary("zm.fne", threeEntries);
    Select("组合框_个数", "1");
    struct Case {
        bool ticked;
        int threshold;
        bool allCandidates;
    };
    for (const Case& run : {Case{true, 0, true}, Case{false, 0, false}}) {
        // A run does not clear the candidates, so each case empties them first.
        Find<NameList>("列表框1")->Clear();
        // Ticked with threshold 0 copies every result into the candidates; unticked copies none.
        Find<QCheckBox>("选择框_候选")->setChecked(run.ticked);
        Find<QSpinBox>("编辑框1")->setValue(run.threshold);
        Start();
        EXPECT_EQ(Rows("列表框1"), run.allCandidates ? Rows("超级列表框1") : QStringList{})
            << run.ticked << run.threshold;
    }
}

// The threshold is a number from 0 to 100: letters are not taken, and a
// number beyond the range becomes its nearest.
TEST_F(GenerationWindowTest, ThresholdTakesOnlyScores) {
    auto* threshold = Find<QSpinBox>("编辑框1");
    EXPECT_EQ(threshold->value(), velorin::kDefaultThreshold);
    EXPECT_EQ(threshold->minimum(), 0);
    EXPECT_EQ(threshold->maximum(), 100);
    threshold->selectAll();
    QTest::keyClicks(threshold, "abc");
    // interpretText makes the spin box read the typed text at once; letters are rejected, so the
    // value stays at the default.
    threshold->interpretText();
    EXPECT_EQ(threshold->value(), velorin::kDefaultThreshold);
    // setValue clamps to the maximum, so 500 becomes 100.
    threshold->setValue(500);
    EXPECT_EQ(threshold->value(), 100);
}

TEST_F(GenerationWindowTest, ANameAlreadyAmongTheCandidatesIsNotAddedAgain) {
    WriteLibrary("zm.fne", threeEntries);
    Select("组合框_个数", "1");
    // Threshold 0 lets every result through, so the first run fills the candidates with all three
    // names.
    Find<QSpinBox>("编辑框1")->setValue(0);
    Start();
    const QStringList firstRun = Rows("列表框1");
    ASSERT_EQ(firstRun.size(), 3);
    // The second run makes the same three names; none is added again and the order is kept.
    Start();
    EXPECT_EQ(Rows("列表框1").size(), 3);
    EXPECT_EQ(Rows("列表框1"), firstRun);
}

// The stop button, Esc from any box, and closing the window each end a run
// before its next batch; the names listed stay.
TEST_F(GenerationWindowTest, StopEscAndClosingEndARunBeforeItsNextBatch) {
    struct Case {
        const char* what;
        std::function<void(GenerationHarness&)> stop;
    };
    const Case cases[] = {
        {"stop button", [](GenerationHarness& t) { t.Find<QPushButton>("按钮2")->click(); }},
        {"Esc", [](GenerationHarness&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"closing", [](GenerationHarness& t) { t.window.close(); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own harness, so a run stopped in one case leaves nothing for the
        // next.
        GenerationHarness t;
        t.WriteLibrary("zm.fne", t.manyEntries);
        t.Select("组合框_个数", "3");
        t.window.show();
        t.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window)) << c.what;
        // The focus is put in a box so the Esc case has a focused widget to send the key to.
        t.Find<QLineEdit>("编辑框_姓")->setFocus();
        int batches = 0;
        int listedByTheFirst = 0;
        // Counts batches; on the first it records the list's size and queues the stop, which must
        // take effect before a second batch is listed.
        t.WhenListed([&](int) {
            if (++batches > 1) return;
            listedByTheFirst = t.Find<NameList>("超级列表框1")->Count();
            t.ThenDo([&] { c.stop(t); });
        });
        t.RunToTheEnd();
        EXPECT_EQ(batches, 1) << c.what;
        EXPECT_GT(listedByTheFirst, 0) << c.what;
        EXPECT_EQ(t.Find<NameList>("超级列表框1")->Count(), listedByTheFirst) << c.what;
        EXPECT_EQ(t.ProgressShown(), QString("已生成名字：%1").arg(listedByTheFirst)) << c.what;
        EXPECT_TRUE(t.Idle()) << c.what;
    }
}

// A window destroyed during a run takes the run with it.
TEST_F(GenerationWindowTest, WindowDestroyedDuringARunLeavesNothingBehind) {
    LongRunLibrary();
    // A window owned by the test, on the same state and desktop, started by its own start button.
    auto* other = new MainWindow(state, desktop);
    other->findChild<QComboBox*>("组合框_个数")->setCurrentText("3");
    other->findChild<QPushButton*>("按钮1")->click();
    auto* page = other->findChild<GenerationPage*>();
    ASSERT_TRUE(page->Running());
    bool ended = false;
    QObject::connect(page, &GenerationPage::runEnded, [&ended] { ended = true; });
    QObject::connect(other->findChild<NameList*>("超级列表框1")->model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int) {
                         // The delete is queued, so the window is not destroyed inside its own
                         // rowsInserted signal.
                         if (first == 0) ThenDo([other] { delete other; });
                     });
    QPointer<MainWindow> watched(other);
    // QPointer turns null when the window is destroyed; QTRY_VERIFY keeps processing events until
    // it does.
    QTRY_VERIFY(watched.isNull());
    // The window's timer went with it: nothing more is made or listed.
    QTest::qWait(20);
    // runEnded was never sent: the run went with the window instead of finishing.
    EXPECT_FALSE(ended);
}

TEST_F(GenerationWindowTest, EachListedRowTellsWhatItsGivenNameMeans) {
    const std::map<QString, QString> meanings = {{"浩", "浩：水势盛大，引申为广大、豪迈"},
                                                 {"然", "然：本义为燃烧，引申为自然、坦然"},
                                                 {"囍", "囍：（暂无释义）"}};
    // One character with no meaning entry, to check the placeholder line in the tooltip.
    WriteLibrary("zm.fne", {"浩", "然", "囍"});
    Select("组合框_个数", "2");
    Find<QCheckBox>("选择框_候选")->setChecked(true);
    Find<QSpinBox>("编辑框1")->setValue(0);
    Start();
    for (const char* listName : {"超级列表框1", "列表框1"}) {
        auto* list = Find<NameList>(listName);
        ASSERT_GT(list->Count(), 0) << listName;
        for (int row = 0; row < list->Count(); ++row) {
            ASSERT_NE(list->Origin(row), nullptr) << listName;
            const QString given = QString::fromStdString(list->Origin(row)->givenName);
            ASSERT_EQ(given.size(), 2);
            // The tooltip gives each character's line, first then second, one per line.
            QString expected = meanings.at(given.left(1)) + "\n" + meanings.at(given.right(1));
            // A name of the lexicon also says what it means.
            if (const LexiconName* entry = CarriedNameLexicon().Find(given.toStdString()))
                expected += QString::fromStdString("\n名字寓意：" + std::string(entry->meaning));
            EXPECT_EQ(RowToolTip(*list, row), expected) << listName << " " << given.toStdString();
        }
    }
}

TEST_F(GenerationWindowTest, NewestNameIsInView) {
    WriteLibrary("zm.fne", manyEntries);
    // Shown so the list has a real viewport to scroll.
    window.show();
    Start();
    // Pending events are processed so scrolling and layout settle before the geometry is read.
    QCoreApplication::processEvents();
    auto* results = Find<NameList>("超级列表框1");
    // Many rows, so the newest would be out of view unless the list scrolled to it.
    ASSERT_GT(results->Count(), 50);
    const QRect newest = results->visualRect(results->model()->index(results->Count() - 1, 0));
    EXPECT_TRUE(results->viewport()->rect().contains(newest));
}

TEST_F(GenerationWindowTest, EnterDuringARunStartsNoOtherRun) {
    LongRunLibrary();
    int runs = 0;
    WhenListed([&](int first) {
        // A run that starts again clears the list and lists from row 0, so `runs` counts starts;
        // Return is pressed once, during the first run.
        if (first == 0) ++runs;
        if (runs == 1 && first == 0) ThenDo([&] { QTest::keyClick(Find<QLineEdit>("编辑框_姓"), Qt::Key_Return); });
    });
    Start();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Idle());
}

TEST_F(GenerationWindowTest, InputsChangedDuringARunCountFromTheNextBatch) {
    WriteLibrary("zm.fne", manyEntries);
    int secondBatch = -1;
    WhenListed([&](int first) {
        // Rows listed before the second batch keep two characters, the value before the change;
        // rows from the second batch on use three.
        if (first == 0) ThenDo([&] { Select("组合框_个数", "3"); });
        if (first > 0 && secondBatch < 0) {
            secondBatch = first;
            // Stopping after the second batch makes the boundary a known row.
            ThenDo([&] { Find<QPushButton>("按钮2")->click(); });
        }
    });
    Start();
    auto* results = Find<NameList>("超级列表框1");
    ASSERT_GT(secondBatch, 0);
    ASSERT_GT(results->Count(), secondBatch);
    for (int row = 0; row < results->Count(); ++row)
        EXPECT_EQ(results->Origin(row)->givenCount, row < secondBatch ? 2 : 3) << row;
}

// A run in the window lists what the engine alone makes: every name a small
// library allows, each once, with the engine's captions.
TEST_F(GenerationWindowTest, WindowListsWhatTheEngineMakes) {
    WriteLibrary("zm.fne", {"浩", "然", "宇", "轩", "子", "涵"});
    Start();

    // Engine controls that take the default settings, keep every listed caption in the window's
    // format and never ask to stop.
    struct Collecting : GenerationControls {
        QSet<QString> captions;
        NameSettings CurrentSettings() override { return {}; }
        void ListName(const ListedName& name) override {
            captions << QString::fromStdString(NameCandidateText(name.origin.FullName(), name.score));
        }
        bool StopRequested() override { return false; }
    } engine;
    GenerationRequest request;
    request.surname = "张";
    request.sex = Sex::Boy;
    request.libraryFolders = state.libraryFolders;
    // Started with surname 张, boys and the harness's folder, the same inputs as the window's
    // default run; a refusal would mean the library was not accepted.
    const GenerationStart start = StartGeneration(request, {});
    ASSERT_FALSE(start.refusal);
    GenerateNames(start.run, engine);

    const QStringList listed = Rows("超级列表框1");
    // Equal sets and equal sizes: the window listed each name the engine made, each once.
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), engine.captions);
    EXPECT_EQ(listed.size(), engine.captions.size());
}

TEST_F(GenerationWindowTest, FailedStartsShowTheirMessageAndStayIdle) {
    struct Case {
        const char* what;
        std::function<void(GenerationHarness&)> arrange;
        RecordedMessage message;
        bool resultsCleared;
        const char* wrongBox = nullptr;  // marked and given the focus
    };
    // Each case changes one input from a working default; a start must then fail with one message
    // and leave the window idle. resultsCleared is true only where the library is missing, empty
    // or a folder.
    const Case cases[] = {
        {"fixed character missing",
         [](GenerationHarness& t) { t.Find<QCheckBox>("选择框1")->setChecked(true); },
         {"请填写辈分字", MessageIcon::Warning},
         false,
         "编辑框_固定字"},
        {"two fixed characters",
         [](GenerationHarness& t) { t.Find<QCheckBox>("选择框1")->setChecked(true), t.Type("编辑框_固定字", "泽宇"); },
         {"辈分字只能是一个汉字", MessageIcon::Warning},
         false,
         "编辑框_固定字"},
        {"an emoji as fixed character",
         [](GenerationHarness& t) {
             t.Find<QCheckBox>("选择框1")->setChecked(true), t.Type("编辑框_固定字", "\U0001F600");
         },
         {"辈分字只能是一个汉字", MessageIcon::Warning},
         false,
         "编辑框_固定字"},
        {"surname in Latin letters",
         [](GenerationHarness& t) { t.Type("编辑框_姓", "ab"); },
         {"姓氏只能是一到两个汉字", MessageIcon::Warning},
         false,
         "编辑框_姓"},
        {"surname blank",
         [](GenerationHarness& t) { t.Type("编辑框_姓", " \u3000"); },
         {"请填写姓氏", MessageIcon::Warning},
         false,
         "编辑框_姓"},
        {"year typed as letters",
         [](GenerationHarness& t) { t.Type("编辑框7", "abc"); },
         {"出生日期有误，请检查年、月、日、时", MessageIcon::Warning},
         false,
         "编辑框7"},
        {"month beyond any number",
         [](GenerationHarness& t) { t.Type("编辑框8", "99999999999"); },
         {"出生日期有误，请检查年、月、日、时", MessageIcon::Warning},
         false,
         "编辑框7"},
        {"a day April does not have",
         [](GenerationHarness& t) { t.Type("编辑框8", "4"), t.Type("编辑框9", "31"); },
         {"出生日期有误，请检查年、月、日、时", MessageIcon::Warning},
         false,
         "编辑框7"},
        {"hour 24",
         [](GenerationHarness& t) { t.Type("编辑框11", "24"); },
         {"出生日期有误，请检查年、月、日、时", MessageIcon::Warning},
         false,
         "编辑框7"},
        {"minute 60",
         [](GenerationHarness& t) { t.Type("编辑框10", "60"); },
         {"出生日期有误，请检查年、月、日、时", MessageIcon::Warning},
         false,
         "编辑框7"},
        {"boys' library missing", [](GenerationHarness&) {}, {"字库男不存在 无法生成", MessageIcon::Critical}, true},
        {"girls' library missing",
         [](GenerationHarness& t) { t.Select("组合框_性别", "女"); },
         {"字库女不存在 无法生成", MessageIcon::Critical},
         true},
        {"boys' library empty",
         [](GenerationHarness& t) {
             // Lines that are blank or only spaces count as no entries.
             t.WriteLibrary("zm.fne", {"", " "});
         },
         {"字库男为空 无法生成", MessageIcon::Critical},
         true},
        {"boys' library a folder",
         [](GenerationHarness& t) { QDir(t.folder.path()).mkdir("zm.fne"); },
         {"字库男无法读取 无法生成", MessageIcon::Critical},
         true},
        {"library too large: nothing changes",
         [](GenerationHarness& t) {
             QFile file(t.folder.filePath("zm.fne"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The file is one byte past kLargestLibraryFile, refused by size; its empty bytes
             // never matter, and the results are kept.
             ASSERT_TRUE(file.resize(static_cast<qint64>(kLargestLibraryFile) + 1));
         },
         {"字库文件过大 无法生成", MessageIcon::Critical},
         false},
        {"names from the classics of three characters",
         [](GenerationHarness& t) { t.Select("组合框_名字来源", "典籍名句"), t.Select("组合框_个数", "3"); },
         {"典籍名句中没有 3 个字的名 无法生成", MessageIcon::Warning},
         false,
         "组合框_个数"},
        {"names from the classics with a fixed character no line holds",
         [](GenerationHarness& t) {
             t.Select("组合框_名字来源", "典籍名句"), t.Find<QCheckBox>("选择框1")->setChecked(true);
             t.Type("编辑框_固定字", "鑫");
         },
         {"典籍名句中没有第 1 个字是辈分字“鑫”的名字 无法生成", MessageIcon::Warning},
         false,
         "编辑框_固定字"},
    };
    for (const Case& test : cases) {
        GenerationHarness fresh;
        fresh.window.show();
        // Making the window active lets the focus checks below see which box the failed start
        // focused.
        QApplication::setActiveWindow(&fresh.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh.window));
        test.arrange(fresh);
        // One row in each list, to show which list a failed start clears; the candidates must
        // always keep theirs.
        fresh.Find<NameList>("超级列表框1")->AddName(MadeName("李", "四"), 70);
        fresh.Find<NameList>("列表框1")->AddName(MadeName("李", "四"), 70);
        fresh.Start();
        // A library's message names its file on a line of its own.
        ASSERT_EQ(fresh.desktop.messages.size(), 1u) << test.what;
        const RecordedMessage& shown = fresh.desktop.messages.front();
        EXPECT_EQ(shown.text.section('\n', 0, 0), test.message.text) << test.what;
        EXPECT_EQ(shown.icon, test.message.icon) << test.what;
        if (test.message.text.startsWith("字库")) {
            EXPECT_TRUE(shown.text.section('\n', 1).contains(fresh.folder.path() + "/z")) << test.what;
        }
        EXPECT_EQ(fresh.Rows("超级列表框1").isEmpty(), test.resultsCleared) << test.what;
        EXPECT_EQ(fresh.Rows("列表框1").size(), 1) << test.what;
        EXPECT_TRUE(fresh.Idle()) << test.what;
        if (test.wrongBox) {
            QWidget* box = fresh.Find<QWidget>(test.wrongBox);
            EXPECT_TRUE(box->property(kWrongInputProperty).toBool()) << test.what;
            EXPECT_EQ(QApplication::focusWidget(), box) << test.what;
            // The mark goes with the first edit, or the first other choice.
            if (qobject_cast<QComboBox*>(box)) {
                // Home moves the combo box to its first item, a choice other than the one that was
                // refused.
                QTest::keyClick(box, Qt::Key_Home);
            } else {
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClicks(box, "x");
            }
            EXPECT_FALSE(box->property(kWrongInputProperty).toBool()) << test.what;
        }
    }
}

// The status line says what the run skipped of its library, until the next
// run reads a library whole.
TEST_F(GenerationWindowTest, StatusLineTellsOfSkippedLibraryLines) {
    QFile file(folder.filePath("zm.fne"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xC8\xBB\r\n\xFF\r\n\t\r\n\xC5\xB5\r\n\x81\r\n");  // GBK 然, 诺 and three bad lines
    file.close();
    Select("组合框_个数", "1");
    Start();
    // The label counts unreadable lines; the two good lines still make names, and no message box
    // is shown.
    EXPECT_EQ(Find<QLabel>("标签_字库提示")->text(), "字库中有 3 行无法识别，已跳过");
    QStringList rows = Rows("超级列表框1");
    rows.sort();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith("张然[")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith("张诺[")) << rows[1].toStdString();
    EXPECT_TRUE(desktop.messages.empty());

    // After a library with no bad lines, the next run empties the label.
    WriteLibrary("zm.fne", threeEntries);
    Start();
    EXPECT_EQ(Find<QLabel>("标签_字库提示")->text(), "");
}

TEST_F(GenerationWindowTest, RunRecordsTheFixedCharacter) {
    WriteLibrary("zm.fne", manyEntries);
    Find<QCheckBox>("选择框1")->setChecked(true);
    Type("编辑框_固定字", "德");
    Select("组合框_第几个字", "2");
    Type("编辑框7", "2020");
    Type("编辑框8", "2");
    Type("编辑框9", "3");
    Type("编辑框11", "4");

    Start();
    // With a one-character surname, caption position 2 is the second given character, where the
    // second place puts 德.
    for (const QString& row : Rows("超级列表框1")) EXPECT_EQ(row.mid(2, 1), "德") << row.toStdString();
    const NameOrigin* made = Find<NameList>("超级列表框1")->Origin(0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->fixed, (FixedCharacter{"德", 2}));
}

TEST_F(GenerationWindowTest, RankButtonListsTheBestTwoHundredOfTheCurrentSettings) {
    WriteLibrary("zm.fne", manyEntries);
    Find<NameList>("超级列表框1")->AddName(MadeName("张", "旧"), 1);
    // Ranking finishes within the click, so the list is read right after it without waiting for a
    // run.
    Find<QPushButton>("按钮_排名")->click();
    auto* results = Find<NameList>("超级列表框1");
    const QStringList rows = Rows("超级列表框1");
    // Of 24 × 24 names, at most two share a character: 24 characters make at
    // most 48 such names, each of two characters.
    ASSERT_GE(rows.size(), 24);
    ASSERT_LE(rows.size(), 48);
    auto scoreOf = [results](int row) {
        return results->model()->index(row, 0).data(NameList::kScoreRole).toInt();
    };
    // Rows are in falling score order.
    for (int row = 1; row < results->Count(); ++row) EXPECT_GE(scoreOf(row - 1), scoreOf(row)) << row;
    std::map<QChar, int> namesWith;
    for (int row = 0; row < results->Count(); ++row) {
        const QString given = QString::fromStdString(results->Origin(row)->givenName);
        EXPECT_EQ(rows[row], QString("张%1[%2分]").arg(given).arg(scoreOf(row)));
        // A character counts once per name even when it appears twice in it.
        for (const QChar character : QSet<QChar>(given.begin(), given.end()))
            EXPECT_LE(++namesWith[character], 2) << rows[row].toStdString();
    }
    EXPECT_EQ(QStringList(rows).removeDuplicates(), 0);
    EXPECT_TRUE(Rows("列表框1").isEmpty());
    EXPECT_TRUE(Idle());
    // All 24 × 24 = 576 names were scored, though at most 48 are listed.
    EXPECT_EQ(ProgressShown(), "共排名 576 个名字");

    // One character: every entry once.
    Select("组合框_个数", "1");
    Find<QPushButton>("按钮_排名")->click();
    // With one character per name no character can appear more than once, so every entry is
    // listed.
    EXPECT_EQ(Rows("超级列表框1").size(), manyEntries.size());

    // Three places of 24 entries make 13,824 names; of 300 entries (27
    // million), too many to rank.
    Select("组合框_个数", "3");
    Find<QPushButton>("按钮_排名")->click();
    const QStringList threeCharacterRows = Rows("超级列表框1");
    ASSERT_FALSE(threeCharacterRows.isEmpty());
    // 24 × 24 × 24 = 13824.
    EXPECT_EQ(ProgressShown(), "共排名 13824 个名字");
    for (int row = 0; row < results->Count(); ++row)
        EXPECT_EQ(text::Length(results->Origin(row)->givenName), 3u) << threeCharacterRows[row].toStdString();
    QStringList large;
    for (char16_t c = u'一'; large.size() < 300; ++c) large << QString(QChar(c));
    WriteLibrary("zm.fne", large);
    Find<QPushButton>("按钮_排名")->click();
    // The only message of the test, so none of the earlier rankings showed one.
    EXPECT_EQ(desktop.messages,
              (std::vector<RecordedMessage>{{"名字组合太多 无法全部排名", MessageIcon::Warning}}));
}

TEST_F(GenerationWindowTest, SourceAndSoundBoxesStartOffAndShapeTheRun) {
    auto* sourced = Find<QCheckBox>("选择框_出处");
    auto* avoiding = Find<QCheckBox>("选择框_避讳");
    EXPECT_EQ(sourced->text(), "只取有出处的名字");
    EXPECT_EQ(avoiding->text(), "避开谐音和多音字");
    EXPECT_FALSE(sourced->isChecked());
    EXPECT_FALSE(avoiding->isChecked());

    // 范统 sounds like 饭桶, 茜 has two readings: only 范伟 is left.
    WriteLibrary("zm.fne", {"统", "茜", "伟"});
    Type("编辑框_姓", "范");
    Select("组合框_个数", "1");
    avoiding->setChecked(true);
    Start();
    ASSERT_EQ(Rows("超级列表框1").size(), 1);
    EXPECT_TRUE(Rows("超级列表框1").front().startsWith("范伟["));

    // A library without any sourced character cannot make a sourced run.
    avoiding->setChecked(false);
    sourced->setChecked(true);
    WriteLibrary("zm.fne", {"龘"});
    Start();
    // The message's second line names the library file.
    EXPECT_EQ(desktop.messages.back().text, "字库男中没有带出处的字 无法生成\n文件：" + folder.filePath("zm.fne"));
}

TEST_F(GenerationWindowTest, NamesComeFromTheLibraryOrTheCuratedLexicon) {
    auto* pool = Find<QComboBox>("组合框_名字来源");
    ASSERT_EQ(pool->count(), 3);
    EXPECT_EQ(pool->itemText(0), "字库组合");
    EXPECT_EQ(pool->itemText(1), "精选名字");
    EXPECT_EQ(pool->itemText(2), "典籍名句");
    EXPECT_EQ(pool->currentText(), "字库组合");

    // A curated run needs no library: it draws the lexicon's names for the sex.
    Select("组合框_名字来源", "精选名字");
    Select("组合框_性别", "女");
    Select("组合框_个数", "2");
    Start();
    EXPECT_TRUE(Idle());
    const QStringList rows = Rows("超级列表框1");
    bool girlsNames = false;
    // Whether the lexicon holds any two-character girls' name decides which outcome is checked, so
    // the test holds either way.
    for (const LexiconName& name : CarriedNameLexicon().Names())
        girlsNames = girlsNames || (Suits(name.sex, SuitedSex::Girl) && text::Length(name.givenName) == 2);
    if (!girlsNames) {
        ASSERT_FALSE(desktop.messages.empty());
        EXPECT_EQ(desktop.messages.back().text, "精选名字中没有合适的名字 无法生成");
        return;
    }
    ASSERT_FALSE(rows.isEmpty());
    auto* results = Find<NameList>("超级列表框1");
    for (int row = 0; row < results->Count(); ++row) {
        const std::string given = results->Origin(row)->givenName;
        const LexiconName* entry = CarriedNameLexicon().Find(given);
        ASSERT_NE(entry, nullptr) << given;
        EXPECT_TRUE(Suits(entry->sex, SuitedSex::Girl)) << given;
        // The row's tooltip ends with what the name means.
        EXPECT_TRUE(RowToolTip(*results, row).endsWith(
            QString::fromStdString("名字寓意：" + std::string(entry->meaning))))
            << given;
    }
}

// Born 2020-06-01 10:00: 喜用神 水 and 木, 忌神 金. 浩 水, 思 金, 伟 土.
TEST_F(GenerationWindowTest, FavourableBoxKeepsNamesThatMatchTheChart) {
    auto* favourable = Find<QCheckBox>("选择框_喜用");
    EXPECT_EQ(favourable->text(), "名字五行合喜用神");
    EXPECT_FALSE(favourable->isChecked());
    WriteLibrary("zm.fne", {"浩", "思", "伟"});
    Select("组合框_个数", "1");
    Type("编辑框7", "2020");
    Type("编辑框8", "6");
    Type("编辑框9", "1");
    Type("编辑框11", "10");
    favourable->setChecked(true);
    Start();
    ASSERT_EQ(Rows("超级列表框1").size(), 1);
    // Only 浩 matches the chart, so it is the one row left.
    EXPECT_TRUE(Rows("超级列表框1").front().startsWith("张浩["));
}

TEST_F(GenerationWindowTest, NamesTakenFromTheClassicsComeFromALineOfTheChosenBook) {
    auto* book = Find<QComboBox>("组合框_典籍");
    QStringList books;
    for (int i = 0; i < book->count(); ++i) books << book->itemText(i);
    EXPECT_EQ(books, (QStringList{"诗经", "楚辞", "论语", "孟子", "大学", "中庸", "唐诗", "宋词", "全部"}));
    EXPECT_EQ(book->currentText(), "全部");
    // The book counts only for names taken from the classics.
    EXPECT_FALSE(book->isEnabled());
    Select("组合框_名字来源", "精选名字");
    EXPECT_FALSE(book->isEnabled());
    Select("组合框_名字来源", "典籍名句");
    EXPECT_TRUE(book->isEnabled());

    Select("组合框_典籍", "诗经");
    Select("组合框_性别", "女");
    Select("组合框_个数", "2");
    Start();
    EXPECT_TRUE(Idle());
    auto* results = Find<NameList>("超级列表框1");
    ASSERT_GT(results->Count(), 0);
    // Each given name must be one of the book's girls' names, and the origin records the book.
    const std::vector<std::string_view> pool = ClassicNames("诗经", SuitedSex::Girl);
    for (int row = 0; row < results->Count(); ++row) {
        const NameOrigin* origin = results->Origin(row);
        ASSERT_NE(origin, nullptr);
        EXPECT_NE(std::find(pool.begin(), pool.end(), origin->givenName), pool.end()) << origin->givenName;
        EXPECT_EQ(origin->classicBook, std::optional<std::string>("诗经"));
        // The row's tooltip ends with the line the name stands in.
        const QString tip = RowToolTip(*results, row);
        EXPECT_TRUE(tip.contains(QStringLiteral("\n出处：")) && tip.contains(QStringLiteral("《诗经")))
            << tip.toStdString();
    }
    Select("组合框_名字来源", "字库组合");
    // Switching back to the library disables the book again.
    EXPECT_FALSE(book->isEnabled());
}

}  // namespace
}  // namespace velorin::ui
