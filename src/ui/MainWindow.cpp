#include "ui/MainWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "printout/ReportDocument.h"
#include "printout/SongFont.h"
#include "ui/AboutWindow.h"
#include "ui/Desktop.h"
#include "ui/EvaluationEntries.h"
#include "ui/EvaluationPage.h"
#include "ui/FavouritesPage.h"
#include "ui/GenerationPage.h"
#include "ui/NameList.h"
#include "ui/ReferencePages.h"
#include "ui/ReportView.h"
#include "ui/SharedState.h"
#include "ui/SmallWindows.h"
#include "ui/WindowSettings.h"

namespace velorin::ui {

namespace {

struct ToolbarButton {
    const char* caption;
    const char* picture;
};

// In toolbar order; the click handler receives the index into this table.
// Ctrl+1 … Ctrl+9 press them in this order.
constexpr ToolbarButton kToolbarButtons[] = {
    {"宝宝取名", "ToolbarNaming"},           {"姓名评测", "ToolbarEvaluation"},
    {"81数理表", "ToolbarNumberTable"},      {"三才表", "ToolbarThreeTalents"},
    {"汉字五行", "ToolbarCharacterElement"}, {"星座查询", "ToolbarStarSign"},
    {"生辰八字", "ToolbarBirthChart"},       {"使用帮助", "ToolbarHelp"},
    {"收藏", "ToolbarFavourites"},
};

enum Page {
    NamingPage = 0,
    EvaluatingPage = 1,
    NumberTablePage = 2,
    ThreeTalentsPage = 3,
    HelpPage = 4,
    KeptNamesPage = 5,
};

// The toolbar button that shows each page, by page.
constexpr int kPageButtons[] = {0, 1, 2, 3, 7, 8};

QIcon Picture(const char* name) { return QIcon(QStringLiteral(":/pictures/%1.svg").arg(QString::fromUtf8(name))); }

// Small enough for a 1366 × 768 screen at 125 % with its taskbar; the naming
// page's inputs then wrap, and pages that need more room scroll.
constexpr QSize kMinimumWindowSize(720, 520);
// The size of a first start: every control of the naming page in view without
// scrolling, on a 1366 × 768 screen with its taskbar and the window's title bar.
constexpr QSize kFirstStartSize(1000, 660);

// A page inside a frameless scroll area: it fills the window when there is
// room and scrolls on a screen too small for it, so that the window can be
// made as small as a laptop at 125 % needs.
QScrollArea* Scrollable(QWidget* page) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

}  // namespace

MainWindow::MainWindow(SharedState& state, Desktop& desktop, QWidget* parent, const QString& favouritesPath)
    : QMainWindow(parent), state_(state), desktop_(desktop), favouritesPath_(favouritesPath) {
    printout::MapSongFont();
    setObjectName("MainWindow");
    setWindowTitle("Velorin v27.0");
    setWindowIcon(Picture("ProgramIcon"));
    setFont(QFont(printout::kSongFamily, 10));

    generationPage_ = new GenerationPage(state_, desktop_);
    evaluationPage_ = new EvaluationPage(desktop_);
    favouritesPage_ = new FavouritesPage(desktop_);
    pages_ = new QTabWidget;
    pages_->setObjectName("选择夹1");
    pages_->addTab(Scrollable(generationPage_), "宝宝取名");
    pages_->addTab(Scrollable(evaluationPage_), "姓名评测");
    pages_->addTab(BuildNumberTablePage(), "81数理");
    pages_->addTab(BuildThreeTalentsPage(), "三才表");
    pages_->addTab(BuildHelpPage(), "使用帮助");
    pages_->addTab(Scrollable(favouritesPage_), "收藏");
    setCentralWidget(pages_);

    BuildToolbar();

    statusBar()->addWidget(generationPage_->Progress(), 1);
    statusBar()->addWidget(generationPage_->LibraryNotice());

    connect(evaluationPage_, &EvaluationPage::evaluationRequested, this, &MainWindow::EvaluateTypedName);
    connect(evaluationPage_, &EvaluationPage::favouriteRequested, this, [this] {
        if (shownName_) Keep(*shownName_);
    });
    connect(favouritesPage_, &FavouritesPage::reportRequested, this, &MainWindow::OpenFavourite);
    NameList* results = generationPage_->ResultList();
    NameList* candidates = generationPage_->CandidateList();
    connect(results, &NameList::rowOpened, this, [this, results](int row) { EvaluateRow(*results, row); });
    connect(candidates, &NameList::rowOpened, this, [this, candidates](int row) { EvaluateRow(*candidates, row); });
    for (NameList* list : {results, candidates}) {
        connect(list, &NameList::favouriteRequested, this, [this, list](int row) {
            if (std::optional<Favourite> favourite = RowFavourite(*list, row)) Keep(std::move(*favourite));
        });
    }

    // Esc stops a run from anywhere in the window.
    auto* stop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stop, &QShortcut::activated, generationPage_, &GenerationPage::StopRun);

