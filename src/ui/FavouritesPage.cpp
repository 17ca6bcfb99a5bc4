/*
 * Shows the favourites store in a read-only, single-selection table. Buttons, double-click, Enter
 * and Delete all lead to the same few actions. Every cell carries its favourite's id, and Selected
 * asks the store again by that id rather than reading the table text. Each change goes to the
 * store first, then Refresh rebuilds the whole table from store_->All() and keeps the selected
 * favourite selected by id. With no store, or a store that has a read-only reason, note editing
 * and removal are disabled.
 */
#include "ui/FavouritesPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "favourites/FavouriteColumns.h"
#include "ui/ColouredText.h"
#include "ui/Desktop.h"
#include "ui/FileExport.h"
#include "ui/FormControls.h"

namespace velorin::ui {

namespace {

// This role holds favourite.id in every cell of a row.
constexpr int kIdRole = Qt::UserRole;

// The columns of long texts, which get room of their own; the others fit
// their contents.
bool IsLongText(FavouriteColumn column) {
    return column == FavouriteColumn::Meanings || column == FavouriteColumn::NameMeaning || column == FavouriteColumn::Sources ||
           column == FavouriteColumn::Warnings || column == FavouriteColumn::Note;
}

}  // namespace

FavouritesPage::FavouritesPage(Desktop& desktop, QWidget* parent) : QWidget(parent), desktop_(desktop) {
    // Titles are set in the array's order, while widths use each entry's column value, so the two
    // are taken to agree.
    table_ = new QTableWidget(0, static_cast<int>(std::size(kFavouriteColumns)));
    table_->setObjectName(QStringLiteral("表格_收藏"));
    QStringList titles;
    for (const FavouriteColumnTitle& column : kFavouriteColumns) titles << QString::fromUtf8(column.title);
    table_->setHorizontalHeaderLabels(titles);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // With Tab navigation off, Tab moves the focus out of the table instead of from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    // The filter catches Enter and Delete on the table, see eventFilter.
    table_->installEventFilter(this);
    for (const FavouriteColumnTitle& column : kFavouriteColumns) {
        const int index = static_cast<int>(column.column);
        table_->horizontalHeader()->setSectionResizeMode(
            index, IsLongText(column.column) ? QHeaderView::Interactive : QHeaderView::ResizeToContents);
        // Long-text columns start 160 pixels wide, and the user can drag them wider.
        if (IsLongText(column.column)) table_->setColumnWidth(index, 160);
    }

    open_ = MakeButton("按钮_查看报告", "查看报告");
    editNote_ = MakeButton("按钮_编辑备注", "编辑备注");
    remove_ = MakeButton("按钮_删除收藏", "删除");
    auto* exportCsv = MakeButton("按钮_导出收藏", "导出CSV");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {open_, editNote_, remove_, exportCsv}) buttons->addWidget(button);
    buttons->addStretch();

    auto* hint = MakeLabel("标签_收藏", "在名字列表或评测报告上按右键选择“加入收藏”（Ctrl+D），即可在这里并排比较。");
    hint->setWordWrap(true);
    state_ = MakeLabel("标签_收藏状态", {});
    state_->setWordWrap(true);
    state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The state label stays hidden until SetStore gives it a message.
    state_->hide();
    auto* page = new QVBoxLayout(this);
    page->addWidget(hint);
    page->addWidget(state_);
    page->addWidget(table_, 1);
    page->addLayout(buttons);

    connect(open_, &QPushButton::clicked, this, &FavouritesPage::OpenSelected);
    connect(editNote_, &QPushButton::clicked, this, &FavouritesPage::EditSelectedNote);
    connect(remove_, &QPushButton::clicked, this, &FavouritesPage::RemoveSelected);
    connect(exportCsv, &QPushButton::clicked, this, &FavouritesPage::Export);
    connect(table_, &QTableWidget::doubleClicked, this, &FavouritesPage::OpenSelected);
}

void FavouritesPage::SetStore(FavouriteStore* store, const QString& openingMessage) {
    store_ = store;
    // The opening message shows only while the store cannot be changed. A writable store clears
    // it, and an empty text hides the label.
    const bool unchangeable = !store_ || !store_->ReadOnlyReason().isEmpty();
    state_->setText(unchangeable ? openingMessage : QString());
    state_->setVisible(!state_->text().isEmpty());
    Refresh();
}

