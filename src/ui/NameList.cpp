#include "ui/NameList.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_set>

#include "evaluation/CharacterLines.h"
#include "evaluation/CharacterMeanings.h"
#include "evaluation/SoundCheck.h"
#include "evaluation/SoundLines.h"
#include "generation/GenerationRun.h"
#include "lookups/NameLexicon.h"
#include "ui/ColouredText.h"
#include "ui/Utf8QString.h"

namespace velorin::ui {

// The rows of a list, kept in the order they were made, and the order they
// are shown in. A row's caption tells its name and score; its tooltip tells
// what its given-name characters mean, one a line, and then what a name of
// the lexicon means, or the line a name taken from the classics stands in. A
// name that sounds exactly like a listed word is drawn in red, and its
// tooltip starts with the warning. The texts and the sound check are made
// when a row is drawn or its tooltip asked for, not for each of the
// thousands of rows a run appends.
class NameListModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    struct Entry {
        NameList::Row row;
        // Empty for a name without a strong match; found when first asked for.
        mutable std::optional<std::string> homophoneWarning;
    };

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return QStringLiteral("名字");
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
        const Entry& entry = At(index.row());
        switch (role) {
            case Qt::DisplayRole: return Caption(entry);
            case Qt::ToolTipRole: return ToolTip(entry);
            case Qt::ForegroundRole:
                return HomophoneWarningText(entry).empty() ? QVariant() : QVariant(QBrush(ColourOf(kRed)));
            case NameList::kScoreRole: return entry.row.score;
            case NameList::kOriginRole: return QVariant::fromValue(entry.row.origin);
            default: return {};
        }
    }

    const Entry& At(int row) const { return entries_[shown_[static_cast<std::size_t>(row)]]; }

    static QString Caption(const Entry& entry) {
        return FromUtf8(NameCandidateText(entry.row.origin.FullName(), entry.row.score));
    }

    void Append(std::vector<NameList::Row> rows) {
        if (rows.empty()) return;
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
        for (NameList::Row& row : rows) {
            if (namesIndexed_) names_.insert(row.origin.FullName());
            shown_.push_back(entries_.size());
            entries_.push_back({std::move(row), std::nullopt});
        }
        endInsertRows();
    }

    void Clear() {
        beginResetModel();
        entries_.clear();
        shown_.clear();
        names_.clear();
        namesIndexed_ = false;
        endResetModel();
    }

    bool HasName(const std::string& fullName) const {
        // Only the candidate list is asked, so only it keeps the names at hand.
        if (!namesIndexed_) {
            for (const Entry& entry : entries_) names_.insert(entry.row.origin.FullName());
            namesIndexed_ = true;
        }
        return names_.contains(fullName);
    }

    // Highest score first, rows of one score in the order they were made; or
    // all in the order they were made. The current and selected rows stay with their names.
    void Sort(bool byScore) {
        emit layoutAboutToBeChanged({}, VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        std::vector<std::size_t> entriesBefore;
        for (const QModelIndex& index : before) entriesBefore.push_back(shown_[static_cast<std::size_t>(index.row())]);
        std::iota(shown_.begin(), shown_.end(), std::size_t{0});
        if (byScore) {
            std::stable_sort(shown_.begin(), shown_.end(), [this](std::size_t a, std::size_t b) {
                return entries_[a].row.score > entries_[b].row.score;
            });
        }
        std::vector<int> rowOf(entries_.size());
        for (std::size_t row = 0; row < shown_.size(); ++row) rowOf[shown_[row]] = static_cast<int>(row);
        QModelIndexList after;
        for (qsizetype i = 0; i < before.size(); ++i)
            after << index(rowOf[entriesBefore[static_cast<std::size_t>(i)]], before[i].column());
        changePersistentIndexList(before, after);
        emit layoutChanged({}, VerticalSortHint);
    }

private:
    static const std::string& HomophoneWarningText(const Entry& entry) {
        if (!entry.homophoneWarning)
            entry.homophoneWarning =
                HomophoneWarning(StrongHomophones(entry.row.origin.surname, entry.row.origin.givenName));
        return *entry.homophoneWarning;
    }

    static QVariant ToolTip(const Entry& entry) {
        const NameOrigin& made = entry.row.origin;
        QStringList lines;
        if (!HomophoneWarningText(entry).empty()) lines << FromUtf8(HomophoneWarningText(entry));
        const std::vector<std::string> characters = SplitCharacters(made.givenName);
        if (!characters.empty()) lines << FromUtf8(CharacterMeaningsText(characters, "\n"));
        if (const LexiconName* lexicon = CarriedNameLexicon().FindFor(made.givenName, made.child))
            lines << QStringLiteral("名字寓意：") + FromUtf8(lexicon->meaning);
        if (made.classicBook) {
            std::vector<ClassicalSource> sources = GivenNameSources(made.givenName);
            QuoteTakenLineFirst(sources, made.givenName, *made.classicBook);
            if (!sources.empty()) lines << QStringLiteral("出处：") + FromUtf8(SourceText(sources.front()));
        }
        if (lines.isEmpty()) return {};
        return lines.join(QLatin1Char('\n'));
    }

    std::vector<Entry> entries_;     // in the order they were made
    std::vector<std::size_t> shown_;  // for each row, its entry
    // The full names of the rows, gathered when first asked for.
    mutable std::unordered_set<std::string> names_;
    mutable bool namesIndexed_ = false;
};