    setMinimumSize(kMinimumWindowSize);
    resize(kFirstStartSize);
    const int lastPage = RestoreWindowSettings(*this, *generationPage_);
    if (lastPage >= 0 && lastPage < pages_->count()) SelectPage(lastPage);
    OpenFavourites(favouritesPath);
}

void MainWindow::OpenFavourites(const QString& path) {
    FavouriteStore::Opening opening = FavouriteStore::Open(path);
    favourites_ = std::move(opening.store);
    // A store that can only be read says why on its page; a damaged file set
    // aside, or no store at all, is told once in a message.
    favouritesPage_->SetStore(favourites_.get(), opening.message);
    if (!opening.setAsidePath.isEmpty())
        desktop_.ShowMessage(this, opening.message, MessageIcon::Warning, QStringLiteral("收藏文件已损坏"));
    else if (!favourites_)
        desktop_.ShowMessage(this, opening.message + QStringLiteral("\n收藏的名字不会保存。"), MessageIcon::Critical,
                             QStringLiteral("收藏无法打开"));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A run does not go on behind a closed window.
    generationPage_->StopRun();
    SaveWindowSettings(*this, *generationPage_, pages_->currentIndex());
    QMainWindow::closeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitToolbar();
}

void MainWindow::FitToolbar() {
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The toolbar's hint is the height of all its buttons in a column.
    const int room = height() - statusBar()->sizeHint().height();
    if (toolbar_->sizeHint().height() > room) toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

void MainWindow::BuildToolbar() {
    auto* toolbar = toolbar_ = new QToolBar;
    toolbar->setObjectName("工具条1");
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Small enough that every button stands in the first-start height with
    // its caption under its picture.
    toolbar->setIconSize({24, 24});
    toolbarButtons_ = new QActionGroup(toolbar);
    toolbarButtons_->setExclusive(true);
    for (int index = 0; index < static_cast<int>(std::size(kToolbarButtons)); ++index) {
        const QString caption = QString::fromUtf8(kToolbarButtons[index].caption);
        QAction* button = toolbar->addAction(Picture(kToolbarButtons[index].picture), caption);
        button->setCheckable(true);
        button->setData(index);
        button->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + index)));
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(caption, button->shortcut().toString(QKeySequence::NativeText)));
        // The buttons take the focus from Tab like any other control.
        toolbar->widgetForAction(button)->setFocusPolicy(Qt::TabFocus);
        toolbarButtons_->addAction(button);
    }
    toolbarButtons_->actions().front()->setChecked(true);
    // "关于" opens a window and leaves the pressed button as it was.
    toolbar->addSeparator();
    QAction* about = toolbar->addAction(Picture("ToolbarAbout"), QStringLiteral("关于"));
    about->setObjectName(QStringLiteral("按钮_关于"));
    about->setToolTip(QStringLiteral("关于 Velorin：版本、许可、数据来源、收藏与设置的位置"));
    toolbar->widgetForAction(about)->setFocusPolicy(Qt::TabFocus);
    connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(toolbarButtons_, &QActionGroup::triggered, this,
            [this](QAction* button) { OnToolbarButton(button->data().toInt()); });
    addToolBar(Qt::LeftToolBarArea, toolbar);
}

// The clicked button stays pressed, also after a small window it opened has
// closed; the page shown does not change for the window buttons.
void MainWindow::OnToolbarButton(int index) {
    switch (index) {
        case 0: pages_->setCurrentIndex(NamingPage); break;
        case 1: pages_->setCurrentIndex(EvaluatingPage); break;
        case 2: pages_->setCurrentIndex(NumberTablePage); break;
        case 3: pages_->setCurrentIndex(ThreeTalentsPage); break;
        case 4: RunSmallWindow(CreateElementQueryWindow(this)); break;
        case 5: RunSmallWindow(CreateStarSignWindow(this)); break;
        case 6:
            // The moment in the date boxes of the page it is opened from: the
            // evaluation page's there, the naming page's anywhere else.
            RunSmallWindow(CreateBirthChartWindow(this, pages_->currentIndex() == EvaluatingPage
                                                            ? evaluationPage_->BirthDate()
                                                            : generationPage_->BirthDate()));
            break;
        case 7: pages_->setCurrentIndex(HelpPage); break;
        case 8:
            favouritesPage_->Refresh();
            pages_->setCurrentIndex(KeptNamesPage);
            break;
    }
    // A page's button puts the focus into the page's first box (编辑框_性2 on
    // the evaluation page), so that typing can start at once.
    if (kPageButtons[pages_->currentIndex()] == index) FocusFirstBox();
}

