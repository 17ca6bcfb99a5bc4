#include "ui/NameList.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <limits>
#include <optional>

#include "text/IntegerText.h"
#include "ui/EvaluationEntries.h"

namespace velorin::ui {

namespace {

constexpr int kSurnameRole = Qt::UserRole;
constexpr int kGivenNameRole = Qt::UserRole + 1;
constexpr int kRunOrderRole = Qt::UserRole + 2;

QString NameKey(const QString& surname, const QString& givenName) {
    return surname + QLatin1Char('\t') + givenName;
}

// The score of a caption "张浩然[86分]"; a caption without one sorts last.
int ScoreOf(const QString& caption) {
    const std::optional<std::string> score = RowScore(caption.toStdString());
    return score ? text::TextToInteger(*score) : std::numeric_limits<int>::min();
}

}  // namespace

NameList::NameList(const char* name, QWidget* parent) : QTableWidget(0, 1, parent) {
    setObjectName(QString::fromUtf8(name));
    setHorizontalHeaderLabels({QStringLiteral("名字")});
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setToolTip(QStringLiteral("点击按分数排序，再点击回到生成的顺序"));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRowsToFont();
    setShowGrid(false);
    setWordWrap(false);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Tab moves on to the next control instead of through thousands of rows.
    setTabKeyNavigation(false);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { SortByScore(!sortedByScore_); });
    connect(this, &QTableWidget::doubleClicked, this, [this](const QModelIndex& cell) { emit rowOpened(cell.row()); });

    auto* keep = new QAction(QStringLiteral("加入收藏"), this);
    keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    keep->setShortcutContext(Qt::WidgetShortcut);
    connect(keep, &QAction::triggered, this, [this] {
        if (currentRow() >= 0) emit favouriteRequested(currentRow());
    });
    auto* exportCsv = new QAction(QStringLiteral("导出CSV…"), this);
    connect(exportCsv, &QAction::triggered, this, &NameList::exportRequested);
    addActions({keep, exportCsv});
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

int NameList::AddName(const QString& caption, const QString& surname, const QString& givenName) {
    const int row = rowCount();
    insertRow(row);
    auto* cell = new QTableWidgetItem(caption);
    cell->setData(kSurnameRole, surname);
    cell->setData(kGivenNameRole, givenName);
    cell->setData(kRunOrderRole, rowsMade_++);
    setItem(row, 0, cell);
    names_.insert(NameKey(surname, givenName));
    return row;
}

void NameList::Clear() {
    setRowCount(0);
    names_.clear();
    rowsMade_ = 0;
}

bool NameList::HasName(const QString& surname, const QString& givenName) const {
    return names_.contains(NameKey(surname, givenName));
}

void NameList::SortByScore(bool byScore) {
    sortedByScore_ = byScore;
    std::vector<QTableWidgetItem*> cells;
    for (int row = 0; row < rowCount(); ++row) cells.push_back(takeItem(row, 0));
    auto runOrder = [](const QTableWidgetItem* cell) { return cell->data(kRunOrderRole).toInt(); };
    std::stable_sort(cells.begin(), cells.end(), [&](const QTableWidgetItem* a, const QTableWidgetItem* b) {
        if (byScore && ScoreOf(a->text()) != ScoreOf(b->text())) return ScoreOf(a->text()) > ScoreOf(b->text());
        return runOrder(a) < runOrder(b);
    });
    for (int row = 0; row < rowCount(); ++row) setItem(row, 0, cells[static_cast<std::size_t>(row)]);
    horizontalHeader()->setSortIndicatorShown(byScore);
    horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
}

std::vector<std::vector<std::string>> NameList::CsvRows() const {
    std::vector<std::vector<std::string>> rows = {{"姓名", "分数"}};
    for (int row = 0; row < rowCount(); ++row) {
        const std::optional<std::string> score = RowScore(Caption(row).toStdString());
        const QString name = Surname(row) + GivenName(row);
        rows.push_back({name.isEmpty() ? Caption(row).toStdString() : name.toStdString(),
                        score ? text::IntegerText(text::TextToInteger(*score)) : std::string()});
    }
    return rows;
}

void NameList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) FitRowsToFont();
    QTableWidget::changeEvent(event);
}

void NameList::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit rowOpened(currentRow());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void NameList::FitRowsToFont() {
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

QString NameList::Caption(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->text() : QString();
}

QString NameList::Surname(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(kSurnameRole).toString() : QString();
}

QString NameList::GivenName(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(kGivenNameRole).toString() : QString();
}

QStringList NameList::Captions() const {
    QStringList captions;
    for (int row = 0; row < rowCount(); ++row) captions << Caption(row);
    return captions;
}

}  // namespace velorin::ui
