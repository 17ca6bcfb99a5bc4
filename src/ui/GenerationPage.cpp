/*
 * Builds the generation page and drives a run on the GUI thread. RunGeneration prepares the run
 * and starts a zero-interval timer. Each timeout calls MakeBatch, which asks RunInProgress for a
 * batch through the page's own GenerationControls overrides, collects the names in batch_ and
 * lists them with ListBatch. This goes on until EndRun stops the timer and frees the run. RankAll
 * uses the same preparation but lists a ranked selection at once. While a run goes on, running_ is
 * set, the start button is off and the lists are drawn only about every 100 ms.
 */
#include "ui/GenerationPage.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

#include "generation/ClassicNames.h"
#include "generation/NameRanking.h"
#include "generation/StartRefusalText.h"
#include "numerology/NameScore.h"
#include "ui/Desktop.h"
#include "ui/FileExport.h"
#include "ui/FlowLayout.h"
#include "ui/FormControls.h"
#include "ui/NameList.h"
#include "ui/SharedState.h"
#include "ui/SideBadge.h"
#include "ui/Utf8QString.h"

namespace velorin::ui {

namespace {

// The names a run makes between two turns of the window's event loop: enough
// that listing them and laying the lists out costs little beside making
// them, few enough that the window answers a click at once.
constexpr int kNamesPerBatch = 1000;
// How long the lists and the progress bar go undrawn during a run: often
// enough that the names are seen coming, seldom enough that drawing costs
// little beside making them.
constexpr int kRunDrawingIntervalMs = 100;

// Rows the rank button lists: the best of every name the pool makes, at most
// two of them sharing a given-name character, so that they show many ideas.
constexpr std::size_t kRankedInWindow = 200;
constexpr std::size_t kRankSpreadInWindow = 2;

// The entries of 组合框_名字来源, in the order it offers them; the first is the default.
struct PoolChoice {
    NamePool pool;
    const char* caption;
};
// Indexed by the combo's current index, so this order must match the captions added to 组合框_名字来源;
// an index of -1 is read as 0.
constexpr PoolChoice kPoolChoices[] = {
    {NamePool::Library, "字库组合"},
    {NamePool::Curated, "精选名字"},
    {NamePool::Classics, "典籍名句"},
};

// One button beside the candidate list: its object name, the badge text and colour drawn by
// SideBadge, the tooltip and the web page it opens.
struct SideButton {
    const char* name;
    QString badge;
    QString label;
    QColor colour;
    QUrl address;
    bool opensOnPress;  // 超级按钮2 answers the press of the mouse button, not the click
};

// Top to bottom as they stand beside the candidate list.
const SideButton kSideButtons[] = {
    {"超级按钮1", "拼", "拼音字典", QColor(0x2f, 0x6f, 0xb0), QUrl("https://www.zdic.net/"), false},
    {"超级按钮4", "诗", "古典诗词", QColor(0x9e, 0x4b, 0x2f), QUrl("https://www.gushiwen.cn/"), false},
    {"超级按钮5", "戏", "儿童游戏", QColor(0xe0, 0x7b, 0x1a), QUrl("https://www.babybus.com/"), false},
    {"超级按钮3", "健", "儿童健康", QColor(0x2e, 0x8b, 0x57), QUrl("https://www.unicef.cn/"), false},
    {"超级按钮2", "歌", "儿歌童谣", QColor(0xb0, 0x3a, 0x8c), QUrl("https://tv.cctv.com/cctv14/"), true},
};

// The form's narrow, tall label reads from top to bottom, one character a line.
QString TopToBottom(const QString& caption) {
    // For example, a caption of 候选 becomes 候, a line break, then 选.
    QStringList lines;
    for (const QChar character : caption) lines << QString(character);
    return lines.join('\n');
}

}  // namespace

GenerationPage::GenerationPage(SharedState& state, Desktop& desktop, QWidget* parent)
    : QWidget(parent), state_(state), desktop_(desktop) {
    const QStringList oneToThree = {"1", "2", "3"};

    // The inputs flow from line to line as the window's width allows, each
    // label with its box, so that a narrow window shows them all.
    auto* form = new FlowLayout;
    // Each member pointer is set inside the brace list as its control is made, left to right, so
    // all the controls exist before anything below reads them.
    form->AddGroup({MakeLabel("标签1", "姓："), surname_ = MakeEdit("编辑框_姓", "张", 2)});
    form->AddGroup({MakeLabel("标签2", "性别"), sex_ = MakeCombo("组合框_性别", {"男", "女"}, "男")});
    form->AddGroup({MakeLabel("标签3", "名："), givenLength_ = MakeCombo("组合框_个数", oneToThree, "2"),
                    MakeLabel("标签3_字", "字")});
    form->AddGroup({fixedTicked_ = MakeCheckBox("选择框1", {}, false), MakeLabel("标签4", "第："),
                    fixedPosition_ = MakeCombo("组合框_第几个字", oneToThree, "1"),
                    MakeLabel("标签4_辈分字", "个字,辈分字为："), fixedCharacter_ = MakeEdit("编辑框_固定字", {}, 2),
                    MakeLabel("标签4_字", "字")});

    auto* dateGroup = new QWidget;
    auto* dateRow = new QHBoxLayout(dateGroup);
    dateRow->setContentsMargins(0, 0, 0, 0);
    dateRow->addWidget(MakeCombo("组合框1", {"出生日期", "预产期"}, "出生日期"));
    dateRow->addWidget(MakeLabel("标签5", "："));
    // The five date boxes go into the same row and start filled with the texts of
    // kDefaultBirthDate.
    birthDate_.emplace(*dateRow,
                       std::array<DateBoxNames, 5>{{{"编辑框7", "标签30"},
                                                    {"编辑框8", "标签31"},
                                                    {"编辑框9", "标签32"},
                                                    {"编辑框11", "标签33"},
                                                    {"编辑框10", "标签34"}}},
                       TextsOf(kDefaultBirthDate));
    dateRow->addWidget(MakeLabel("标签37", "（阳历）"));
    form->addWidget(dateGroup);
    form->AddGroup({sourcedOnly_ = MakeCheckBox("选择框_出处", "只取有出处的名字", false)});
    form->AddGroup({avoidAmiss_ = MakeCheckBox("选择框_避讳", "避开谐音和多音字", false)});
    form->AddGroup({favourableOnly_ = MakeCheckBox("选择框_喜用", "名字五行合喜用神", false)});

    QStringList pools;
    for (const PoolChoice& choice : kPoolChoices) pools << QString::fromUtf8(choice.caption);
    QStringList books;
    // The entry for every book comes last and is the default; ReadRequest sends no book when it is
    // chosen.
    for (std::string_view book : kClassicBooks) books << FromUtf8(book);
    books << FromUtf8(kEveryClassicBook);
    form->AddGroup({MakeLabel("标签_名字来源", "名字来源："), pool_ = MakeCombo("组合框_名字来源", pools, pools.front()),
                    book_ = MakeCombo("组合框_典籍", books, FromUtf8(kEveryClassicBook))});
    book_->setAccessibleName(QStringLiteral("典籍"));
    book_->setToolTip(QStringLiteral("典籍名句：名字的两个字在这部典籍的一句中相连"));
    // The book counts only for names taken from the classics.
    auto enableBook = [this] {
        book_->setEnabled(kPoolChoices[std::max(pool_->currentIndex(), 0)].pool == NamePool::Classics);
    };
    connect(pool_, &QComboBox::currentIndexChanged, this, enableBook);
    // Run once so that the book box starts enabled or disabled to match the default pool.
    enableBook();
    form->AddGroup({candidateTicked_ = MakeCheckBox("选择框_候选", "高于", true),
                    threshold_ = MakeSpinBox("编辑框1", 0, kTopScore, kDefaultThreshold),
                    MakeLabel("标签_候选", "分加入到候选区")});
    form->AddGroup({start_ = MakeButton("按钮1", "开  始"), rank_ = MakeButton("按钮_排名", "全部排名"),
                    stop_ = MakeButton("按钮2", "停  止")});
    // Stop stays off until RunGeneration turns it on; EndRun turns it off again.
    stop_->setEnabled(false);

    results_ = new NameList("超级列表框1");
    candidates_ = new NameList("列表框1");
    progress_ = new QProgressBar;
    progress_->setObjectName("进度条_生成");
    // Before any run the bar spans the general limit; RunGeneration sets it to the run's own
    // limit.
    progress_->setRange(0, kNameLimit);
    ShowProgress(0);
    libraryNotice_ = MakeLabel("标签_字库提示", {});
    auto* candidateHint = MakeLabel("标签10", TopToBottom("候选名字列表 双击可查看详细解释："));
    candidateHint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* clear = MakeButton("按钮4", "清空候选名字");
    auto* copy = MakeButton("按钮5", "复制候选名字");
    auto* candidateButtons = new QHBoxLayout;
    candidateButtons->addWidget(clear);
    candidateButtons->addWidget(copy);

    auto* lists = new QGridLayout;
    // The result list spans both rows of the first column and takes 5 parts of the width to the
    // candidates' 2.
    lists->addWidget(results_, 0, 0, 2, 1);
    lists->addWidget(candidateHint, 0, 1);
    lists->addWidget(candidates_, 0, 2);
    lists->addWidget(BuildSideButtons(), 0, 3);
    lists->addLayout(candidateButtons, 1, 1, 1, 3, Qt::AlignLeft);
    lists->setColumnStretch(0, 5);
    lists->setColumnStretch(2, 2);

    auto* notes = new QGridLayout;
    auto addNote = [notes](const char* titleName, const QString& title, const char* textName, const QString& text) {
        // Each call puts its title and wrapped text on a row after those already in the grid.
        const int row = notes->rowCount();
        notes->addWidget(MakeLabel(titleName, title), row, 0, Qt::AlignTop);
        auto* body = MakeLabel(textName, text);
        body->setWordWrap(true);
        notes->addWidget(body, row, 1);
    };
    addNote("标签23", "取名方法：", "标签24", "输入姓和出生日期》》生成高分名字》》双击高分名字看测评》》选择好名！");
    addNote("标签25", "特别声明：", "标签21", "取名软件结合周易易经五格等原理综合取名，名字仅供参考！");
    notes->setColumnStretch(1, 1);

    // Setting this layout on the page reparents the widgets of the nested layouts to the page,
    // which the findChildren loop at the end relies on.
    auto* page = new QVBoxLayout(this);
    page->addLayout(form);
    page->addLayout(lists, 1);
    page->addLayout(notes);

    batchTimer_ = new QTimer(this);
    // Started with interval 0, the timer fires whenever the event loop has no other events
    // waiting, one batch per timeout.
    connect(batchTimer_, &QTimer::timeout, this, &GenerationPage::MakeBatch);

    connect(start_, &QPushButton::clicked, this, &GenerationPage::RunGeneration);
    connect(rank_, &QPushButton::clicked, this, &GenerationPage::RankAll);
    connect(stop_, &QPushButton::clicked, this, &GenerationPage::Stop);
    connect(copy, &QPushButton::clicked, this, &GenerationPage::CopyCandidates);
    connect(clear, &QPushButton::clicked, candidates_, &NameList::Clear);
    connect(results_, &NameList::exportRequested, this,
            [this] { ExportCsv(desktop_, this, QStringLiteral("生成的名字.csv"), results_->CsvRows()); });
    connect(candidates_, &NameList::exportRequested, this,
            [this] { ExportCsv(desktop_, this, QStringLiteral("候选名字.csv"), candidates_->CsvRows()); });
    // Enter in any box of the page starts a run, as the start button does.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::returnPressed, this, &GenerationPage::RunGeneration);
}

velorin::Sex GenerationPage::ChildSex() const { return SexIn(sex_); }

QWidget* GenerationPage::BuildSideButtons() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const SideButton& side : kSideButtons) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromUtf8(side.name));
        button->setIcon(QIcon(SideBadge(side.badge, side.label, side.colour)));
        button->setIconSize({kSideBadgeSize, kSideBadgeSize});
        button->setAutoRaise(true);
        button->setToolTip(side.label);
        auto open = [this, address = side.address] { OpenWebPage(address); };
        if (side.opensOnPress)
            connect(button, &QToolButton::pressed, this, open);
        else
            connect(button, &QToolButton::clicked, this, open);
        layout->addWidget(button);
    }
    layout->addStretch();
    return column;
}