NameList::NameList(const char* name, QWidget* parent) : QTableView(parent), rows_(new NameListModel(this)) {
    setObjectName(QString::fromUtf8(name));
    setModel(rows_);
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
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& cell) { emit rowOpened(cell.row()); });

    auto* keep = new QAction(QStringLiteral("加入收藏"), this);
    keep->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    keep->setShortcutContext(Qt::WidgetShortcut);
    connect(keep, &QAction::triggered, this, [this] {
        if (CurrentRow() >= 0) emit favouriteRequested(CurrentRow());
    });
    auto* exportCsv = new QAction(QStringLiteral("导出CSV…"), this);
    connect(exportCsv, &QAction::triggered, this, &NameList::exportRequested);
    addActions({keep, exportCsv});
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void NameList::AddNames(std::vector<Row> rows) { rows_->Append(std::move(rows)); }

int NameList::AddName(NameOrigin origin, int score, std::optional<velorin::Sex> sex) {
    std::vector<Row> rows;
    rows.push_back({std::move(origin), score, sex});
    AddNames(std::move(rows));
    return Count() - 1;
}

void NameList::Clear() {
    rows_->Clear();
    // A new list is in the order it is made, so that the next header click sorts it.
    sortedByScore_ = false;
    horizontalHeader()->setSortIndicatorShown(false);
}

int NameList::Count() const { return rows_->rowCount(); }

bool NameList::HasName(const std::string& fullName) const { return rows_->HasName(fullName); }

int NameList::CurrentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

void NameList::SortByScore(bool byScore) {
    sortedByScore_ = byScore;
    rows_->Sort(byScore);
    horizontalHeader()->setSortIndicatorShown(byScore);
    horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    // The best name, or the first made, comes into view.
    scrollToTop();
}

std::vector<std::vector<std::string>> NameList::CsvRows() const {
    std::vector<std::vector<std::string>> rows = {{"姓名", "分数"}};
    for (int row = 0; row < Count(); ++row) {
        const Row& listed = rows_->At(row).row;
        rows.push_back({listed.origin.FullName(), std::to_string(listed.score)});
    }
    return rows;
}

void NameList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) FitRowsToFont();
    QTableView::changeEvent(event);
}

void NameList::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && CurrentRow() >= 0) {
        emit rowOpened(CurrentRow());
        return;
    }
    QTableView::keyPressEvent(event);
}

void NameList::FitRowsToFont() {
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

QString NameList::Caption(int row) const { return NameListModel::Caption(rows_->At(row)); }

const NameOrigin* NameList::Origin(int row) const {
    return row >= 0 && row < Count() ? &rows_->At(row).row.origin : nullptr;
}

std::optional<velorin::Sex> NameList::SexOf(int row) const { return rows_->At(row).row.sex; }

QStringList NameList::Captions() const {
    QStringList captions;
    for (int row = 0; row < Count(); ++row) captions << Caption(row);
    return captions;
}

}  // namespace velorin::ui
