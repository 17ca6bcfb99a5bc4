#include "ui/NameList.h"

#include <QAction>
#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

#include "evaluation/CharacterLines.h"
#include "evaluation/CharacterMeanings.h"
#include "evaluation/SoundCheck.h"
#include "evaluation/SoundLines.h"
#include "lookups/NameLexicon.h"
#include "ui/ColouredText.h"

namespace velorin::ui {

namespace {

// The cell's index into the list's origins: also the order the rows were made in.
constexpr int kMadeRole = Qt::UserRole;

// The score of a caption "张浩然[86分]"; nothing for a caption without one.
std::optional<int> ScoreOf(const QString& caption) {
    const qsizetype open = caption.lastIndexOf(QLatin1Char('['));
    const QString end = QStringLiteral("分]");
    if (open < 0 || !caption.endsWith(end)) return std::nullopt;
    bool isNumber = false;
    const int score = caption.mid(open + 1, caption.size() - open - 1 - end.size()).toInt(&isNumber);
    return isNumber ? std::optional<int>(score) : std::nullopt;
}

// A row whose tooltip tells what its given-name characters mean, one a line,
// and then what a name of the lexicon means, or the line a name taken from
// the classics stands in. A name that sounds exactly like a listed word is
// drawn in red, and its tooltip starts with the warning. The texts and the
// sound check are made when a row is drawn or its tooltip asked for, not for
// each of the thousands of rows a run appends.
class NameRow : public QTableWidgetItem {
public:
    NameRow(const QString& caption, const std::optional<NameOrigin>& origin) : QTableWidgetItem(caption) {
        if (origin) made_ = Made{origin->surname, origin->givenName, origin->child, origin->classicBook};
    }

    QVariant data(int role) const override {
        if (role == Qt::ForegroundRole && !HomophoneWarningText().empty()) return QBrush(ColourOf(kRed));
        if (role != Qt::ToolTipRole || !made_) return QTableWidgetItem::data(role);
        QStringList lines;
        if (!HomophoneWarningText().empty()) lines << QString::fromStdString(HomophoneWarningText());
        const std::vector<std::string> characters = SplitCharacters(made_->givenName);
        if (!characters.empty()) lines << QString::fromStdString(CharacterMeaningsText(characters, "\n"));
        if (const LexiconName* entry = CarriedNameLexicon().FindFor(made_->givenName, made_->child)) {
            lines << QStringLiteral("名字寓意：") + QString::fromUtf8(entry->meaning.data(), static_cast<qsizetype>(entry->meaning.size()));
        }
        if (made_->classicBook) {
            std::vector<ClassicalSource> sources = GivenNameSources(made_->givenName);
            QuoteTakenLineFirst(sources, made_->givenName, *made_->classicBook);
            if (!sources.empty())
                lines << QStringLiteral("出处：") + QString::fromStdString(SourceText(sources.front()));
        }
        if (lines.isEmpty()) return {};
        return lines.join(QLatin1Char('\n'));
    }

private:
    // Empty for a name without a strong match, and for a row without a name.
    const std::string& HomophoneWarningText() const {
        if (!homophoneWarning_)
            homophoneWarning_ = made_ ? HomophoneWarning(StrongHomophones(made_->surname, made_->givenName)) : "";
        return *homophoneWarning_;
    }

    struct Made {
        std::string surname, givenName;
        SuitedSex child;
        std::optional<std::string> classicBook;  // for a name taken from the classics
    };
    std::optional<Made> made_;  // none for a row without a name
    mutable std::optional<std::string> homophoneWarning_;  // found when first asked for
};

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

void NameList::AddNames(std::vector<Row> rows) {
    if (rows.empty()) return;
    const int first = rowCount();
    for (Row& row : rows) {
        if (row.origin) names_.insert(row.origin->FullName());
        origins_.push_back(std::move(row.origin));
        sexes_.push_back(std::move(row.sex));
    }
    const std::size_t firstOrigin = origins_.size() - rows.size();
    setRowCount(first + static_cast<int>(rows.size()));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        auto* cell = new NameRow(rows[index].caption, origins_[firstOrigin + index]);
        cell->setData(kMadeRole, static_cast<int>(firstOrigin + index));
        setItem(first + static_cast<int>(index), 0, cell);
    }
}

int NameList::AddName(const QString& caption, std::optional<NameOrigin> origin, std::string sex) {
    AddNames({{caption, std::move(origin), std::move(sex)}});
    return rowCount() - 1;
}

void NameList::Clear() {
    setRowCount(0);
    origins_.clear();
    sexes_.clear();
    names_.clear();
    // A new list is in the order it is made, so that the next header click sorts it.
    sortedByScore_ = false;
    horizontalHeader()->setSortIndicatorShown(false);
}

bool NameList::HasName(const std::string& fullName) const { return names_.contains(fullName); }

void NameList::SortByScore(bool byScore) {
    sortedByScore_ = byScore;
    std::vector<QTableWidgetItem*> cells;
    for (int row = 0; row < rowCount(); ++row) cells.push_back(takeItem(row, 0));
    auto made = [](const QTableWidgetItem* cell) { return cell->data(kMadeRole).toInt(); };
    // A row without a score sorts last.
    auto score = [](const QTableWidgetItem* cell) {
        return ScoreOf(cell->text()).value_or(std::numeric_limits<int>::min());
    };
    std::stable_sort(cells.begin(), cells.end(), [&](const QTableWidgetItem* a, const QTableWidgetItem* b) {
        if (byScore && score(a) != score(b)) return score(a) > score(b);
        return made(a) < made(b);
    });
    for (int row = 0; row < rowCount(); ++row) setItem(row, 0, cells[static_cast<std::size_t>(row)]);
    horizontalHeader()->setSortIndicatorShown(byScore);
    horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    // The best name, or the first made, comes into view.
    scrollToTop();
}

std::vector<std::vector<std::string>> NameList::CsvRows() const {
    std::vector<std::vector<std::string>> rows = {{"姓名", "分数"}};
    for (int row = 0; row < rowCount(); ++row) {
        const NameOrigin* origin = Origin(row);
        const std::optional<int> score = ScoreOf(Caption(row));
        rows.push_back({origin ? origin->FullName() : Caption(row).section(QLatin1Char('['), 0, 0).toStdString(),
                        score ? std::to_string(*score) : std::string()});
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

const NameOrigin* NameList::Origin(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    if (!cell) return nullptr;
    const std::optional<NameOrigin>& origin = origins_.at(static_cast<std::size_t>(cell->data(kMadeRole).toInt()));
    return origin ? &*origin : nullptr;
}

std::string NameList::Sex(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? sexes_.at(static_cast<std::size_t>(cell->data(kMadeRole).toInt())) : std::string();
}

QStringList NameList::Captions() const {
    QStringList captions;
    for (int row = 0; row < rowCount(); ++row) captions << Caption(row);
    return captions;
}

}  // namespace velorin::ui