void GenerationPage::OpenWebPage(const QUrl& address) {
    // Desktop reports whether a browser opened; only when none did is the address shown for
    // copying by hand.
    if (desktop_.OpenWebPage(address)) return;
    desktop_.ShowMessage(
        this, QStringLiteral("无法打开浏览器。请把下面的网址复制到浏览器中打开：\n%1").arg(address.toString()),
        MessageIcon::Warning, QStringLiteral("无法打开浏览器"));
}

std::optional<PreparedRun> GenerationPage::PrepareRun() {
    const GenerationRequest request = ReadRequest();
    // The request and settings are read from the boxes now; StartGeneration either refuses with a
    // problem or returns a prepared run.
    GenerationStart start = StartGeneration(request, ReadSettings());
    // The old results and library notice are kept only when a refusal says they should be; a
    // successful start always clears the results.
    if (!start.refusal || !LeavesResultsAsTheyWere(start.refusal->problem)) {
        results_->Clear();
        libraryNotice_->setText(FromUtf8(SkippedLinesText(start.skippedLines)));
    }
    if (start.refusal) {
        const QString text = FromUtf8(StartRefusalText(*start.refusal));
        // A problem tied to one input box is a warning, with that box marked and focused; a
        // problem of the library, pool or memory is critical.
        if (QWidget* box = BoxOf(start.refusal->problem)) {
            desktop_.ShowMessage(this, text, MessageIcon::Warning, QStringLiteral("输入有误"));
            MarkWrongInput(box);
        } else {
            desktop_.ShowMessage(this, text, MessageIcon::Critical, QStringLiteral("无法生成"));
        }
        return std::nullopt;
    }
    // Recorded only for a start that succeeds, so the rows keep the sex they were made for even if
    // the sex box changes during the run.
    runSex_ = request.sex;
    return std::move(start.run);
}