void MainWindow::FocusFirstBox() {
    QWidget* page = pages_->currentWidget();
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisibleTo(page)) {
            next->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

void MainWindow::SelectPage(int page) {
    pages_->setCurrentIndex(page);
    toolbarButtons_->actions().at(kPageButtons[page])->setChecked(true);
}

void MainWindow::ShowAbout() { RunSmallWindow(CreateAboutWindow(this, favouritesPath_, WindowSettingsPath())); }

// A small window is a window of its own and would take the application's
// font; it writes in the main window's instead.
void MainWindow::RunSmallWindow(std::unique_ptr<QDialog> window) {
    window->setFont(font());
    desktop_.RunModal(*window);
}

// Nothing is cleared when the name or its date is wanting: the report shown
// stays with the name boxes as they were when it was made.
void MainWindow::EvaluateTypedName() {
    const TypedName typed =
        TypedNameOf(evaluationPage_->Surname(), evaluationPage_->GivenName(), evaluationPage_->BirthDate());
    if (!typed.name) {
        desktop_.ShowMessage(this,
                             QString::fromUtf8(typed.message.data(), static_cast<qsizetype>(typed.message.size())),
                             MessageIcon::Warning, QStringLiteral("输入有误"));
        evaluationPage_->MarkWrong(typed.wrongBox);
        return;
    }
    ShowReport(*typed.name, evaluationPage_->ChildSex());
}

// The page then shows the name, sex and date of the row, which its report is about.
void MainWindow::EvaluateRow(const NameList& list, int row) {
    const NameOrigin* name = list.Origin(row);
    if (!name) return;
    const Sex sex = RowSex(list, row);
    evaluationPage_->ShowName(*name);
    evaluationPage_->SetSex(sex);
    ShowReport(*name, sex);
    SelectPage(EvaluatingPage);
}

std::optional<Favourite> MainWindow::RowFavourite(const NameList& list, int row) const {
    const NameOrigin* name = list.Origin(row);
    if (!name) return std::nullopt;
    return Favourite{0, *name, RowSex(list, row), {}, {}};
}

// The sex the row was made for; the naming page's for a row that does not know it.
Sex MainWindow::RowSex(const NameList& list, int row) const {
    return list.SexOf(row).value_or(generationPage_->ChildSex());
}

void MainWindow::ShowReport(const NameOrigin& name, Sex sex) {
    evaluationPage_->ShowReport(printout::ReportContentOf(name));
    shownName_ = Favourite{0, name, sex, {}, {}};
    // Ctrl+D, zoom and the arrow keys work on the report at once.
    evaluationPage_->Report()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::Keep(Favourite favourite) {
    const QString name = QString::fromStdString(favourite.name.FullName());
    if (!favourites_) {
        desktop_.ShowMessage(this, QStringLiteral("收藏文件无法打开，不能加入收藏。"), MessageIcon::Critical,
                             QStringLiteral("没有加入收藏"));
        return;
    }
    switch (favourites_->Add(favourite)) {
        case FavouriteStore::Addition::Added:
            statusBar()->showMessage(QStringLiteral("已加入收藏：%1").arg(name), 5000);
            favouritesPage_->Refresh();
            break;
        case FavouriteStore::Addition::AlreadyKept:
            statusBar()->showMessage(QStringLiteral("已在收藏中：%1").arg(name), 5000);
            break;
        case FavouriteStore::Addition::Failed:
            desktop_.ShowMessage(this, StoreFailureMessage(QStringLiteral("没有加入收藏"), *favourites_),
                                 MessageIcon::Critical, QStringLiteral("没有加入收藏"));
            break;
    }
}

void MainWindow::OpenFavourite(const Favourite& favourite) {
    evaluationPage_->ShowName(favourite.name);
    evaluationPage_->SetSex(favourite.sex);
    ShowReport(favourite.name, favourite.sex);
    SelectPage(EvaluatingPage);
}

}  // namespace velorin::ui
