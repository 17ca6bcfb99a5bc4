#include "ui/NameList.h"

#include <QEvent>
#include <QHeaderView>

#include "evaluation/CharacterMeanings.h"
#include "evaluation/CharacterLines.h"

namespace velorin::ui {

namespace {

// A row whose tooltip tells what its given-name characters mean, one a line.
// The text is made when the tooltip is asked for, not for each of the
// thousands of rows a run appends.
class NameRow : public QTableWidgetItem {
public:
    NameRow(const QString& caption, std::string givenName)
        : QTableWidgetItem(caption), givenName_(std::move(givenName)) {}

    QVariant data(int role) const override {
        if (role != Qt::ToolTipRole) return QTableWidgetItem::data(role);
        const std::vector<std::string> characters = SplitCharacters(givenName_);
        if (characters.empty()) return {};
        return QString::fromStdString(CharacterMeaningsText(characters, "\n"));
    }

private:
    std::string givenName_;
};

}  // namespace

NameList::NameList(const char* name, QWidget* parent) : QTableWidget(0, 1, parent) {
    setObjectName(QString::fromUtf8(name));
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRowsToFont();
    setShowGrid(false);
    setWordWrap(false);
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
}

int NameList::AddName(const QString& caption, std::optional<NameOrigin> origin) {
    // The origin is in place before the row, so that whoever hears of the
    // new row finds it complete.
    origins_.push_back(std::move(origin));
    const int row = rowCount();
    insertRow(row);
    const std::optional<NameOrigin>& added = origins_.back();
    setItem(row, 0, new NameRow(caption, added ? added->givenName : std::string()));
    return row;
}

void NameList::Clear() {
    setRowCount(0);
    origins_.clear();
}

void NameList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) FitRowsToFont();
    QTableWidget::changeEvent(event);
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
    if (row < 0 || static_cast<std::size_t>(row) >= origins_.size() || !origins_[static_cast<std::size_t>(row)]) {
        return nullptr;
    }
    return &*origins_[static_cast<std::size_t>(row)];
}

QStringList NameList::Captions() const {
    QStringList captions;
    for (int row = 0; row < rowCount(); ++row) captions << Caption(row);
    return captions;
}

}  // namespace velorin::ui