QWidget* GenerationPage::BoxOf(StartProblem problem) const {
    switch (problem) {
        case StartProblem::Surname: return surname_;
        // Each problem maps to the box the user must change; the library, pool and memory problems
        // fall through to nullptr.
        case StartProblem::FixedCharacter:
        case StartProblem::NoNameWithFixedCharacter: return fixedCharacter_;
        case StartProblem::BirthDate:
        case StartProblem::NoChartForFavourable: return birthDate_->YearBox();
        case StartProblem::NoNameOfGivenCount: return givenLength_;
        case StartProblem::OutOfMemory:
        case StartProblem::LibraryTooLarge:
        case StartProblem::LibraryMissing:
        case StartProblem::LibraryUnreadable:
        case StartProblem::LibraryEmpty:
        case StartProblem::LibraryWithoutSources:
        case StartProblem::PoolEmpty:
        case StartProblem::PoolWithoutSources: break;
    }
    return nullptr;
}

void GenerationPage::RunGeneration() {
    // Enter in a box during a run does not start another.
    if (running_) return;
    // A refused start has already shown its message, so nothing more is done.
    std::optional<PreparedRun> run = PrepareRun();
    if (!run) return;
    running_ = std::make_unique<RunGoingOn>(std::move(*run));
    start_->setEnabled(false);
    stop_->setEnabled(true);
    // running_ must exist before its limit is read. Drawing is held before the first batch, and
    // the elapsed timer starts here, so nothing is redrawn until about 100 ms have passed.
    progress_->setRange(0, running_->run.nameLimit);
    HoldDrawing(true);
    sinceDrawn_.start();
    ShowProgress(0);
    batchTimer_->start(0);
}