void FavouritesPage::Refresh() {
    // The selection is read before the rows are rebuilt, so it can be restored by id afterwards.
    const std::optional<Favourite> selected = Selected();
    const std::vector<Favourite> favourites = store_ ? store_->All() : std::vector<Favourite>{};
    table_->setRowCount(static_cast<int>(favourites.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const Favourite& favourite = favourites[static_cast<std::size_t>(row)];
        // FavouriteCells is indexed by column number, so it must give one text for each column.
        const std::vector<std::string> cells = FavouriteCells(favourite);
        for (int column = 0; column < table_->columnCount(); ++column) {
            auto* cell = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(column)]));
            cell->setData(kIdRole, QVariant::fromValue(favourite.id));
            // The tooltip carries the full text, because word wrap is off and long-text columns
            // may cut it short.
            cell->setToolTip(cell->text());
            if (column == static_cast<int>(FavouriteColumn::Warnings)) cell->setForeground(ColourOf(kRed));
            table_->setItem(row, column, cell);
        }
        // If the previously selected favourite is no longer in the store, no row ends up selected.
        if (selected && selected->id == favourite.id) table_->selectRow(row);
    }
    const bool changeable = store_ && store_->ReadOnlyReason().isEmpty();
    // Opening only reads, so it stays available even for a read-only store.
    open_->setEnabled(table_->rowCount() > 0);
    for (QPushButton* button : {editNote_, remove_}) button->setEnabled(changeable && table_->rowCount() > 0);
}

std::optional<Favourite> FavouritesPage::Selected() const {
    const int row = table_->currentRow();
    // Returns nothing when there is no store, no current row, or no item in the row's first cell.
    if (!store_ || row < 0 || !table_->item(row, 0)) return std::nullopt;
    return store_->Find(table_->item(row, 0)->data(kIdRole).toLongLong());
}

void FavouritesPage::OpenSelected() {
    if (const std::optional<Favourite> favourite = Selected()) emit reportRequested(*favourite);
}

void FavouritesPage::EditSelectedNote() {
    const std::optional<Favourite> favourite = Selected();
    if (!favourite) return;
    const std::optional<QString> note =
        desktop_.EditText(this, QStringLiteral("编辑备注"),
                          QStringLiteral("%1 的备注：").arg(QString::fromStdString(favourite->name.FullName())),
                          QString::fromStdString(favourite->note));
    // A cancelled edit leaves the store untouched.
    if (!note) return;
    // The table is refreshed whether or not the save succeeded, so it always shows what the store
    // holds.
    if (store_->SetNote(favourite->id, note->toStdString()) == FavouriteStore::Change::Failed)
        desktop_.ShowMessage(this, StoreFailureMessage(QStringLiteral("备注没有保存"), *store_), MessageIcon::Critical,
                             QStringLiteral("备注没有保存"));
    Refresh();
}

void FavouritesPage::RemoveSelected() {
    const std::optional<Favourite> favourite = Selected();
    if (!favourite) return;
    // Removal happens only after the user confirms.
    if (!desktop_.Confirm(this, QStringLiteral("删除收藏"),
                          QStringLiteral("确定删除收藏：%1？").arg(QString::fromStdString(favourite->name.FullName()))))
        return;
    if (store_->Remove(favourite->id) == FavouriteStore::Change::Failed)
        desktop_.ShowMessage(this, StoreFailureMessage(QStringLiteral("没有删除"), *store_), MessageIcon::Critical,
                             QStringLiteral("没有删除"));
    Refresh();
    // No row is chosen for a second Delete: each removal starts from a row the user picked.
    table_->clearSelection();
    table_->setCurrentIndex({});
}

void FavouritesPage::Export() {
    if (store_) ExportCsv(desktop_, this, QStringLiteral("收藏的名字.csv"), FavouriteRows(store_->All()));
}

bool FavouritesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenSelected();
            // Returning true consumes the key, so the table does not act on it as well. All other
            // events go on to QWidget.
            return true;
        }
        if (key == Qt::Key_Delete) {
            RemoveSelected();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velorin::ui