void GenerationPage::MakeBatch() {
    // Lists let be drawn after the previous batch have been drawn by now.
    HoldDrawing(true);
    // Inputs changed during the run count from the next batch.
    batchSettings_ = ReadSettings();
    // The page passes itself as the controls: RunInProgress reads batchSettings_ through
    // CurrentSettings and hands each name to ListName, which only stores it in batch_. A returned
    // end means the run is over.
    const std::optional<GenerationEnd> end = running_->progress.MakeNames(*this, kNamesPerBatch);
    ListBatch();
    if (end) {
        EndRun(*end);
        return;
    }
    ShowProgress(running_->progress.Outcome().namesListed);
    // Drawing is let go only once 100 ms have passed since the last release; the next MakeBatch
    // holds it again after the window has drawn.
    if (sinceDrawn_.hasExpired(kRunDrawingIntervalMs)) {
        HoldDrawing(false);
        sinceDrawn_.restart();
    }
}

void GenerationPage::ListBatch() {
    std::vector<NameList::Row> rows, candidates;
    rows.reserve(batch_.size());
    for (ListedName& name : batch_) {
        // A name already among the candidates, from this run or an earlier one, is listed once.
        if (name.candidate && !candidates_->HasName(name.origin.FullName()))
            candidates.push_back({name.origin, name.score, runSex_});
        // The candidate row above copies name.origin, so this move must come after it.
        rows.push_back({std::move(name.origin), name.score, runSex_});
    }
    // Emptied so that the next batch does not list these names again.
    batch_.clear();
    results_->AddNames(std::move(rows));
    candidates_->AddNames(std::move(candidates));
    // The newest row in view; scrolling to the bottom also brings the list's
    // extent up to date first, which scrolling to the row would not.
    results_->scrollToBottom();
}

void GenerationPage::EndRun(GenerationEnd end) {
    batchTimer_->stop();
    // The outcome and the pool are copied before running_ is reset, because the progress and the
    // run they come from are freed with it.
    GenerationOutcome outcome = running_->progress.Outcome();
    outcome.ended = end;
    const NamePool pool = running_->run.pool;
    running_.reset();
    progress_->setValue(outcome.namesListed);
    progress_->setFormat(FromUtf8(EndText(outcome, pool)));
    HoldDrawing(false);
    start_->setEnabled(true);
    stop_->setEnabled(false);
    // Only running out of memory brings up a message box; any other end shows only in the progress
    // bar's text.
    if (end == GenerationEnd::OutOfMemory)
        desktop_.ShowMessage(this, FromUtf8(EndText(outcome, pool)), MessageIcon::Critical,
                             QStringLiteral("生成已停止"));
    emit runEnded();
}

void GenerationPage::RankAll() {
    // Ranking takes milliseconds and lists at once; during a run it waits.
    if (running_) return;
    // Read before PrepareRun; the same settings both count the names and rank them.
    const NameSettings settings = ReadSettings();
    const std::optional<PreparedRun> run = PrepareRun();
    if (!run) return;
    // No count means too many names to rank; PrepareRun has already cleared the results, so the
    // list is left empty.
    const std::optional<std::size_t> names = RankedNameCount(*run, settings);
    if (!names) {
        desktop_.ShowMessage(this, FromUtf8(kTooManyToRankMessage), MessageIcon::Warning, QStringLiteral("无法排名"));
        return;
    }
    std::vector<NameList::Row> rows;
    for (RankedName& name : RankNames(*run, settings, kRankedInWindow, kRankSpreadInWindow))
        rows.push_back({std::move(name.origin), name.score, runSex_});
    results_->AddNames(std::move(rows));
    // The best name first.
    results_->scrollToTop();
    // The bar's text tells how many names were ranked, while its value stays as the last run left
    // it.
    progress_->setFormat(FromUtf8(RankedCountText(*names)));
}

void GenerationPage::ShowProgress(int namesListed) {
    progress_->setValue(namesListed);
    progress_->setFormat(FromUtf8(ProgressText(namesListed)));
}

// Turning updates back on makes Qt schedule a repaint of each widget as it now stands.
void GenerationPage::HoldDrawing(bool held) {
    for (QWidget* shown : std::initializer_list<QWidget*>{results_, candidates_, progress_})
        shown->setUpdatesEnabled(!held);
}

BirthDateTexts GenerationPage::BirthDate() const { return birthDate_->Texts(); }

GenerationRequest GenerationPage::ReadRequest() const {
    GenerationRequest request;
    request.surname = surname_->text().toStdString();
    request.sex = ChildSex();
    request.fixedCharacterTicked = fixedTicked_->isChecked();
    request.fixedCharacter = fixedCharacter_->text().toStdString();
    request.birthDate = BirthDateOf(BirthDate());
    request.libraryFolders = state_.libraryFolders;
    request.pool = kPoolChoices[std::max(pool_->currentIndex(), 0)].pool;
    // A book is sent only for the classics pool and only when a single book is chosen; otherwise
    // request.book keeps its default.
    if (request.pool == NamePool::Classics && book_->currentText() != FromUtf8(kEveryClassicBook))
        request.book = book_->currentText().toStdString();
    request.sourcedOnly = sourcedOnly_->isChecked();
    request.avoidAmiss = avoidAmiss_->isChecked();
    request.favourableOnly = favourableOnly_->isChecked();
    return request;
}

// Only the inputs that may change mid-run are read here; MakeBatch rereads them before every
// batch, while the request is read once per start.
NameSettings GenerationPage::ReadSettings() const {
    NameSettings settings;
    settings.givenCount = NumberIn(givenLength_);
    settings.fixedCharacterTicked = fixedTicked_->isChecked();
    settings.fixedPosition = NumberIn(fixedPosition_);
    settings.candidatesTicked = candidateTicked_->isChecked();
    settings.threshold = threshold_->value();
    return settings;
}

void GenerationPage::Stop() {
    // Between runs there is nothing to end; during a run, a click on stop can only arrive between
    // batches, so the run ends at once.
    if (running_) EndRun(GenerationEnd::Stopped);
}

void GenerationPage::CopyCandidates() {
    if (candidates_->Count() == 0) return;
    QString names;
    // Each caption is preceded by a CR LF pair, so two candidates give CR LF, the first name, CR
    // LF, the second name.
    for (const QString& caption : candidates_->Captions()) names += "\r\n" + caption;
    QGuiApplication::clipboard()->setText(names);
    desktop_.ShowMessage(this, "候选名字已经复制到剪贴板", MessageIcon::Information, QStringLiteral("已复制"));
}

}  // namespace velorin::ui
